// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/explore/ExploreWords.h"
#include "plot/drawing/CurveRows.h"
#include "plot/explore/BaseScale.h"
#include "plot/explore/PreviewCurve.h"
#include "plot/numbers/NumberSyntax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

using plot::Frame;
using plot::GraphParams;

// The default picture of 649 columns by 441 rows, which the column numbers in the crossing cases
// below are worked out for.
const Frame picture = Frame::of(649, 441);

// Builds limits symmetric about zero in the order a, Xmin, Xmax, Ymin, Ymax; params(5) gives a = 5
// over x from -3 to 3 and y from -10 to 10, the start-up window.
GraphParams params(long double a, long double xMax = 3, long double yMax = 10)
{
    return {a, -xMax, xMax, -yMax, yMax};
}

// Dereferences without a check, so it takes only texts that parse; each expected value is then the
// very long double the program reads from that text.
long double read(const char *text)
{
    return *plot::parseNumber(text);
}

// Only ASCII digits count.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a Czech voice would spell out rather than read as part of a number: a point or an "e"
// next to a digit, a power's caret, a multiplication dot, the typographic minus.
bool readsAsNumbers(const std::string &words)
{
    // Drops one trailing full stop so that the sentence's end, as in "u x = 1.", is not taken as a
    // decimal point after a digit.
    const std::string_view inside(words.data(), words.size() - (words.ends_with('.') ? 1 : 0));
    for (std::size_t i = 0; i < inside.size(); ++i) {
        // A point or an "e" matters only beside a digit, so letters in words such as "je" or
        // "nahoře" pass.
        const bool nextToDigit =
            (i > 0 && isDigit(inside[i - 1])) || (i + 1 < inside.size() && isDigit(inside[i + 1]));
        if (inside[i] == '^' ||
            (nextToDigit && std::string_view(".eE").find(inside[i]) != std::string_view::npos))
            return false;
    }
    // The multiplication dot and the typographic minus are multibyte in UTF-8, so they are
    // searched for as substrings rather than one char at a time.
    return inside.find("\u00b7") == std::string_view::npos &&
           inside.find("\u2212") == std::string_view::npos;
}

// The number after "u x = ", if the words name one: "minus", digits, a decimal comma.
std::optional<std::string> crossingX(const std::string &words)
{
    // Only the first "u x = " is read; a sentence naming two crossings yields the first one.
    const std::string before = "u x = ";
    auto at = words.find(before);
    if (at == std::string::npos)
        return std::nullopt;
    at += before.size();
    std::string number;
    // A spoken minus becomes a sign.
    if (words.compare(at, 6, "minus ") == 0) {
        number += '-';
        at += 6;
    }
    for (std::size_t i = at; i < words.size(); ++i) {
        const char c = words[i];
        // A comma counts only when a digit follows it, so the clause comma in "u x = minus 0,001,
        // opouští" ends the number after "001".
        if (!(isDigit(c) || (c == ',' && i + 1 < words.size() && isDigit(words[i + 1]))))
            break;
        // The decimal comma turns into a point so that read() can parse the result.
        number += c == ',' ? '.' : c;
    }
    return number;
}

// Six significant digits: "1.2345678" rounds to "1,23457", 123456 stays plain, while 1234567 needs
// a power of ten; minus zero is said as plain "0".
TEST(ExploreWords, numbersHaveSixDigitsAndADecimalComma)
{
    const struct
    {
        long double value;
        const char *words;
    } cases[] = {
        {read("1.25"), "1,25"},
        {read("-2.41"), "minus 2,41"},
        {0, "0"},
        {-0.0L, "0"},
        {read("1.00462"), "1,00462"},
        {read("1.2345678"), "1,23457"},
        {read("0.0001"), "0,0001"},
        {123456, "123456"},
        {1234567, "1,23457 krát 10 na 6"},
        {read("1e-7"), "1 krát 10 na minus 7"},
        {read("-2.5e-12"), "minus 2,5 krát 10 na minus 12"},
        {read("1.5e45"), "1,5 krát 10 na 45"},
        {read("1e4000"), "1 krát 10 na 4000"},
    };
    for (const auto &c : cases) {
        const std::string words = plot::numberInWords(c.value);
        EXPECT_EQ(words, c.words);
        // Every number must also come out in words, with no symbol a voice would spell.
        EXPECT_TRUE(readsAsNumbers(words)) << words;
    }
}

