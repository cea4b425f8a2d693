// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/explore/ExploreWords.h"

#include "plot/drawing/CurveRows.h"
#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/NumberSyntax.h"
#include "plot/numbers/SpokenNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace plot {
namespace {

// Where a column's point lies.
enum class Place { Above, On, Below };

Place placeOfRow(int row, const Frame &frame)
{
    if (row < 0)
        return Place::Above;
    if (row > frame.H - 1)
        return Place::Below;
    return Place::On;
}

const char *crossingWords(Place from, Place to)
{
    switch (from) {
    case Place::On:
        return to == Place::Above ? "opouští obrázek nahoře" : "opouští obrázek dole";
    case Place::Above:
        return to == Place::On ? "vstupuje do obrázku shora" : "prochází obrázkem shora dolů";
    case Place::Below:
        break;
    }
    return to == Place::On ? "vstupuje do obrázku zdola" : "prochází obrázkem zdola nahoru";
}

const char *wholeWords(Place place)
{
    switch (place) {
    case Place::Above:
        return "celá nad obrázkem";
    case Place::On:
        return "celá v obrázku";
    case Place::Below:
        break;
    }
    return "celá pod obrázkem";
}

// x to the decimal place of the smallest power of ten that is no narrower than a column: the
// digits that the picture still tells apart.
std::string xInWords(long double x, const PreviewCurve &preview, Wording wording)
{
    const GraphParams &p = preview.params;
    const long double columnWidth = (p.Xmax - p.Xmin) / (preview.frame.W - 1);
    // A width of exactly a power of ten is that power, whichever way its logarithm rounds.
    const int decimals = std::max(0, -static_cast<int>(ceill(log10l(columnWidth) - 1e-12L)));
    // to_chars, not printf, whose point is the locale's: a comma on a Czech desktop, which the
    // number syntax does not read.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(std::begin(buffer), std::end(buffer), x, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return numberInWords(x, wording);
    return numberInWords(parseNumber(std::string_view(buffer, end)).value_or(x), wording);
}

} // namespace

std::string numberInWords(long double value, Wording wording)
{
    // Six digits, as the value beside the slider shows it.
    const DecimalDigits digits = decimalDigits(value, ShownDigits);
    return wording == Wording::Shown ? shownValue(digits) : spokenValue(digits);
}

std::string baseWords(long double a, Wording wording)
{
    return "a = " + numberInWords(a, wording);
}

std::string scaleRangeWords(const BaseScale &scale)
{
    return "od " + numberInWords(scale.at(0).a) + " do " +
           numberInWords(scale.at(scale.lastPosition()).a);
}

std::string trendWords(long double a)
{
    if (a > 1)
        return "roste";
    if (a == 1)
        return "konstantní 1";
    if (a > 0)
        return "klesá";
    return "pro x < 0 není definována, v x = 0 je 1, pro x > 0 je 0";
}

std::string placementWords(const PreviewCurve &preview, Wording wording)
{
    std::string words; // the crossings, none while the curve stays on one side
    int previousColumn = -1;
    Place previous = Place::On;
    for (int column = 0; column < int(preview.rows.size()); ++column) {
        const auto &row = preview.rows[std::size_t(column)];
        if (!row)
            continue; // no point: the crossing lies between the points on either side
        const Place place = placeOfRow(*row, preview.frame);
        if (previousColumn >= 0 && place != previous) {
            const long double x = (columnX(preview.params, preview.frame, previousColumn) +
                                   columnX(preview.params, preview.frame, column)) /
                                  2;
            if (!words.empty())
                words += ", ";
            words += crossingWords(previous, place);
            words += " u x = " + xInWords(x, preview, wording);
        }
        previousColumn = column;
        previous = place;
    }
    if (previousColumn < 0)
        return "v obrázku nemá žádný bod";
    return words.empty() ? wholeWords(previous) : words;
}

std::string previewSentence(const PreviewCurve &preview, Wording wording)
{
    return baseWords(preview.params.a, wording) + ": " + trendWords(preview.params.a) + ", " +
           placementWords(preview, wording) + ".";
}

} // namespace plot
