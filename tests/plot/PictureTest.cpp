// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/drawing/Colors.h"
#include "plot/input/Validation.h"
#include "plot/picture/Picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using fakes::EventLog;

// Each field unlocked, then read once: the draw takes the labels and the record's texts from
// what validation read.
const EventLog unlockedThenReadOnce = {
    "Edit1 unlocked", "Edit4 unlocked", "Edit5 unlocked", "Edit6 unlocked", "Edit7 unlocked",
    "Edit1 read",     "Edit4 read",     "Edit5 read",     "Edit6 read",     "Edit7 read"};

std::array<std::string, 4> labelsDrawn(const std::vector<fakes::Call> &calls)
{
    std::array<std::string, 4> labels;
    std::size_t next = 0;
    for (const fakes::Call &call : calls)
        if (call.op == fakes::Op::TextOut && next < labels.size())
            labels[next++] = call.text;
    return labels;
}

// A draw that passes is drawn, counted and recorded at once, from one reading of the fields;
// one that is turned down leaves all three as they were.
TEST(Picture, drawDrawsCountsAndRecordsTogether)
{
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    struct Case
    {
        const char *what;
        std::int32_t countBefore;
        std::int32_t countAfter;
        plot::Rgb curve;
    };
    const Case cases[] = {
        {"the first draw", 0, 1, plot::colors::Black},
        {"the second", 1, 2, plot::colors::Red},
        {"at the count's end, which stays", largest, largest, plot::colors::Black},
    };
    for (const Case &c : cases) {
        fakes::Form form;
        form.setTexts("2.50", "-2.50", "2.5", "-1e1", "10");
        fakes::PlotArea area;
        area.areaWidth = 300;
        plot::Picture picture(c.countBefore);

        ASSERT_TRUE(picture.draw(form.fields(), form.messageBox, area)) << c.what;
        EXPECT_EQ(form.log, unlockedThenReadOnce) << c.what;
        EXPECT_EQ(picture.GraphCount(), c.countAfter) << c.what;
        EXPECT_TRUE(area.visible) << c.what;
        EXPECT_EQ(labelsDrawn(area.recorder.calls),
                  (std::array<std::string, 4>{"-2.50", "2.5", "-1e1", "10"}))
            << c.what;
        ASSERT_EQ(picture.record().graphs().size(), 1u) << c.what;
        const plot::DrawnGraph &graph = picture.record().graphs()[0];
        EXPECT_EQ(graph.params, (plot::GraphParams{2.5L, -2.5L, 2.5L, -10, 10})) << c.what;
        EXPECT_EQ(graph.colorIndex, c.countBefore) << c.what;
        EXPECT_EQ(graph.color().rgb, c.curve) << c.what;
        EXPECT_EQ(graph.shownA, "2,50") << c.what;
        EXPECT_EQ(graph.limits->labels, (std::array<std::string, 4>{"-2.50", "2.5", "-1e1", "10"}))
            << c.what;

        form.log.clear();
        area.recorder.calls.clear();
        form.setTexts("2", "-3", "2", "-10", "10");
        EXPECT_FALSE(picture.draw(form.fields(), form.messageBox, area)) << c.what;
        EXPECT_EQ(form.log.back(), std::string("message: ") + plot::messages::BadXmax) << c.what;
        EXPECT_TRUE(area.recorder.calls.empty()) << c.what;
        EXPECT_EQ(picture.GraphCount(), c.countAfter) << c.what;
        EXPECT_EQ(picture.record().graphs().size(), 1u) << c.what;
    }
}

// A label keeps what can reach the picture of the area it was drawn on: its width and one more.
TEST(Picture, labelsKeepWhatReachesTheAreaDrawnOn)
{
    const std::string long3 = "3." + std::string(2000, '0');
    for (const int width : {1, 120, 649, 1298}) {
        fakes::Form form;
        form.setTexts("2", "-" + long3, long3, "-10", "10");
        fakes::PlotArea area;
        area.areaWidth = width;
        plot::Picture picture;
        ASSERT_TRUE(picture.draw(form.fields(), form.messageBox, area)) << width;
        const plot::DrawnLimits &limits = *picture.record().graphs()[0].limits;
        EXPECT_EQ(limits.labels[0], ("-" + long3).substr(0, std::size_t(width) + 1)) << width;
        EXPECT_EQ(limits.labels[1], long3.substr(0, std::size_t(width) + 1)) << width;
        EXPECT_EQ(limits.labels[2], std::string("-10").substr(0, std::size_t(width) + 1)) << width;
    }
}

// Mazání: white over the cover, the area hidden, the graphs forgotten; the count goes on, so
// the next draw takes the colour after the last one.
TEST(Picture, eraseWhitensHidesAndForgetsButTheCountGoesOn)
{
    fakes::Form form;
    fakes::PlotArea area;
    area.recorder.state.brushColor = plot::colors::Red;
    plot::Picture picture;
    ASSERT_TRUE(picture.draw(form.fields(), form.messageBox, area));
    ASSERT_TRUE(picture.draw(form.fields(), form.messageBox, area));
    area.recorder.calls.clear();

    picture.erase(area, {0, 0, 800, 569});
    ASSERT_EQ(area.recorder.calls.size(), 1u);
    const fakes::Call &fill = area.recorder.calls[0];
    EXPECT_EQ(fill.op, fakes::Op::FillRect);
    EXPECT_EQ(fill.x, 0);
    EXPECT_EQ(fill.y, 0);
    EXPECT_EQ(fill.state.brushColor, plot::colors::White);
    EXPECT_FALSE(area.visible);
    EXPECT_TRUE(picture.record().isEmpty());
    EXPECT_TRUE(picture.record().drawnBefore());
    EXPECT_EQ(picture.GraphCount(), 2);

    ASSERT_TRUE(picture.draw(form.fields(), form.messageBox, area));
    EXPECT_TRUE(area.visible);
    EXPECT_EQ(picture.record().graphs().back().color().rgb, plot::colors::Green);
}

} // namespace
