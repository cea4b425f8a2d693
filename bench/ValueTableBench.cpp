// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Tabulka hodnot" with ten graphs over -3 to 3, up to the step 0.01 and its 601 rows: what the
// window costs when it follows a draw, and what Ctrl+C costs on the whole table. Then what a
// draw costs it beside 1, 1,000 and 5,000 graphs, and its memory over thousands of draws.

#include "QtBenchmarks.h"
#include "plot/input/MessageBox.h"
#include "plot/numbers/NumberSyntax.h"
#include "plot/picture/PictureRecord.h"
#include "ui/table/ValueTableCopy.h"
#include "ui/table/ValueTableModel.h"
#include "ui/table/ValueTableWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

const char *const Bases[] = {"1.5", "0.5", "2", "0", "3", "0.25", "1.1", "10", "0.9", "4"};

void draw(plot::PictureRecord &record, std::int32_t colorIndex)
{
    const std::string a = Bases[colorIndex % 10];
    record.addGraph({*plot::parseNumber(a), -3, 3, -10, 10}, colorIndex,
                    {a, "-3", "3", "-10", "10"}, 649);
}

// The window open with nine graphs, at the default step (13 rows) or the finest (601 rows); one
// more draw comes, and the window shows it: the table follows the record, its columns take the
// width of their widest value, and the window paints.
void followADraw(benchmark::State &state)
{
    const bool finest = state.range(0) == 1;
    state.SetLabel(finest ? "step 0.01" : "step 0.5");
    plot::PictureRecord record;
    ValueTableWindow window(record);
    window.resize(400, 480);
    auto *step = window.findChild<QLineEdit *>("stepField");
    step->setText(finest ? "0.01" : "0.5");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(step, &enter);
    for (auto _ : state) {
        state.PauseTiming();
        record.erase();
        for (std::int32_t graph = 0; graph < 9; ++graph)
            draw(record, graph);
        window.pictureChanged();
        window.grab();
        draw(record, 9);
        state.ResumeTiming();

        window.pictureChanged();
        benchmark::DoNotOptimize(window.grab().cacheKey());
    }
}

// Ctrl+C with nothing selected: all 6,010 values in full precision, as text and as HTML.
void copyTheWidestTable(benchmark::State &state)
{
    plot::PictureRecord record;
    for (std::int32_t graph = 0; graph < 10; ++graph)
        draw(record, graph);
    ValueTableModel model(record);
    struct : plot::MessageBox
    {
        void showMessage(std::string_view) override {}
    } noMessage;
    model.setStep("0.01", noMessage);
    for (auto _ : state) {
        const ValueTableCopy copy = copyValueTable(model, {});
        benchmark::DoNotOptimize(copy.html.constData());
    }
}

// The window open beside N graphs at the default step, as "Nové zadání" leaves them: one
// draw more, the table follows and the window paints. Each iteration draws once more, so the
// graphs grow by the iterations, 20.
void followADrawBeside(benchmark::State &state)
{
    plot::PictureRecord record;
    std::int32_t graphs = 0;
    for (; graphs < state.range(0) - 1; ++graphs)
        draw(record, graphs);
    ValueTableWindow window(record);
    window.resize(400, 480);
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    for (auto _ : state) {
        draw(record, graphs++);
        window.pictureChanged();
        benchmark::DoNotOptimize(window.grab().cacheKey());
    }
    state.counters["graphs"] = double(record.graphs().size());
}

const QLatin1String MemoryOption("--memory-over-draws=");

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

// In a process of its own, the window shown: `draws` draws, "Mazání" after every 100, the
// window painting after each as the event loop has it. Prints the resident kB after 1,000
// draws, after 5,000 and after the last.
int measureMemoryOverDraws(int draws)
{
    plot::PictureRecord record;
    ValueTableWindow window(record);
    window.resize(400, 480);
    window.show();
    long afterThousand = 0, afterFiveThousand = 0;
    for (std::int32_t n = 1; n <= draws; ++n) {
        if (n % 100 == 0)
            record.erase();
        else
            draw(record, n);
        window.pictureChanged();
        QCoreApplication::processEvents();
        if (n == 1'000)
            afterThousand = residentKilobytes();
        if (n == 5'000)
            afterFiveThousand = residentKilobytes();
    }
    std::printf("%ld %ld %ld\n", afterThousand, afterFiveThousand, residentKilobytes());
    return 0;
}

// The resident memory of the process over 15,000 draws with the window open.
void memoryOverDraws(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {MemoryOption + QString::number(state.range(0))});
        const QList<QByteArray> figures =
            child.waitForFinished(1'200'000) && child.exitCode() == 0
                ? child.readAllStandardOutput().simplified().split(' ')
                : QList<QByteArray>();
        if (figures.size() != 3) {
            state.SkipWithError("the measuring process failed");
            break;
        }
        state.counters["rss_1000_kB"] = figures[0].toDouble();
        state.counters["rss_5000_kB"] = figures[1].toDouble();
        state.counters["rss_last_kB"] = figures[2].toDouble();
        // Per 1,000 draws, from the 1,000th on.
        state.counters["growth_kB_per_1000"] =
            (figures[2].toDouble() - figures[0].toDouble()) / (double(state.range(0)) / 1000 - 1);
    }
}

} // namespace

BENCHMARK(followADraw)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(copyTheWidestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(followADrawBeside)
    ->Arg(1)
    ->Arg(1'000)
    ->Arg(5'000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
// Thousands of draws take a while, and the memory is the same from run to run: one run.
BENCHMARK(memoryOverDraws)->Arg(15'000)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    chooseOffscreenPlatformUnlessNamed();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 2 && arguments[1].startsWith(MemoryOption))
        return measureMemoryOverDraws(arguments[1].mid(MemoryOption.size()).toInt());
    return runBenchmarks(argc, argv);
}
