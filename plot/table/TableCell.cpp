// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/table/TableCell.h"

#include "plot/numbers/SpokenNumbers.h"

namespace plot {
namespace {

static_assert(ShownDigits <= MaxPowerDigits && CopiedDigits <= MaxPowerDigits);

// A cell without a number shows and copies the same text.
std::string textWithoutNumber(TableCell::Kind kind)
{
    return kind == TableCell::Kind::NoValue ? "\u2013" /* EN DASH */ : "";
}

} // namespace

std::string TableCell::shownText() const
{
    return kind == Kind::Number ? shownValue(value->digits(ShownDigits)) : textWithoutNumber(kind);
}

std::string TableCell::spokenText() const
{
    switch (kind) {
    case Kind::Empty:
        return "mimo rozsah grafu";
    case Kind::NoValue:
        return "bez hodnoty";
    case Kind::Number:
        break;
    }
    std::string text = spokenValue(value->digits(ShownDigits));
    if (!insideYRange)
        text += ", mimo obrázek";
    return text;
}

std::string TableCell::copiedText() const
{
    return kind == Kind::Number ? copiedNumber(value->digits(CopiedDigits))
                                : textWithoutNumber(kind);
}

} // namespace plot
