// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRecord.h"

#include "CzechNumbers.h"
#include "EntryField.h"
#include "Rendering.h"
#include "SpokenNumbers.h"

#include <algorithm>

namespace plot {
namespace {

// A field of a draw gone by, holding its text; the replay neither locks nor focuses it.
class RecordedField : public EntryField
{
public:
    explicit RecordedField(std::string_view text)
        : m_text(text)
    {}
    std::string text() const override { return std::string(m_text); }
    void setReadOnly(bool) override {}
    void setFocus() override {}

private:
    // This is only a view, so the text it is made from must outlive the field, as the record's
    // strings do during a replay.
    std::string_view m_text;
};

} // namespace

void PictureRecord::addGraph(const GraphParams &params, std::int32_t colourIndex,
                             const std::array<std::string_view, 5> &texts, int labelReach)
{
    const long double values[] = {params.Xmin, params.Xmax, params.Ymin, params.Ymax};
    auto limits = std::make_shared<DrawnLimits>();
    // texts[0] is the typed a, and texts[1] to texts[4] are the limits in the order of values.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string_view text = texts[i + 1];
        // A label keeps at most labelReach characters, and none when the reach is negative: a
        // reach of 3 turns "-2.5" into "-2.".
        limits->labels[i] = text.substr(0, std::size_t(std::max(labelReach, 0)));
        limits->spoken[i] = spokenNumber(text, values[i]);
    }
    DrawnGraph graph{params, colourIndex, typedNumber(texts[0], params.a),
                     spokenNumber(texts[0], params.a), std::move(limits)};
    // A graph with the same limits as the one before it shares that graph's DrawnLimits instead of
    // holding a copy.
    if (!m_graphs.empty() && *m_graphs.back().limits == *graph.limits)
        graph.limits = m_graphs.back().limits;
    m_graphs.push_back(std::move(graph));
}

void PictureRecord::erase()
{
    // Once any graph has been erased the flag stays set; erasing an empty record leaves it as it
    // was.
    m_drawnBefore = m_drawnBefore || !m_graphs.empty();
    m_graphs.clear();
}

void replayPicture(const PictureRecord &record, PlotArea &area)
{
    if (record.drawnBefore())
        area.canvas().setFontColor(colors::Black);
    for (const DrawnGraph &graph : record.graphs()) {
        const auto &labels = graph.limits->labels;
        RecordedField a(graph.shownA), xMin(labels[0]), xMax(labels[1]), yMin(labels[2]),
            yMax(labels[3]);
        // This is a copy, so the record keeps its colour index whatever renderGraph does to the
        // count.
        std::int32_t count = graph.colourIndex;
        renderGraph(graph.params, {a, xMin, xMax, yMin, yMax}, area, count);
    }
}

} // namespace plot
