// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/output/PictureFormat.h"

#include <QFileDialog>
#include <QString>

// Qt's own file dialog for saving the picture: it opens in `folder` (else the user's Pictures
// folder) with the name "graf", and offers the picture's formats, a filter each. Choosing a
// filter sets the suffix; a name typed with the suffix of one of the formats is saved in that
// format, whatever the filter, as users expect. A name too long for the folder gets a note why
// (FileNameLengthNote).
class PictureFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    PictureFileDialog(QWidget *parent, const QString &folder);

    // The file chosen once the dialog was accepted, and the format it is to be saved in.
    QString chosenPath() const;
    PictureFormat chosenFormat() const;

protected:
    // A name typed without a suffix takes the chosen filter's.
    void accept() override;
};
