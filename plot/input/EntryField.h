// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace plot {

// A single-line edit field of the main window.
class EntryField
{
public:
    virtual ~EntryField() = default;

    // The current text, UTF-8.
    virtual std::string text() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // Gives the field the keyboard focus with its whole text selected.
    virtual void setFocus() = 0;
};

// The five fields of the draw command, under the names the main window gives them.
struct EntryFields
{
    EntryField &Edit1; // a, the base
    EntryField &Edit4; // Xmin
    EntryField &Edit5; // Xmax
    EntryField &Edit6; // Ymin
    EntryField &Edit7; // Ymax
};

} // namespace plot
