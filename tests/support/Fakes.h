// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the window side of the draw command: fields and a message box that log what
// happens to them, in order, and a canvas that records every call with the state it ran in.

#include "plot/drawing/Canvas.h"
#include "plot/drawing/PlotArea.h"
#include "plot/input/EntryField.h"
#include "plot/input/MessageBox.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fakes {

using EventLog = std::vector<std::string>;

class Field : public plot::EntryField
{
public:
    Field(std::string name, EventLog &log, std::string text)
        : m_name(std::move(name))
        , m_log(log)
        , m_text(std::move(text))
    {}

    std::string text() const override
    {
        m_log.push_back(m_name + " read");
        return m_text;
    }
    void setReadOnly(bool readOnly) override
    {
        m_log.push_back(m_name + (readOnly ? " locked" : " unlocked"));
    }
    void setFocus() override { m_log.push_back(m_name + " focused"); }

    void setText(std::string text) { m_text = std::move(text); }
    // The text without counting as a read.
    const std::string &currentText() const { return m_text; }

private:
    std::string m_name;
    EventLog &m_log;
    std::string m_text;
};

class MessageBox : public plot::MessageBox
{
public:
    explicit MessageBox(EventLog &log)
        : m_log(log)
    {}
    void showMessage(std::string_view text) override
    {
        m_log.push_back("message: " + std::string(text));
    }

private:
    EventLog &m_log;
};

// The five fields of the main window, holding the start-up texts unless told otherwise.
struct Form
{
    EventLog log;
    Field Edit1{"Edit1", log, "1.5"};
    Field Edit4{"Edit4", log, "-3"};
    Field Edit5{"Edit5", log, "3"};
    Field Edit6{"Edit6", log, "-10"};
    Field Edit7{"Edit7", log, "10"};
    MessageBox messageBox{log};

    plot::EntryFields fields() { return {Edit1, Edit4, Edit5, Edit6, Edit7}; }
    void setTexts(const std::string &a, const std::string &xMin, const std::string &xMax,
                  const std::string &yMin, const std::string &yMax)
    {
        Edit1.setText(a);
        Edit4.setText(xMin);
        Edit5.setText(xMax);
        Edit6.setText(yMin);
        Edit7.setText(yMax);
    }
};

enum class Op { MoveTo, LineTo, TextOut, FillRect };

// The canvas state as the drawing operations see it. No font colour means the colour the
// bitmap came with (the system's window text).
struct CanvasState
{
    plot::Rgb penColor = {0, 0, 0};
    int penWidth = 1;
    int fontSize = 8;
    std::optional<plot::Rgb> fontColor;
    plot::Rgb brushColor = {255, 255, 255};
    friend bool operator==(const CanvasState &, const CanvasState &) = default;
};

struct Call
{
    Op op;
    int x = 0;
    int y = 0;
    std::string text;
    CanvasState state;
    friend bool operator==(const Call &, const Call &) = default;
};

class RecordingCanvas : public plot::Canvas
{
public:
    std::vector<Call> calls;
    CanvasState state;
    // Called before every drawing operation; a test may throw from it.
    std::function<void(const Call &)> beforeCall;

    void MoveTo(int x, int y) override { record({Op::MoveTo, x, y, {}, state}); }
    void LineTo(int x, int y) override { record({Op::LineTo, x, y, {}, state}); }
    void TextOut(int x, int y, std::string_view text) override
    {
        record({Op::TextOut, x, y, std::string(text), state});
    }
    void FillRect(const plot::Rect &rect) override
    {
        record({Op::FillRect, rect.left, rect.top, {}, state});
    }
    void setPenColor(plot::Rgb color) override { state.penColor = color; }
    void setPenWidth(int width) override { state.penWidth = width; }
    void setFontSize(int points) override { state.fontSize = points; }
    void setFontColor(plot::Rgb color) override { state.fontColor = color; }
    void setBrushColor(plot::Rgb color) override { state.brushColor = color; }

private:
    void record(Call call)
    {
        if (beforeCall)
            beforeCall(call);
        calls.push_back(std::move(call));
    }
};

class PlotArea : public plot::PlotArea
{
public:
    int areaWidth = 649;
    int areaHeight = 441;
    double areaScale = 1;
    bool visible = false;
    RecordingCanvas recorder;
    plot::Canvas *drawOn = nullptr; // a real canvas to draw on instead of recording

    int width() const override { return areaWidth; }
    int height() const override { return areaHeight; }
    double scale() const override { return areaScale; }
    void setVisible(bool v) override { visible = v; }
    plot::Canvas &canvas() override { return drawOn ? *drawOn : recorder; }
};

} // namespace fakes
