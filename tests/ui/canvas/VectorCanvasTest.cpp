// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/VectorCanvas.h"
#include "ui/widgets/WindowFonts.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

using CanvasCall = std::function<void(PainterCanvas &)>;
Q_DECLARE_METATYPE(CanvasCall)

namespace {

const QSize PictureSize(649, 441);

// What the canvas put into an SVG file: its shapes in order, each with its attributes and the
// attributes of the group it sits in, as Qt's generator writes them.
struct Shape
{
    QString name;
    QMap<QString, QString> attributes;
    QString text;

    qreal number(const QString &attribute) const { return attributes.value(attribute).toDouble(); }
};

QList<Shape> drawnOnSvg(const CanvasCall &call, const QTransform &toDevice = {})
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(PictureSize);
        svg.setViewBox(QRect(QPoint(), PictureSize));
        VectorCanvas canvas(svg, PictureSize, Qt::blue, toDevice);
        canvas.begin();
        call(canvas);
        canvas.end();
    }
    QList<Shape> shapes;
    QMap<QString, QString> group;
    QXmlStreamReader reader(bytes.data());
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        QMap<QString, QString> attributes = group;
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            attributes[attribute.name().toString()] = attribute.value().toString();
        const QString name = reader.name().toString();
        if (name == QLatin1String("g"))
            group = attributes;
        else if (name == QLatin1String("text"))
            shapes.append({name, attributes, reader.readElementText()});
        else if (name != QLatin1String("svg") && name != QLatin1String("title") &&
                 name != QLatin1String("desc") && name != QLatin1String("defs"))
            shapes.append({name, attributes, {}});
    }
    return shapes;
}

// Qt's generator writes six digits.
bool near(qreal a, qreal b)
{
    return qAbs(a - b) < 0.001;
}

bool near(const QRectF &a, const QRectF &b)
{
    return near(a.left(), b.left()) && near(a.top(), b.top()) && near(a.width(), b.width()) &&
           near(a.height(), b.height());
}

QList<Shape> named(const QList<Shape> &shapes, const QString &name)
{
    QList<Shape> found;
    for (const Shape &shape : shapes)
        if (shape.name == name)
            found << shape;
    return found;
}

} // namespace

// The canvas on a device with no pixels, as the SVG and PDF files and the printer get it.
class VectorCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void beginsWhite();
    void pensAreAsWideAsTheirPixelsWhereverThePictureGoes();
    void labelsAreTextCutAtThePicturesEdge_data();
    void labelsAreTextCutAtThePicturesEdge();
};

void VectorCanvasTest::initTestCase()
{
    useStandInsForMsSansSerif(); // the labels' face, DejaVu Sans Condensed here
}

void VectorCanvasTest::beginsWhite()
{
    const QList<Shape> shapes = drawnOnSvg([](PainterCanvas &) {});
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes[0].name, QStringLiteral("rect"));
    QCOMPARE(shapes[0].attributes.value("fill"), QStringLiteral("#ffffff"));
    QCOMPARE(QRectF(shapes[0].number("x"), shapes[0].number("y"), shapes[0].number("width"),
                    shapes[0].number("height")),
             QRectF(0, 0, 649, 441));
}

// A line is as wide as the pixels it stands for, in the picture's own units, and grows with the
// picture: on paper, a cosmetic pen would be the printer's thinnest hairline.
void VectorCanvasTest::pensAreAsWideAsTheirPixelsWhereverThePictureGoes()
{
    const QList<Shape> lines = named(drawnOnSvg(
                                         [](PainterCanvas &canvas) {
                                             canvas.MoveTo(0, 221);
                                             canvas.LineTo(648, 221);
                                             canvas.setPenWidth(2);
                                             canvas.MoveTo(10, 100);
                                             canvas.LineTo(11, 102);
                                         },
                                         QTransform::fromScale(3, 3)),
                                     QStringLiteral("polyline"));
    QCOMPARE(lines.size(), 2);
    for (const auto &[line, width, points] : {std::tuple(lines[0], "1", "0,221.5 648,221.5"),
                                              std::tuple(lines[1], "2", "10,100 11,102")}) {
        QCOMPARE(line.attributes.value("stroke-width"), QString::fromLatin1(width));
        QCOMPARE(line.attributes.value("points").trimmed(), QString::fromLatin1(points));
        QCOMPARE(line.attributes.value("transform"), QStringLiteral("matrix(3,0,0,3,0,0)"));
        QCOMPARE(line.attributes.value("vector-effect"), QStringLiteral("none"));
    }
}

