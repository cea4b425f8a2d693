// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The spoken forms of numbers for any typed text and any value: each is a number in words and
// nothing else, ["minus " | "plus "] digits ["," digits] [" krát 10 na " ["minus "] digits],
// with no "^", "·", "e", "E", "-", "+" or point; read back by those words it is the number it
// names: the typed text's value exactly, or the value to the digits it is said with; and a
// value and a row's x say the very digits and layout the screen shows. A table cell says its
// number in those words, or what it lacks. Any text on which one fails ends the run with the
// text, the value and what was said.
//
// Input: bytes 0-7 are a 64-bit mantissa and bytes 8-9 its sign (top bit) and binary exponent
// (the rest, less 16383 + 63), little-endian: a finite value, or none past the type's range;
// bytes 10-13 a cell's exponent10 (little-endian); byte 14 takes the value from the text where
// it reads as a number (bit 0), puts the cell inside its y range (bit 1) and gives its kind
// (bits 2-3: empty, no value, a number, a number). The rest is the typed text.

#include "plot/input/SpokenMessages.h"
#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/NumberSyntax.h"
#include "plot/numbers/SpokenNumbers.h"
#include "plot/table/TableCell.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Real = long double;
using plot::TableCell;

constexpr std::size_t HeaderSize = 15;

struct Input
{
    Real value = 0;
    std::int32_t exponent10 = 0;
    bool valueFromText = false;
    bool insideYRange = false;
    TableCell::Kind kind = TableCell::Kind::Empty;
    std::string_view text;
};

std::optional<Input> readInput(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t header[HeaderSize] = {};
    for (std::size_t i = 0; i < HeaderSize && i < size; ++i)
        header[i] = data[i];
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = mantissa << 8 | header[i];
    const unsigned signAndExponent = header[8] | unsigned(header[9]) << 8;
    Input input;
    // Built by arithmetic, so that it is never one of the encodings the type leaves invalid.
    input.value = std::ldexp(Real(mantissa), int(signAndExponent & 0x7fff) - 16383 - 63);
    if (signAndExponent & 0x8000)
        input.value = -input.value;
    std::uint32_t exponent10 = 0;
    for (int i = 13; i >= 10; --i)
        exponent10 = exponent10 << 8 | header[i];
    input.exponent10 = std::int32_t(exponent10);
    input.valueFromText = header[14] & 1;
    input.insideYRange = header[14] & 2;
    const int kind = header[14] >> 2 & 3;
    input.kind = kind == 0   ? TableCell::Kind::Empty
                 : kind == 1 ? TableCell::Kind::NoValue
                             : TableCell::Kind::Number;
    if (size > HeaderSize)
        input.text =
            std::string_view(reinterpret_cast<const char *>(data) + HeaderSize, size - HeaderSize);
    if (input.valueFromText)
        if (const auto value = plot::parseNumber(input.text))
            input.value = *value;
    if (!std::isfinite(input.value))
        return std::nullopt;
    return input;
}

void printEscaped(std::string_view text)
{
    std::fputc('"', stderr);
    for (char c : text.substr(0, 300)) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(c));
    }
    std::fprintf(stderr, "%s\"", text.size() > 300 ? "..." : "");
}

