// One "Kreslení" with the start-up texts on the program's canvas, against the same scene painted
// with plain QPainter calls and against filling the bitmap once, the floor of any draw.

#include "plot/DrawCommand.h"
#include "ui/ImageCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

const QSize AreaSize(649, 441);
const QRgb White = qRgb(255, 255, 255);

class Field : public plot::EntryField
{
public:
    explicit Field(std::string text)
        : m_text(std::move(text))
    {}
    std::string text() const override { return m_text; }
    void setReadOnly(bool) override {}
    void setFocus() override {}

private:
    std::string m_text;
};

class MessageBox : public plot::MessageBox
{
public:
    void showMessage(std::string_view text) override { shown = text; }
    std::string shown;
};

class Area : public plot::PlotArea
{
public:
    explicit Area(plot::Canvas &canvas)
        : m_canvas(canvas)
    {}
    int width() const override { return AreaSize.width(); }
    int height() const override { return AreaSize.height(); }
    void setVisible(bool) override {}
    plot::Canvas &canvas() override { return m_canvas; }

private:
    plot::Canvas &m_canvas;
};

struct StartUpFields
{
    Field a{"1.5"};
    Field xMin{"-3"};
    Field xMax{"3"};
    Field yMin{"-10"};
    Field yMax{"10"};
    plot::EntryFields fields() { return {a, xMin, xMax, yMin, yMax}; }
};

// The canvas calls of one draw, to be replayed.
struct Call
{
    enum Kind { Move, Line, Text, PenColor, PenWidth, FontSize, FontColor } kind;
    QPoint point;
    std::string text;
    plot::Rgb rgb;
    int value = 0;
};

class RecordingCanvas : public plot::Canvas
{
public:
    void MoveTo(int x, int y) override { calls.push_back({Call::Move, {x, y}, {}, {}, 0}); }
    void LineTo(int x, int y) override { calls.push_back({Call::Line, {x, y}, {}, {}, 0}); }
    void TextOut(int x, int y, std::string_view text) override
    {
        calls.push_back({Call::Text, {x, y}, std::string(text), {}, 0});
    }
    void FillRect(const plot::Rect &) override {}
    void setPenColor(plot::Rgb color) override
    {
        calls.push_back({Call::PenColor, {}, {}, color, 0});
    }
    void setPenWidth(int width) override { calls.push_back({Call::PenWidth, {}, {}, {}, width}); }
    void setPenStyle(plot::PenStyle) override {}
    void setFontSize(int points) override { calls.push_back({Call::FontSize, {}, {}, {}, points}); }
    void setFontColor(plot::Rgb color) override
    {
        calls.push_back({Call::FontColor, {}, {}, color, 0});
    }
    void setBrushColor(plot::Rgb) override {}

    std::vector<Call> calls;
};

class NullCanvas : public plot::Canvas
{
public:
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void FillRect(const plot::Rect &) override {}
    void setPenColor(plot::Rgb) override {}
    void setPenWidth(int) override {}
    void setPenStyle(plot::PenStyle) override {}
    void setFontSize(int) override {}
    void setFontColor(plot::Rgb) override {}
    void setBrushColor(plot::Rgb) override {}
};

std::vector<Call> recordStartUpDraw(benchmark::State &state)
{
    RecordingCanvas recording;
    Area area(recording);
    StartUpFields fields;
    MessageBox messageBox;
    std::int32_t GraphCount = 0;
    plot::drawCommand(fields.fields(), messageBox, area, GraphCount);
    if (!messageBox.shown.empty())
        state.SkipWithError(("the start-up texts were refused: " + messageBox.shown).c_str());
    state.counters["calls"] = double(recording.calls.size());
    return recording.calls;
}

QColor toQColor(plot::Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

// What a straightforward QPainter binding would do with the same calls: one drawLine per
// LineTo, one drawText with an opaque background per TextOut.
void replayWithQPainter(QImage &image, const std::vector<Call> &calls)
{
    QPainter painter(&image);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    QFont font(QStringLiteral("MS Sans Serif"));
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);
    QColor fontColor = Qt::black;
    painter.setPen(pen);
    QPoint position;
    for (const Call &call : calls) {
        switch (call.kind) {
        case Call::Move:
            position = call.point;
            break;
        case Call::Line:
            painter.drawLine(position, call.point);
            position = call.point;
            break;
        case Call::Text: {
            const QString text = QString::fromUtf8(call.text.data(), qsizetype(call.text.size()));
            painter.setPen(fontColor);
            painter.drawText(call.point.x(), call.point.y() + painter.fontMetrics().ascent(), text);
            painter.setPen(pen);
            position = call.point + QPoint(painter.fontMetrics().horizontalAdvance(text), 0);
            break;
        }
        case Call::PenColor:
            pen.setColor(toQColor(call.rgb));
            painter.setPen(pen);
            break;
        case Call::PenWidth:
            pen.setWidth(call.value);
            painter.setPen(pen);
            break;
        case Call::FontSize:
            font.setPointSize(call.value);
            painter.setFont(font);
            break;
        case Call::FontColor:
            fontColor = toQColor(call.rgb);
            break;
        }
    }
}

