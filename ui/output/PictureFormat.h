// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>

// The formats the picture is saved in, and all that the program says and reads of each.
enum class PictureFormat { Png, Svg, Pdf };

struct PictureFormatInfo
{
    PictureFormat format;
    // As a message names it.
    const char *name;
    // A file name's, without the dot, in lower case; read in any case.
    const char *suffix;
    // The file type the save dialog offers, before its pattern.
    const char *description;
};

// In the order the save dialog offers them; the first is its default.
inline constexpr std::array<PictureFormatInfo, 3> PictureFormats = {{
    {PictureFormat::Png, "PNG", "png", "Obrázek PNG"},
    {PictureFormat::Svg, "SVG", "svg", "Vektorový obrázek SVG"},
    {PictureFormat::Pdf, "PDF", "pdf", "Dokument PDF"},
}};

const PictureFormatInfo &pictureFormatInfo(PictureFormat format);

// The format a file name's suffix names; none for another suffix or none at all.
std::optional<PictureFormat> pictureFormatOf(const QString &fileName);

// The save dialog's filter: the description, then the pattern that shows the files of the
// suffix.
QString nameFilter(const PictureFormatInfo &format);
