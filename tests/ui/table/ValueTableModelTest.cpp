// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRecordTesting.h"
#include "WindowTesting.h"

#include "ui/table/ValueTableModel.h"

#include "plot/input/MessageBox.h"

#include <QBrush>
#include <QSignalSpy>

#include <optional>

using namespace testing;

namespace {

// Each row of the table: its header, then the cells as shown.
using Shown = QList<QStringList>;

Shown shown(const QAbstractItemModel &model)
{
    Shown rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts{model.headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(row, column).data().toString();
        rows << texts;
    }
    return rows;
}

QStringList columnHeaders(const QAbstractItemModel &model, int role = Qt::DisplayRole)
{
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal, role).toString();
    return headers;
}

struct RecordedMessages : plot::MessageBox
{
    void showMessage(std::string_view text) override
    {
        shown << QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    QStringList shown;
};

QRgb swatchColor(const QAbstractItemModel &model, int column)
{
    const auto icon =
        qvariant_cast<QIcon>(model.headerData(column, Qt::Horizontal, Qt::DecorationRole));
    const QImage image = icon.pixmap(16, 16).toImage();
    return image.pixel(8, 8);
}

} // namespace

// The numbers of "Tabulka hodnot" as a view gets them from the picture record.
class ValueTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheRecord_data();
    void followsTheRecord();
    void newInputAddsAColumnWithoutResetting();
    void headersWearTheGraphsColors();
    void swatchesAreMadeOnce();
    void valuesOffThePictureAreGreyed_data();
    void valuesOffThePictureAreGreyed();
    void stepChangesTheRowsOnly();
    void playingColumnIsMarked();
    void aRecordAheadOfTheTableShowsWhatTheViewWasTold_data();
    void aRecordAheadOfTheTableShowsWhatTheViewWasTold();
};

void ValueTableModelTest::followsTheRecord_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<Shown>("rows");

    QTest::newRow("nothing drawn") << QStringList{} << QStringList{} << Shown{};
    QTest::newRow("one draw") << QStringList{"2 1"} << QStringList{"a = 2"}
                              << Shown{{"x = −1", "0,5"},
                                       {"x = −0,5", "0,707107"},
                                       {"x = 0", "1"},
                                       {"x = 0,5", "1,41421"},
                                       {"x = 1", "2"}};
    QTest::newRow("Nové zadání appends a column")
        << QStringList{"2 1", "0.5 1"} << QStringList{"a = 2", "a = 0,5"}
        << Shown{{"x = −1", "0,5", "2"},
                 {"x = −0,5", "0,707107", "1,41421"},
                 {"x = 0", "1", "1"},
                 {"x = 0,5", "1,41421", "0,707107"},
                 {"x = 1", "2", "0,5"}};
    // The rows run over the widest graph; the narrower one has no values beyond its own.
    QTest::newRow("a wider graph, and 0^x")
        << QStringList{"2 1", "0 1.5"} << QStringList{"a = 2", "a = 0"}
        << Shown{{"x = −1,5", "", "–"}, {"x = −1", "0,5", "–"},      {"x = −0,5", "0,707107", "–"},
                 {"x = 0", "1", "1"},   {"x = 0,5", "1,41421", "0"}, {"x = 1", "2", "0"},
                 {"x = 1,5", "", "0"}};
    QTest::newRow("Mazání empties it")
        << QStringList{"2 1", "0.5 1", "Mazání"} << QStringList{} << Shown{};
    QTest::newRow("a draw after Mazání")
        << QStringList{"2 1", "Mazání", "1.5 0.5"} << QStringList{"a = 1,5"}
        << Shown{{"x = −0,5", "0,816497"}, {"x = 0", "1"}, {"x = 0,5", "1,22474"}};
    QTest::newRow("the base named as typed") << QStringList{"+02.50 1"} << QStringList{"a = +02,50"}
                                             << Shown{{"x = −1", "0,4"},
                                                      {"x = −0,5", "0,632456"},
                                                      {"x = 0", "1"},
                                                      {"x = 0,5", "1,58114"},
                                                      {"x = 1", "2,5"}};
}