void drawOnImageCanvas(benchmark::State &state)
{
    ImageCanvas canvas(AreaSize, Qt::black);
    Area area(canvas);
    StartUpFields fields;
    MessageBox messageBox;
    std::int32_t GraphCount = 0;
    for (auto _ : state) {
        plot::drawCommand(fields.fields(), messageBox, area, GraphCount);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    if (!messageBox.shown.empty())
        state.SkipWithError(("the start-up texts were refused: " + messageBox.shown).c_str());
}

// The same draw onto a canvas that paints nothing: the arithmetic of the curve and ticks alone.
void drawOnNullCanvas(benchmark::State &state)
{
    NullCanvas canvas;
    Area area(canvas);
    StartUpFields fields;
    MessageBox messageBox;
    std::int32_t GraphCount = 0;
    for (auto _ : state) {
        plot::drawCommand(fields.fields(), messageBox, area, GraphCount);
        benchmark::ClobberMemory();
    }
}

// The same with the canvas made anew each time: the first draw, fonts and labels laid out.
void firstDrawOnNewImageCanvas(benchmark::State &state)
{
    StartUpFields fields;
    MessageBox messageBox;
    for (auto _ : state) {
        ImageCanvas canvas(AreaSize, Qt::black);
        Area area(canvas);
        std::int32_t GraphCount = 0;
        plot::drawCommand(fields.fields(), messageBox, area, GraphCount);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}

void drawWithPlainQPainter(benchmark::State &state)
{
    const std::vector<Call> calls = recordStartUpDraw(state);
    QImage image(AreaSize, QImage::Format_RGB32);
    image.fill(White);
    for (auto _ : state) {
        replayWithQPainter(image, calls);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// The recorded calls straight onto the canvas: what the canvas costs, without the arithmetic
// of the curve.
void replayOnImageCanvas(benchmark::State &state)
{
    const std::vector<Call> calls = recordStartUpDraw(state);
    ImageCanvas canvas(AreaSize, Qt::black);
    for (auto _ : state) {
        for (const Call &call : calls) {
            switch (call.kind) {
            case Call::Move:
                canvas.MoveTo(call.point.x(), call.point.y());
                break;
            case Call::Line:
                canvas.LineTo(call.point.x(), call.point.y());
                break;
            case Call::Text:
                canvas.TextOut(call.point.x(), call.point.y(), call.text);
                break;
            case Call::PenColor:
                canvas.setPenColor(call.rgb);
                break;
            case Call::PenWidth:
                canvas.setPenWidth(call.value);
                break;
            case Call::FontSize:
                canvas.setFontSize(call.value);
                break;
            case Call::FontColor:
                canvas.setFontColor(call.rgb);
                break;
            }
        }
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}

void fillImage(benchmark::State &state)
{
    QImage image(AreaSize, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(White);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// The accepted inputs that take the curve's slowest roads: values beyond the double range,
// rows clamped far off the picture, 0^x. Each should cost about what a typical draw does.
struct WorstInput
{
    const char *name;
    std::array<const char *, 5> texts;
};
const WorstInput worstInputs[] = {
    {"Y +-1e300", {"1.5", "-3", "3", "-1e300", "1e300"}},
    {"a = 1e4000", {"1e4000", "-3", "3", "-10", "10"}},
    {"a = 0", {"0", "-3", "3", "-10", "10"}},
    {"a = 1e-4000", {"1e-4000", "-3", "3", "-10", "10"}},
    {"Y +-1e-4000", {"1.5", "-3", "3", "-1e-4000", "1e-4000"}},
};

void drawWorstInput(benchmark::State &state)
{
    const WorstInput &input = worstInputs[state.range(0)];
    state.SetLabel(input.name);
    ImageCanvas canvas(AreaSize, Qt::black);
    Area area(canvas);
    Field a(input.texts[0]), xMin(input.texts[1]), xMax(input.texts[2]), yMin(input.texts[3]),
        yMax(input.texts[4]);
    MessageBox messageBox;
    std::int32_t GraphCount = 0;
    for (auto _ : state) {
        plot::drawCommand({a, xMin, xMax, yMin, yMax}, messageBox, area, GraphCount);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    if (!messageBox.shown.empty())
        state.SkipWithError(("refused: " + messageBox.shown).c_str());
}

} // namespace

BENCHMARK(drawOnImageCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawOnNullCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstDrawOnNewImageCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawWithPlainQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(replayOnImageCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(fillImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawWorstInput)->DenseRange(0, std::size(worstInputs) - 1)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
