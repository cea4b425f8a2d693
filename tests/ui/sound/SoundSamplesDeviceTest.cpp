// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/SoundSamplesDevice.h"

#include <QTest>

#include <cstring>
#include <vector>

// The bytes an audio sink pulls out of a sound plan.
class SoundSamplesDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void readInChunks_data();
    void readInChunks();
    void wholeFramesOnly();
    void nothingToPlay();
};

namespace {

const plot::Frame StartUpFrame = plot::Frame::of(649, 441);

// 2^x alone on the start-up limits: 2.5 s, 120,000 frames.
plot::SoundPlan oneGraph()
{
    return plot::SoundPlan({{2, -3, 3, -10, 10}}, StartUpFrame);
}

} // namespace

void SoundSamplesDeviceTest::readInChunks_data()
{
    QTest::addColumn<qint64>("chunk");

    QTest::newRow("20 ms, as PulseAudio asks") << qint64(3840);
    QTest::newRow("one frame") << qint64(4);
    QTest::newRow("a frame and a half: the half waits") << qint64(6);
    QTest::newRow("more than everything at once") << qint64(1 << 20);
}

// Whatever the sink asks for at a time, it gets the plan's samples in the machine's byte order,
// then the silence, then nothing; bytesAvailable() counts down to the end, and atEnd() says it.
void SoundSamplesDeviceTest::readInChunks()
{
    QFETCH(qint64, chunk);
    const std::vector<std::int16_t> plan = plot::SoundSamples::renderAll(oneGraph());
    QCOMPARE(plan.size(), std::size_t(2 * 120'000));

    SoundSamplesDevice device(oneGraph(), 480);
    QVERIFY(device.isOpen());
    QVERIFY(device.isReadable());
    QVERIFY(!device.isWritable());
    QVERIFY(device.isSequential());
    QCOMPARE(device.planFrames(), qint64(120'000));
    QCOMPARE(device.bytesAvailable(), qint64((120'000 + 480) * 4));

    QByteArray heard;
    QByteArray buffer(chunk, '\0');
    qint64 expectedLeft = (120'000 + 480) * 4;
    while (!device.atEnd()) {
        const qint64 got = device.read(buffer.data(), chunk);
        QVERIFY(got > 0);
        QCOMPARE(got % 4, qint64(0));
        heard.append(buffer.constData(), got);
        expectedLeft -= got;
        QCOMPARE(device.bytesAvailable(), expectedLeft);
    }
    QCOMPARE(device.read(buffer.data(), chunk), qint64(0));

    QCOMPARE(heard.size(), qsizetype((120'000 + 480) * 4));
    QVERIFY(std::memcmp(heard.constData(), plan.data(), plan.size() * 2) == 0);
    const QByteArray silence = heard.mid(120'000 * 4);
    QCOMPARE(silence, QByteArray(480 * 4, '\0'));
}

void SoundSamplesDeviceTest::wholeFramesOnly()
{
    SoundSamplesDevice device(oneGraph(), 0);
    char bytes[8];
    QCOMPARE(device.read(bytes, 3), qint64(0));
    QCOMPARE(device.bytesAvailable(), qint64(120'000 * 4));
    QCOMPARE(device.read(bytes, 7), qint64(4));
    QCOMPARE(device.bytesAvailable(), qint64(119'999 * 4));
    QVERIFY(!device.atEnd());
}

void SoundSamplesDeviceTest::nothingToPlay()
{
    SoundSamplesDevice device(plot::SoundPlan({}, StartUpFrame), 0);
    QCOMPARE(device.bytesAvailable(), qint64(0));
    QVERIFY(device.atEnd());
    char bytes[4];
    QCOMPARE(device.read(bytes, 4), qint64(0));
}

QTEST_GUILESS_MAIN(SoundSamplesDeviceTest)
#include "SoundSamplesDeviceTest.moc"
