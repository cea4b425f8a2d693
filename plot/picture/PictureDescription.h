// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/picture/PictureRecord.h"

#include <string>

namespace plot {

// What the picture shows, told in Czech words for a screen reader: the axis limits of the
// latest draw, whose labels the picture shows, and each graph since the last erase in order,
// with its base and its colour; a graph drawn to other limits names its own. Every number is
// named as spokenNumber names it, in words a Czech voice reads right ("osa x od minus 3 do 3",
// "a = 1 krát 10 na minus 4000"), so the description stays short however long the fields'
// texts are. UTF-8.
std::string describePicture(const PictureRecord &record);

// What the latest draw added, told as it is done, in the words of the description:
// "Nakreslen graf 2: a = 2, červená." The whole description would grow with every draw.
// Empty for a record with no graph.
std::string describeLatestGraph(const PictureRecord &record);

} // namespace plot
