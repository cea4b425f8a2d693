// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole draw command, as the main window's picture runs it, on fakes of the window side,
// for any five field texts and any plotting-area size from 1 x 1 to 4000 x 4000, several draws
// in a row on one canvas. The canvas checks every call as it comes: its place in the drawing
// sequence, its coordinates, the pen and font it runs with; and the number of calls a draw
// makes is bounded by the area's size alone, whatever the numbers. After each draw the
// picture's count and record must tell what was drawn.
//
// Input: bytes 0-1 and 2-3 give the width and the height (little-endian, modulo 4000, plus
// one); byte 4 the number of draws (low two bits, plus one) and the GraphCount to start from
// (the rest: 0 to 15, or just below the largest 32-bit value). The rest is lines separated by
// '\n'; each draw takes up to five of them, for Edit1, Edit4, Edit5, Edit6 and Edit7 in turn,
// and a field that gets no line keeps its text: the start-up texts at first.

#include "DrawCheck.h"
#include "Failure.h"
#include "Fakes.h"

#include "plot/input/Validation.h"
#include "plot/numbers/NumberSyntax.h"
#include "plot/picture/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzzing::fail;

constexpr int MaxAreaSide = 4000;
constexpr int MaxDraws = 4;

constexpr std::array<const char *, 5> FieldNames = {"Edit1", "Edit4", "Edit5", "Edit6", "Edit7"};
constexpr std::array<const char *, 5> StartUpTexts = {"1.5", "-3", "3", "-10", "10"};

using fakes::EventLog;
using fakes::Field;
using fakes::MessageBox;

// What validation must do with five texts, by its rules, with parseNumber (fuzzed on its own)
// as the judge of each number: the events after the unlocking, and the numbers if they pass.
struct Validation
{
    EventLog events;
    std::optional<plot::GraphParams> params;
};

Validation expectedValidation(const std::array<std::string, 5> &texts)
{
    Validation v;
    for (const char *name : FieldNames)
        v.events.push_back(std::string(name) + " unlocked");
    const auto read = [&](int field) {
        v.events.push_back(std::string(FieldNames[field]) + " read");
        return plot::parseNumber(texts[field]);
    };
    const auto reject = [&](int focusedField, const char *message) {
        if (focusedField >= 0)
            v.events.push_back(std::string(FieldNames[focusedField]) + " focused");
        v.events.push_back(std::string("message: ") + message);
        return v;
    };

    const auto a = read(0);
    if (!a || *a < 0)
        return reject(0, plot::messages::BadA);
    const auto xMin = read(1);
    if (!xMin || *xMin < -3)
        return reject(-1, plot::messages::BadXmin);
    const auto xMax = read(2);
    if (!xMax || *xMax <= *xMin || std::fabs(*xMin) != std::fabs(*xMax))
        return reject(2, plot::messages::BadXmax);
    const auto yMin = read(3);
    if (!yMin)
        return reject(3, plot::messages::BadYmin);
    const auto yMax = read(4);
    if (!yMax || *yMax <= *yMin || std::fabs(*yMin) != std::fabs(*yMax))
        return reject(4, plot::messages::BadYmax);

    v.params = plot::GraphParams{*a, *xMin, *xMax, *yMin, *yMax};
    return v;
}
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {}

    int byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int areaSide()
    {
        const int low = byte();
        return 1 + (low | byte() << 8) % MaxAreaSide;
    }
    std::optional<std::string_view> line()
    {
        if (m_pos >= m_size)
            return std::nullopt;
        const auto *begin = reinterpret_cast<const char *>(m_data + m_pos);
        const std::string_view rest(begin, m_size - m_pos);
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        m_pos += end + 1;
        return rest.substr(0, end);
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The record's newest graph is the draw just made: its numbers, the count that picked its colour,
// and each limit's text as far as it can reach a picture of this width.
void checkRecorded(const plot::PictureRecord &record, std::size_t graphsBefore,
                   const plot::GraphParams &params, std::int32_t countBefore,
                   const std::array<std::string, 5> &texts, int width, int draw)
{
    if (record.graphs().size() != graphsBefore + 1)
        fail("draw %d: the record holds %zu graphs after %zu", draw, record.graphs().size(),
             graphsBefore);
    const plot::DrawnGraph &graph = record.graphs().back();
    if (!(graph.params == params) || graph.colorIndex != countBefore)
        fail("draw %d: the record keeps other numbers or another colour", draw);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string &text = texts[i + 1];
        const std::string &label = graph.limits->labels[i];
        if (!text.starts_with(label) ||
            label.size() != std::min(text.size(), std::size_t(width) + 1))
            fail("draw %d: the record keeps label %zu cut elsewhere than the picture's width and "
                 "one more",
                 draw, i + 1);
    }
}

