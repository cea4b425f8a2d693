// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Validation.h"

#include "NumberSyntax.h"

#include <cmath>

namespace plot {
namespace {

// Moves the focus (when there is a field to move it to) before the box opens, so the user
// sees where the fault lies while reading the message.
std::nullopt_t reject(EntryField *focus, MessageBox &messageBox, const char *message)
{
    if (focus)
        focus->setFocus();
    messageBox.showMessage(message);
    return std::nullopt;
}

} // namespace

std::optional<GraphParams> validateInput(const EntryFields &fields, MessageBox &messageBox)
{
    for (EntryField *field :
         {&fields.Edit1, &fields.Edit4, &fields.Edit5, &fields.Edit6, &fields.Edit7})
        field->setReadOnly(false);

    GraphParams p;

    const auto a = parseNumber(fields.Edit1.text());
    if (!a || *a < 0)
        return reject(&fields.Edit1, messageBox, messages::BadA);
    p.a = *a;

    const auto xMin = parseNumber(fields.Edit4.text());
    if (!xMin || *xMin < -3)
        return reject(nullptr, messageBox, messages::BadXmin);
    p.Xmin = *xMin;

    const auto xMax = parseNumber(fields.Edit5.text());
    if (!xMax || *xMax <= p.Xmin || std::fabs(p.Xmin) != std::fabs(*xMax))
        return reject(&fields.Edit5, messageBox, messages::BadXmax);
    p.Xmax = *xMax;

    const auto yMin = parseNumber(fields.Edit6.text());
    if (!yMin)
        return reject(&fields.Edit6, messageBox, messages::BadYmin);
    p.Ymin = *yMin;

    const auto yMax = parseNumber(fields.Edit7.text());
    if (!yMax || *yMax <= p.Ymin || std::fabs(p.Ymin) != std::fabs(*yMax))
        return reject(&fields.Edit7, messageBox, messages::BadYmax);
    p.Ymax = *yMax;

    return p;
}

} // namespace plot
