// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureTesting.h"

#include "plot/picture/PictureDescription.h"
#include "ui/output/PictureOutput.h"
#include "ui/widgets/WindowFonts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPrinter>
#include <QRegion>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <utility>

using namespace testing;

using PictureSteps = std::function<void(WindowPicture &)>;
Q_DECLARE_METATYPE(PictureSteps)
Q_DECLARE_METATYPE(PictureFormat)

namespace {

const QString Heading = QStringLiteral("Graf exponenciální funkce y=a^x");

// Limits whose labels run past the picture's right edge.
const std::string LongYMax = "10." + std::string(60, '0') + "1";
const std::string LongYMin = "-" + LongYMax;

// A picture with something of everything: five colours, New input, the curve out of the
// picture and back, a = 0, the dense band of ticks, labels cut by the edge, and a Mazání.
void manyThings(WindowPicture &window)
{
    window.draw("7");
    window.erase();
    window.draw("1.5");
    window.draw("0.5");
    window.draw("0", "-2", "2", "-5", "5");
    window.draw("2", "-1", "1", "-1e300", "1e300");
    window.draw("3", "-3", "3", LongYMin, LongYMax);
}

QImage readPng(const QByteArray &bytes)
{
    QImage image;
    image.loadFromData(bytes, "PNG");
    return image;
}

// The picture at scale 1, the window's as the replay test shows.
QImage windowAtScaleOne(const WindowPicture &window)
{
    return pictureImage(window.record, {QSize(649, 441), 1, window.area.canvasFontColor()});
}

QList<QRect> labelBoxes(const plot::PictureRecord &record, int margin)
{
    QList<QRect> boxes;
    for (const LabelPlace &place : labelPlaces(record))
        boxes << place.box.adjusted(-margin, -margin, margin, margin);
    return boxes;
}

// Every painted pixel of the window, but for the labels, lies within one pixel of an inked
// pixel of `rendered`, and the reverse.
void compareWithTheWindow(const QImage &rendered, const WindowPicture &window)
{
    const QImage expected = windowAtScaleOne(window);
    QCOMPARE(rendered.size(), expected.size());
    // Another renderer's text takes other pixels: the labels are checked as text.
    const QList<QRect> labels = labelBoxes(window.record, 2);
    const QList<QPoint> missing = unmatchedInk(expected, rendered, labels);
    QVERIFY2(missing.isEmpty(), qPrintable("not rendered: " + describe(missing)));
    const QList<QPoint> extra = unmatchedInk(rendered, expected, labels);
    QVERIFY2(extra.isEmpty(), qPrintable("not in the window: " + describe(extra)));
}

QStringList labelTexts(const plot::PictureRecord &record)
{
    QStringList texts;
    for (const LabelPlace &place : labelPlaces(record))
        texts << place.text;
    return texts;
}

// Numbers in an attribute: the coordinates of points, rectangles and text.
QList<qreal> numbersIn(const QString &attribute)
{
    QList<qreal> numbers;
    static const QRegularExpression number(QStringLiteral("-?[0-9.]+(e-?[0-9]+)?"));
    for (const auto &match : number.globalMatch(attribute))
        numbers << match.captured().toDouble();
    return numbers;
}

// What a PDF says of itself: pdfinfo's lines.
QString pdfInfo(const QString &file, const QString &field)
{
    QByteArray info;
    if (!runTool(QStringLiteral("pdfinfo"), {file}, info, "poppler-utils"))
        return {};
    for (const QString &line : QString::fromUtf8(info).split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

// Lines and text: no image in the file, and every label found as text.
void checkVectorPdf(const QString &file, const QStringList &labels)
{
    QByteArray images;
    QVERIFY(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, images,
                    "poppler-utils"));
    const QStringList rows = QString::fromUtf8(images).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2); // its two heading lines, and no image

    QByteArray text;
    QVERIFY(
        runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}, text, "poppler-utils"));
    const QStringList words = QString::fromUtf8(text).split(
        QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // A label that runs past the picture's edge keeps what fits.
    for (const QString &label : labels)
        QVERIFY2(label.size() > 20 ? std::any_of(words.begin(), words.end(),
                                                 [&](const QString &word) {
                                                     return word.size() > 30 &&
                                                            label.startsWith(word);
                                                 })
                                   : words.contains(label.trimmed()),
                 qPrintable(label + " not in " + words.join(' ')));
}

