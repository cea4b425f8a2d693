// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Tabulka hodnot" with ten graphs over -3 to 3, up to the step 0.01 and its 601 rows: what the
// window costs when it follows a draw, and what Ctrl+C costs on the whole table.

#include "QtBenchmarks.h"
#include "plot/MessageBox.h"
#include "plot/NumberSyntax.h"
#include "plot/PictureRecord.h"
#include "ui/ValueTableCopy.h"
#include "ui/ValueTableModel.h"
#include "ui/ValueTableWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdint>
#include <string>

namespace {

const char *const Bases[] = {"1.5", "0.5", "2", "0", "3", "0.25", "1.1", "10", "0.9", "4"};

void draw(plot::PictureRecord &record, std::int32_t colourIndex)
{
    const std::string a = Bases[colourIndex % 10];
    record.addGraph({*plot::parseNumber(a), -3, 3, -10, 10}, colourIndex,
                    {a, "-3", "3", "-10", "10"}, 650);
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

} // namespace

BENCHMARK(followADraw)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(copyTheWidestTable)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    chooseOffscreenPlatformUnlessNamed();
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
