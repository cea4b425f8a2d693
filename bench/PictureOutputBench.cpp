// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture taken out of the window, each output drawn afresh from the record: the time to
// save it in each format and to make the clipboard's image, after 10 and after 1,000 draws (and
// after 1,000 draws each to limits of its own);
// and what the record costs in resident memory after 5,000 draws, with short limits and with
// limits 100,000 characters long. Each memory figure comes from a process of its own, which
// this program starts as itself.

#include "Fakes.h"
#include "QtBenchmarks.h"

#include "plot/picture/Picture.h"
#include "plot/picture/PictureRecord.h"
#include "ui/canvas/PlotImage.h"
#include "ui/canvas/PlotImageArea.h"
#include "ui/output/PictureFile.h"
#include "ui/output/PictureOutput.h"
#include "ui/widgets/WindowFonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

const QString MemoryOption = QStringLiteral("--record-memory=");

// The plotting area and the picture, as the main window keeps them.
struct Window
{
    PlotImage area;
    fakes::Form form;
    plot::Picture picture;
    const plot::PictureRecord &record = picture.record();

    Window() { area.resize(649, 441); }

    void draw(const std::array<std::string, 5> &texts)
    {
        form.setTexts(texts[0], texts[1], texts[2], texts[3], texts[4]);
        PlotImageArea plotArea(area);
        picture.draw(form.fields(), form.messageBox, plotArea);
        form.log.clear();
    }
};

// Bases from 0.5 to 2.4 over the start-up limits, as New input draws them.
void drawBases(Window &window, int draws)
{
    for (int i = 0; i < draws; ++i)
        window.draw({std::to_string(0.5 + (i % 20) / 10.0), "-3", "3", "-10", "10"});
}

void saveAfterDraws(benchmark::State &state, PictureFormat format, const char *suffix)
{
    Window window;
    drawBases(window, int(state.range(0)));
    const PictureLook look = PictureLook::of(window.area);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("graf.") + QLatin1String(suffix));
    for (auto _ : state) {
        QString error;
        if (!savePicture(window.record, look, fileName, format, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["file_kB"] = double(QFileInfo(fileName).size()) / 1024;
}

void savePng(benchmark::State &state)
{
    saveAfterDraws(state, PictureFormat::Png, "png");
}

void saveSvg(benchmark::State &state)
{
    saveAfterDraws(state, PictureFormat::Svg, "svg");
}

void savePdf(benchmark::State &state)
{
    saveAfterDraws(state, PictureFormat::Pdf, "pdf");
}

// As many draws, each to limits of its own: the replay's first pass, which finds the labels that
// later ones cover, has to draw every graph, and few labels are covered.
void drawToOtherLimits(Window &window, int draws)
{
    for (int i = 0; i < draws; ++i) {
        const std::string yMax = std::to_string(10 + i);
        window.draw({std::to_string(0.5 + (i % 20) / 10.0), "-3", "3", "-" + yMax, yMax});
    }
}

void copyAfterDraws(benchmark::State &state, void (*drawAll)(Window &, int))
{
    Window window;
    drawAll(window, int(state.range(0)));
    PictureLook look = PictureLook::of(window.area);
    look.scale = qreal(state.range(1));
    look.pixelSize = QSize(649, 441) * look.scale;
    for (auto _ : state)
        benchmark::DoNotOptimize(pictureImage(window.record, look).constBits());
}

// The image the clipboard gets, at scale 1 or 2.
void clipboardImage(benchmark::State &state)
{
    copyAfterDraws(state, drawBases);
}

void clipboardImageOtherLimitsEachDraw(benchmark::State &state)
{
    copyAfterDraws(state, drawToOtherLimits);
}

// Limits of 100,000 characters each, whose labels are all digits; `variant` changes them
// within what a label can show.
std::array<std::string, 4> longLimits(int variant)
{
    std::string digits = std::to_string(10'000 + variant % 10'000).substr(1);
    const auto padded = [&digits](const std::string &head, std::size_t length) {
        std::string text = head + digits;
        text.resize(length, '0');
        return text;
    };
    return {padded("-2.", 100'000), padded("2.", 100'000), padded("-10.", 100'000),
            padded("10.", 100'000)};
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long heapKilobytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

// The child's part: 5,000 draws on the plotting area, as the window makes them, and what the
// process holds after the first and after the last. Prints: resident kB after the first draw,
// after the last, the heap's growth in kB, and the milliseconds the draws took.
int measureRecordMemory(const QString &kind)
{
    Window window;
    const auto draw = [&](int i) {
        if (kind == QLatin1String("short")) {
            window.draw({std::to_string(0.5 + (i % 20) / 10.0), "-3", "3", "-10", "10"});
            return;
        }
        // New input: the same long limits; or other long limits for every draw.
        const auto limits = longLimits(kind == QLatin1String("long") ? 0 : i);
        window.draw(
            {std::to_string(0.5 + (i % 20) / 10.0), limits[0], limits[1], limits[2], limits[3]});
    };
    QElapsedTimer timer;
    timer.start();
    draw(0);
    const long firstResident = residentKilobytes();
    const long firstHeap = heapKilobytes();
    for (int i = 1; i < 5'000; ++i)
        draw(i);
    if (window.record.graphs().size() != 5'000)
        return 1;
    std::printf("%ld %ld %ld %lld\n", firstResident, residentKilobytes(),
                heapKilobytes() - firstHeap, timer.elapsed());
    return 0;
}

void recordMemory(benchmark::State &state, const char *kind)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {MemoryOption + QLatin1String(kind)});
        const QList<QByteArray> figures =
            child.waitForFinished(600'000) && child.exitCode() == 0
                ? child.readAllStandardOutput().simplified().split(' ')
                : QList<QByteArray>();
        if (figures.size() != 4) {
            state.SkipWithError("the measuring process failed");
            break;
        }
        state.SetIterationTime(figures[3].toDouble() / 1000);
        state.counters["rss_kB"] = figures[1].toDouble();
        state.counters["rss_growth_kB"] = figures[1].toDouble() - figures[0].toDouble();
        state.counters["heap_growth_kB"] = figures[2].toDouble();
    }
}

void recordMemoryShortLimits(benchmark::State &state)
{
    recordMemory(state, "short");
}

// New input: every draw to the same limits of 100,000 characters.
void recordMemoryLongLimits(benchmark::State &state)
{
    recordMemory(state, "long");
}

// The worst case: every draw to other limits of 100,000 characters, each label as long as can
// reach the picture.
void recordMemoryOtherLongLimitsEachDraw(benchmark::State &state)
{
    recordMemory(state, "other-long");
}

} // namespace

BENCHMARK(savePng)->Arg(10)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(saveSvg)->Arg(10)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(savePdf)->Arg(10)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(clipboardImage)
    ->Args({10, 1})
    ->Args({1'000, 1})
    ->Args({10, 2})
    ->Args({1'000, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(clipboardImageOtherLimitsEachDraw)->Args({1'000, 1})->Unit(benchmark::kMillisecond);
// What the record holds is the same from run to run, and 5,000 draws with long limits take a
// while: one run each. The time shown is that of the 5,000 draws.
BENCHMARK(recordMemoryShortLimits)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(recordMemoryLongLimits)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(recordMemoryOtherLongLimitsEachDraw)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    chooseOffscreenPlatformUnlessNamed();
    QApplication app(argc, argv);
    useStandInsForMsSansSerif(); // the labels' face, as the main window has it
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 2 && arguments[1].startsWith(MemoryOption))
        return measureRecordMemory(arguments[1].mid(MemoryOption.size()));
    return runBenchmarks(argc, argv);
}
