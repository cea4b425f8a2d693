// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/PictureFileDialog.h"

#include "ui/output/FileNameLengthNote.h"
#include "ui/output/PictureFormat.h"

#include <QStandardPaths>

namespace {

QStringList formatFilters()
{
    QStringList filters;
    for (const PictureFormatInfo &format : PictureFormats)
        filters << nameFilter(format);
    return filters;
}

const PictureFormatInfo &formatOfFilter(const QString &filter)
{
    for (const PictureFormatInfo &format : PictureFormats)
        if (filter == nameFilter(format))
            return format;
    return PictureFormats[0];
}

} // namespace

PictureFileDialog::PictureFileDialog(QWidget *parent, const QString &folder)
    : QFileDialog(parent, QStringLiteral("Uložit obrázek jako"))
{
    // Qt's own dialog on every desktop: Czech through Qt's texts, and the same keys everywhere.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(formatFilters());
    new FileNameLengthNote(*this);
    const QString start = folder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                              : folder;
    setDirectory(start);
    // Qt's dialog swaps a name's suffix for that of a filter chosen later.
    selectFile(QStringLiteral("graf.") + QLatin1String(PictureFormats.front().suffix));
}

void PictureFileDialog::accept()
{
    setDefaultSuffix(QString::fromLatin1(formatOfFilter(selectedNameFilter()).suffix));
    QFileDialog::accept();
}

QString PictureFileDialog::chosenPath() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

PictureFormat PictureFileDialog::chosenFormat() const
{
    return pictureFormatOf(chosenPath()).value_or(formatOfFilter(selectedNameFilter()).format);
}