void VectorCanvasTest::labelsAreTextCutAtThePicturesEdge_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text"); // empty: none
    QTest::addColumn<qreal>("textX");
    QTest::addColumn<QRectF>("box"); // empty: none

    // The face's digits advance 7.4375 pixels at 13 pixels (1172 of 2048 units to the em); its
    // cell is 15.125 pixels high.
    QTest::newRow("inside") << QPoint(5, 226) << "-3"
                            << "-3" << 5.0 << QRectF(5, 226, 11.65625, 15.125);
    QTest::newRow("past the right edge: the seventh digit begins at 644.6, the eighth at 652.1")
        << QPoint(600, 100) << "1234567890"
        << "1234567" << 600.0 << QRectF(600, 100, 49, 15.125);
    QTest::newRow("past the left edge: the third digit ends at 2.3")
        << QPoint(-20, 100) << "1234567890"
        << "34567890" << -5.125 << QRectF(0, 100, 54.375, 15.125);
    QTest::newRow("across the bottom edge") << QPoint(100, 430) << "10"
                                            << "10" << 100.0 << QRectF(100, 430, 14.875, 11);
    QTest::newRow("across the top edge") << QPoint(100, -5) << "10"
                                         << "10" << 100.0 << QRectF(100, 0, 14.875, 10.125);
    QTest::newRow("wholly outside") << QPoint(700, 100) << "10" << QString() << 0.0 << QRectF();
}

// Real text, in the font's colour on a box of the brush colour. A label that crosses the
// picture's edge keeps the characters that reach into the picture, to be cut at the edge by a
// clip as the window cuts them, and its box is cut at the edge.
void VectorCanvasTest::labelsAreTextCutAtThePicturesEdge()
{
    QFETCH(QPoint, at);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(qreal, textX);
    QFETCH(QRectF, box);

    const QList<Shape> shapes = drawnOnSvg([&](PainterCanvas &canvas) {
        canvas.setFontSize(10);
        canvas.setBrushColor({255, 255, 0});
        canvas.TextOut(at.x(), at.y(), label.toStdString());
    });
    const QList<Shape> boxes = named(shapes, QStringLiteral("rect")).mid(1); // after the white
    const QList<Shape> texts = named(shapes, QStringLiteral("text"));
    if (box.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].attributes.value("fill"), QStringLiteral("#ffff00"));
        const QRectF drawn(boxes[0].number("x"), boxes[0].number("y"), boxes[0].number("width"),
                           boxes[0].number("height"));
        QVERIFY2(near(drawn, box), qPrintable(QStringLiteral("%1, %2, %3 x %4")
                                                  .arg(drawn.x())
                                                  .arg(drawn.y())
                                                  .arg(drawn.width())
                                                  .arg(drawn.height())));
    }
    if (text.isEmpty()) {
        QVERIFY(texts.isEmpty());
        return;
    }
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0].text, text);
    QVERIFY2(near(texts[0].number("x"), textX), qPrintable(texts[0].attributes.value("x")));
    QVERIFY(near(texts[0].number("y"), at.y() + 12.0625)); // the baseline, an ascent below
    QCOMPARE(texts[0].attributes.value("fill"), QStringLiteral("#0000ff"));
    QCOMPARE(texts[0].attributes.value("font-family"), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(texts[0].attributes.value("font-size"), QStringLiteral("13"));
}

QTEST_MAIN(VectorCanvasTest)
#include "VectorCanvasTest.moc"