// After each step the main window tells the table, which then shows the record as it stands.
void ValueTableModelTest::followsTheRecord()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, headers);
    QFETCH(Shown, rows);

    RecordedPicture picture;
    ValueTableModel model(picture.record());
    for (const QString &step : steps) {
        picture.run(step);
        model.pictureChanged();
    }
    QCOMPARE(columnHeaders(model), headers);
    QCOMPARE(shown(model), rows);

    // A table opened only now shows the same.
    ValueTableModel late(picture.record());
    QCOMPARE(columnHeaders(late), headers);
    QCOMPARE(shown(late), rows);
}

// A graph drawn to the rows the table has comes in as a column, so a view keeps its place; a
// graph that changes the rows, and Mazání, make the table anew.
void ValueTableModelTest::newInputAddsAColumnWithoutResetting()
{
    RecordedPicture picture;
    ValueTableModel model(picture.record());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);

    const auto step = [&](const QString &what) {
        resets.clear();
        inserted.clear();
        picture.run(what);
        model.pictureChanged();
    };
    step("2 1");
    QCOMPARE(resets.size(), 1); // the first graph brings the rows
    QCOMPARE(inserted.size(), 0);
    step("0.5 1");
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 1);
    step("3 1 100");
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    step("3 2");
    QCOMPARE(resets.size(), 1);
    QCOMPARE(inserted.size(), 0);
    step("Mazání");
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.columnCount(), 0);
}

void ValueTableModelTest::headersWearTheGraphsColors()
{
    RecordedPicture picture;
    for (const char *step : {"2 1", "0.5 1", "Mazání", "1.5 1", "3 1"})
        picture.run(step);
    ValueTableModel model(picture.record());
    // The colours go on after Mazání, as on the picture: the third and fourth draws.
    QCOMPARE(columnHeaders(model), (QStringList{"a = 1,5", "a = 3"}));
    QCOMPARE(swatchColor(model, 0), qRgb(0, 128, 0));
    QCOMPARE(swatchColor(model, 1), qRgb(0, 0, 255));
    QCOMPARE(columnHeaders(model, Qt::AccessibleTextRole),
             (QStringList{"a = 1,5, zelená", "a = 3, modrá"}));
}

// A view asks for every header's icon on every paint: the same icon each time, so that Qt's
// pixmap cache does not fill with copies of it draw after draw.
void ValueTableModelTest::swatchesAreMadeOnce()
{
    RecordedPicture picture;
    for (int graph = 0; graph < 10; ++graph) // the tenth has the first one's colour
        picture.run("2 1");
    ValueTableModel model(picture.record());
    const auto iconKey = [&](int column) {
        return qvariant_cast<QIcon>(model.headerData(column, Qt::Horizontal, Qt::DecorationRole))
            .cacheKey();
    };
    QCOMPARE(iconKey(0), iconKey(0));
    QCOMPARE(iconKey(9), iconKey(0));
    QVERIFY(iconKey(1) != iconKey(0));

    // A palette with another text colour frames the squares anew.
    const qint64 before = iconKey(0);
    const QPalette original = QGuiApplication::palette();
    QPalette other = original;
    other.setColor(QPalette::WindowText, Qt::blue);
    QGuiApplication::setPalette(other);
    const QImage framed =
        qvariant_cast<QIcon>(model.headerData(0, Qt::Horizontal, Qt::DecorationRole))
            .pixmap(16, 16)
            .toImage();
    QGuiApplication::setPalette(original);
    QVERIFY(iconKey(0) != before);
    QCOMPARE(framed.pixel(2, 2), qRgb(0, 0, 255));
}

void ValueTableModelTest::valuesOffThePictureAreGreyed_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("greyed");

    // On x from -3 to 3 in steps of 0.5, row 12 is x = 3, row 10 is x = 2, row 0 is x = -3.
    QTest::newRow("2^3 above y = 5") << "2 3 5" << 12 << "8" << true;
    QTest::newRow("2^2 below y = 5") << "2 3 5" << 10 << "4" << false;
    QTest::newRow("2^3 on y = 8, the limit") << "2 3 8" << 12 << "8" << false;
    QTest::newRow("2^-3 inside") << "2 3 5" << 0 << "0,125" << false;
    QTest::newRow("0^-3 has no value, which is not off the picture")
        << "0 3 5" << 0 << "–" << false;
    QTest::newRow("1e-4000^3 underflows within the picture")
        << "1e-4000 3 5" << 12 << "1·10^−12000" << false;
    QTest::newRow("1e-4000^-3 far above it") << "1e-4000 3 5" << 0 << "1·10^12000" << true;
}

