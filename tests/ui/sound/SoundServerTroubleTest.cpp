// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundServerTesting.h"

#include "ui/sound/SoundPlayer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <vector>

// The player while its sound server hangs, crashes or comes late, on a PulseAudio of the
// test's own (run_with_sound_server.sh), each case in a process of its own (CMake runs one row
// a process) as a program meets it. Whatever the server does, the thread that plays, the
// window's in the program, is never held for 100 ms; a play() that the server does not take
// fails within 2 s with the reason; and once a server answers, the next play() plays.
class SoundServerTroubleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersWhateverTheServerDoes_data();
    void answersWhateverTheServerDoes();
};

namespace {

enum class Trouble {
    Frozen,             // stopped with SIGSTOP: it holds its connections and answers nothing
    KilledWhilePlaying, // gone under a playback, its socket left behind
    Absent,             // none yet on the socket
};

const std::vector<plot::GraphParams> StartUpGraphs = {{2, -3, 3, -10, 10}, {0.5L, -3, 3, -10, 10}};
const plot::Frame StartUpFrame = plot::Frame::of(649, 441);
// The second graph alone, 2.5 s.
plot::SoundPlan shortPlan()
{
    return plot::SoundPlan::ofOneGraph(StartUpGraphs, StartUpFrame, 1);
}

const QString Silent = QStringLiteral("Zvuk nelze přehrát: zvukový server neodpovídá");
const QString NoDevice = QStringLiteral("Zvuk nelze přehrát: žádné zvukové zařízení");

constexpr int Deadline = 15'000;
constexpr qint64 HeldAtMostMs = 100;
constexpr qint64 GivenUpWithinMs = 2000;
constexpr int ComesBackAfterMs = 4000;

} // namespace

void SoundServerTroubleTest::initTestCase()
{
    QVERIFY2(TestSoundServer::isSetUp(),
             "run this under run_with_sound_server.sh, which starts the server");
}

void SoundServerTroubleTest::answersWhateverTheServerDoes_data()
{
    QTest::addColumn<bool>("earlierPlay");
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QString>("failure"); // of a play() while the trouble lasts

    QTest::newRow("frozen-first") << false << Trouble::Frozen << Silent;
    QTest::newRow("frozen-after-a-play") << true << Trouble::Frozen << Silent;
    QTest::newRow("killed-while-playing") << false << Trouble::KilledWhilePlaying << NoDevice;
    QTest::newRow("started-late") << false << Trouble::Absent << NoDevice;
}

void SoundServerTroubleTest::answersWhateverTheServerDoes()
{
    QFETCH(bool, earlierPlay);
    QFETCH(Trouble, trouble);
    QFETCH(QString, failure);

    TestSoundServer server;
    SoundPlayer player;
    QSignalSpy failed(&player, &SoundPlayer::failed);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    ThreadWatch watch;
    const auto failureText = [&] {
        return failed.last().at(0).toString();
    };

    if (earlierPlay) {
        QVERIFY(player.play(shortPlan()));
        QTRY_COMPARE_WITH_TIMEOUT(player.graph(), 1, Deadline);
        player.stop();
    }
    switch (trouble) {
    case Trouble::Frozen:
        server.freeze();
        break;
    case Trouble::KilledWhilePlaying:
        QVERIFY(player.play(shortPlan()));
        QTRY_COMPARE_WITH_TIMEOUT(player.graph(), 1, Deadline);
        server.kill();
        QVERIFY(failed.wait(Deadline));
        QCOMPARE(failureText(), Silent);
        break;
    case Trouble::Absent:
        server.kill();
        break;
    }

    // Twice: a try that failed leaves nothing in the way of the next.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const qsizetype failures = failed.count();
        QElapsedTimer clock;
        clock.start();
        player.play(shortPlan()); // true or not: the failure comes later or at once
        if (failed.count() == failures)
            QVERIFY(failed.wait(Deadline));
        QVERIFY2(clock.elapsed() <= GivenUpWithinMs,
                 qPrintable(QStringLiteral("given up after %1 ms").arg(clock.elapsed())));
        QCOMPARE(failureText(), failure);
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.graph(), std::nullopt);
    }
    qInfo("while the server was in trouble, the thread was held for %lld ms at most",
          watch.longestGapMs());
    QVERIFY2(watch.longestGapMs() < HeldAtMostMs,
             qPrintable(QStringLiteral("held for %1 ms").arg(watch.longestGapMs())));

    if (trouble == Trouble::Frozen) {
        server.thaw();
    } else {
        // A while later, as a server that a user restarts: after any retry that a library
        // behind the player may make by itself (Qt 6.4 made one 3 s after the loss).
        QTest::qWait(ComesBackAfterMs);
        QVERIFY2(server.start(), "no new server answered");
    }
    watch.restart();

    // Played to its end by the server's own account.
    const qsizetype failures = failed.count();
    const qsizetype endings = finished.count();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.play(shortPlan()));
    QVERIFY(finished.wait(Deadline));
    QCOMPARE(finished.count(), endings + 1);
    QCOMPARE(failed.count(), failures);
    QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(watch.longestGapMs() < HeldAtMostMs,
             qPrintable(QStringLiteral("held for %1 ms").arg(watch.longestGapMs())));
}

QTEST_GUILESS_MAIN(SoundServerTroubleTest)
#include "SoundServerTroubleTest.moc"
