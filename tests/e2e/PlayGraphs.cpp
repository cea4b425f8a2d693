// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the graphs of a picture through the program's SoundPlayer and says on standard output
// what happened when, in seconds of the system's monotonic clock (CLOCK_MONOTONIC, Python's
// time.monotonic()), so that a recording of the sound server can be laid against it:
//   play T        just before play()
//   started T     when play() has returned
//   graph N T     the graph being heard changed (N is "-" for none)
//   stop T        just before stop(), with --stop-after
//   finished T
//   failed TEXT
//   held MS       at the end: the longest the main thread was held, by a timer that should
//                 tick every 10 ms (the window's thread in the program, which must answer keys)
// Usage: PlayGraphs [--stop-after SECONDS] WIDTH HEIGHT XMAX YMAX A...  (see PictureArguments.h)
// Exits 0 when the playback finished, 1 when it failed, 2 on a bad command line, 3 when it
// did not end in time.

#include "PictureArguments.h"

#include "ui/sound/SoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

double monotonicSeconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    int first = 1;
    double stopAfter = -1;
    if (argc > 2 && std::strcmp(argv[1], "--stop-after") == 0) {
        stopAfter = numberArgument(argv[2]).value_or(-1);
        first = 3;
    }
    const std::optional<Picture> picture = pictureFromArguments(argc - first, argv + first);
    if (!picture || (first == 3 && stopAfter < 0)) {
        std::fprintf(stderr, "usage: %s [--stop-after SECONDS] WIDTH HEIGHT XMAX YMAX A...\n",
                     argv[0]);
        return 2;
    }
    const plot::SoundPlan plan(picture->graphs, picture->frame);

    QElapsedTimer sinceTick;
    qint64 heldMs = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { heldMs = std::max(heldMs, sinceTick.restart()); });
    const auto reportHeld = [&] {
        std::printf("held %lld\n", std::max(heldMs, sinceTick.elapsed()));
    };
    ticks.start(10);
    sinceTick.start();

    SoundPlayer player;
    int status = 0;
    QObject::connect(&player, &SoundPlayer::playingGraph, [](std::optional<int> graph) {
        std::printf("graph %s %.6f\n", graph ? std::to_string(*graph).c_str() : "-",
                    monotonicSeconds());
    });
    QObject::connect(&player, &SoundPlayer::finished, [&] {
        std::printf("finished %.6f\n", monotonicSeconds());
        QTimer::singleShot(0, &application, [&] { application.exit(status); });
    });
    QObject::connect(&player, &SoundPlayer::failed, [&](const QString &text) {
        std::printf("failed %s\n", qPrintable(text));
        status = 1;
        QTimer::singleShot(0, &application, [&] { application.exit(status); });
    });
    if (stopAfter >= 0)
        QTimer::singleShot(std::chrono::milliseconds(std::lround(stopAfter * 1000)), [&] {
            std::printf("stop %.6f\n", monotonicSeconds());
            player.stop();
        });
    QTimer::singleShot(std::chrono::milliseconds(std::lround(plan.duration() * 1000) + 10'000),
                       [&] {
                           std::printf("deadline %.6f\n", monotonicSeconds());
                           application.exit(3);
                       });

    std::printf("play %.6f\n", monotonicSeconds());
    if (!player.play(plan)) {
        reportHeld();
        return status == 0 ? 1 : status;
    }
    std::printf("started %.6f\n", monotonicSeconds());
    const int exitStatus = application.exec();
    reportHeld();
    return exitStatus;
}
