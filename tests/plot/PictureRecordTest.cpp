// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/picture/Picture.h"
#include "plot/picture/PictureDescription.h"
#include "plot/picture/PictureRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The calls as the picture's pixels depend on them: a label does not depend on the pen.
std::vector<fakes::Call> asPainted(std::vector<fakes::Call> calls)
{
    for (fakes::Call &call : calls)
        if (call.op == fakes::Op::TextOut)
            call.state.penColor = {};
    return calls;
}

// The calls but the labels that a later label covers: the same text in the same font at the
// same place, whose opaque box covers the earlier one wholly, whatever was drawn between them.
std::vector<fakes::Call> uncovered(const std::vector<fakes::Call> &calls)
{
    const auto covers = [](const fakes::Call &later, const fakes::Call &earlier) {
        return later.op == fakes::Op::TextOut && later.x == earlier.x && later.y == earlier.y &&
               later.text == earlier.text && later.state.fontSize == earlier.state.fontSize;
    };
    std::vector<fakes::Call> kept;
    for (auto call = calls.begin(); call != calls.end(); ++call)
        if (call->op != fakes::Op::TextOut ||
            std::none_of(call + 1, calls.end(),
                         [&](const fakes::Call &later) { return covers(later, *call); }))
            kept.push_back(*call);
    return kept;
}

std::vector<fakes::Call> labelsIn(const std::vector<fakes::Call> &calls)
{
    std::vector<fakes::Call> labels;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(labels),
                 [](const fakes::Call &call) { return call.op == fakes::Op::TextOut; });
    return labels;
}

// The window's side of things: the picture drawn on a recording canvas, as the main window
// draws and erases it.
struct Window
{
    fakes::Form form;
    fakes::PlotArea area;
    plot::Picture picture;
    const plot::PictureRecord &record = picture.record();

    void draw(const std::string &a, const std::string &xMin, const std::string &xMax,
              const std::string &yMin, const std::string &yMax)
    {
        form.setTexts(a, xMin, xMax, yMin, yMax);
        picture.draw(form.fields(), form.messageBox, area);
    }
    // Mazání as the window does it: a white fill over the whole canvas, which leaves nothing of
    // the draws before it.
    void erase()
    {
        picture.erase(area, {0, 0, area.width(), area.height()});
        area.recorder.calls.clear();
    }
};

// Drawn afresh from the record, the picture gets the very calls, in the very canvas states,
// that the draws since the last erase made: labels, colours, the curve and the ticks; only a
// label that a later one covers is left out.
TEST(PictureRecord, replayMakesTheCallsOfTheDrawsItKeeps)
{
    struct Case
    {
        const char *what;
        void (*steps)(Window &);
    };
    const Case cases[] = {
        {"one draw, labels in the colour the canvas came with",
         [](Window &w) {
             w.draw("1.5", "-3", "3", "-10", "10");
         }},
        {"New input, three bases over the same axes",
         [](Window &w) {
             w.draw("2", "-2", "2", "-5", "5");
             w.draw("0.5", "-2", "2", "-5", "5");
             w.draw("0", "-2", "2", "-5", "5");
         }},
        {"a rejected input between two draws leaves no trace",
         [](Window &w) {
             w.draw("2", "-3", "3", "-10", "10");
             w.draw("1,5", "-3", "3", "-10", "10");
             w.draw("3", "-1", "1", "-1e300", "1e300");
         }},
        {"after Mazání, black labels and the colours that follow",
         [](Window &w) {
             w.draw("2", "-3", "3", "-10", "10");
             w.draw("3", "-3", "3", "-10", "10");
             w.erase();
             w.draw("1e4000", "-0.5", "0.5", "-1e-4000", "1e-4000");
         }},
        {"the tenth draw and on, in black",
         [](Window &w) {
             for (int i = 0; i < 11; ++i)
                 w.draw("1.5", "-3", "3", "-10", "10");
         }},
        {"other limits between draws to the same ones: the labels that differ stay",
         [](Window &w) {
             w.draw("2", "-3", "3", "-10", "10");
             w.draw("2", "-2.5", "2.5", "-10", "10");
             w.draw("0.5", "-3", "3", "-10", "10");
             w.draw("0.5", "-3", "3", "-100", "100");
         }},
    };
    for (const Case &c : cases) {
        Window window;
        c.steps(window);
        fakes::PlotArea replayed;
        plot::replayPicture(window.record, replayed);
        EXPECT_FALSE(window.area.recorder.calls.empty()) << c.what;
        EXPECT_TRUE(asPainted(replayed.recorder.calls) ==
                    asPainted(uncovered(window.area.recorder.calls)))
            << c.what;
    }
}

// However many draws to the same limits, the replay writes each label once, where and as the
// last draw wrote it; the first draw's colour for its labels stays while no draw covers them.
TEST(PictureRecord, replayWritesEachLabelOnce)
{
    Window window;
    window.draw("2", "-3", "3", "-10", "10");
    fakes::PlotArea once;
    plot::replayPicture(window.record, once);
    const std::vector<fakes::Call> firstLabels = labelsIn(once.recorder.calls);
    ASSERT_EQ(firstLabels.size(), 7u);
    EXPECT_EQ(firstLabels[0].state.fontColor, std::nullopt);

    for (int i = 1; i < 300; ++i)
        window.draw(std::to_string(0.5 + (i % 20) / 10.0), "-3", "3", "-10", "10");
    const std::vector<fakes::Call> drawn = labelsIn(window.area.recorder.calls);
    ASSERT_EQ(drawn.size(), 2100u);
    fakes::PlotArea replayed;
    plot::replayPicture(window.record, replayed);
    const std::vector<fakes::Call> labels = labelsIn(replayed.recorder.calls);
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_TRUE(asPainted(labels) == asPainted({drawn.end() - 7, drawn.end()}));
    EXPECT_EQ(labels[0].state.fontColor, plot::Rgb{});
}

