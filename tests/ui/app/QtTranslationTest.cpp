// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/app/QtTranslation.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"
#include "ui/widgets/ApplicationTitle.h"
#include "ui/widgets/ErrorHandler.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <stdexcept>

using namespace testing;

namespace {

// The texts of a text control's right-click menu, without their shortcuts and separators.
template<typename TextControl>
QStringList contextMenuTexts(TextControl &control)
{
    // createStandardContextMenu hands back a new menu that the caller owns, and the unique_ptr
    // deletes it when this function returns.
    const std::unique_ptr<QMenu> menu(control.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    return texts;
}

// Opens one of the program's message boxes from the main window.
using OpenBox = std::function<void(TForm1 &)>;

} // namespace

// Declared as a metatype so the data function can store OpenBox in a column and the test can read
// it back with QFETCH.
Q_DECLARE_METATYPE(OpenBox)

// Qt's own texts in Czech; the program's own texts, in the message boxes too, as they were.
// Runs in a plain application object, which starts with Qt's English texts; each test installs
// what it needs and leaves none behind.
class QtTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void missingFileLeavesQtEnglish();
    void contextMenusAreCzech();
    void messageBoxesKeepTheirTexts_data();
    void messageBoxesKeepTheirTexts();
};

// Runs after every test function: each QTranslator parented to the application is uninstalled and
// deleted, so the next test starts from Qt's English again. A translator with another parent would
// not be found here.
void QtTranslationTest::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void QtTranslationTest::missingFileLeavesQtEnglish()
{
    QTemporaryDir folderWithoutIt;
    QVERIFY(folderWithoutIt.isValid());
    // An empty folder has no translation file, so the install reports false and the English texts
    // below prove nothing was installed.
    QVERIFY(!installCzechQtTranslation(folderWithoutIt.path()));

    QLineEdit field;
    QCOMPARE(contextMenuTexts(field),
             (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
}

void QtTranslationTest::contextMenusAreCzech()
{
    // The two expected lists differ only in "Vyjmout" against "Vyj&mout": a line edit and a plain
    // text edit take their texts from separate translation contexts.
    QVERIFY(installCzechQtTranslation());

    TForm1 form;
    QCOMPARE(contextMenuTexts(*control<QLineEdit>(form, "Edit1")),
             (QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat",
                          "Vybrat vše"}));
    TForm2 about;
    QCOMPARE(contextMenuTexts(*control<QPlainTextEdit>(about, "Memo1")),
             (QStringList{"&Zpět", "&Znovu", "Vyj&mout", "&Kopírovat", "&Vložit", "Smazat",
                          "Vybrat vše"}));
}

void QtTranslationTest::messageBoxesKeepTheirTexts_data()
{
    QTest::addColumn<OpenBox>("open");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("close confirmation")
        << OpenBox([](TForm1 &form) { form.close(); }) << "Confirm"
        << "Opravdu chcete skončit?" << QMessageBox::NoIcon << QStringList{"&Yes", "&No"};
    // A letter in the first field makes the draw button reject the input and show its message box.
    QTest::newRow("rejected input") << OpenBox([](TForm1 &form) {
        control<QLineEdit>(form, "Edit1")->setText("x");
        QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    }) << applicationTitle() << "Chybně zadaný údaj a"
                                    << QMessageBox::NoIcon << QStringList{"OK"};
    QTest::newRow("error box") << OpenBox([](TForm1 &) {
        // The expected text is the exception's message with a full stop added.
        runCommand([] { throw std::overflow_error("Floating point overflow"); });
    }) << applicationTitle() << "Floating point overflow."
                               << QMessageBox::Critical << QStringList{"OK"};
}

void QtTranslationTest::messageBoxesKeepTheirTexts()
{
    QFETCH(OpenBox, open);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QStringList, buttons);

    QVERIFY(installCzechQtTranslation());
    // Confirms the Czech texts are active before the box opens, so unchanged English buttons show
    // the box keeps its own texts rather than that no translation was loaded.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Zpět"));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // The watcher answers the box with Escape, so open() returns and its recorded look can be
    // compared.
    BoxWatcher watcher(&form, pressKey(Qt::Key_Escape));
    open(form);
    QCOMPARE(watcher.seen.look(), programBox(caption, text, icon, buttons));
}

QTEST_MAIN(QtTranslationTest)
#include "QtTranslationTest.moc"
