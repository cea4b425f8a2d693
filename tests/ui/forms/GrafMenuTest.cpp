// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/accessibility/Announcement.h"
#include "ui/output/PictureFileDialog.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/table/ValueTableWindow.h"

#include <QAbstractItemModel>
#include <QBackingStore>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

using namespace testing;

namespace {

const QStringList StartUp = {"1.5", "-3", "3", "-10", "10"};

using Steps = std::function<void(const QWidget &form, const std::function<void()> &draw)>;

QImage asRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The main window as the screen shows it, in device pixels: the image its backing store hands
// to the window system. (The offscreen platform's grabWindow counts a scaled window's pixels
// wrongly.)
QImage onScreen(const QWidget &window)
{
    const auto *shown = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
    if (!shown)
        return {};
    QImage image = asRgb(*shown);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Steps)

// The menu "Graf" in the real window: its commands follow the picture, the picture leaves the
// window as the window shows it, and the table and the sound are reached from it.
class GrafMenuTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsNeedAPicture();
    void copyGivesThePictureAsShown_data();
    void copyGivesThePictureAsShown();
    void copyIsAsLargeOnPaperAsTheSavedPng();
    void saveTakesTheFormatFromTheName_data();
    void saveTakesTheFormatFromTheName();
    void failedSaveIsSaidInAWarning();
    void rightClickOnThePictureOffersItsCommands();
    void tableFollowsThePicture();
    void noSoundIsSaidAndHarmsNothing();
    void commandsSayWhatTheyDid_data();
    void commandsSayWhatTheyDid();
    void savingSaysWhere();

private:
    // The notification through which the window tells a screen reader what a command did,
    // cleared.
    Announcement &announcement() const
    {
        auto *told = form().findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
        if (!told)
            qFatal("the main window has no announcement");
        told->announce(QString());
        return *told;
    }
    // Ctrl+S, and `name` typed into the dialog in `folder`: what the dialog saved.
    QString saveThroughTheDialog(const QString &folder, const QString &filter,
                                 const QString &name) const;
    // The commands that take the picture along: all but "Zkoumat základ…", which needs none.
    QList<QAction *> grafCommands() const
    {
        QList<QAction *> commands = form().menuBar()->actions().constFirst()->menu()->actions();
        commands.removeIf([](const QAction *item) {
            return item->isSeparator() || item->text() == QStringLiteral("&Zkoumat základ…");
        });
        return commands;
    }
    bool allEnabled(bool enabled) const
    {
        return std::ranges::all_of(grafCommands(),
                                   [&](QAction *item) { return item->isEnabled() == enabled; });
    }
};

// No sound server to reach, whatever the machine has, before anything asks for sound.
void GrafMenuTest::initTestCase()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/krivkomer-no-sound");
}

void GrafMenuTest::commandsNeedAPicture()
{
    QCOMPARE(grafCommands().size(), 5);
    QVERIFY(allEnabled(false));
    setFields(form(), {"x", "-3", "3", "-10", "10"});
    BoxWatcher rejected(&form(), pressKey(Qt::Key_Return));
    press("Button1");
    QVERIFY(rejected.seen.opened);
    QVERIFY(allEnabled(false));
    draw(StartUp);
    QVERIFY(allEnabled(true));
    press("Button2"); // New input keeps the picture
    QVERIFY(allEnabled(true));
    press("Button4");
    QVERIFY(allEnabled(false));
}

void GrafMenuTest::copyGivesThePictureAsShown_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::newRow("three draws") << Steps([](const QWidget &form, const auto &drawIt) {
        for (const char *a : {"1.5", "0.5", "2"}) {
            setFields(form, QStringList{a} + StartUp.sliced(1));
            drawIt();
        }
    });
    QTest::newRow("after Mazání, black labels and the next colour")
        << Steps([](const QWidget &form, const auto &drawIt) {
               setFields(form, StartUp);
               drawIt();
               QTest::mouseClick(control<QPushButton>(form, "Button4"), Qt::LeftButton);
               setFields(form, {"3", "-1", "1", "-100", "100"});
               drawIt();
           });
    QTest::newRow("a rejected input between draws, base zero, far curves")
        << Steps([](const QWidget &form, const auto &drawIt) {
               setFields(form, {"0", "-3", "3", "-1e-9", "1e-9"});
               drawIt();
               setFields(form, {"1,5", "-3", "3", "-10", "10"});
               BoxWatcher rejected(&form, pressKey(Qt::Key_Return));
               drawIt();
               setFields(form, {"1e4000", "-3", "3", "-10", "10"});
               drawIt();
           });
}

