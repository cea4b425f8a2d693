// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Canvas.h"
#include "plot/drawing/PlotArea.h"
#include "plot/input/EntryField.h"
#include "plot/input/MessageBox.h"
#include "plot/picture/PictureRecord.h"

#include <cstdint>

namespace plot {

// The picture of the main window as one object: the count of the draws, which picks each
// graph's colour, and the record of what the plotting area shows, kept together by the two
// commands that change them. The area itself is the window's, handed to each command.
class Picture
{
public:
    Picture() = default;
    // A picture whose next draw takes the colour that GraphCount picks, as after that many
    // draws.
    explicit Picture(std::int32_t GraphCount)
        : m_graphCount(GraphCount)
    {}

    // "Kreslení": validation, then the graph over what the area shows, and the record of it.
    // False when the input was turned down: the message was shown, and nothing was drawn,
    // recorded or counted.
    bool draw(const EntryFields &fields, MessageBox &messageBox, PlotArea &area);
    // "Mazání": the area's bitmap filled white over `cover`, which the window makes as large as
    // the window itself, then the area hidden and the graphs forgotten. The count stays, so the
    // colours go on from where they stood.
    void erase(PlotArea &area, const Rect &cover);

    // How many graphs got past validation, stopping at its largest value: the next draw's
    // colour.
    std::int32_t GraphCount() const { return m_graphCount; }
    // What the picture shows: its outputs, its description, its value table and its sound are
    // made from it.
    const PictureRecord &record() const { return m_record; }

private:
    std::int32_t m_graphCount = 0;
    PictureRecord m_record;
};

} // namespace plot