TEST(ExploreWords, sliderSaysItsValueAndRange)
{
    // The expected 1,25893 is 10^0.1 to six digits.
    EXPECT_EQ(plot::baseWords(read("1.25")), "a = 1,25");
    EXPECT_EQ(plot::baseWords(plot::BaseScale().at(550).a), "a = 1,25893");
    EXPECT_EQ(plot::scaleRangeWords(plot::BaseScale()), "od 0,1 do 10");
    // The two arguments act as powers of ten: BaseScale(-2, 2) spans 0,01 to 100.
    EXPECT_EQ(plot::scaleRangeWords(plot::BaseScale(-2, 2)), "od 0,01 do 100");
    EXPECT_EQ(plot::scaleRangeWords(plot::BaseScale(-10, 10)),
              "od 1 krát 10 na minus 10 do 1 krát 10 na 10");
}

// Any base above 1, however close, rises; any below 1 falls; a = 0 and minus zero get the same
// three-part wording.
TEST(ExploreWords, trendFollowsTheBase)
{
    const struct
    {
        long double a;
        const char *words;
    } cases[] = {
        {read("1.25"), "roste"},
        {read("1.0000001"), "roste"},
        {read("1e4000"), "roste"},
        {1, "konstantní 1"},
        {read("0.9999999"), "klesá"},
        {read("0.5"), "klesá"},
        {read("1e-4000"), "klesá"},
        {0, "pro x < 0 není definována, v x = 0 je 1, pro x > 0 je 0"},
        {-0.0L, "pro x < 0 není definována, v x = 0 je 1, pro x > 0 je 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plot::trendWords(c.a), c.words) << double(c.a);
}

// Crossings worked out from a^x = Ymax: the curve's row turns negative where
// y > Ymax + (Ymax - Ymin) / (2 (H + 1)), between the columns on either side of that x.
TEST(ExploreWords, sentenceTellsWhereTheCurveLies)
{
    // Column c lies at x = -3 + 6c/648 here; column 478 gives 1.4259 and column 479 gives 1.4352,
    // and 5^x reaches 10 at x ≈ 1.4307, so the sentence says 1,43. At 101 columns a column is 0.06
    // wide, so only one decimal is said.
    const struct
    {
        const char *what;
        GraphParams params;
        Frame frame;
        const char *sentence;
    } cases[] = {
        {"start-up", params(1.5L), picture, "a = 1,5: roste, celá v obrázku."},
        {"falling", params(0.5L), picture, "a = 0,5: klesá, celá v obrázku."},
        {"flat", params(1), picture, "a = 1: konstantní 1, celá v obrázku."},
        {"zero", params(0), picture,
         "a = 0: pro x < 0 není definována, v x = 0 je 1, pro x > 0 je 0, celá v obrázku."},
        {"10^x reaches 10 at x = 1, row 0, and leaves after it", params(10), picture,
         "a = 10: roste, opouští obrázek nahoře u x = 1."},
        {"0.1^x enters at x = -1", params(read("0.1")), picture,
         "a = 0,1: klesá, vstupuje do obrázku shora u x = minus 1."},
        {"5^x leaves between columns 478 and 479: 1.4259 .. 1.4352", params(5), picture,
         "a = 5: roste, opouští obrázek nahoře u x = 1,43."},
        {"0.2^x enters where 5^x leaves, mirrored", params(read("0.2")), picture,
         "a = 0,2: klesá, vstupuje do obrázku shora u x = minus 1,43."},
        {"3^x leaves between columns 550 and 551: 2.0926 .. 2.1019", params(3), picture,
         "a = 3: roste, opouští obrázek nahoře u x = 2,1."},
        {"10^-7x enters at x = -1/7", params(read("1e-7")), picture,
         "a = 1 krát 10 na minus 7: klesá, vstupuje do obrázku shora u x = minus 0,14."},
        {"1e4000^x leaves on the y axis", params(read("1e4000")), picture,
         "a = 1 krát 10 na 4000: roste, opouští obrázek nahoře u x = 0."},
        {"above y = 0.5 everywhere from x = -3", params(read("1.25"), 3, read("0.5")), picture,
         "a = 1,25: roste, celá nad obrázkem."},
        {"flat above the picture", params(1, 3, read("0.5")), picture,
         "a = 1: konstantní 1, celá nad obrázkem."},
        {"0^0 above the picture, 0 beyond on it", params(0, 3, read("0.5")), picture,
         "a = 0: pro x < 0 není definována, v x = 0 je 1, pro x > 0 je 0, vstupuje do obrázku "
         "shora u x = 0."},
        {"20^x over -1 .. 1: columns 573 and 574, 0.7685 .. 0.7716", params(20, 1), picture,
         "a = 20: roste, opouští obrázek nahoře u x = 0,77."},
        {"101 columns, 0.06 wide: one decimal; columns 84 and 85, 2.04 .. 2.1", params(3),
         Frame::of(101, 441), "a = 3: roste, opouští obrázek nahoře u x = 2,1."},
        {"101 columns: 5^x, columns 73 and 74, 1.38 .. 1.44", params(5), Frame::of(101, 441),
         "a = 5: roste, opouští obrázek nahoře u x = 1,4."},
        {"twice the pixels: still two decimals, columns 1101 and 1102", params(3),
         Frame::of(1298, 882, 2), "a = 3: roste, opouští obrázek nahoře u x = 2,1."},
        {"twice the pixels: 5^x, columns 957 and 958", params(5), Frame::of(1298, 882, 2),
         "a = 5: roste, opouští obrázek nahoře u x = 1,43."},
        {"a picture one row high: 1 lies below its only row", params(1), Frame::of(649, 1),
         "a = 1: konstantní 1, celá pod obrázkem."},
        {"one row high, steep: up from below and out at the top",
         params(read("1e300"), read("0.1"), 1), Frame::of(649, 1),
         "a = 1 krát 10 na 300: roste, vstupuje do obrázku zdola u x = minus 0,001, opouští "
         "obrázek "
         "nahoře u x = 0."},
        {"one column has no scale, so no point", params(2), Frame::of(1, 441),
         "a = 2: roste, v obrázku nemá žádný bod."},
    };
    for (const auto &c : cases) {
        // The sentence is built from the same preview the pixels come from, not from the limits
        // alone.
        const std::string sentence = plot::previewSentence(plot::previewCurve(c.params, c.frame));
        EXPECT_EQ(sentence, c.sentence) << c.what;
        // Crossing values must be spoken in words as well.
        EXPECT_TRUE(readsAsNumbers(sentence)) << sentence;
    }
}

// The window shows the same sentence with its numbers as the program shows numbers: the
// typographic minus and the power's own symbols, which a voice would spell out.
TEST(ExploreWords, shownSentenceIsTheSpokenOneWithShownNumbers)
{
    // Each case pairs the window's text with the voice's for the same preview; they differ only in
    // how the numbers are written.
    const struct
    {
        GraphParams params;
        const char *shown;
        const char *spoken;
    } cases[] = {
        {params(read("0.2")), "a = 0,2: klesá, vstupuje do obrázku shora u x = \u22121,43.",
         "a = 0,2: klesá, vstupuje do obrázku shora u x = minus 1,43."},
        {params(read("1e-7")),
         "a = 1\u00b710^\u22127: klesá, vstupuje do obrázku shora u x = \u22120,14.",
         "a = 1 krát 10 na minus 7: klesá, vstupuje do obrázku shora u x = minus 0,14."},
        {params(read("1.25893")), "a = 1,25893: roste, celá v obrázku.",
         "a = 1,25893: roste, celá v obrázku."},
    };
    for (const auto &c : cases) {
        const plot::PreviewCurve preview = plot::previewCurve(c.params, picture);
        EXPECT_EQ(plot::previewSentence(preview, plot::Wording::Shown), c.shown);
        EXPECT_EQ(plot::previewSentence(preview, plot::Wording::Spoken), c.spoken);
        // With no wording given, previewSentence speaks.
        EXPECT_EQ(plot::previewSentence(preview), c.spoken);
    }
    // A plain base reads the same in both wordings.
    EXPECT_EQ(plot::baseWords(read("1.25"), plot::Wording::Shown), "a = 1,25");
}

// In the desktop's locale, which the program takes on through Qt: where it writes a decimal
// comma (plot_explore_words_in_czech_locale runs this under cs_CZ.UTF-8), a crossing's x still
// comes to the digits a column resolves, not to six digits of the unrounded x.
TEST(ExploreWords, inTheDesktopsLocale)
{
    // The current locale's name is copied into a string because the pointer setlocale returns may
    // be overwritten by the next setlocale call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The empty name takes the locale from the environment.
    std::setlocale(LC_ALL, "");
    const std::string tenToTheX = plot::previewSentence(plot::previewCurve(params(10), picture));
    const std::string fiveToTheX =
        plot::previewSentence(plot::previewCurve(params(5), picture), plot::Wording::Shown);
    // The old locale is restored before any expectation runs, so the tests after this one run in
    // the locale they started in.
    std::setlocale(LC_ALL, before.c_str());
    // 10^x crosses at exactly x = 1, so no decimals follow the 1.
    EXPECT_EQ(tenToTheX, "a = 10: roste, opouští obrázek nahoře u x = 1.");
    EXPECT_EQ(fiveToTheX, "a = 5: roste, opouští obrázek nahoře u x = 1,43.");
}

// Over the whole slider, on the picture at 100 % and 200 %: the words say what the pixels
// show. The trend is the slider's side of 1, and a crossing's x is the middle of the two
// columns whose rows lie on either side of the edge, to the digits a column resolves.
TEST(ExploreWords, wordsAgreeWithThePixels)
{
    const plot::BaseScale scale;
    for (const Frame &frame : {picture, Frame::of(1298, 882, 2)}) {
        // Every slider position is checked at both scales.
        for (int position = 0; position <= scale.lastPosition(); ++position) {
            const plot::PreviewCurve preview =
                plot::previewCurve(params(scale.at(position).a), frame);
            const std::string sentence = plot::previewSentence(preview);
            // Position 500 is a = 1; positions below it fall and positions above it rise.
            const char *trend = position < 500   ? ": klesá, "
                                : position > 500 ? ": roste, "
                                                 : ": konstantní 1, ";
            ASSERT_NE(sentence.find(trend), std::string::npos) << sentence;
            ASSERT_TRUE(readsAsNumbers(sentence)) << sentence;

            // Where the rows go from on the picture to above it, or back.
            int last = -1;
            // A negative row lies above the picture; the loop keeps the rightmost neighbouring
            // pair whose rows lie on different sides of the top edge.
            for (int c = 0; c + 1 < frame.W; ++c)
                if ((*preview.rows[c] < 0) != (*preview.rows[c + 1] < 0))
                    last = c;
            const auto named = crossingX(sentence);
            // A crossing is named exactly when such a pair exists, and "celá v obrázku" is said
            // exactly when none does.
            ASSERT_EQ(named.has_value(), last >= 0) << sentence;
            ASSERT_EQ(sentence.find("celá v obrázku") != std::string::npos, last < 0) << sentence;
            if (!named)
                continue;
            const long double x = read(named->c_str());
            const long double middle = (plot::columnX(preview.params, frame, last) +
                                        plot::columnX(preview.params, frame, last + 1)) /
                                       2;
            // One column's width in x across -3..3: 6/648 ≈ 0.0093 at 100 % and 6/1297 ≈ 0.0046 at
            // 200 %. Both lie between 0.001 and 0.01, so two decimals resolve a column, and the
            // spoken x must lie within half a hundredth of the two columns' midpoint; the 1e-12
            // absorbs rounding.
            const long double width = 6.0L / (frame.W - 1);
            ASSERT_LE(fabsl(x - middle), 0.005L + 1e-12L) << sentence; // 0.01 >= width
            ASSERT_GT(0.01L, width);
            ASSERT_LT(0.001L, width);
        }
    }
}

} // namespace
