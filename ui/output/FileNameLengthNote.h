// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class Announcement;
class QFileDialog;
class QLabel;
class QLineEdit;

// Says in Qt's own file dialog, in Czech, when the name typed is too long for the folder's file
// system, which counts bytes, two for a letter with diacritics. Qt greys "Uložit" out for such
// a name and Enter does nothing, without a word why. The note stands under the name while it is
// too long, and a screen reader hears it as it appears and on every Enter while it stands.
class FileNameLengthNote : public QObject
{
public:
    // For Qt's own widgets of `dialog` (QFileDialog::DontUseNativeDialog); does nothing for a
    // dialog without them.
    explicit FileNameLengthNote(QFileDialog &dialog);

private:
    void update();
    void enterPressed();
    void announce();

    QFileDialog &m_dialog;
    QLineEdit *m_name = nullptr;
    QLabel *m_note = nullptr;
    Announcement *m_announcement = nullptr;
};