// The clipboard gets the window's very pixels, in the screen's own pixels: what the screen shows
// of the picture, no more and no less. At 150 % the picture's bitmap has 974 x 662 pixels, and
// where the area begins between two device pixels, the screen leaves out its last row.
void GrafMenuTest::copyGivesThePictureAsShown()
{
    QFETCH(Steps, steps);
    steps(form(), [this] { press("Button1"); });
    form().activateWindow(); // again, after any message box
    QVERIFY(shownAndActive(&form()));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = asRgb(QGuiApplication::clipboard()->image());
    const QImage bitmap = asRgb(picture().image());
    QCOMPARE(bitmap.size(), QSize(649, 441) * form().devicePixelRatio());
    QCOMPARE(copied, bitmap.copy(QRect(QPoint(), copied.size())));

    // The screen shows the copy where the area lies, and beyond it no more of the picture.
    const qreal ratio = form().devicePixelRatio();
    const QPoint areaAt = picture().mapTo(&form(), QPoint());
    const QPoint origin(qRound(areaAt.x() * ratio), qRound(areaAt.y() * ratio));
    QTRY_COMPARE(onScreen(form()).copy(QRect(origin, copied.size())), copied);
    const QImage screen = onScreen(form());
    if (copied.height() < bitmap.height())
        QVERIFY2(screen.copy(origin.x(), origin.y() + copied.height(), copied.width(), 1) !=
                     bitmap.copy(0, copied.height(), copied.width(), 1),
                 "the screen shows a row more");
    if (copied.width() < bitmap.width())
        QVERIFY2(screen.copy(origin.x() + copied.width(), origin.y(), 1, copied.height()) !=
                     bitmap.copy(copied.width(), 0, 1, copied.height()),
                 "the screen shows a column more");
}

// A document takes the copy in at the size it takes the saved PNG in: as wide as the picture
// on a 96-dpi screen, 17.17 cm, at every scale.
void GrafMenuTest::copyIsAsLargeOnPaperAsTheSavedPng()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    draw(StartUp);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());

    const QString saved = saveThroughTheDialog(folder.path(), {}, QStringLiteral("graf.png"));
    QImageReader reader(saved, "png");
    const QImage png = reader.read();
    QVERIFY2(!png.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(copied.size(), png.size());
    QCOMPARE(copied.dotsPerMeterX(), png.dotsPerMeterX());
    QCOMPARE(copied.dotsPerMeterY(), png.dotsPerMeterY());
    const qreal centimetres = 100.0 * copied.width() / copied.dotsPerMeterX();
    QVERIFY2(qAbs(centimetres - 17.17) < 0.01, qPrintable(QString::number(centimetres)));
}

QString GrafMenuTest::saveThroughTheDialog(const QString &folder, const QString &filter,
                                           const QString &name) const
{
    bool answered = false;
    QTimer::singleShot(0, &form(), [&] {
        auto *dialog = qobject_cast<PictureFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(folder);
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        auto *nameField = control<QLineEdit>(*dialog, "fileNameEdit");
        if (!name.isEmpty())
            nameField->setText(name);
        answered = true;
        QTest::keyClick(nameField, Qt::Key_Return);
    });
    QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
    if (!answered)
        return {};
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return files.size() == 1 ? QDir(folder).filePath(files.constFirst()) : QString();
}

void GrafMenuTest::saveTakesTheFormatFromTheName_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QByteArray>("opening");

    QTest::newRow("the name as offered") << ""
                                         << ""
                                         << "graf.png" << QByteArray("\x89PNG");
    QTest::newRow("a typed suffix, whatever the filter") << "Obrázek PNG (*.png)"
                                                         << "krivky.svg"
                                                         << "krivky.svg" << QByteArray("<?xml");
    QTest::newRow("no suffix: the filter's") << "Dokument PDF (*.pdf)"
                                             << "krivky"
                                             << "krivky.pdf" << QByteArray("%PDF");
    QTest::newRow("the filter changes the offered name's suffix")
        << "Vektorový obrázek SVG (*.svg)"
        << ""
        << "graf.svg" << QByteArray("<?xml");
}

void GrafMenuTest::saveTakesTheFormatFromTheName()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QByteArray, opening);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    draw(StartUp);
    const QImage before = picture().image();
    bool answered = false;
    QTimer::singleShot(0, &form(), [&] {
        auto *dialog = qobject_cast<PictureFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(folder.path());
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        auto *name = control<QLineEdit>(*dialog, "fileNameEdit");
        if (!typed.isEmpty())
            name->setText(typed);
        answered = true;
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answered);
    QFile file(folder.filePath(saved));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(saved));
    QVERIFY(file.read(opening.size()) == opening);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
    QCOMPARE(picture().image(), before);
    QCOMPARE(fieldTexts(form()), StartUp);
}

// What failed and why, in a warning box of the program's kind; the window stays as it was.
void GrafMenuTest::failedSaveIsSaidInAWarning()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    draw(StartUp);
    const QImage before = picture().image();
    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    QCOMPARE(saveThroughTheDialog(folder.path(), {}, QStringLiteral("chybi/graf.png")), QString());

    QVERIFY(watcher.seen.opened);
    QCOMPARE(watcher.seen.icon, QMessageBox::Warning);
    QCOMPARE(watcher.seen.caption, QStringLiteral("Grafmenutest"));
    QCOMPARE(watcher.seen.text, QStringLiteral("Obrázek se nepodařilo uložit do %1: složka "
                                               "neexistuje.")
                                    .arg(QDir(folder.path()).filePath("chybi/graf.png")));
    QCOMPARE(watcher.seen.buttons, QStringList{"OK"});
    QVERIFY(watcher.seen.centredOnScreen);
    QVERIFY(watcher.seen.onlyCloseButton);
    QCOMPARE(picture().image(), before);
    QCOMPARE(fieldTexts(form()), StartUp);
}

