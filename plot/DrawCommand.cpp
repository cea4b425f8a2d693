/*
 * Validates the entry fields and renders the graph only when validation returns parameters; a
 * rejection leaves the area untouched.
 */
#include "DrawCommand.h"

#include "Rendering.h"
#include "Validation.h"

namespace plot {

void drawCommand(const EntryFields &fields, MessageBox &messageBox, PlotArea &area,
                 std::int32_t &GraphCount)
{
    if (const auto params = validateInput(fields, messageBox))
        renderGraph(*params, fields, area, GraphCount);
}

} // namespace plot
