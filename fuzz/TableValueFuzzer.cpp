// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A value of "Tabulka hodnot" against MPFR: the base a and the exponent x read from two
// texts by the program's number syntax, as the fields and the rows give them; then a^x
// rounded to every number of significant digits from 1 to 21, and the cell's shown and copied
// texts read back, must be the true value correctly rounded (a tie away from zero), and the
// copy a number exactly where a spreadsheet's double holds it. Any input on which they
// disagree ends the run with both printed.
//
// Input: "a x", separated by the first space; a >= 0 and |x| <= 3, as a graph and its rows
// have them (anything else is skipped).

#include "PowerReference.h"

#include "plot/numbers/NumberSyntax.h"
#include "plot/numbers/PowerValue.h"
#include "plot/table/ValueTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void disagree(long double a, long double x, const char *what, const std::string &got,
                           const std::string &expected)
{
    std::fprintf(stderr, "\ntable value: %s\n  a = %.21Lg (%La), x = %.21Lg (%La)\n", what, a, a, x,
                 x);
    std::fprintf(stderr, "  the program: %s\n  MPFR:        %s\n", got.c_str(), expected.c_str());
    std::abort();
}

std::string text(const std::optional<reference::Digits> &d)
{
    return d ? reference::toString(*d) : "no number";
}

void check(long double a, long double x)
{
    const plot::GraphParams graph{a, -3, 3, -10, 10};
    const plot::TableCell cell = plot::valueCell(graph, x);
    if (a == 0) {
        const char *expected = x < 0 ? "\u2013" : x == 0 ? "1" : "0";
        if (cell.shownText() != expected || cell.copiedText() != expected)
            disagree(a, x, "0^x", cell.shownText() + " / " + cell.copiedText(), expected);
        return;
    }

    const plot::PowerValue power(a, x);
    for (int n = 1; n <= plot::MaxPowerDigits; ++n) {
        const plot::DecimalDigits got = power.digits(n);
        const reference::Digits expected = reference::power(a, x, std::size_t(n));
        if (reference::Digits{got.negative, got.digits, got.exponent} != expected)
            disagree(a, x, ("a^x to " + std::to_string(n) + " digits").c_str(),
                     reference::toString({got.negative, got.digits, got.exponent}),
                     reference::toString(expected));
    }

    const reference::Digits shown = reference::power(a, x, plot::ShownDigits);
    if (reference::readText(cell.shownText()) != shown)
        disagree(a, x, "the shown text", cell.shownText(), text(shown));
    const reference::Digits copied = reference::power(a, x, plot::CopiedDigits);
    if (reference::readText(cell.copiedText()) != copied)
        disagree(a, x, "the copied text", cell.copiedText(), text(copied));
    const bool asNumber = cell.copiedText().find("\u00b7") == std::string::npos;
    if (asNumber != reference::fitsDouble(copied))
        disagree(a, x,
                 asNumber ? "a number a spreadsheet cannot hold" : "text for a number it holds",
                 cell.copiedText(), text(copied));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto space = input.find(' ');
    if (space == std::string_view::npos)
        return 0;
    const std::optional<long double> a = plot::parseNumber(input.substr(0, space));
    const std::optional<long double> x = plot::parseNumber(input.substr(space + 1));
    if (a && x && *a >= 0 && std::fabs(*x) <= 3)
        check(*a, *x);
    return 0;
}
