// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/SoundPlayer.h"
#include "ui/sound/PulseSoundOutput.h"
#include "ui/sound/SoundFailure.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/def.h>

#include <vector>

// The player where there is no sound, as on a machine with no sound server running (a
// container, CI): it plays nothing, says why, and is ready for the next try. With a server,
// see SoundPlayerServerTest.
class SoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noSoundServer();
    void nothingToPlay();
    void stopWhilePlayingNothing();
    void failureOfAPulseError_data();
    void failureOfAPulseError();
    void failuresFoundBeforePlaying_data();
    void failuresFoundBeforePlaying();

private:
    QTemporaryDir runtime;
};

namespace {

// The start-up picture's two graphs, 2^x and 0.5^x, on X -3..3 and Y -10..10.
plot::SoundPlan startUpPlan()
{
    const std::vector<plot::GraphParams> graphs = {{2, -3, 3, -10, 10}, {0.5L, -3, 3, -10, 10}};
    return plot::SoundPlan(graphs, plot::Frame::of(649, 441));
}

} // namespace

void SoundPlayerTest::initTestCase()
{
    // Wherever the test runs, even on a desktop with sound: the server is a socket that is not
    // there. A server named so is never started by the client library either.
    QVERIFY(runtime.isValid());
    qputenv("PULSE_SERVER", "unix:" + runtime.filePath("no-server").toLocal8Bit());
}

// The player learns that there is no server from its output's thread, after play() has
// returned: the playback it started ends, and the reason follows.
void SoundPlayerTest::noSoundServer()
{
    SoundPlayer player;
    QSignalSpy failed(&player, &SoundPlayer::failed);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QSignalSpy graphs(&player, &SoundPlayer::playingGraph);

    // Twice: the first try leaves nothing behind.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QVERIFY(player.play(startUpPlan()));
        QVERIFY(player.isPlaying());
        QVERIFY(failed.wait(2000));
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.graph(), std::nullopt);
        QCOMPARE(failed.count(), attempt);
        QCOMPARE(failed.last().at(0).toString(),
                 QStringLiteral("Zvuk nelze přehrát: žádné zvukové zařízení"));
        QCOMPARE(finished.count(), attempt);
    }
    // No graph was ever heard.
    QCOMPARE(graphs.count(), 0);
    player.stop();
    QCOMPARE(finished.count(), 2);
}

void SoundPlayerTest::nothingToPlay()
{
    SoundPlayer player;
    QSignalSpy failed(&player, &SoundPlayer::failed);
    QSignalSpy finished(&player, &SoundPlayer::finished);

    // An empty picture is no failure, even with no sound: there is simply nothing to hear.
    QVERIFY(!player.play(plot::SoundPlan({}, plot::Frame::of(649, 441))));
    QVERIFY(!player.isPlaying());
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 0);
}

void SoundPlayerTest::stopWhilePlayingNothing()
{
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QSignalSpy graphs(&player, &SoundPlayer::playingGraph);
    player.stop();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(graphs.count(), 0);
}

void SoundPlayerTest::failureOfAPulseError_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<SoundOutput::Phase>("phase");
    QTest::addColumn<QString>("text");

    const SoundOutput::Phase starting = SoundOutput::Phase::Starting;
    const SoundOutput::Phase playing = SoundOutput::Phase::Playing;
    const QString noDevice = QStringLiteral("Zvuk nelze přehrát: žádné zvukové zařízení");
    const QString silent = QStringLiteral("Zvuk nelze přehrát: zvukový server neodpovídá");
    QTest::newRow("no server on the socket")
        << int(PA_ERR_CONNECTIONREFUSED) << starting << noDevice;
    QTest::newRow("a server address that makes no sense")
        << int(PA_ERR_INVALIDSERVER) << starting << noDevice;
    QTest::newRow("a server without an output") << int(PA_ERR_NOENTITY) << starting << noDevice;
    QTest::newRow("the output takes no such samples")
        << int(PA_ERR_NOTSUPPORTED) << starting
        << QStringLiteral(
               "Zvuk nelze přehrát: zvukové zařízení nepodporuje 16bitový stereofonní zvuk 48 kHz");
    QTest::newRow("refused to us")
        << int(PA_ERR_ACCESS) << starting
        << QStringLiteral("Zvuk nelze přehrát: zvukové zařízení nelze otevřít");
    QTest::newRow("no answer in time") << int(PA_ERR_TIMEOUT) << starting << silent;
    QTest::newRow("the server went away") << int(PA_ERR_CONNECTIONTERMINATED) << playing << silent;
    QTest::newRow("the stream was killed at the server") << int(PA_ERR_KILLED) << playing << silent;
    QTest::newRow("anything else while it plays")
        << int(PA_ERR_INTERNAL) << playing
        << QStringLiteral("Zvuk nelze přehrát: chyba při přenosu zvuku do zařízení");
}

void SoundPlayerTest::failureOfAPulseError()
{
    QFETCH(int, error);
    QFETCH(SoundOutput::Phase, phase);
    QFETCH(QString, text);
    QCOMPARE(soundFailureText(soundFailureOfPulseError(error, phase)), text);
}

void SoundPlayerTest::failuresFoundBeforePlaying_data()
{
    QTest::addColumn<SoundFailure>("failure");
    QTest::addColumn<QString>("text");

    QTest::newRow("no output at all")
        << SoundFailure::NoDevice << QStringLiteral("Zvuk nelze přehrát: žádné zvukové zařízení");
    QTest::newRow("an output that takes other formats only")
        << SoundFailure::FormatRefused
        << QStringLiteral(
               "Zvuk nelze přehrát: zvukové zařízení nepodporuje 16bitový stereofonní zvuk 48 kHz");
    QTest::newRow("the program's sound module cannot be loaded")
        << SoundFailure::ModuleMissing
        << QStringLiteral("Zvuk nelze přehrát: zvukový modul programu nelze načíst");
}

void SoundPlayerTest::failuresFoundBeforePlaying()
{
    QFETCH(SoundFailure, failure);
    QFETCH(QString, text);
    QCOMPARE(soundFailureText(failure), text);
}

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