void GrafMenuTest::rightClickOnThePictureOffersItsCommands()
{
    const QPoint onPicture = picture().mapTo(&form(), QPoint(100, 100));
    QStringList offered;
    auto rightClick = [&] {
        offered.clear();
        QTimer::singleShot(0, &form(), [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (const QAction *item : menu->actions())
                    offered << item->text();
                menu->close();
            }
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse,
                                picture().parentWidget()->mapFrom(&form(), onPicture),
                                form().mapToGlobal(onPicture));
        QApplication::sendEvent(picture().parentWidget(), &click);
        QApplication::processEvents();
    };

    rightClick(); // nothing to offer before there is a picture
    QCOMPARE(offered, QStringList());
    draw(StartUp);
    rightClick();
    QCOMPARE(offered, (QStringList{"&Kopírovat obrázek", "&Uložit obrázek jako…", "&Tisk…"}));
    // The left button still does nothing there.
    const QImage before = picture().image();
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onPicture);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(picture().image(), before);
}

void GrafMenuTest::tableFollowsThePicture()
{
    draw(StartUp);
    QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
    auto *table = form().findChild<ValueTableWindow *>();
    QVERIFY(table);
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QCOMPARE(table->windowTitle(), QStringLiteral("Tabulka hodnot"));
    const QAbstractItemModel *values = table->findChild<QTableView *>()->model();
    QCOMPARE(values->columnCount(), 1);
    press("Button2");
    setFields(form(), QStringList{"2"} + StartUp.sliced(1));
    press("Button1");
    QCOMPARE(values->columnCount(), 2);
    QCOMPARE(values->headerData(1, Qt::Horizontal).toString(), QStringLiteral("a = 2"));
    press("Button4");
    QCOMPARE(values->columnCount(), 0);
    QVERIFY(table->isVisible());
}

// With no sound server: Ctrl+H says why nothing plays, and that is all.
void GrafMenuTest::noSoundIsSaidAndHarmsNothing()
{
    draw(StartUp);
    const QImage before = picture().image();
    QTest::keyClick(&form(), Qt::Key_H, Qt::ControlModifier);
    // The player hears of it later, from its own thread; the playback it started ends just
    // before the box opens.
    auto *player = form().findChild<SoundPlayer *>();
    QVERIFY(player);
    std::unique_ptr<BoxWatcher> watcher;
    const QMetaObject::Connection boxComing = connect(player, &SoundPlayer::finished, this, [&] {
        watcher = std::make_unique<BoxWatcher>(&form(), pressKey(Qt::Key_Return));
    });
    const auto forget = qScopeGuard([&] { disconnect(boxComing); });
    QTRY_VERIFY(watcher && watcher->seen.opened);
    QVERIFY2(watcher->seen.text.startsWith(QStringLiteral("Zvuk nelze přehrát: ")),
             qPrintable(watcher->seen.text));
    QCOMPARE(picture().image(), before);
    QCOMPARE(fieldTexts(form()), StartUp);
}

void GrafMenuTest::commandsSayWhatTheyDid_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("heard");

    // Greyed out, the commands still answer their keys: a screen reader user, who does not see
    // the grey, hears why nothing happens.
    for (const char *keys : {"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", "Ctrl+T", "Ctrl+H"})
        QTest::addRow("%s on an empty picture", keys)
            << false << QKeySequence(QString::fromLatin1(keys))
            << QStringLiteral("Obrázek je prázdný.");
    QTest::newRow("Ctrl+Shift+C: copied") << true << QKeySequence(QStringLiteral("Ctrl+Shift+C"))
                                          << QStringLiteral("Obrázek je zkopírovaný do schránky.");
    // The table tells itself as its cell takes the focus.
    QTest::newRow("Ctrl+T: nothing more")
        << true << QKeySequence(QStringLiteral("Ctrl+T")) << QString();
}

void GrafMenuTest::commandsSayWhatTheyDid()
{
    QFETCH(bool, drawn);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, heard);

    if (drawn)
        draw(StartUp);
    Announcement &told = announcement();
    QTest::keySequence(&form(), keys);
    QCOMPARE(told.message(), heard);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void GrafMenuTest::savingSaysWhere()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    draw(StartUp);
    Announcement &told = announcement();
    const QString saved = saveThroughTheDialog(folder.path(), {}, QStringLiteral("krivky.svg"));
    QCOMPARE(QFileInfo(saved).fileName(), QStringLiteral("krivky.svg"));
    QCOMPARE(told.message(), QStringLiteral("Obrázek uložen do krivky.svg ve složce ") +
                                 QDir(folder.path()).dirName() + u'.');
}

KRIVKOMER_TEST_MAIN(GrafMenuTest)
#include "GrafMenuTest.moc"
