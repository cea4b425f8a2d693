// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/drawing/Colors.h"
#include "plot/explore/NextDraw.h"
#include "plot/input/Validation.h"
#include "plot/numbers/NumberSyntax.h"
#include "plot/picture/Picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using plot::GraphParams;

// One set of limit texts, with the limits they should give, or the message for the first field
// that fails.
struct Case
{
    const char *what;
    std::array<std::string, 4> texts; // Xmin, Xmax, Ymin, Ymax
    // No limits whenever any of the four fields fails.
    std::optional<GraphParams> limits;
    // Empty when all four fields are accepted.
    std::string_view fault;
};

long double read(const char *text)
{
    return *plot::parseNumber(text);
}

// Faults are reported in field order, so four bad texts report only BadXmin. Xmin may not go below
// -3, Xmax must be the exact negation of Xmin and differ from it, and Ymax must lie strictly above
// Ymin, so "-0" against "0" fails.
const Case cases[] = {
    {"start-up", {"-3", "3", "-10", "10"}, GraphParams{0, -3, 3, -10, 10}, {}},
    {"spelt apart, spaces first",
     {" -0.3", "0.30", "-2.5e-1", ".25"},
     GraphParams{0, read("-0.3"), read("0.3"), read("-0.25"), read("0.25")},
     {}},
    {"Y near the type's largest",
     {"-1", "1", "-1e4932", "1e4932"},
     GraphParams{0, -1, 1, read("-1e4932"), read("1e4932")},
     {}},
    {"Xmin below -3", {"-3.5", "3.5", "-10", "10"}, {}, plot::messages::BadXmin},
    {"Xmin no number, the rest too", {"x", "y", "z", "w"}, {}, plot::messages::BadXmin},
    {"Xmax over 3: not symmetric", {"-3", "4", "-10", "10"}, {}, plot::messages::BadXmax},
    {"Xmax not symmetric", {"-3", "2", "-10", "10"}, {}, plot::messages::BadXmax},
    {"Xmax equal to Xmin", {"0", "0", "-10", "10"}, {}, plot::messages::BadXmax},
    {"Xmax with a comma", {"-3", "3,0", "-10", "10"}, {}, plot::messages::BadXmax},
    {"Ymin no number", {"-3", "3", "-1O", "10"}, {}, plot::messages::BadYmin},
    {"Ymin beyond the type", {"-3", "3", "-1e5000", "1e5000"}, {}, plot::messages::BadYmin},
    {"Ymax below Ymin", {"-3", "3", "5", "-5"}, {}, plot::messages::BadYmax},
    {"Ymax zero over minus zero", {"-3", "3", "-0", "0"}, {}, plot::messages::BadYmax},
    {"Ymax empty", {"-3", "3", "-10", ""}, {}, plot::messages::BadYmax},
};

TEST(NextDraw, limitsOrTheFirstFaultInTheDrawsWords)
{
    for (const Case &c : cases) {
        // The second argument is a graph count and affects only the colour.
        const plot::NextDraw next = plot::nextDraw(c.texts, 0);
        ASSERT_EQ(next.limits.has_value(), c.limits.has_value()) << c.what;
        EXPECT_EQ(next.fault, c.fault) << c.what;
        if (c.limits) {
            // nextDraw does not read the base; its limits carry a = 0.
            EXPECT_EQ(next.limits->a, 0) << c.what;
            EXPECT_EQ(next.limits->Xmin, c.limits->Xmin) << c.what;
            EXPECT_EQ(next.limits->Xmax, c.limits->Xmax) << c.what;
            EXPECT_EQ(next.limits->Ymin, c.limits->Ymin) << c.what;
            EXPECT_EQ(next.limits->Ymax, c.limits->Ymax) << c.what;
        }
    }
}

// The same texts in the window's fields, with a good base: the draw takes the same limits or
// says the same message.
TEST(NextDraw, saysWhatTheDrawWouldSay)
{
    for (const Case &c : cases) {
        fakes::Form form;
        // A valid base of 1.5 means any rejection here comes from the limits.
        form.setTexts("1.5", c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        const auto drawn = plot::validateInput(form.fields(), form.messageBox);
        const plot::NextDraw next = plot::nextDraw(c.texts, 0);
        ASSERT_EQ(drawn.has_value(), next.limits.has_value()) << c.what;
        if (drawn) {
            EXPECT_EQ(next.limits->Xmin, drawn->params.Xmin) << c.what;
            EXPECT_EQ(next.limits->Xmax, drawn->params.Xmax) << c.what;
            EXPECT_EQ(next.limits->Ymin, drawn->params.Ymin) << c.what;
            EXPECT_EQ(next.limits->Ymax, drawn->params.Ymax) << c.what;
        } else {
            // The fake form logs each message box prefixed with "message: "; its last entry must
            // be nextDraw's fault.
            EXPECT_EQ("message: " + std::string(next.fault), form.log.back()) << c.what;
        }
    }
}

// The colour is the one the picture's next draw paints its curve in, and its name.
TEST(NextDraw, colorIsTheNextCurves)
{
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // The counts run past 9, where the name turns to černá, up to the int32 maximum.
    for (std::int32_t GraphCount : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, largest - 1, largest}) {
        plot::Picture picture(GraphCount);
        const plot::NextDraw next = plot::nextDraw({"-3", "3", "-10", "10"}, picture.GraphCount());
        fakes::Form form;
        form.setTexts("2", "-3", "3", "-10", "10");
        fakes::PlotArea area;
        ASSERT_TRUE(picture.draw(form.fields(), form.messageBox, area));
        std::optional<plot::Rgb> curvePen;
        // The curve is taken to be the call drawn with a pen wider than 1, and the last such call
        // wins.
        for (const fakes::Call &call : area.recorder.calls)
            if (call.state.penWidth > 1)
                curvePen = call.state.penColor;
        ASSERT_TRUE(curvePen);
        EXPECT_EQ(next.color.rgb, *curvePen) << GraphCount;
        // The name must match graphColorAndName for the same count.
        EXPECT_EQ(next.color.czechName, plot::graphColorAndName(GraphCount).czechName);
    }
    // The first drawn graph is black, so a count of 1 names the second colour, červená.
    EXPECT_EQ(plot::nextDraw({"-3", "3", "-10", "10"}, 1).color.czechName, "červená");
    EXPECT_EQ(plot::nextDraw({"-3", "3", "-10", "10"}, 9).color.czechName, "černá");
}

} // namespace