QImage renderPdfPage(const QString &file, int dpi)
{
    QByteArray png;
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), file},
                 png, "poppler-utils"))
        return {};
    return readPng(png).convertToFormat(QImage::Format_RGB32);
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QByteArray written(const WindowPicture &window, PictureFormat format)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!writePicture(window.record, PictureLook::of(window.area), format, bytes))
        return {};
    return bytes.data();
}

// A file rendered from outside at 96 dpi, as large as the picture: an SVG by librsvg, a PDF by
// poppler. `name` is the file's name in `folder`.
QImage renderedFile(const QByteArray &bytes, PictureFormat format, const QTemporaryDir &folder,
                    const QString &name)
{
    const QString file = folder.filePath(name);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    out.close();
    if (format == PictureFormat::Pdf)
        return renderPdfPage(file, 96).copy(0, 0, 649, 441);
    QByteArray png;
    if (!runTool(QStringLiteral("rsvg-convert"),
                 {QStringLiteral("-w"), QStringLiteral("649"), QStringLiteral("-h"),
                  QStringLiteral("441"), QStringLiteral("-b"), QStringLiteral("white"), file},
                 png, "librsvg2-bin"))
        return {};
    return readPng(png).convertToFormat(QImage::Format_RGB32);
}

// The words of a PDF's text, as a reader copying it gets them: in the order the page writes
// them, without poppler's leaving out of text drawn over the same text.
QStringList pdfWords(const QByteArray &pdf, const QTemporaryDir &folder)
{
    const QString file = folder.filePath(QStringLiteral("words.pdf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return {};
    out.close();
    QByteArray text;
    if (!runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")},
                 text, "poppler-utils"))
        return {};
    return QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\s+")),
                                         Qt::SkipEmptyParts);
}

// What the labels take of an SVG file: its texts, and the bytes of the groups that hold a text
// or a rectangle but the first, the white ground.
struct SvgLabels
{
    QStringList texts;
    qint64 bytes = 0;
};

SvgLabels labelsOf(const QByteArray &svg)
{
    SvgLabels labels;
    QXmlStreamReader reader(svg);
    qint64 groupStart = 0;
    bool groupHasLabel = false;
    bool ground = true;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("defs")) {
            reader.skipCurrentElement(); // what is drawn with, not drawn
        } else if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("g")) {
                groupStart = reader.characterOffset();
                groupHasLabel = false;
            } else if (reader.name() == QLatin1String("rect")) {
                groupHasLabel = !std::exchange(ground, false) || groupHasLabel;
            } else if (reader.name() == QLatin1String("text")) {
                groupHasLabel = true;
                labels.texts << reader.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("g") &&
                   groupHasLabel) {
            labels.bytes += reader.characterOffset() - groupStart;
            groupHasLabel = false;
        }
    }
    return labels;
}

// The labels of draws to the start-up limits.
const QStringList StartUpLabels = {"-10", "-3", "0", "10", "3", "x", "y"};

} // namespace

// The outputs of the picture, each drawn afresh from the record. Runs twice: as it is, and on
// a screen scaled by QT_SCALE_FACTOR, where the window's picture has more pixels.
class PictureOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replayIsTheWindowsPicture_data();
    void replayIsTheWindowsPicture();
    void pngHoldsTheDevicePixelsAtTheScreensSize();
    void svgIsThePictureAsLinesAndText();
    void svgHasNothingOutsideThePicture();
    void pdfIsOnePageOfLinesAndText();
    void labelsCutByTheEdgeShowWhatTheWindowShows_data();
    void labelsCutByTheEdgeShowWhatTheWindowShows();
    void overdrawnLabelsAreWrittenOnce_data();
    void overdrawnLabelsAreWrittenOnce();
    void printedCentredAndFittedToThePage_data();
    void printedCentredAndFittedToThePage();

private:
    QTemporaryDir folder;
};

void PictureOutputTest::initTestCase()
{
    useStandInsForMsSansSerif(); // as the main window does
    QVERIFY(folder.isValid());
}

