// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Frame.h"
#include "plot/input/GraphParams.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// A picture named on the command line of the sound tools, as its draws made it:
//   WIDTH HEIGHT XMAX YMAX A...
// the plotting area's size, the limits (Xmin = -Xmax, Ymin = -Ymax) and the base of each graph
// in drawing order. The start-up picture's two graphs are 649 441 3 10 2 0.5.
struct Picture
{
    plot::Frame frame;
    std::vector<plot::GraphParams> graphs;
};

inline std::optional<long double> numberArgument(const char *text)
{
    char *end = nullptr;
    const long double value = std::strtold(text, &end);
    if (end == text || *end != '\0')
        return std::nullopt;
    return value;
}

inline std::optional<Picture> pictureFromArguments(int count, char **arguments)
{
    if (count < 5)
        return std::nullopt;
    std::vector<long double> numbers;
    for (int i = 0; i < count; ++i) {
        const std::optional<long double> number = numberArgument(arguments[i]);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    Picture picture;
    picture.frame = plot::Frame::of(int(numbers[0]), int(numbers[1]));
    for (std::size_t i = 4; i < numbers.size(); ++i)
        picture.graphs.push_back({numbers[i], -numbers[2], numbers[2], -numbers[3], numbers[3]});
    return picture;
}
