// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundServerTesting.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTest>

// Why the program plays its sound through libpulse itself (ui/sound/PulseSoundOutput.h) rather than
// through Qt Multimedia. Qt 6.4's PulseAudio backend keeps one connection for the whole
// process; when it has none, it tries again 3 s later, and once a try finds no server on the
// socket it never tries again. A program started before its sound server, or whose server
// came back later than that one try, stays without sound until it is restarted, whatever the
// program does: there is no call that makes Qt connect again. Each case runs in a process of
// its own (CMake runs one row a process), on a PulseAudio of the test's own
// (run_with_sound_server.sh).
//
// The failures are expected: the day Qt finds its server again, this test fails, and Qt
// Multimedia may play the graphs again.
class SoundQtMultimediaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheServerAgain_data();
    void findsTheServerAgain();
};

namespace {

// Qt's default output takes a stream of silence and plays it: Qt is connected.
bool qtPlays()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    QByteArray silence(48000 * 4, '\0');
    QBuffer samples(&silence);
    samples.open(QIODevice::ReadOnly);
    QAudioSink sink(output, format);
    sink.start(&samples);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState)
        return false;
    QTest::qWait(300);
    const bool played = sink.error() == QAudio::NoError && sink.processedUSecs() > 0;
    sink.stop();
    return played;
}

// Longer than Qt's 3 s between two tries to connect.
constexpr int PastQtsRetry = 4000;

} // namespace

void SoundQtMultimediaTest::initTestCase()
{
    QVERIFY2(TestSoundServer::isSetUp(),
             "run this under run_with_sound_server.sh, which starts the server");
}

void SoundQtMultimediaTest::findsTheServerAgain_data()
{
    QTest::addColumn<bool>("playedBefore");

    QTest::newRow("started-late") << false;
    QTest::newRow("restarted-late") << true;
}

void SoundQtMultimediaTest::findsTheServerAgain()
{
    QFETCH(bool, playedBefore);

    TestSoundServer server;
    if (playedBefore)
        QVERIFY(qtPlays());
    server.kill();
    if (playedBefore)
        QTest::qWait(PastQtsRetry); // Qt's one try finds no server
    QVERIFY(!qtPlays());

    QVERIFY2(server.start(), "no new server answered");
    QTest::qWait(PastQtsRetry);
    QEXPECT_FAIL("", "Qt 6.4 never connects again once a try has found no server", Continue);
    QVERIFY(qtPlays());
}

QTEST_GUILESS_MAIN(SoundQtMultimediaTest)
#include "SoundQtMultimediaTest.moc"
