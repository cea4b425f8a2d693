// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview of "Zkoumat základ" as the core makes it, for explore_preview.py to hold the
// screen against: the base at a slider position and the curve's rows, dashes and pen over a
// picture of the given size, scale and limits (Xmin = -Xmax, Ymin = -Ymax).
//
// Usage: PreviewFigures WIDTH HEIGHT SCALE XMAX YMAX POSITION
// Prints "base TEXT", "pen WIDTH", a line "row COLUMN ROW" for each column with a point, and a
// line "dash FIRST LAST" for each dash, in canvas pixels.

#include "PictureArguments.h"

#include "plot/explore/BaseScale.h"
#include "plot/explore/PreviewCurve.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: PreviewFigures WIDTH HEIGHT SCALE XMAX YMAX POSITION\n");
        return 2;
    }
    long double numbers[6];
    for (int i = 0; i < 6; ++i) {
        const auto number = numberArgument(argv[i + 1]);
        if (!number) {
            std::fprintf(stderr, "not a number: %s\n", argv[i + 1]);
            return 2;
        }
        numbers[i] = *number;
    }
    const plot::Frame frame = plot::Frame::of(int(numbers[0]), int(numbers[1]), double(numbers[2]));
    const plot::ExploredBase base = plot::BaseScale().at(int(numbers[5]));
    const plot::PreviewCurve preview =
        plot::previewCurve({base.a, -numbers[3], numbers[3], -numbers[4], numbers[4]}, frame);
    std::printf("base %s\npen %d\n", base.text.c_str(), preview.penWidth);
    for (int column = 0; column < frame.W; ++column)
        if (const auto &row = preview.rows[std::size_t(column)])
            std::printf("row %d %d\n", column, *row);
    for (const plot::DashRun &dash : preview.dashes)
        std::printf("dash %d %d\n", dash.first, dash.last);
    return 0;
}
