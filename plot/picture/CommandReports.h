// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace plot {

// What a command did, in the Czech words a screen reader announces, for the commands whose
// result cannot be heard otherwise. Counts agree with their nouns: "1 hodnota", "3 hodnoty",
// "91 hodnot".

// A command of the picture asked for while it is empty: it did nothing.
std::string emptyPictureReport();
// "Mazání": the picture, and the five fields emptied and unlocked.
std::string erasedReport();
// "Kopírovat obrázek".
std::string pictureCopiedReport();
// The picture saved as `fileName` in the folder named `folderName`.
std::string pictureSavedReport(std::string_view fileName, std::string_view folderName);
// A new step of the value table: how many rows it has now.
std::string tableRowsReport(long long rows);
// Ctrl+C in the value table: how many values went to the clipboard.
std::string valuesCopiedReport(long long values);

// `count` and the form of the noun that goes with it in Czech: `one` after 1 (and -1), `few`
// after 2, 3 and 4, `many` after any other count.
std::string czechCount(long long count, std::string_view one, std::string_view few,
                       std::string_view many);

} // namespace plot