void run(Input &input)
{
    const int width = input.areaSide();
    const int height = input.areaSide();
    const int control = input.byte();
    const int draws = 1 + control % MaxDraws;
    const int start = control / MaxDraws; // 0 to 63
    plot::Picture picture(start < 16 ? start
                                     : std::numeric_limits<std::int32_t>::max() - (start - 16));

    EventLog log;
    std::array<Field, 5> fields = {
        Field{FieldNames[0], log, StartUpTexts[0]}, Field{FieldNames[1], log, StartUpTexts[1]},
        Field{FieldNames[2], log, StartUpTexts[2]}, Field{FieldNames[3], log, StartUpTexts[3]},
        Field{FieldNames[4], log, StartUpTexts[4]}};
    const plot::EntryFields entryFields{fields[0], fields[1], fields[2], fields[3], fields[4]};
    MessageBox messageBox(log);
    fakes::PlotArea area;
    area.areaWidth = width;
    area.areaHeight = height;
    fakes::RecordingCanvas &canvas = area.recorder;
    std::unique_ptr<fuzzing::DrawCheck> check; // none while a rejected input is expected
    canvas.beforeCall = [&](const fakes::Call &call) {
        if (!check)
            fail("a rejected input draws on the canvas");
        if (!area.visible)
            fail("drawing while the plotting area is hidden");
        check->onCall(call);
    };
    bool drawnBefore = false;

    for (int n = 0; n < draws; ++n) {
        for (Field &field : fields) {
            if (const auto text = input.line())
                field.setText(std::string(*text));
        }
        std::array<std::string, 5> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = fields[i].currentText();

        const Validation expected = expectedValidation(texts);
        check.reset();
        if (expected.params)
            check = std::make_unique<fuzzing::DrawCheck>(width, height, *expected.params, texts,
                                                         picture.GraphCount(), !drawnBefore);
        canvas.calls.clear(); // checked as they came
        const std::int32_t countBefore = picture.GraphCount();
        const std::size_t graphsBefore = picture.record().graphs().size();
        const bool visibleBefore = area.visible;
        log.clear();

        const bool drawn = picture.draw(entryFields, messageBox, area);

        if (log != expected.events)
            fail("draw %d: the fields and messages do not go as validation's rules say", n + 1);
        if (drawn != bool(check))
            fail("draw %d: the picture says %s", n + 1, drawn ? "drawn" : "turned down");
        if (!check) {
            if (picture.GraphCount() != countBefore || area.visible != visibleBefore ||
                picture.record().graphs().size() != graphsBefore)
                fail("draw %d: a rejected input changes GraphCount, the area or the record", n + 1);
            continue;
        }
        check->finish(canvas.state);
        if (!area.visible)
            fail("draw %d leaves the plotting area hidden", n + 1);
        const std::int32_t advanced =
            countBefore < std::numeric_limits<std::int32_t>::max() ? countBefore + 1 : countBefore;
        if (picture.GraphCount() != advanced)
            fail("draw %d: GraphCount %d after %d", n + 1, picture.GraphCount(), countBefore);
        checkRecorded(picture.record(), graphsBefore, *expected.params, countBefore, texts, width,
                      n + 1);
        drawnBefore = true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    run(input);
    return 0;
}