void PictureOutputTest::replayIsTheWindowsPicture_data()
{
    QTest::addColumn<PictureSteps>("steps");

    QTest::newRow("one draw") << PictureSteps([](WindowPicture &w) { w.draw("1.5"); });
    QTest::newRow("New input: three bases over the same axes, then other axes")
        << PictureSteps([](WindowPicture &w) {
               w.draw("2", "-2", "2", "-5", "5");
               w.draw("0.5", "-2", "2", "-5", "5");
               w.draw("1.2", "-2", "2", "-5", "5");
               w.draw("1.5");
           });
    QTest::newRow("after Mazání, black labels and the colours that follow")
        << PictureSteps([](WindowPicture &w) {
               w.draw("2");
               w.draw("3");
               w.erase();
               w.draw("0.7", "-1", "1", "-2", "2");
           });
    QTest::newRow("Mazání before the first draw") << PictureSteps([](WindowPicture &w) {
        w.erase();
        w.draw("2");
    });
    QTest::newRow("a rejected input between two draws") << PictureSteps([](WindowPicture &w) {
        w.draw("2");
        QVERIFY(!w.draw("1,5"));
        QVERIFY(!w.draw("2", "-3", "2"));
        w.draw("0.5");
    });
    QTest::newRow("the tenth draw and on, in black") << PictureSteps([](WindowPicture &w) {
        for (int i = 0; i < 11; ++i)
            w.draw(std::to_string(1 + i / 10.0));
    });
    QTest::newRow("a = 0, the curve far out of the picture, the dense tick band")
        << PictureSteps([](WindowPicture &w) {
               w.draw("0");
               w.draw("1e4000", "-0.5", "0.5", "-1e-4000", "1e-4000");
               w.draw("3", "-1", "1", "-1e300", "1e300");
           });
    QTest::newRow("limits 100,000 characters long") << PictureSteps([](WindowPicture &w) {
        const std::string zeros(99'998, '0');
        w.draw("2", "-3", "3", "-" + zeros + "10", zeros + "10");
        w.draw("3", "-3", "3", "-" + zeros + "10", zeros + "10");
    });
    QTest::newRow("labels past the picture's edge") << PictureSteps(manyThings);
    // The first labels take the window's text colour as it was when the bitmap was made.
    QTest::newRow("a changed window-text colour") << PictureSteps([](WindowPicture &w) {
        QPalette palette = w.area.palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        w.area.setPalette(palette);
        w.draw("2");
        palette.setColor(QPalette::WindowText, QColor(0, 160, 0));
        w.area.setPalette(palette);
        w.draw("3");
        QCOMPARE(PictureLook::of(w.area).fontColor, QColor(0, 0, 255));
    });
}

// Drawn afresh at the window's size and scale, the record gives the window's picture, pixel for
// pixel.
void PictureOutputTest::replayIsTheWindowsPicture()
{
    QFETCH(PictureSteps, steps);

    WindowPicture window;
    steps(window);
    if (QTest::currentTestFailed())
        return;
    const QImage shown = window.area.image();
    QVERIFY(inkBounds(shown).isValid());

    const PictureLook look = PictureLook::of(window.area);
    QCOMPARE(look.pixelSize, QSize(649, 441) * window.area.devicePixelRatio());
    QCOMPARE(look.size(), QSize(649, 441));
    const QImage replayed = pictureImage(window.record, look);
    QCOMPARE(replayed.format(), shown.format());
    QCOMPARE(replayed, shown);
}

// The screen's pixels, which a document takes in at the size the picture has on a 96-dpi
// screen: 649 pixels there are 17.17 cm.
void PictureOutputTest::pngHoldsTheDevicePixelsAtTheScreensSize()
{
    WindowPicture window;
    manyThings(window);
    QBuffer bytes;
    QVERIFY(bytes.open(QIODevice::WriteOnly));
    QVERIFY(writePicture(window.record, PictureLook::of(window.area), PictureFormat::Png, bytes));

    const QImage png = readPng(bytes.data());
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), window.area.image());
    const qreal centimetres = 100.0 * png.width() / png.dotsPerMeterX();
    QVERIFY2(qAbs(centimetres - 17.17) < 0.005, qPrintable(QString::number(centimetres)));
    QCOMPARE(png.dotsPerMeterY(), png.dotsPerMeterX());
}

