// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A base typed into "Zkoumat základ", read into the slider's scale, and the preview it makes over
// the limits the next draw would take. Checked: the base is the number the draw would take from
// field a, kept exactly as typed; its slider position is the nearest one; every key moves it the
// right way; the next draw's limits or message are the draw's own; the preview's dashes lie on
// its rows; and its sentence reads well aloud and tells a direction the base allows.
//
// Input: lines separated by '\n': the typed base, then Xmin, Xmax, Ymin and Ymax (the start-up
// texts for those missing), then a line whose first character picks the picture: '1' twice the
// pixels, '2' 101 columns, '3' one row, '4' one column, anything else the window's 649 x 441.

#include "Fakes.h"

#include "plot/explore/BaseScale.h"
#include "plot/explore/ExploreWords.h"
#include "plot/explore/NextDraw.h"
#include "plot/explore/PreviewCurve.h"
#include "plot/input/Validation.h"
#include "plot/numbers/NumberSyntax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn, gnu::format(printf, 1, 2)]] void fail(const char *format, ...)
{
    std::fprintf(stderr, "\nexplore base: ");
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fprintf(stderr, "\n");
    std::abort();
}

const plot::BaseScale Scale;

std::vector<std::string_view> linesOf(std::string_view input)
{
    std::vector<std::string_view> lines;
    while (!input.empty() && lines.size() < 6) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        lines.push_back(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

plot::Frame frameOf(std::string_view line)
{
    switch (line.empty() ? '0' : line.front()) {
    case '1':
        return plot::Frame::of(1298, 882, 2);
    case '2':
        return plot::Frame::of(101, 441);
    case '3':
        return plot::Frame::of(649, 1);
    case '4':
        return plot::Frame::of(1, 441);
    default:
        return plot::Frame::of(649, 441);
    }
}

// Where a on the logarithmic scale lies in positions, unclamped.
long double logPosition(long double a)
{
    return (log10l(a) + 1) * plot::BaseScale::PositionsPerDecade;
}

void checkPosition(const plot::ExploredBase &base)
{
    const int last = Scale.lastPosition();
    if (base.position < 0 || base.position > last)
        fail("position %d outside the slider", base.position);
    if (!(base.a > 0)) {
        if (base.position != 0)
            fail("a = 0 at position %d", base.position);
        return;
    }
    const long double exact = logPosition(base.a);
    const long double off = exact - base.position;
    const bool nearest = (base.position == 0 && exact <= 0.5L) ||
                         (base.position == last && exact >= last - 0.5L) ||
                         fabsl(off) <= 0.5L + 1e-9L;
    if (!nearest)
        fail("a = %.21Lg at position %d, %.6Lg positions away", base.a, base.position, off);
}

void checkKeys(const plot::ExploredBase &base)
{
    using plot::SliderKey;
    for (SliderKey key :
         {SliderKey::FineUp, SliderKey::CoarseUp, SliderKey::FineDown, SliderKey::CoarseDown}) {
        const bool up = key == SliderKey::FineUp || key == SliderKey::CoarseUp;
        const plot::ExploredBase after = Scale.afterKey(base, key);
        if (after == base) {
            if (base.position != (up ? Scale.lastPosition() : 0))
                fail("a step stays at %.21Lg, position %d", base.a, base.position);
            continue;
        }
        if (up ? !(after.a > base.a) : !(after.a < base.a))
            fail("a step %s goes from %.21Lg to %.21Lg", up ? "up" : "down", base.a, after.a);
        if (plot::parseNumber(after.text) != after.a || after != Scale.at(after.position))
            fail("a step reaches %.21Lg, whose text \"%s\" is not its position's", after.a,
                 after.text.c_str());
    }
    if (Scale.afterKey(base, SliderKey::LeftEnd) != Scale.at(0) ||
        Scale.afterKey(base, SliderKey::RightEnd) != Scale.at(Scale.lastPosition()) ||
        Scale.afterKey(base, SliderKey::One).a != 1)
        fail("Home, End or the jump to 1 misses its position");
}

// The draw's own verdict on the limits, with a base it takes: the same limits or message.
void checkLimits(const std::array<std::string, 4> &texts, const plot::NextDraw &next)
{
    fakes::Form form;
    form.setTexts("1", texts[0], texts[1], texts[2], texts[3]);
    const auto drawn = plot::validateInput(form.fields(), form.messageBox);
    if (drawn.has_value() != next.limits.has_value())
        fail("the draw %s the limits, the preview %s them", drawn ? "takes" : "refuses",
             next.limits ? "takes" : "refuses");
    if (drawn) {
        plot::GraphParams drawnLimits = drawn->params;
        drawnLimits.a = 0; // as the limits come alone
        if (drawnLimits != *next.limits)
            fail("the preview reads other limits than the draw");
    } else if (form.log.back() != "message: " + std::string(next.fault)) {
        fail("the preview says \"%.*s\", the draw %s", int(next.fault.size()), next.fault.data(),
             form.log.back().c_str());
    }
}

void checkDashes(const plot::PreviewCurve &preview)
{
    int end = 0;
    for (const plot::DashRun &run : preview.dashes) {
        if (run.first < end || run.last <= run.first || run.last >= int(preview.rows.size()))
            fail("dash [%d, %d] out of order or of the picture", run.first, run.last);
        for (int column = run.first; column <= run.last; ++column)
            if (!preview.rows[std::size_t(column)])
                fail("dash [%d, %d] crosses column %d, where the curve has no point", run.first,
                     run.last, column);
        end = run.last + 1;
    }
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

void checkSentence(const plot::PreviewCurve &preview)
{
    const long double a = preview.params.a;
    const std::string sentence = plot::previewSentence(preview);
    const std::string start = plot::baseWords(a) + ": " + plot::trendWords(a) + ", ";
    if (!sentence.starts_with(start) || !sentence.ends_with('.'))
        fail("\"%s\" does not begin with \"%s\" or end with a point", sentence.c_str(),
             start.c_str());
    const std::string_view inside(sentence.data(), sentence.size() - 1);
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        const bool digitBefore = i > 0 && inside[i - 1] >= '0' && inside[i - 1] <= '9';
        const bool digitAfter =
            i + 1 < inside.size() && inside[i + 1] >= '0' && inside[i + 1] <= '9';
        if (c == '^' || ((c == '.' || c == 'e' || c == 'E') && (digitBefore || digitAfter)))
            fail("\"%s\" spells out a number", sentence.c_str());
    }
    if (contains(inside, "\u00b7") || contains(inside, "\u2212") || contains(inside, "nan") ||
        contains(inside, "inf"))
        fail("\"%s\" spells out a number", sentence.c_str());
    // a^x is monotonic: a rising curve can go out only at the top and come in only from below.
    const bool rising = a > 1;
    const bool falling = a > 0 && a < 1;
    if ((rising && (contains(sentence, "shora") || contains(sentence, "dole"))) ||
        (falling && (contains(sentence, "zdola") || contains(sentence, "nahoře"))))
        fail("\"%s\" goes against the curve", sentence.c_str());
    // The window shows the same sentence, only its numbers laid out as shown.
    const std::string shown = plot::previewSentence(preview, plot::Wording::Shown);
    if (!shown.starts_with(plot::baseWords(a, plot::Wording::Shown) + ": " + plot::trendWords(a) +
                           ", ") ||
        !shown.ends_with('.') || contains(shown, "minus") || contains(shown, "krát"))
        fail("\"%s\" is not the shown form of \"%s\"", shown.c_str(), sentence.c_str());
}

void run(std::string_view input)
{
    const std::vector<std::string_view> lines = linesOf(input);
    const std::string_view typed = lines.empty() ? std::string_view() : lines[0];
    std::array<std::string, 4> limitTexts = {"-3", "3", "-10", "10"};
    for (std::size_t i = 1; i < std::min<std::size_t>(lines.size(), 5); ++i)
        limitTexts[i - 1] = std::string(lines[i]);
    const plot::Frame frame = frameOf(lines.size() > 5 ? lines[5] : std::string_view());

    const auto a = plot::parseNumber(typed);
    const auto base = Scale.typed(typed);
    if (base.has_value() != (a && !(*a < 0)))
        fail("the typed base is %s, as field a it would be %s", base ? "taken" : "refused",
             base ? "refused" : "taken");
    if (!base)
        return;
    if (base->a != *a || std::signbit(base->a) != std::signbit(*a) || base->text != typed)
        fail("the typed base is not kept as typed");
    checkPosition(*base);
    checkKeys(*base);

    const plot::NextDraw next = plot::nextDraw(limitTexts, 0);
    checkLimits(limitTexts, next);
    if (!next.limits)
        return;
    plot::GraphParams params = *next.limits;
    params.a = base->a;
    const plot::PreviewCurve preview = plot::previewCurve(params, frame);
    if (preview.rows.size() != std::size_t(frame.W))
        fail("%zu rows for %d columns", preview.rows.size(), frame.W);
    checkDashes(preview);
    checkSentence(preview);
    if (plot::previewSound(preview).graph(0).columns.size() != std::size_t(frame.W))
        fail("the preview's sound has not a column for each of the picture's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    run(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
