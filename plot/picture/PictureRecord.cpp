// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/picture/PictureRecord.h"

#include "plot/drawing/Rendering.h"
#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/SpokenNumbers.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <map>
#include <set>

namespace plot {
namespace {

// What a graph's labels say, as the record keeps them.
LimitLabels labelsOf(const DrawnGraph &graph)
{
    const auto &labels = graph.limits->labels;
    return {labels[0], labels[1], labels[2], labels[3]};
}

// A label as it covers the picture: an opaque box as large as its text in its font, at its
// place. A later label with the same text, font and place covers an earlier one wholly,
// whatever was drawn between them.
struct LabelSpot
{
    int x = 0;
    int y = 0;
    int fontSize = 0;
    std::string_view text;
    friend auto operator<=>(const LabelSpot &, const LabelSpot &) = default;
};

// For each label of the replay, the last of the replay's TextOuts that writes it.
using LastWriters = std::map<LabelSpot, std::size_t>;

// Takes down where the graphs write their labels, and nothing else: only their labels are
// drawn here, which costs nothing of their curves. The texts it keeps are the record's own
// where they are a graph's limits, so that a replay of many draws to limits of their own keeps
// no second copy of them.
class LabelSpotter : public Canvas
{
public:
    explicit LabelSpotter(LastWriters &lastWriters)
        : m_lastWriters(lastWriters)
    {}

    void spot(const DrawnGraph &graph, const Frame &frame)
    {
        m_limits = &graph.limits->labels;
        renderLabels(labelsOf(graph), *this, frame);
    }

    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextOut(int x, int y, std::string_view text) override
    {
        m_lastWriters.insert_or_assign(LabelSpot{x, y, m_fontSize, kept(text)}, m_labels++);
    }
    void FillRect(const Rect &) override {}
    void setPenColor(Rgb) override {}
    void setPenWidth(int) override {}
    void setFontSize(int points) override { m_fontSize = points; }
    void setFontColor(Rgb) override {}
    void setBrushColor(Rgb) override {}

private:
    std::string_view kept(std::string_view text)
    {
        const auto limit = std::find(m_limits->begin(), m_limits->end(), text);
        if (limit != m_limits->end())
            return *limit;
        return *m_otherTexts.emplace(text).first;
    }

    LastWriters &m_lastWriters;
    const std::array<std::string, 4> *m_limits = nullptr;
    std::set<std::string, std::less<>> m_otherTexts;
    std::size_t m_labels = 0;
    int m_fontSize = 0;
};

// Hands every operation on to the area's canvas but the labels that are written again later:
// each label is written once, by the last TextOut that writes it. A draw moves to where each of
// its lines begins, so a label left out leaves no position behind that a line would start from.
class UncoveredLabels : public Canvas
{
public:
    explicit UncoveredLabels(const LastWriters &lastWriters)
        : m_lastWriters(lastWriters)
    {}

    void drawOn(Canvas &canvas) { m_canvas = &canvas; }

    void MoveTo(int x, int y) override { m_canvas->MoveTo(x, y); }
    void LineTo(int x, int y) override { m_canvas->LineTo(x, y); }
    void TextOut(int x, int y, std::string_view text) override
    {
        const std::size_t label = m_labels++;
        const auto last = m_lastWriters.find(LabelSpot{x, y, m_fontSize, text});
        if (last == m_lastWriters.end() || last->second == label)
            m_canvas->TextOut(x, y, text);
    }
    void FillRect(const Rect &rect) override { m_canvas->FillRect(rect); }
    void setPenColor(Rgb color) override { m_canvas->setPenColor(color); }
    void setPenWidth(int width) override { m_canvas->setPenWidth(width); }
    void setFontSize(int points) override
    {
        m_fontSize = points;
        m_canvas->setFontSize(points);
    }
    void setFontColor(Rgb color) override { m_canvas->setFontColor(color); }
    void setBrushColor(Rgb color) override { m_canvas->setBrushColor(color); }

private:
    const LastWriters &m_lastWriters;
    Canvas *m_canvas = nullptr;
    std::size_t m_labels = 0;
    int m_fontSize = 0;
};

// The area with UncoveredLabels in front of its canvas.
class UncoveredLabelsArea : public PlotArea
{
public:
    UncoveredLabelsArea(PlotArea &area, UncoveredLabels &labels)
        : m_area(area)
        , m_labels(labels)
    {}

    int width() const override { return m_area.width(); }
    int height() const override { return m_area.height(); }
    double scale() const override { return m_area.scale(); }
    void setVisible(bool visible) override { m_area.setVisible(visible); }
    Canvas &canvas() override
    {
        m_labels.drawOn(m_area.canvas());
        return m_labels;
    }

private:
    PlotArea &m_area;
    UncoveredLabels &m_labels;
};

} // namespace

void PictureRecord::addGraph(const GraphParams &params, std::int32_t colorIndex,
                             const std::array<std::string_view, 5> &texts, int areaWidth)
{
    // A label of the window's picture begins inside it, and each of its characters (a byte
    // each: only ASCII passes validation) moves the pen by a pixel at least, so no more than the
    // width in pixels and one more of them can show.
    const auto labelReach = std::size_t(std::max(areaWidth + 1, 0));
    const long double values[] = {params.Xmin, params.Xmax, params.Ymin, params.Ymax};
    auto limits = std::make_shared<DrawnLimits>();
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string_view text = texts[i + 1];
        limits->labels[i] = text.substr(0, labelReach);
        limits->spoken[i] = spokenNumber(text, values[i]);
    }
    DrawnGraph graph{params, colorIndex, typedNumber(texts[0], params.a),
                     spokenNumber(texts[0], params.a), std::move(limits)};
    if (!m_graphs.empty() && *m_graphs.back().limits == *graph.limits)
        graph.limits = m_graphs.back().limits;
    m_graphs.push_back(std::move(graph));
}

std::vector<GraphParams> PictureRecord::graphParams() const
{
    std::vector<GraphParams> params;
    params.reserve(m_graphs.size());
    for (const DrawnGraph &graph : m_graphs)
        params.push_back(graph.params);
    return params;
}

void PictureRecord::erase()
{
    m_drawnBefore = m_drawnBefore || !m_graphs.empty();
    m_graphs.clear();
}

// Twice through the graphs: first only their labels, to see where they go, then drawn whole,
// each label by the last TextOut that writes it. After many draws to the same limits the
// picture's labels are written once, not once a draw: an SVG or PDF file holds each once, and
// its text reads once.
void replayPicture(const PictureRecord &record, PlotArea &area)
{
    LastWriters lastWriters;
    LabelSpotter spotter(lastWriters);
    const Frame frame = Frame::of(area.width(), area.height(), area.scale());
    for (const DrawnGraph &graph : record.graphs())
        spotter.spot(graph, frame);

    if (record.drawnBefore())
        area.canvas().setFontColor(colors::Black);
    UncoveredLabels labels(lastWriters);
    UncoveredLabelsArea drawn(area, labels);
    for (const DrawnGraph &graph : record.graphs()) {
        std::int32_t count = graph.colorIndex;
        renderGraph(graph.params, labelsOf(graph), drawn, count);
    }
}

} // namespace plot