void PictureOutputTest::svgIsThePictureAsLinesAndText()
{
    WindowPicture window;
    manyThings(window);
    QBuffer bytes;
    QVERIFY(bytes.open(QIODevice::WriteOnly));
    QVERIFY(writePicture(window.record, PictureLook::of(window.area), PictureFormat::Svg, bytes));

    QStringList texts;
    QString title;
    QString description;
    QSet<QString> strokeWidths;
    QXmlStreamReader svg(bytes.data());
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = svg.attributes();
        if (svg.name() == QLatin1String("svg"))
            QCOMPARE(attributes.value("viewBox").toString(), QStringLiteral("0 0 649 441"));
        else if (svg.name() == QLatin1String("title"))
            title = svg.readElementText();
        else if (svg.name() == QLatin1String("desc"))
            description = svg.readElementText();
        else if (svg.name() == QLatin1String("text"))
            texts << svg.readElementText();
        if (attributes.hasAttribute("stroke-width") &&
            attributes.value("stroke") != QLatin1String("none"))
            strokeWidths << attributes.value("stroke-width").toString();
        QVERIFY2(attributes.value("vector-effect") != QLatin1String("non-scaling-stroke"),
                 "a line is a hairline on paper");
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(title, Heading);
    QCOMPARE(description, QString::fromStdString(plot::describePicture(window.record)));
    QVERIFY(strokeWidths.contains("1") && strokeWidths.contains("2"));

    // The labels as text, in order; the long ones keep what fits.
    const QStringList labels = labelTexts(window.record);
    QCOMPARE(texts.size(), labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QVERIFY2(!texts[i].isEmpty() && labels[i].startsWith(texts[i]), qPrintable(texts[i]));
        if (labels[i].size() > 20)
            QVERIFY2(texts[i].size() < labels[i].size() && texts[i].size() > 30,
                     qPrintable(texts[i]));
        else
            QCOMPARE(texts[i], labels[i]);
    }

    // Rendered by another program, it is the window's picture.
    const QString file = folder.filePath(QStringLiteral("picture.svg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes.data()) == bytes.size());
    out.close();
    QByteArray png;
    QVERIFY(runTool(QStringLiteral("rsvg-convert"),
                    {QStringLiteral("-w"), QStringLiteral("649"), QStringLiteral("-h"),
                     QStringLiteral("441"), QStringLiteral("-b"), QStringLiteral("white"), file},
                    png, "librsvg2-bin"));
    compareWithTheWindow(readPng(png).convertToFormat(QImage::Format_RGB32), window);
}

// Seen through a window fifty pixels wider on every side, the file shows nothing outside the
// picture: no line, no stroke's edge, no character, however far a curve's step reaches.
void PictureOutputTest::svgHasNothingOutsideThePicture()
{
    WindowPicture window;
    manyThings(window);
    window.draw("1e300", "-3", "3", "-1", "1"); // steps to rows clamped four million rows away
    window.draw("1", "-3", "3", "-1", "1");     // along the top row
    QBuffer bytes;
    QVERIFY(bytes.open(QIODevice::WriteOnly));
    QVERIFY(writePicture(window.record, PictureLook::of(window.area), PictureFormat::Svg, bytes));
    QByteArray svg = bytes.data();

    // Every coordinate in the file lies inside the picture, with no transform to move it.
    QXmlStreamReader reader(svg);
    int coordinates = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() == QLatin1String("svg"))
            continue;
        const auto attributes = reader.attributes();
        if (attributes.hasAttribute("transform"))
            QCOMPARE(attributes.value("transform").toString(),
                     QStringLiteral("matrix(1,0,0,1,0,0)"));
        const QList<qreal> points = numbersIn(attributes.value("points").toString());
        for (qsizetype i = 0; i + 1 < points.size(); i += 2, ++coordinates)
            QVERIFY2(points[i] >= 0 && points[i] <= 649 && points[i + 1] >= 0 &&
                         points[i + 1] <= 441,
                     qPrintable(QStringLiteral("%1, %2").arg(points[i]).arg(points[i + 1])));
        const qreal x = attributes.value("x").toDouble();
        const qreal y = attributes.value("y").toDouble();
        QVERIFY2(x >= 0 && x + attributes.value("width").toDouble() <= 649 && y >= 0 &&
                     y + attributes.value("height").toDouble() <= 441,
                 qPrintable(reader.name().toString()));
    }
    QVERIFY(coordinates > 649);

    // The same file, its window moved out by fifty pixels on every side.
    const QByteArray frame = "width=\"171.715mm\" height=\"116.681mm\"\n viewBox=\"0 0 649 441\"";
    QVERIFY(svg.contains(frame));
    svg.replace(frame, "width=\"749\" height=\"541\" viewBox=\"-50 -50 749 541\"");
    const QString file = folder.filePath(QStringLiteral("wider.svg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(svg) == svg.size());
    out.close();
    QByteArray png;
    QVERIFY(runTool(QStringLiteral("rsvg-convert"),
                    {QStringLiteral("-w"), QStringLiteral("749"), QStringLiteral("-h"),
                     QStringLiteral("541"), QStringLiteral("-b"), QStringLiteral("white"), file},
                    png, "librsvg2-bin"));
    const QImage wider = readPng(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(wider.size(), QSize(749, 541));
    QCOMPARE(inkBounds(wider), QRect(50, 50, 649, 441));
    QList<QPoint> outside;
    for (int y = 0; y < wider.height(); ++y)
        for (int x = 0; x < wider.width(); ++x)
            if (wider.pixel(x, y) != qRgb(255, 255, 255) && !QRect(50, 50, 649, 441).contains(x, y))
                outside << QPoint(x, y);
    QVERIFY2(outside.isEmpty(), qPrintable(describe(outside)));
}

// One page of the picture's size at 96 dpi, with lines and text and no image.
void PictureOutputTest::pdfIsOnePageOfLinesAndText()
{
    WindowPicture window;
    manyThings(window);
    const QString file = folder.filePath(QStringLiteral("picture.pdf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(writePicture(window.record, PictureLook::of(window.area), PictureFormat::Pdf, out));
    out.close();

    QCOMPARE(pdfInfo(file, "Pages"), QStringLiteral("1"));
    // 649 x 441 pixels at 96 dpi are 486.75 x 330.75 points; a PDF page counts whole ones.
    QCOMPARE(pdfInfo(file, "Page size"), QStringLiteral("487 x 331 pts"));
    QCOMPARE(pdfInfo(file, "Title"), Heading);
    checkVectorPdf(file, labelTexts(window.record));
    if (QTest::currentTestFailed())
        return;

    // Drawn at 96 dpi, the page is the window's picture and a third of a pixel's white.
    const QImage page = renderPdfPage(file, 96);
    QCOMPARE(page.size(), QSize(650, 442));
    compareWithTheWindow(page.copy(0, 0, 649, 441), window);
}

void PictureOutputTest::labelsCutByTheEdgeShowWhatTheWindowShows_data()
{
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<QString>("xMax"); // its label crosses the picture's right edge

    for (const auto &[format, name] :
         {std::pair(PictureFormat::Svg, "SVG"), std::pair(PictureFormat::Pdf, "PDF")}) {
        // "2." and a part of the "5"; "1" and a part of the "e", where "1" alone would read as
        // Xmax = 1.
        QTest::addRow("%s, 2.5", name) << format << QStringLiteral("2.5");
        QTest::addRow("%s, 1e-300", name) << format << QStringLiteral("1e-300");
    }
}

// A label that reaches the picture's edge is cut there, mid-character, as the window cuts it:
// rendered from outside, the file shows the same part of it as the window's pixels.
void PictureOutputTest::labelsCutByTheEdgeShowWhatTheWindowShows()
{
    QFETCH(PictureFormat, format);
    QFETCH(QString, xMax);

    WindowPicture window;
    window.draw("2", "-" + xMax.toStdString(), xMax.toStdString());
    const QImage rendered =
        renderedFile(written(window, format), format, folder, QStringLiteral("cut.file"));
    QCOMPARE(rendered.size(), QSize(649, 441));

    QRect label;
    for (const LabelPlace &place : labelPlaces(window.record))
        if (place.text == xMax)
            label = place.box;
    QVERIFY2(label.right() > 648 && label.left() < 640, "the label does not cross the edge");
    // The label and a pixel around it, inside the picture.
    const QRect around = label.adjusted(-1, -1, 1, 1) & QRect(0, 0, 649, 441);
    QList<QRect> outside;
    for (const QRect &part : QRegion(0, 0, 649, 441).subtracted(around))
        outside << part;
    const QImage expected = windowAtScaleOne(window);
    const QList<QPoint> missing = unmatchedInk(expected, rendered, outside);
    QVERIFY2(missing.isEmpty(), qPrintable("not rendered: " + describe(missing)));
    const QList<QPoint> extra = unmatchedInk(rendered, expected, outside);
    QVERIFY2(extra.isEmpty(), qPrintable("not in the window: " + describe(extra)));
}

void PictureOutputTest::overdrawnLabelsAreWrittenOnce_data()
{
    QTest::addColumn<PictureFormat>("format");
    QTest::newRow("SVG") << PictureFormat::Svg;
    QTest::newRow("PDF") << PictureFormat::Pdf;
}

// Each draw writes its labels over those of the draw before. After 300 draws to the same limits
// a file holds each label once, and what the labels take of it stays what it is after a few
// draws; rendered, it is still the window's picture.
void PictureOutputTest::overdrawnLabelsAreWrittenOnce()
{
    QFETCH(PictureFormat, format);

    WindowPicture window;
    QByteArray afterThree;
    for (int i = 0; i < 300; ++i) {
        window.draw(std::to_string(0.5 + (i % 20) / 10.0));
        if (i == 2)
            afterThree = written(window, format);
    }
    const QByteArray file = written(window, format);
    QVERIFY(!file.isEmpty() && !afterThree.isEmpty());

    if (format == PictureFormat::Svg) {
        const SvgLabels labels = labelsOf(file);
        QStringList texts = labels.texts;
        texts.sort();
        QCOMPARE(texts, StartUpLabels);
        const SvgLabels fewDraws = labelsOf(afterThree);
        QVERIFY2(labels.bytes <= fewDraws.bytes + 64,
                 qPrintable(QStringLiteral("the labels take %1 bytes after 300 draws, %2 after 3")
                                .arg(labels.bytes)
                                .arg(fewDraws.bytes)));
    } else {
        QStringList words = pdfWords(file, folder);
        words.sort();
        QCOMPARE(words, StartUpLabels);
    }

    compareWithTheWindow(renderedFile(file, format, folder, QStringLiteral("many.file")), window);
}

void PictureOutputTest::printedCentredAndFittedToThePage_data()
{
    QTest::addColumn<QPageLayout>("layout");
    // Where the picture's edges lie on the page, in points from its top left, hand-computed:
    // scaled to the printable area's width or height, centred on the paper, and moved inside
    // the printable area where the margins differ.
    QTest::addColumn<QRectF>("placed");

    QTest::newRow("A4 upright, 10 mm margins")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter)
        << QRectF(QPointF(28.3, 238.0), QPointF(566.9, 603.9));
    QTest::newRow("A4 lying, 10 mm margins: fitted to the height")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter)
        << QRectF(QPointF(28.3, 30.9), QPointF(813.5, 564.4));
    QTest::newRow("A5 with a 40 mm margin on the left")
        << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(40, 10, 5, 10),
                       QPageLayout::Millimeter)
        << QRectF(QPointF(113.4, 198.4), QPointF(405.4, 396.8));
}

// Printed to a PDF file as a printer set up by the user prints: centred, as large as the
// printable area allows, lines and text.
void PictureOutputTest::printedCentredAndFittedToThePage()
{
    QFETCH(QPageLayout, layout);
    QFETCH(QRectF, placed);

    WindowPicture window;
    window.draw("1.5");
    window.draw("0.5");
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QVERIFY(printer.setPageLayout(layout));
        QVERIFY(printPicture(window.record, PictureLook::of(window.area), printer));
    }
    QCOMPARE(pdfInfo(file, "Pages"), QStringLiteral("1"));
    checkVectorPdf(file, labelTexts(window.record));
    if (QTest::currentTestFailed())
        return;

    // The axes and the curve's ends reach the picture's four edges. Drawn at two pixels to
    // the point.
    const QImage page = renderPdfPage(file, 144);
    const QRectF ink = QRectF(inkBounds(page));
    const QRectF inPoints(ink.topLeft() / 2, ink.size() / 2);
    for (const auto &[found, wanted] :
         {std::pair(inPoints.left(), placed.left()), std::pair(inPoints.right(), placed.right()),
          std::pair(inPoints.top(), placed.top()), std::pair(inPoints.bottom(), placed.bottom())})
        QVERIFY2(qAbs(found - wanted) <= 1,
                 qPrintable(QStringLiteral("%1 pt where %2 pt is wanted").arg(found).arg(wanted)));
}

QTEST_MAIN(PictureOutputTest)
#include "PictureOutputTest.moc"
