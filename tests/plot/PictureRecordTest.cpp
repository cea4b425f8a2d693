// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/DrawCommand.h"
#include "plot/PictureDescription.h"
#include "plot/PictureRecord.h"

#include <gtest/gtest.h>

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

// The window's side of things: the draw command on a recording canvas, and the record kept as
// the main window keeps it.
struct Window
{
    fakes::Form form;
    fakes::PlotArea area;
    std::int32_t GraphCount = 0;
    plot::PictureRecord record;

    void draw(const std::string &a, const std::string &xMin, const std::string &xMax,
              const std::string &yMin, const std::string &yMax)
    {
        form.setTexts(a, xMin, xMax, yMin, yMax);
        const auto drawn = plot::drawCommand(form.fields(), form.messageBox, area, GraphCount);
        if (drawn)
            record.addGraph(drawn->params, drawn->colourIndex, {a, xMin, xMax, yMin, yMax},
                            area.width() + 1);
    }
    // Mazání as the window does it: a white fill over the whole canvas.
    void erase()
    {
        area.recorder.calls.clear();
        record.erase();
    }
};

// Drawn afresh from the record, the picture gets the very calls, in the very canvas states,
// that the draws since the last erase made: labels, colours, the curve and the ticks.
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
    };
    for (const Case &c : cases) {
        Window window;
        c.steps(window);
        fakes::PlotArea replayed;
        plot::replayPicture(window.record, replayed);
        EXPECT_FALSE(window.area.recorder.calls.empty()) << c.what;
        EXPECT_TRUE(asPainted(replayed.recorder.calls) == asPainted(window.area.recorder.calls))
            << c.what;
    }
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