// A label keeps only the characters that can reach the picture, and graphs drawn to the same
// limits share one copy of them: a hundred thousand characters cost one label's reach.
TEST(PictureRecord, keepsOnlyWhatCanReachThePictureOnce)
{
    const std::string zeros(100'000, '0');
    Window window;
    for (int i = 0; i < 3; ++i)
        window.draw("2", "-" + zeros + "3", zeros + "3", "-10", "1" + zeros + "e-99999");
    const auto &graphs = window.record.graphs();
    ASSERT_EQ(graphs.size(), 3u);
    EXPECT_EQ(graphs[0].limits->labels[0].size(), 650u);
    EXPECT_EQ(graphs[0].limits->labels[2], "-10");
    EXPECT_EQ(graphs[0].limits, graphs[2].limits);
    EXPECT_EQ(graphs[0].limits->spoken,
              (std::array<std::string, 4>{"minus 3", "3", "minus 10", "10"}));

    window.draw("2", "-1", "1", "-10", "10");
    EXPECT_NE(window.record.graphs()[3].limits, graphs[2].limits);
}

TEST(PictureRecord, eraseKeepsOnlyThatSomethingWasDrawn)
{
    Window window;
    window.erase();
    EXPECT_TRUE(window.record.isEmpty());
    EXPECT_FALSE(window.record.drawnBefore()) << "an erase before any draw";
    window.draw("2", "-3", "3", "-10", "10");
    EXPECT_FALSE(window.record.drawnBefore());
    window.erase();
    EXPECT_TRUE(window.record.isEmpty());
    EXPECT_TRUE(window.record.drawnBefore());
}

TEST(PictureDescription, tellsTheGraphsInWordsWithDecimalCommas)
{
    Window window;
    EXPECT_EQ(plot::describePicture(window.record), "Obrázek je prázdný.");
    window.draw("1.5", "-3", "3", "-10", "10");
    window.draw(" 0.25", "-2.5", "2.5", "-1e1", "10");
    EXPECT_EQ(plot::describePicture(window.record),
              "Osa x od minus 2,5 do 2,5, osa y od minus 1 krát 10 na 1 do 10. Graf 1: a = 1,5, "
              "černá (osa x od minus 3 do 3, osa y od minus 10 do 10). Graf 2: a = 0,25, "
              "červená.");
    window.erase();
    EXPECT_EQ(plot::describePicture(window.record), "Obrázek je prázdný.");
}

// The base keeps two names: in the value table's header as typed, point for comma; for
// listening in words, which the description and the announcement use.
TEST(PictureRecord, namesTheBaseForTheHeaderAndForListening)
{
    struct Case
    {
        const char *what;
        std::string typed;
        const char *shown;
        std::string spoken;
    };
    const Case cases[] = {
        {"a power of ten", "1e-4000", "1e-4000", "1 krát 10 na minus 4000"},
        {"a plus and a leading zero", "+02.50", "+02,50", "plus 02,50"},
        {"a text too long to hear", "0.0000000000000000000000015", "1,5\u00b710^-24",
         "1,5 krát 10 na minus 24"},
    };
    for (const Case &c : cases) {
        Window window;
        window.draw(c.typed, "-3", "3", "-1e300", "1e300");
        ASSERT_EQ(window.record.graphs().size(), 1u) << c.what;
        EXPECT_EQ(window.record.graphs()[0].shownA, c.shown) << c.what;
        EXPECT_EQ(window.record.graphs()[0].spokenA, c.spoken) << c.what;
        EXPECT_EQ(plot::describeLatestGraph(window.record),
                  "Nakreslen graf 1: a = " + c.spoken + ", černá.")
            << c.what;
        EXPECT_EQ(plot::describePicture(window.record),
                  "Osa x od minus 3 do 3, osa y od minus 1 krát 10 na 300 do 1 krát 10 na 300. "
                  "Graf 1: a = " +
                      c.spoken + ", černá.")
            << c.what;
    }
}

// Each draw is told as it is done by its graph alone, numbered from the last erase, in the
// colours that go on across it.
TEST(PictureDescription, tellsTheLatestGraph)
{
    Window window;
    EXPECT_EQ(plot::describeLatestGraph(window.record), "");
    window.draw("1.5", "-3", "3", "-10", "10");
    EXPECT_EQ(plot::describeLatestGraph(window.record), "Nakreslen graf 1: a = 1,5, černá.");
    window.draw("x", "-3", "3", "-10", "10"); // rejected: nothing new
    EXPECT_EQ(plot::describeLatestGraph(window.record), "Nakreslen graf 1: a = 1,5, černá.");
    window.draw(" 0.25", "-2.5", "2.5", "-1e1", "10");
    EXPECT_EQ(plot::describeLatestGraph(window.record), "Nakreslen graf 2: a = 0,25, červená.");
    window.erase();
    EXPECT_EQ(plot::describeLatestGraph(window.record), "");
    window.draw("2", "-1", "1", "-5", "5");
    EXPECT_EQ(plot::describeLatestGraph(window.record), "Nakreslen graf 1: a = 2, zelená.");
}

} // namespace
