// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/FileNameLengthNote.h"

#include "ui/accessibility/Announcement.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <unistd.h>

namespace {

// The note for a name, a path relative to `folder`; none while the name fits.
QString noteFor(const QString &folder, const QString &name)
{
    const QFileInfo file(QDir(folder).absoluteFilePath(name));
    const QByteArray bytes = QFile::encodeName(file.fileName());
    if (bytes.isEmpty())
        return {};
    // The dialog asks the same of the same folder as the name changes.
    const long limit = ::pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
    if (limit < 0 || bytes.size() <= limit)
        return {};
    return QStringLiteral("Jméno souboru je příliš dlouhé: má %1 znaků a tato složka dovolí "
                          "nejvýše %2 (písmeno s diakritikou se počítá za dva).")
        .arg(bytes.size())
        .arg(limit);
}

} // namespace

FileNameLengthNote::FileNameLengthNote(QFileDialog &dialog)
    : QObject(&dialog)
    , m_dialog(dialog)
{
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    m_name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!grid || !m_name)
        return;
    m_note = new QLabel(&dialog);
    m_note->setObjectName(QStringLiteral("fileNameLengthNote"));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_note->hide();
    // Under the name and the file types, as wide as they are with the buttons.
    grid->addWidget(m_note, grid->rowCount(), 1, 1, grid->columnCount() - 1);
    m_announcement = new Announcement(&dialog);
    // After the dialog's own handling of the same changes.
    connect(m_name, &QLineEdit::textChanged, this, &FileNameLengthNote::update);
    connect(&dialog, &QFileDialog::directoryEntered, this, &FileNameLengthNote::update);
    connect(m_name, &QLineEdit::returnPressed, this, &FileNameLengthNote::enterPressed);
}

void FileNameLengthNote::update()
{
    const QString note = noteFor(m_dialog.directory().absolutePath(), m_name->text());
    const bool appears = !note.isEmpty() && m_note->isHidden();
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    if (appears)
        announce();
}

// Enter does nothing while Qt has greyed "Uložit" out; said once more, the note tells why.
void FileNameLengthNote::enterPressed()
{
    const auto *buttons = m_dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    const QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (save && !save->isEnabled())
        announce();
}

void FileNameLengthNote::announce()
{
    if (!m_note->isHidden())
        m_announcement->announce(m_note->text());
}
