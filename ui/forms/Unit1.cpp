// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/forms/Unit1.h"

#include "ui/accessibility/Announcement.h"
#include "ui/accessibility/SpokenText.h"
#include "ui/canvas/PlotImageArea.h"
#include "ui/explore/ExploreWindow.h"
#include "ui/forms/MenuBarKeys.h"
#include "ui/forms/Unit2.h"
#include "ui/output/PictureFile.h"
#include "ui/output/PictureFileDialog.h"
#include "ui/output/PictureOutput.h"
#include "ui/output/PrintModule.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/table/ValueTableWindow.h"
#include "ui/widgets/DisabledActionKeys.h"
#include "ui/widgets/LineEditField.h"
#include "ui/widgets/LockedField.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui/widgets/PlainMessageBox.h"
#include "ui/widgets/WindowCommand.h"
#include "ui/widgets/WindowFonts.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_Unit1.h"

#include "plot/explore/NextDraw.h"
#include "plot/picture/CommandReports.h"
#include "plot/picture/PictureDescription.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    useStandInsForMsSansSerif();
    // The window's font, whole, before its controls exist: set after them, it would have each
    // field lay out its text once more, the first time in a face that is never shown.
    QFont windowFont = font();
    windowFont.setFamilies({QStringLiteral("MS Sans Serif")});
    windowFont.setPixelSize(13);
    setFont(windowFont);
    {
        const FirstLayoutsIn firstLayouts(*this, windowFont);
        ui->setupUi(this);
    }
    // The last command of the menu Graf, the one that needs no picture.
    Zkoumatzaklad1 = ui->Graf1->addAction(QStringLiteral("&Zkoumat základ…"));
    Zkoumatzaklad1->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    connectCommands();
    setUpFonts();

    // The window wears the desktop's menu colour.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window,
                           QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(windowPalette);
    lockWhileReadOnly(entryFields());
    pictureChanged();
    ui->clientArea->installEventFilter(this);

    placeAsDescribed(*this, *ui->clientArea);
    menuBarKeys = new MenuBarKeys(*this);
    announcement = new Announcement(this);
    // The picture's commands on an empty picture do nothing, and say so.
    new DisabledActionKeys(*this, ui->Graf1->actions(), [this] {
        announcement->announce(QString::fromStdString(plot::emptyPictureReport()));
    });
    nameForListening(*ui->Label4);
    nameForListening(*ui->Label2);
    LineEditField(*ui->Edit1).setFocus();
}

TForm1::~TForm1() = default;

// Each button and menu item to its command, in the order of the window, checked when compiled.
void TForm1::connectCommands()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Kopirovatobrazek1, &QAction::triggered, this, &TForm1::Kopirovatobrazek1Click);
    connect(ui->Ulozitobrazekjako1, &QAction::triggered, this, &TForm1::Ulozitobrazekjako1Click);
    connect(ui->Tisk1, &QAction::triggered, this, &TForm1::Tisk1Click);
    connect(ui->Tabulkahodnot1, &QAction::triggered, this, &TForm1::Tabulkahodnot1Click);
    connect(ui->Prehratgrafy1, &QAction::triggered, this, &TForm1::Prehratgrafy1Click);
    connect(ui->Oprogramu1, &QAction::triggered, this, &TForm1::Oprogramu1Click);
    connect(Zkoumatzaklad1, &QAction::triggered, this, &TForm1::Zkoumatzaklad1Click);
    // The preview follows the limits as they are typed.
    for (QLineEdit *limit : limitFields())
        connect(limit, &QLineEdit::textChanged, this, [this] {
            if (explorer)
                explorer->nextDrawChanged();
        });
}

std::array<QLineEdit *, 5> TForm1::entryFields() const
{
    return {ui->Edit1, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7};
}

std::array<QLineEdit *, 4> TForm1::limitFields() const
{
    return {ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7};
}

void TForm1::setUpFonts()
{
    setPixelHeight(ui->Label4, 16);
    setPixelHeight(ui->Label7, 11);
    setPixelHeight(ui->Label2, 11);
    // The label boxes were measured in MS Sans Serif; the faces that stand in for it elsewhere
    // run wider. Measured at the window font's size, which the fields show anyway.
    for (QLabel *label : ui->clientArea->findChildren<QLabel *>())
        label->setFont(narrowedToFit(label->font(), label->text(), label->contentsRect().width(),
                                     font().pixelSize()));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(FormCloseQuery());
}

bool TForm1::FormCloseQuery()
{
    return askYesOrNo(QStringLiteral("Confirm"), QStringLiteral("Confirm, potvrzení"),
                      QStringLiteral("Opravdu chcete skončit?"), this);
}

