// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/picture/CommandReports.h"

namespace plot {

// The count's magnitude is taken in unsigned arithmetic, so even the lowest long long negates
// without overflow; -5 gives "minus 5", with the sign as a word.
std::string czechCount(long long count, std::string_view one, std::string_view few,
                       std::string_view many)
{
    const unsigned long long size = count < 0 ? 0 - static_cast<unsigned long long>(count)
                                              : static_cast<unsigned long long>(count);
    // A minus is a word for a listener.
    std::string text = count < 0 ? "minus " + std::to_string(size) : std::to_string(size);
    text += ' ';
    // The noun follows the magnitude alone, so -1 takes `one` and -3 takes `few`; 0, 5 and every
    // larger count, 22 included, take `many`.
    text += size == 1 ? one : size >= 2 && size <= 4 ? few : many;
    return text;
}

std::string emptyPictureReport()
{
    return "Obrázek je prázdný.";
}

std::string erasedReport()
{
    // Begins with the empty picture's own report, so an erase is heard as that sentence and then
    // the state of the fields.
    return emptyPictureReport() + " Všech pět polí je prázdných a meze os jsou odemčené.";
}

std::string pictureCopiedReport()
{
    return "Obrázek je zkopírovaný do schránky.";
}

std::string pictureSavedReport(std::string_view fileName, std::string_view folderName)
{
    std::string text = "Obrázek uložen do ";
    text += fileName;
    text += " ve složce ";
    text += folderName;
    text += '.';
    return text;
}

std::string tableRowsReport(long long rows)
{
    return "Tabulka má " + czechCount(rows, "řádek", "řádky", "řádků") + '.';
}

std::string valuesCopiedReport(long long values)
{
    return "Zkopírováno do schránky: " + czechCount(values, "hodnota", "hodnoty", "hodnot") + '.';
}

} // namespace plot
