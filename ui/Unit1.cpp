#include "Unit1.h"

#include "ErrorHandler.h"
#include "LineEditField.h"
#include "PlainMessageBox.h"
#include "ScreenCentredMessageBox.h"
#include "Unit2.h"
#include "ui_Unit1.h"

#include "plot/DrawCommand.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

// The window from edge to edge of its frame.
constexpr QSize OuterSize(800, 569);

void setPixelHeight(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Narrows a label's face just enough for its text to keep to its box: the boxes were
// measured in MS Sans Serif, and the faces that stand in for it elsewhere run wider.
void fitTextToBox(QLabel *label)
{
    const QString text = label->text();
    const int room = label->contentsRect().width();
    QFont font = label->font();
    if (QFontMetrics(font).horizontalAdvance(text) <= room)
        return;
    font.setStretch(QFont::Unstretched);
    int stretch = QFont::Unstretched * room / QFontMetrics(font).horizontalAdvance(text);
    for (; stretch > QFont::UltraCondensed; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    label->setFont(font);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    // A narrow face where MS Sans Serif itself is missing, as it is everywhere but Windows.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans Condensed")});
    ui->setupUi(this);
    setUpFonts();

    // The window wears the desktop's menu colour.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window,
                           QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(windowPalette);

    move(3, 3);
    LineEditField(*ui->Edit1).setFocus();
}

TForm1::~TForm1() = default;

// Designer's font element knows only point sizes, and the layout was drawn in pixel heights,
// which on a scaled screen grow with the positions.
void TForm1::setUpFonts()
{
    setPixelHeight(this, 13);
    setPixelHeight(ui->Label4, 16);
    setPixelHeight(ui->Label7, 11);
    setPixelHeight(ui->Label2, 11);
    for (QLabel *label : ui->clientArea->findChildren<QLabel *>())
        fitTextToBox(label);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(FormCloseQuery());
}

bool TForm1::FormCloseQuery()
{
    ScreenCentredMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                                QStringLiteral("Opravdu chcete skončit?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    // Esc and the box's own close box both answer No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::Button1Click()
{
    runCommand([this] {
        LineEditField a(*ui->Edit1), xmin(*ui->Edit4), xmax(*ui->Edit5), ymin(*ui->Edit6),
            ymax(*ui->Edit7);
        PlainMessageBox messageBox(this);
        plot::drawCommand({a, xmin, xmax, ymin, ymax}, messageBox, *ui->obrazek, GraphCount);
    });
}

void TForm1::Button3Click()
{
    runCommand([this] { close(); });
}

void TForm1::Oprogramu1Click()
{
    runCommand([this] {
        if (Form2)
            Form2->exec();
    });
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    fitOuterSize();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitOuterSize();
}

// The outer size counts the frame, which is known only once the window manager has put one
// around us; then the client area gives way, though never so far as to hide a control.
// Without a window manager there is no frame and the client area keeps the whole size.
void TForm1::fitOuterSize()
{
    if (outerSizeFitted || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return;
    outerSizeFitted = true;
    const QRect controls = ui->clientArea->childrenRect();
    const QSize fitsControls(controls.right() + 1 + controls.left(),
                             menuBar()->height() + controls.bottom() + 1 + controls.top());
    resize((OuterSize - frame).expandedTo(fitsControls));
}
