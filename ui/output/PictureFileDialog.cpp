// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/PictureFileDialog.h"

#include "ui/output/FileNameLengthNote.h"
#include "ui/output/PictureFile.h"

#include <QStandardPaths>

#include <array>

namespace {

struct Filter
{
    PictureFormat format;
    const char *suffix;
    const char *text;
};

constexpr std::array<Filter, 3> Filters = {{
    {PictureFormat::Png, "png", "Obrázek PNG (*.png)"},
    {PictureFormat::Svg, "svg", "Vektorový obrázek SVG (*.svg)"},
    {PictureFormat::Pdf, "pdf", "Dokument PDF (*.pdf)"},
}};

QStringList filterTexts()
{
    QStringList texts;
    for (const Filter &filter : Filters)
        texts << QString::fromUtf8(filter.text);
    return texts;
}

const Filter &filterOf(const QString &text)
{
    for (const Filter &filter : Filters)
        if (text == QString::fromUtf8(filter.text))
            return filter;
    return Filters[0];
}

} // namespace

PictureFileDialog::PictureFileDialog(QWidget *parent, const QString &folder)
    : QFileDialog(parent, QStringLiteral("Uložit obrázek jako"))
{
    // Qt's own dialog on every desktop: Czech through Qt's texts, and the same keys everywhere.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(filterTexts());
    new FileNameLengthNote(*this);
    const QString start = folder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                              : folder;
    setDirectory(start);
    // Qt's dialog swaps a name's suffix for that of a filter chosen later.
    selectFile(QStringLiteral("graf.png"));
}

void PictureFileDialog::accept()
{
    setDefaultSuffix(QString::fromLatin1(filterOf(selectedNameFilter()).suffix));
    QFileDialog::accept();
}

QString PictureFileDialog::chosenPath() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

PictureFormat PictureFileDialog::chosenFormat() const
{
    return pictureFormatOf(chosenPath()).value_or(filterOf(selectedNameFilter()).format);
}
