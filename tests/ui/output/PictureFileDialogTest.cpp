// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/accessibility/Announcement.h"
#include "ui/output/PictureFileDialog.h"

#include <QDialogButtonBox>
#include <QTemporaryDir>

#include <unistd.h>

using namespace testing;

namespace {

QString repeated(int count, QChar character)
{
    return QString(count, character);
}

// Typed a key at a time, letters with diacritics too.
void type(QWidget *widget, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

} // namespace

// The save dialog in the program's own application object, headless.
class PictureFileDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tooLongANameIsSaidWhy_data();
    void tooLongANameIsSaidWhy();

private:
    QTemporaryDir m_folder;
};

void PictureFileDialogTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("vektor")));
    // The limit of every usual Linux file system; the notes below are written for it.
    if (::pathconf(QFile::encodeName(m_folder.path()).constData(), _PC_NAME_MAX) != 255)
        QSKIP("the temporary folder's file system does not allow names of 255 bytes");
}

void PictureFileDialogTest::tooLongANameIsSaidWhy_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note"); // none while the name fits

    const QString note = QStringLiteral("Jméno souboru je příliš dlouhé: má %1 znaků a tato "
                                        "složka dovolí nejvýše 255 (písmeno s diakritikou se "
                                        "počítá za dva).");
    QTest::newRow("300 characters") << repeated(296, 'a') + ".png" << note.arg(300);
    QTest::newRow("255 characters, as many as fit") << repeated(251, 'a') + ".svg"
                                                    << "";
    QTest::newRow("a short name") << "graf.pdf"
                                  << "";
    QTest::newRow("126 letters with diacritics, 256 bytes")
        << repeated(126, u'ř') + ".png" << note.arg(256);
    QTest::newRow("300 characters in a folder below")
        << "vektor/" + repeated(296, 'b') + ".svg" << note.arg(300);
    // The save runs, and the system's error says why.
    QTest::newRow("300 characters in a folder that is not there")
        << "chybi/" + repeated(296, 'c') + ".png"
        << "";
}

// Qt's dialog greys "Uložit" out for a name longer than the folder's file system allows; a note
// under the name says why, and a screen reader hears it, as it appears and on Enter. Once the
// name is short enough, the note goes.
void PictureFileDialogTest::tooLongANameIsSaidWhy()
{
    QFETCH(QString, typed);
    QFETCH(QString, note);

    PictureFileDialog dialog(nullptr, m_folder.path());
    dialog.show();
    QVERIFY(shownAndActive(&dialog));
    auto *name = control<QLineEdit>(dialog, "fileNameEdit");
    auto *shown = control<QLabel>(dialog, "fileNameLengthNote");
    auto *announcement = dialog.findChild<Announcement *>();
    QVERIFY(announcement);
    QVERIFY(shown->isHidden());

    name->setFocus();
    name->selectAll();
    type(name, typed);
    QCOMPARE(name->text(), typed);
    QCOMPARE(!shown->isHidden(), !note.isEmpty());
    if (note.isEmpty()) {
        QCOMPARE(announcement->message(), QString());
        return;
    }
    QCOMPARE(shown->text(), note);
    // Heard once, as the first character too many is typed.
    QVERIFY2(announcement->message().startsWith(note.section(':', 0, 0) + ": má 256 znaků"),
             qPrintable(announcement->message()));

    const QPushButton *save =
        control<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Save);
    if (!save->isEnabled()) {
        // Enter does nothing, but say why once more.
        announcement->announce(QString());
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(announcement->message(), note);
    }

    QTest::keyClick(name, Qt::Key_End);
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(name, Qt::Key_Backspace);
    QVERIFY(shown->isHidden());
    QVERIFY(save->isEnabled());
}

KRIVKOMER_TEST_MAIN(PictureFileDialogTest)
#include "PictureFileDialogTest.moc"
