// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One "Kreslení" on the program's plotting area, for information: what a draw costs inside the
// process, next to the arithmetic alone and a fill of the bitmap, the floor of any draw. What
// a user sees, the key press to the picture on the screen, `make bench` measures from outside
// the process.

#include "Fakes.h"
#include "QtBenchmarks.h"

#include "plot/drawing/DrawCommand.h"
#include "ui/canvas/PlotImage.h"
#include "ui/canvas/PlotImageArea.h"

#include <QApplication>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

namespace {

const QSize AreaSize(649, 441);

// A draw of these texts, repeated on one plotting area, or on a new one each time.
void drawRepeatedly(benchmark::State &state, const std::array<std::string, 5> &texts,
                    bool newAreaEachTime)
{
    fakes::Form form;
    form.setTexts(texts[0], texts[1], texts[2], texts[3], texts[4]);
    std::int32_t GraphCount = 0;
    auto image = std::make_unique<PlotImage>();
    image->resize(AreaSize);
    for (auto _ : state) {
        if (newAreaEachTime) {
            state.PauseTiming();
            image = std::make_unique<PlotImage>();
            image->resize(AreaSize);
            state.ResumeTiming();
        }
        PlotImageArea area(*image);
        plot::drawCommand(form.fields(), form.messageBox, area, GraphCount);
        benchmark::DoNotOptimize(image->image().constBits());
        form.log.clear();
    }
    if (image->image().isNull())
        state.SkipWithError("the texts were refused");
}

const std::array<std::string, 5> StartUpTexts = {"1.5", "-3", "3", "-10", "10"};

void drawOnThePlottingArea(benchmark::State &state)
{
    drawRepeatedly(state, StartUpTexts, false);
}

// The first draw: the bitmap made and the font loaded.
void firstDrawOnANewPlottingArea(benchmark::State &state)
{
    drawRepeatedly(state, StartUpTexts, true);
}

// The same draw recorded by the tests' stand-in canvas: the arithmetic of the curve and the
// ticks, with the cost of keeping the calls.
void drawOnTheRecordingStandIn(benchmark::State &state)
{
    fakes::Form form;
    fakes::PlotArea area;
    std::int32_t GraphCount = 0;
    for (auto _ : state) {
        plot::drawCommand(form.fields(), form.messageBox, area, GraphCount);
        benchmark::DoNotOptimize(area.recorder.calls.data());
        area.recorder.calls.clear();
        form.log.clear();
    }
}

void fillThePlottingArea(benchmark::State &state)
{
    PlotImage image;
    image.resize(AreaSize);
    ImageCanvas &canvas = image.canvas();
    for (auto _ : state) {
        canvas.FillRect({0, 0, AreaSize.width(), AreaSize.height()});
        benchmark::DoNotOptimize(image.image().constBits());
    }
}

// Accepted inputs that take the curve's roads around a fault, and a long limit text.
struct WorstInput
{
    const char *name;
    std::array<std::string, 5> texts;
};
const WorstInput worstInputs[] = {
    {"Y +-1e300", {"1.5", "-3", "3", "-1e300", "1e300"}},
    {"a = 1e4000", {"1e4000", "-3", "3", "-10", "10"}},
    {"a = 0", {"0", "-3", "3", "-10", "10"}},
    {"a = 1e-4000", {"1e-4000", "-3", "3", "-10", "10"}},
    {"Y +-1e-4000", {"1.5", "-3", "3", "-1e-4000", "1e-4000"}},
    {"Y limits of 100,000 characters",
     {"1.5", "-3", "3", "-" + std::string(99'998, '0') + "1", std::string(99'999, '0') + "1"}},
};

void drawWorstInput(benchmark::State &state)
{
    const WorstInput &input = worstInputs[state.range(0)];
    state.SetLabel(input.name);
    drawRepeatedly(state, input.texts, false);
}

} // namespace

BENCHMARK(drawOnThePlottingArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstDrawOnANewPlottingArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawOnTheRecordingStandIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(fillThePlottingArea)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawWorstInput)->DenseRange(0, std::size(worstInputs) - 1)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    chooseOffscreenPlatformUnlessNamed();
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
