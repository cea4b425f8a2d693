// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/input/Validation.h"

#include "plot/input/LimitChecks.h"
#include "plot/numbers/NumberSyntax.h"

#include <cstddef>
#include <variant>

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

EntryField &limitField(const EntryFields &fields, LimitField field)
{
    switch (field) {
    case LimitField::Xmin:
        return fields.Edit4;
    case LimitField::Xmax:
        return fields.Edit5;
    case LimitField::Ymin:
        return fields.Edit6;
    case LimitField::Ymax:
        break;
    }
    return fields.Edit7;
}

} // namespace

std::optional<CheckedInput> validateInput(const EntryFields &fields, MessageBox &messageBox)
{
    for (EntryField *field :
         {&fields.Edit1, &fields.Edit4, &fields.Edit5, &fields.Edit6, &fields.Edit7})
        field->setReadOnly(false);

    CheckedInput input;
    input.texts[0] = fields.Edit1.text();
    const auto a = parseNumber(input.texts[0]);
    if (!a || *a < 0)
        return reject(&fields.Edit1, messageBox, messages::BadA);

    const auto limits = readLimits([&fields, &input](LimitField field) {
        std::string &text = input.texts[static_cast<std::size_t>(field) + 1];
        text = limitField(fields, field).text();
        return std::string_view(text);
    });
    if (const auto *fault = std::get_if<LimitFault>(&limits)) {
        // Xmin leaves the focus where it was.
        EntryField *focus =
            fault->field == LimitField::Xmin ? nullptr : &limitField(fields, fault->field);
        return reject(focus, messageBox, fault->message);
    }
    input.params = std::get<GraphParams>(limits);
    input.params.a = *a;
    return input;
}

} // namespace plot