void ValueTableModelTest::valuesOffThePictureAreGreyed()
{
    QFETCH(QString, graph);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, greyed);

    RecordedPicture picture;
    picture.run(graph);
    ValueTableModel model(picture.record());
    const QModelIndex cell = model.index(row, 0);
    QCOMPARE(cell.data().toString(), value);
    const QVariant foreground = cell.data(Qt::ForegroundRole);
    QCOMPARE(foreground.isValid(), greyed);
    if (greyed)
        QCOMPARE(qvariant_cast<QBrush>(foreground).color(),
                 QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
}

// A step that the table refuses, or one that gives the rows it has, leaves a view its place.
void ValueTableModelTest::stepChangesTheRowsOnly()
{
    RecordedPicture picture;
    picture.run("2 1");
    ValueTableModel model(picture.record());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    RecordedMessages messages;

    QVERIFY(model.setStep("1", messages));
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(model.setStep("1.0", messages));
    QCOMPARE(resets.size(), 1);
    QVERIFY(!model.setStep("0", messages));
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(messages.shown, QStringList{"Chybně zadaný údaj Krok, 0.01<=Krok<=3"});
    // The step stays for the graphs drawn next.
    picture.run("3 2");
    model.pictureChanged();
    QCOMPARE(model.rowCount(), 5);
}

void ValueTableModelTest::playingColumnIsMarked()
{
    RecordedPicture picture;
    picture.run("2 1");
    picture.run("0 1");
    ValueTableModel model(picture.record());
    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);

    model.setPlayingColumn(1);
    QCOMPARE(columnHeaders(model), (QStringList{"a = 2", "▶ a = 0"}));
    QCOMPARE(columnHeaders(model, Qt::AccessibleTextRole),
             (QStringList{"a = 2, černá", "a = 0, červená, přehrává se"}));
    // What the clipboard gets stays unmarked.
    QCOMPARE(columnHeaders(model, ValueTableModel::CopiedTextRole),
             (QStringList{"a = 2", "a = 0"}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.takeFirst().mid(1), (QVariantList{1, 1}));

    model.setPlayingColumn(0);
    QCOMPARE(columnHeaders(model), (QStringList{"▶ a = 2", "a = 0"}));
    QCOMPARE(changed.size(), 2); // the one that stopped, the one that started

    model.setPlayingColumn(std::nullopt);
    QCOMPARE(columnHeaders(model), (QStringList{"a = 2", "a = 0"}));
    QCOMPARE(columnHeaders(model, Qt::AccessibleTextRole),
             (QStringList{"a = 2, černá", "a = 0, červená"}));
}

void ValueTableModelTest::aRecordAheadOfTheTableShowsWhatTheViewWasTold_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("headersAfter");
    QTest::newRow("Mazání") << QStringList{"Mazání"} << QStringList{};
    QTest::newRow("Mazání and a draw") << QStringList{"Mazání", "3 1"} << QStringList{"a = 3"};
    QTest::newRow("a draw more") << QStringList{"3 1"} << QStringList{"a = 2", "a = 3"};
}

// Between a change of the record and the main window's word of it, a view may still ask for
// what it was told: the columns as they were, headers and cells of the same graphs, and never a
// read past the record. The word brings the change.
void ValueTableModelTest::aRecordAheadOfTheTableShowsWhatTheViewWasTold()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, headersAfter);

    RecordedPicture picture;
    picture.run("2 1");
    ValueTableModel model(picture.record());
    const Shown before = shown(model);
    for (const QString &step : steps)
        picture.run(step);
    QCOMPARE(columnHeaders(model), QStringList{"a = 2"});
    QCOMPARE(columnHeaders(model, Qt::AccessibleTextRole), QStringList{"a = 2, černá"});
    QCOMPARE(shown(model), before);
    QCOMPARE(model.index(0, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("x = minus 1, a = 2: 0,5"));
    model.pictureChanged();
    QCOMPARE(columnHeaders(model), headersAfter);
}

KRIVKOMER_TEST_MAIN(ValueTableModelTest)
#include "ValueTableModelTest.moc"
