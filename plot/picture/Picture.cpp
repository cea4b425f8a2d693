// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/picture/Picture.h"

#include "plot/drawing/Colors.h"
#include "plot/drawing/DrawCommand.h"

namespace plot {

bool Picture::draw(const EntryFields &fields, MessageBox &messageBox, PlotArea &area)
{
    const auto drawn = drawCommand(fields, messageBox, area, m_graphCount);
    // On a turned-down input the record is left exactly as it was.
    if (!drawn)
        return false;
    const auto &texts = drawn->input.texts;
    // The record copies what it needs from these views, and the width bounds how much of each
    // label it keeps.
    m_record.addGraph(drawn->input.params, drawn->colorIndex,
                      {texts[0], texts[1], texts[2], texts[3], texts[4]}, area.width());
    return true;
}

void Picture::erase(PlotArea &area, const Rect &cover)
{
    Canvas &canvas = area.canvas();
    canvas.setBrushColor(colors::White);
    canvas.FillRect(cover);
    // m_graphCount is left alone, so later colours continue.
    area.setVisible(false);
    m_record.erase();
}

} // namespace plot