[[noreturn]] void fail(const Input &input, const char *what, std::string_view said)
{
    std::fprintf(stderr, "\nspoken numbers: %s\n  text (%zu bytes): ", what, input.text.size());
    printEscaped(input.text);
    std::fprintf(stderr, "\n  value: %.21Lg (%La), exponent10 %d\n  said: ", input.value,
                 input.value, int(input.exponent10));
    printEscaped(said);
    std::fprintf(stderr, "\n");
    std::abort();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the text is a number in words, and if so the same number in the syntax strtold and
// parseNumber read.
std::optional<std::string> asSyntax(std::string_view said, bool plusAllowed)
{
    std::string syntax;
    const auto take = [&](std::string_view words) {
        if (!said.starts_with(words))
            return false;
        said.remove_prefix(words.size());
        return true;
    };
    const auto digits = [&] {
        std::size_t n = 0;
        while (n < said.size() && isDigit(said[n]))
            ++n;
        syntax += said.substr(0, n);
        said.remove_prefix(n);
        return n > 0;
    };
    if (take("minus "))
        syntax += '-';
    else if (plusAllowed && take("plus "))
        syntax += '+';
    if (!digits())
        return std::nullopt;
    if (take(",")) {
        syntax += '.';
        if (!digits())
            return std::nullopt;
    }
    if (take(" krát 10 na ")) {
        syntax += 'e';
        if (take("minus "))
            syntax += '-';
        if (!digits())
            return std::nullopt;
    }
    if (!said.empty())
        return std::nullopt;
    return syntax;
}

Real readBack(const std::string &syntax)
{
    errno = 0;
    return std::strtold(syntax.c_str(), nullptr);
}

// Whether `back` is `value` to the relative precision of `digits` significant digits, give or
// take the type's own rounding of the text read back.
bool closeTo(Real back, Real value, int digits)
{
    const Real relative = Real(0.5000001L) * std::pow(Real(10), Real(1 - digits));
    if (std::isinf(back))
        return std::fabs(value) >= std::numeric_limits<Real>::max() * (1 - relative);
    return std::fabs(back - value) <=
           relative * std::fabs(value) + std::numeric_limits<Real>::denorm_min();
}

// The screen's text with its symbols put in words.
std::string inWords(std::string_view shown)
{
    std::string words;
    while (!shown.empty()) {
        if (shown.starts_with("\u00b710^")) {
            words += " krát 10 na ";
            shown.remove_prefix(std::string_view("\u00b710^").size());
        } else if (shown.starts_with("\u2212")) {
            words += "minus ";
            shown.remove_prefix(std::string_view("\u2212").size());
        } else if (shown.front() == '-') {
            words += "minus ";
            shown.remove_prefix(1);
        } else {
            words += shown.front();
            shown.remove_prefix(1);
        }
    }
    return words;
}

void checkTyped(const Input &input)
{
    const std::string said = plot::spokenNumber(input.text, input.value);
    const auto syntax = asSyntax(said, true);
    if (!syntax)
        fail(input, "a typed number is not said in words alone", said);

    std::string_view typed = input.text;
    typed.remove_prefix(std::min(typed.find_first_not_of(' '), typed.size()));
    if (typed.size() <= plot::MaxSpokenTypedLength && plot::parseNumber(typed) == input.value) {
        if (plot::parseNumber(*syntax) != input.value)
            fail(input, "the typed text is said as another number", said);
        return;
    }
    if (syntax->find('+') != std::string::npos)
        fail(input, "a value is said with a plus", said);
    // Any text too long to hear is told as the header tells a long one.
    const std::string tooLong(plot::MaxSpokenTypedLength + 1, '0');
    if (said != inWords(plot::typedNumber(tooLong, input.value)))
        fail(input, "a value is not said as the column header shows it", said);
    if (!closeTo(readBack(*syntax), input.value, 15))
        fail(input, "a value is said as another number", said);
}

void checkShown(const Input &input)
{
    // The value's digits as a cell rounds them, moved beyond the extended range by exponent10.
    plot::DecimalDigits scaled = plot::decimalDigits(input.value, plot::ShownDigits);
    if (scaled.digits != "0")
        scaled.exponent += input.exponent10;
    const std::string said = plot::spokenValue(scaled);
    const auto syntax = asSyntax(said, false);
    if (!syntax)
        fail(input, "a value is not said in words alone", said);
    if (said != inWords(plot::shownValue(scaled)))
        fail(input, "a value is not said as the cell shows it", said);
    if (input.exponent10 == 0 && !closeTo(readBack(*syntax), input.value, 6))
        fail(input, "a value is said as another number", said);

    const std::string x = plot::spokenX(input.value);
    const auto xSyntax = asSyntax(x, false);
    if (!xSyntax)
        fail(input, "an x is not said in words alone", x);
    if (x != inWords(plot::shownX(input.value)))
        fail(input, "an x is not said as its row shows it", x);
    if (readBack(*xSyntax) != input.value)
        fail(input, "an x is said as another number", x);

    // A cell holds a power: the value's magnitude to the first.
    std::optional<plot::PowerValue> power;
    if (input.kind == TableCell::Kind::Number)
        power.emplace(std::fabs(input.value), 1);
    const TableCell cell{input.kind, power, input.insideYRange};
    const std::string cellSaid = cell.spokenText();
    std::string expected;
    switch (input.kind) {
    case TableCell::Kind::Empty:
        expected = "mimo rozsah grafu";
        break;
    case TableCell::Kind::NoValue:
        expected = "bez hodnoty";
        break;
    case TableCell::Kind::Number:
        expected = plot::spokenValue(power->digits(plot::ShownDigits));
        if (!input.insideYRange)
            expected += ", mimo obrázek";
        break;
    }
    if (cellSaid != expected)
        fail(input, "a cell is not said as its value and place", cellSaid);
}

void checkText(const Input &input)
{
    const std::string said = plot::spokenText(input.text);
    if (said == input.text)
        return;
    for (const std::string_view symbol : {"^", "\u00b7", ".", "<", ">", "=", "-", "+"})
        if (said.find(symbol) != std::string::npos)
            fail(input, "a text put in words keeps a symbol", said);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto input = readInput(data, size);
    if (!input)
        return 0;
    checkTyped(*input);
    checkShown(*input);
    checkText(*input);
    return 0;
}
