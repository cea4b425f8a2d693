// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/SoundPlayer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <vector>

// The player on a real sound server, a PulseAudio of the test's own with a null sink (run by
// run_with_sound_server.sh): what it tells the window, and when. What is heard is checked
// from a recording, by the end-to-end test SoundPlayback.
class SoundPlayerServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsEveryGraphToItsEnd();
    void playsOneGraphOfMany();
    void stopsAtOnce();
    void playAgainWhilePlaying();
    void destroyedWhilePlaying();
};

namespace {

using GraphList = std::vector<std::optional<int>>;

const std::vector<plot::GraphParams> StartUpGraphs = {{2, -3, 3, -10, 10}, {0.5L, -3, 3, -10, 10}};
const plot::Frame StartUpFrame = plot::Frame::of(649, 441);

GraphList graphsOf(const QSignalSpy &spy)
{
    GraphList graphs;
    for (const QList<QVariant> &arguments : spy)
        graphs.push_back(arguments.at(0).value<std::optional<int>>());
    return graphs;
}

// Longer than any playback here; a wait that runs out fails the test rather than hang it.
constexpr int Deadline = 15'000;

} // namespace

void SoundPlayerServerTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"),
             "run this under run_with_sound_server.sh, which starts the server");
}

// Both graphs in turn, none between them, none at the end, and the end no sooner than the
// plan's 5.5 s: finished() waits for the sound to be heard, not only handed over.
void SoundPlayerServerTest::playsEveryGraphToItsEnd()
{
    SoundPlayer player;
    QSignalSpy graphs(&player, &SoundPlayer::playingGraph);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QSignalSpy failed(&player, &SoundPlayer::failed);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.play(plot::SoundPlan(StartUpGraphs, StartUpFrame)));
    QVERIFY(player.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(player.graph(), 0, Deadline); // once the server has the stream
    QVERIFY(finished.wait(Deadline));
    QVERIFY2(clock.elapsed() >= 5500, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.graph(), std::nullopt);
    QCOMPARE(graphsOf(graphs), (GraphList{0, std::nullopt, 1, std::nullopt}));
}

// The second graph of the picture alone, named by its place in the picture.
void SoundPlayerServerTest::playsOneGraphOfMany()
{
    SoundPlayer player;
    QSignalSpy graphs(&player, &SoundPlayer::playingGraph);
    QSignalSpy finished(&player, &SoundPlayer::finished);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.play(plot::SoundPlan::ofOneGraph(StartUpGraphs, StartUpFrame, 1)));
    QVERIFY(finished.wait(Deadline));
    QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(graphsOf(graphs), (GraphList{1, std::nullopt}));
}

// stop() ends the playback within the call: the window's button and the table's mark can
// change at once, and nothing comes after.
void SoundPlayerServerTest::stopsAtOnce()
{
    SoundPlayer player;
    QSignalSpy graphs(&player, &SoundPlayer::playingGraph);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QSignalSpy failed(&player, &SoundPlayer::failed);

    QVERIFY(player.play(plot::SoundPlan(StartUpGraphs, StartUpFrame)));
    QTest::qWait(500);
    player.stop();
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.graph(), std::nullopt);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(graphsOf(graphs), (GraphList{0, std::nullopt}));

    QTest::qWait(3500); // past where the second graph would have begun
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(graphs.count(), 2);
}

// A new play() while one plays ends the first, as stop() does, and starts the second.
void SoundPlayerServerTest::playAgainWhilePlaying()
{
    SoundPlayer player;
    QSignalSpy graphs(&player, &SoundPlayer::playingGraph);
    QSignalSpy finished(&player, &SoundPlayer::finished);

    QVERIFY(player.play(plot::SoundPlan(StartUpGraphs, StartUpFrame)));
    QTest::qWait(300);
    QVERIFY(player.play(plot::SoundPlan::ofOneGraph(StartUpGraphs, StartUpFrame, 1)));
    QCOMPARE(finished.count(), 1);
    QVERIFY(player.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(player.graph(), 1, Deadline);

    QVERIFY(finished.wait(Deadline));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(graphsOf(graphs), (GraphList{0, std::nullopt, 1, std::nullopt}));
}

// A window closed while it plays takes the player with it, quietly.
void SoundPlayerServerTest::destroyedWhilePlaying()
{
    auto player = std::make_unique<SoundPlayer>();
    QSignalSpy finished(player.get(), &SoundPlayer::finished);
    QVERIFY(player->play(plot::SoundPlan(StartUpGraphs, StartUpFrame)));
    QTest::qWait(200);
    player.reset();
    QCOMPARE(finished.count(), 0);
    QTest::qWait(200); // the event loop runs on with no player behind it
}

QTEST_GUILESS_MAIN(SoundPlayerServerTest)
#include "SoundPlayerServerTest.moc"
