// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/PictureFormat.h"

#include <QFileInfo>

// An unknown format falls back to the first entry (PNG), so a reference into the table is always
// returned.
const PictureFormatInfo &pictureFormatInfo(PictureFormat format)
{
    for (const PictureFormatInfo &info : PictureFormats)
        if (info.format == format)
            return info;
    return PictureFormats[0];
}

std::optional<PictureFormat> pictureFormatOf(const QString &fileName)
{
    // Lower-cased so that "Graf.PNG" matches "png"; a name without a dot gives an empty suffix,
    // which matches no entry.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const PictureFormatInfo &info : PictureFormats)
        if (suffix == QLatin1String(info.suffix))
            return info.format;
    return std::nullopt;
}

QString nameFilter(const PictureFormatInfo &format)
{
    // For PNG this gives "Obrázek PNG (*.png)"; the save dialog finds a format by comparing
    // against this exact text.
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromUtf8(format.description), QLatin1String(format.suffix));
}
