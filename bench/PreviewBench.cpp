// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of "Zkoumat základ"'s preview, the core's part of it: the base moved to the next
// slider position, the next draw's limits read from the four limit texts, the preview's rows
// and dashes, and the sentence that tells where it stands. Nothing of it grows with the graphs
// already drawn, which the preview never touches. Each iteration takes the next base of a walk
// over the whole slider, so that no two frames in a row are alike.

#include "plot/explore/BaseScale.h"
#include "plot/explore/ExploreWords.h"
#include "plot/explore/NextDraw.h"
#include "plot/explore/PreviewCurve.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

const plot::BaseScale Scale;
const std::array<std::string, 4> StartUpLimits = {"-3", "3", "-10", "10"};

plot::Frame frameOf(const benchmark::State &state)
{
    return state.range(0) == 2 ? plot::Frame::of(1298, 882, 2) : plot::Frame::of(649, 441);
}

// Through the slider in steps that visit every position, rising and falling curves alike.
int nextPosition(int position)
{
    return (position + 337) % (Scale.lastPosition() + 1);
}

void previewFrame(benchmark::State &state)
{
    const plot::Frame frame = frameOf(state);
    state.SetLabel(state.range(0) == 2 ? "at 200 %" : "at 100 %");
    plot::ExploredBase base = Scale.at(0);
    std::int32_t GraphCount = 1000;
    for (auto _ : state) {
        base = Scale.at(nextPosition(base.position));
        const plot::NextDraw next = plot::nextDraw(StartUpLimits, GraphCount);
        plot::GraphParams params = *next.limits;
        params.a = base.a;
        const plot::PreviewCurve preview = plot::previewCurve(params, frame);
        const std::string sentence = plot::previewSentence(preview);
        benchmark::DoNotOptimize(preview.dashes.data());
        benchmark::DoNotOptimize(sentence.data());
    }
}

// Its parts, for information: the rows and dashes alone, and the sentence alone.
void previewRows(benchmark::State &state)
{
    const plot::Frame frame = frameOf(state);
    int position = 0;
    for (auto _ : state) {
        position = nextPosition(position);
        const plot::PreviewCurve preview =
            plot::previewCurve({Scale.at(position).a, -3, 3, -10, 10}, frame);
        benchmark::DoNotOptimize(preview.dashes.data());
    }
}

void previewWords(benchmark::State &state)
{
    const plot::Frame frame = frameOf(state);
    std::vector<plot::PreviewCurve> previews;
    for (int p = 0; p <= Scale.lastPosition(); p += 50)
        previews.push_back(plot::previewCurve({Scale.at(p).a, -3, 3, -10, 10}, frame));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string sentence = plot::previewSentence(previews[i]);
        benchmark::DoNotOptimize(sentence.data());
        i = (i + 1) % previews.size();
    }
}

} // namespace

BENCHMARK(previewFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(previewRows)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(previewWords)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
