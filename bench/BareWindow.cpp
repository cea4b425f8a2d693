// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls built by hand and only shown: the same kinds, places, sizes, texts
// and tab order, with none of the program's own work (no form file, no fonts, no colours, no
// about window). "Kreslení" only fills a white image of the plotting area's size and shows it,
// made at the first press as the program makes its canvas. What the program's start-up and
// draw cost beyond this is ours to answer for.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace {

template<typename Control>
Control *place(QWidget *parent, const QString &text, int x, int y, int width, int height)
{
    auto *control = new Control(text, parent);
    control->setGeometry(x, y, width, height);
    return control;
}

// Scribble's way: a widget that owns an image and only shows it.
class ImageArea : public QWidget
{
public:
    using QWidget::QWidget;

    void fillWhite()
    {
        if (m_image.isNull())
            m_image = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Krivkomer"));
    window.menuBar()->addAction(QStringLiteral("O programu"));

    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    place<QLabel>(client, QStringLiteral("Zadejte a"), 8, 74, 57, 16);
    place<QLabel>(client, QStringLiteral("Graf exponenciální funkce y=a^x"), 312, 8, 237, 20);
    auto *area = new ImageArea(client);
    area->setGeometry(128, 72, 649, 441);
    area->setEnabled(false);
    place<QLabel>(client, QStringLiteral("Xmin"), 8, 114, 29, 16);
    place<QLabel>(client, QStringLiteral("Xmax"), 8, 155, 33, 16);
    place<QLabel>(client, QStringLiteral("Ymin"), 8, 195, 30, 16);
    place<QLabel>(client, QStringLiteral("Ymax"), 8, 235, 34, 16);
    place<QLabel>(
        client,
        QStringLiteral("Pro správné zobrazení os je třeba dvojice mezí Xmin, Xmax a Ymin, "
                       "Ymax zadávat symetricky vzhledem k počátku soustavy souřadnic 0. "),
        128, 32, 648, 13);
    place<QLabel>(client,
                  QStringLiteral("Pro nastavené hodnoty je vhodné volit a<=10. Barva os odpovídá "
                                 "barvě naposled nakresleného grafu."),
                  128, 48, 484, 13);
    place<QLineEdit>(client, QStringLiteral("1.5"), 72, 72, 41, 24);
    auto *draw = place<QPushButton>(client, QStringLiteral("Kreslení"), 8, 336, 73, 33);
    QObject::connect(draw, &QPushButton::clicked, area, &ImageArea::fillWhite);
    place<QPushButton>(client, QStringLiteral("Nové zadání"), 8, 384, 97, 33);
    place<QPushButton>(client, QStringLiteral("Konec"), 8, 480, 65, 33);
    place<QLineEdit>(client, QStringLiteral("-3"), 72, 112, 41, 24);
    place<QLineEdit>(client, QStringLiteral("3"), 72, 152, 41, 24);
    place<QLineEdit>(client, QStringLiteral("-10"), 72, 192, 41, 24);
    place<QLineEdit>(client, QStringLiteral("10"), 72, 232, 41, 24);
    place<QPushButton>(client, QStringLiteral("Mazání"), 8, 432, 73, 33);

    window.move(3, 3);
    window.resize(800, 569);
    window.show();
    return application.exec();
}
