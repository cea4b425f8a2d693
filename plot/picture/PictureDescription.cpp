// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/picture/PictureDescription.h"

namespace plot {
namespace {

std::string axes(const DrawnLimits &limits)
{
    const auto &l = limits.spoken;
    return "osa x od " + l[0] + " do " + l[1] + ", osa y od " + l[2] + " do " + l[3];
}

// "graf 2: a = 2, červená"
std::string graphAndColor(int number, const DrawnGraph &graph)
{
    std::string text = "graf " + std::to_string(number) + ": a = " + graph.spokenA + ", ";
    text += graph.color().czechName;
    return text;
}

} // namespace

std::string describePicture(const PictureRecord &record)
{
    if (record.isEmpty())
        return "Obrázek je prázdný.";

    const DrawnLimits &latest = *record.graphs().back().limits;
    // Capitalised in place: GCC 12 at -O3 takes "O" + a temporary string for overlapping
    // copies (-Wrestrict), which fails the optimised build.
    std::string text = axes(latest);
    text[0] = 'O';
    text += '.';
    int number = 0;
    for (const DrawnGraph &graph : record.graphs()) {
        text += " G" + graphAndColor(++number, graph).substr(1);
        if (*graph.limits != latest)
            text += " (" + axes(*graph.limits) + ")";
        text += '.';
    }
    return text;
}

std::string describeLatestGraph(const PictureRecord &record)
{
    if (record.isEmpty())
        return {};
    return "Nakreslen " + graphAndColor(int(record.graphs().size()), record.graphs().back()) + ".";
}

} // namespace plot
