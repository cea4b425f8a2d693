#include "Unit2.h"

#include "ErrorHandler.h"
#include "FormDescription.h"
#include "ui_Unit2.h"

#include <QApplication>

namespace {

// The window from edge to edge of its frame.
constexpr QSize OuterSize(478, 330);

} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm2>())
{
    useStandInsForMsSansSerif();
    ui->setupUi(this);
    setPixelHeight(this, 11);

    // The window wears the desktop's button colour.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window,
                           QApplication::palette("QPushButton").color(QPalette::Button));
    setPalette(windowPalette);

    // A place of its own on the screen, not centred over the main window as dialogs are.
    move(144, 121);
    fitOuterSize(*this, OuterSize, *this);
}

TForm2::~TForm2() = default;

// Closes without a question: only the main window asks before it closes.
void TForm2::Button1Click()
{
    runCommand([this] { close(); });
}