void TForm1::Button1Click()
{
    runWindowCommand(*this, [this] {
        const auto [a, xMin, xMax, yMin, yMax] = entryFields();
        LineEditField fieldA(*a), fieldXMin(*xMin), fieldXMax(*xMax), fieldYMin(*yMin),
            fieldYMax(*yMax);
        PlainMessageBox messageBox(this);
        PlotImageArea area(*ui->obrazek);
        if (!picture.draw({fieldA, fieldXMin, fieldXMax, fieldYMin, fieldYMax}, messageBox, area))
            return;
        pictureChanged();
        announcement->announce(QString::fromStdString(plot::describeLatestGraph(picture.record())));
    });
}

void TForm1::pictureChanged()
{
    ui->obrazek->setAccessibleDescription(
        QString::fromStdString(plot::describePicture(picture.record())));
    const bool empty = picture.record().isEmpty();
    for (QAction *command : ui->Graf1->actions())
        command->setEnabled(!empty);
    Zkoumatzaklad1->setEnabled(true);
    if (explorer)
        explorer->nextDrawChanged();
    if (valueTable)
        valueTable->pictureChanged();
    // What plays is a picture gone by.
    if (player && empty)
        player->stop();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->clientArea && event->type() == QEvent::ContextMenu) {
        // The picture takes no mouse input itself, so its parent gets the right click.
        const auto *click = static_cast<QContextMenuEvent *>(event);
        if (!picture.record().isEmpty() && ui->obrazek->geometry().contains(click->pos())) {
            QMenu menu(this);
            menu.addActions({ui->Kopirovatobrazek1, ui->Ulozitobrazekjako1, ui->Tisk1});
            menu.exec(click->globalPos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// New input: the same axes for the next curve, with only a new base.
void TForm1::Button2Click()
{
    runWindowCommand(*this, [this] {
        // The focus first: a screen reader takes the events of a field that has not had its
        // focus event yet for the focus itself, and then says nothing of the focus.
        LineEditField(*ui->Edit1).setFocus();
        ui->Edit1->clear();
        for (QLineEdit *limit : limitFields())
            limit->setReadOnly(true);
        announcement->announce(QStringLiteral("Meze os jsou zamčené do dalšího kreslení."));
    });
}

void TForm1::Button3Click()
{
    runWindowCommand(*this, [this] { close(); });
}

// Erase: a white picture, hidden until the next draw, and all five fields empty and open.
// The count of graphs stays, so the colours go on from where they stood.
void TForm1::Button4Click()
{
    runWindowCommand(*this, [this] {
        // White over the window's outer size, counted in the bitmap's own pixels so that it
        // still covers the bitmap on a scaled screen, and never less than the bitmap when the
        // user has made the window smaller than the picture.
        const QSize outer =
            (frameGeometry().size() * devicePixelRatio()).expandedTo(ui->obrazek->image().size());
        PlotImageArea area(*ui->obrazek);
        picture.erase(area, {0, 0, outer.width(), outer.height()});
        ui->obrazek->Refresh();
        pictureChanged();

        // The focus first, as in New input; then unlocked, as a locked field keeps its text.
        LineEditField(*ui->Edit1).setFocus();
        for (QLineEdit *field : entryFields())
            field->setReadOnly(false);
        for (QLineEdit *field : entryFields())
            field->clear();
        announcement->announce(QString::fromStdString(plot::erasedReport()));
    });
}

void TForm1::Oprogramu1Click()
{
    runWindowCommand(*this, [this] {
        menuBarKeys->leaveMenuBar();
        if (!Form2)
            Form2 = std::make_unique<TForm2>();
        Form2->exec();
    });
}

// The picture in the screen's own pixels, as the window shows it.
void TForm1::Kopirovatobrazek1Click()
{
    runWindowCommand(*this, [this] {
        QGuiApplication::clipboard()->setImage(
            pictureImage(picture.record(), PictureLook::of(*ui->obrazek)));
        announcement->announce(QString::fromStdString(plot::pictureCopiedReport()));
    });
}

void TForm1::Ulozitobrazekjako1Click()
{
    runWindowCommand(*this, [this] {
        menuBarKeys->leaveMenuBar();
        PictureFileDialog dialog(this, lastSaveFolder);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString path = dialog.chosenPath();
        lastSaveFolder = QFileInfo(path).absolutePath();
        QString error;
        if (!savePicture(picture.record(), PictureLook::of(*ui->obrazek), path,
                         dialog.chosenFormat(), &error)) {
            showNotice(Notice::Failure, error, this);
            return;
        }
        const QFileInfo saved(path);
        const QDir folder = saved.absoluteDir();
        // The folder by its name, as a file manager shows it; the root has none.
        const QString folderName = folder.isRoot() ? folder.absolutePath() : folder.dirName();
        announcement->announce(QString::fromStdString(
            plot::pictureSavedReport(saved.fileName().toStdString(), folderName.toStdString())));
    });
}

void TForm1::Tisk1Click()
{
    runWindowCommand(*this, [this] {
        menuBarKeys->leaveMenuBar();
        const PictureLook look = PictureLook::of(*ui->obrazek);
        const PrintOutcome printed =
            printWithDialog(this, QStringLiteral("Graf"), [&](QPagedPaintDevice &printer) {
                return printPicture(picture.record(), look, printer);
            });
        if (printed == PrintOutcome::Failed || printed == PrintOutcome::ModuleMissing)
            showNotice(Notice::Failure, QStringLiteral("Obrázek se nepodařilo vytisknout."), this);
    });
}

void TForm1::Tabulkahodnot1Click()
{
    runWindowCommand(*this, [this] {
        if (!valueTable) {
            valueTable = new ValueTableWindow(picture.record(), this);
            SoundPlayer &sound = soundPlayer();
            connect(&sound, &SoundPlayer::playingGraph, valueTable,
                    &ValueTableWindow::setPlayingGraph);
            connect(valueTable, &ValueTableWindow::playRequested, this, &TForm1::playGraphs);
            connect(valueTable, &ValueTableWindow::stopRequested, &sound, &SoundPlayer::stop);
        }
        valueTable->showBeside(*this);
    });
}

// The same key stops what it started; with a column of the table selected, only its graph plays.
void TForm1::Prehratgrafy1Click()
{
    runWindowCommand(*this, [this] {
        if (player && player->isPlaying())
            player->stop();
        else
            playGraphs(valueTable && valueTable->isVisible() ? valueTable->selectedGraph()
                                                             : std::nullopt);
    });
}

void TForm1::Zkoumatzaklad1Click()
{
    runWindowCommand(*this, [this] {
        if (!explorer) {
            explorer = new ExploreWindow(
                *ui->obrazek,
                [this] {
                    const auto [xMin, xMax, yMin, yMax] = limitFields();
                    return plot::nextDraw({xMin->text().toStdString(), xMax->text().toStdString(),
                                           yMin->text().toStdString(), yMax->text().toStdString()},
                                          picture.GraphCount());
                },
                this);
            connect(explorer, &ExploreWindow::drawRequested, this, [this](const QString &text) {
                ui->Edit1->setText(text);
                // Shown from its first digit, as a field filled for the user shows it: the
                // caret Qt leaves at the end would show a long base's last digits alone.
                ui->Edit1->setCursorPosition(0);
                Button1Click();
            });
            connect(explorer, &ExploreWindow::playRequested, this,
                    [this](const plot::PreviewCurve &preview) {
                        SoundPlayer &sound = soundPlayer();
                        if (sound.isPlaying())
                            sound.stop();
                        stopSound->setEnabled(sound.play(plot::previewSound(preview)));
                    });
        }
        explorer->showBeside(*this, *ui->obrazek);
    });
}

SoundPlayer &TForm1::soundPlayer()
{
    if (!player) {
        player = new SoundPlayer(this);
        stopSound = new QShortcut(Qt::Key_Escape, this, player, &SoundPlayer::stop);
        stopSound->setEnabled(false);
        connect(player, &SoundPlayer::finished, this, [this] {
            stopSound->setEnabled(false);
            if (valueTable)
                valueTable->setPlaying(false);
        });
        connect(player, &SoundPlayer::failed, this, [this](const QString &text) {
            PlainMessageBox(this).showMessage(text.toStdString());
        });
    }
    return *player;
}

void TForm1::playGraphs(std::optional<int> graph)
{
    std::vector<plot::GraphParams> graphs = picture.record().graphParams();
    if (graphs.empty())
        return;
    // The curve's rows in the picture's own pixels, as it is drawn.
    const PlotImageArea area(*ui->obrazek);
    const plot::Frame frame = plot::Frame::of(area.width(), area.height(), area.scale());
    const bool playing =
        soundPlayer().play(graph ? plot::SoundPlan::ofOneGraph(std::move(graphs), frame, *graph)
                                 : plot::SoundPlan(std::move(graphs), frame));
    stopSound->setEnabled(playing);
    if (valueTable)
        valueTable->setPlaying(playing);
}
