// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QAccessible>
#include <QLineEdit>

using namespace testing;

namespace {

// Returns null when Qt has no accessible interface for the field or that interface has no text
// part; each caller checks the result with QVERIFY before using it.
QAccessibleTextInterface *textOf(QLineEdit &field)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&field);
    return face ? face->textInterface() : nullptr;
}

// What one query answered: the text and where it lies.
struct Piece
{
    // The piece's text as the query returned it; the offsets beside it are filled in by the query
    // itself.
    QString text;
    // Written by the query through a pointer; the rows below expect -1 in both offsets when the
    // offset asked about lies outside the text.
    int start = 0;
    int end = 0;
    // Compares text and both offsets, which lets QCOMPARE check a whole answer in one step.
    friend bool operator==(const Piece &, const Piece &) = default;
};

using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *,
                                                    int *) const;

Piece ask(QAccessibleTextInterface *text, Query query, int offset,
          QAccessible::TextBoundaryType boundary)
{
    Piece piece;
    // The three text queries share one signature, so one member pointer covers at, before and
    // after; the two offsets come back through pointers into the piece.
    piece.text = (text->*query)(offset, boundary, &piece.start, &piece.end);
    return piece;
}

// Every boundary type the interface takes, so the sweep test asks each of them.
const QAccessible::TextBoundaryType Boundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

} // namespace

// Lets Piece and the boundary type be table columns, so QFETCH can read them back.
Q_DECLARE_METATYPE(Piece)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

// The entry fields as an assistive tool queries them over the accessibility bus.
class AccessibleLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void pieces_data();
    void pieces();
    void everyQueryIsAnswered_data();
    void everyQueryIsAnswered();
    void oneAttributeRunCoversTheText();
    void readOnlyIsNotEditable();
};

void AccessibleLineEditTest::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Piece>("at");
    QTest::addColumn<Piece>("before");
    QTest::addColumn<Piece>("after");

    // Twelve characters: '-' at 0, "3.5" at 1 to 3, a space at 4, "abc" at 5 to 7, two spaces at 8
    // and 9, "de" at 10 and 11.
    const QString text = "-3.5 abc  de";
    QTest::newRow("a character") << text << QAccessible::CharBoundary << 2 << Piece{".", 2, 3}
                                 << Piece{"3", 1, 2} << Piece{"5", 3, 4};
    QTest::newRow("no character at the end, the last one before it")
        << text << QAccessible::CharBoundary << 12 << Piece{"", 12, 12} << Piece{"e", 11, 12}
        << Piece{"", 12, 12};
    // Offset 6 falls in "abc", which runs with its two spaces from 5 to 10; the word before it
    // starts at 1, so the minus sign is not part of "3.5 ".
    QTest::newRow("a word with the spaces after it")
        << text << QAccessible::WordBoundary << 6 << Piece{"abc  ", 5, 10} << Piece{"3.5 ", 1, 5}
        << Piece{"de", 10, 12};
    // Where Qt's own field looped for ever.
    QTest::newRow("the word at the very end")
        << text << QAccessible::WordBoundary << 12 << Piece{"de", 10, 12} << Piece{"abc  ", 5, 10}
        << Piece{"", 12, 12};
    QTest::newRow("the whole line, at the end too")
        << "1.5" << QAccessible::LineBoundary << 3 << Piece{"1.5", 0, 3} << Piece{"", 0, 0}
        << Piece{"", 3, 3};
    QTest::newRow("an empty field") << "" << QAccessible::WordBoundary << 0 << Piece{"", 0, 0}
                                    << Piece{"", 0, 0} << Piece{"", 0, 0};
    // Offset 4 is one past the end of a three-character text, so every query answers no piece,
    // with -1 for both offsets.
    QTest::newRow("past the end") << "1.5" << QAccessible::WordBoundary << 4 << Piece{"", -1, -1}
                                  << Piece{"", -1, -1} << Piece{"", -1, -1};
}

void AccessibleLineEditTest::pieces()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    QFETCH(Piece, at);
    QFETCH(Piece, before);
    QFETCH(Piece, after);

    QLineEdit field(text);
    QAccessibleTextInterface *face = textOf(field);
    QVERIFY(face);
    QCOMPARE(ask(face, &QAccessibleTextInterface::textAtOffset, offset, boundary), at);
    QCOMPARE(ask(face, &QAccessibleTextInterface::textBeforeOffset, offset, boundary), before);
    QCOMPARE(ask(face, &QAccessibleTextInterface::textAfterOffset, offset, boundary), after);
}

void AccessibleLineEditTest::everyQueryIsAnswered_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("short") << "-3";
    QTest::newRow("words and spaces") << "  1.5e3 x. y ";
    QTest::newRow("100,000 digits") << "-" + QString(99'998, u'0') + "1";
}

// Every boundary at every offset from before the start to past the end is answered, with a
// piece that is the text between the offsets it names. (A query that hangs fails the test by
// its time limit, QTEST_FUNCTION_TIMEOUT.)
void AccessibleLineEditTest::everyQueryIsAnswered()
{
    QFETCH(QString, text);

    QLineEdit field(text);
    QAccessibleTextInterface *face = textOf(field);
    QVERIFY(face);
    // Offsets run from -1 to length + 1, so both ends are probed one step past the text.
    const int length = int(text.size());
    QList<int> offsets;
    // Long texts are sampled so the run stays short: for 100,000 characters the offsets are -1 to
    // 2, 50,000, and 99,998 to 100,001.
    for (int offset = -1; offset <= length + 1; ++offset)
        if (length < 100 || offset < 3 || offset > length - 3 || offset == length / 2)
            offsets << offset;
    for (QAccessible::TextBoundaryType boundary : Boundaries)
        for (Query query :
             {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
              &QAccessibleTextInterface::textAfterOffset})
            for (int offset : offsets) {
                const Piece piece = ask(face, query, offset, boundary);
                // A negative start means "no piece"; that answer is allowed only for offsets
                // outside 0 to length.
                if (piece.start < 0) {
                    QVERIFY(offset < 0 || offset > length);
                    continue;
                }
                // Checked before slicing, because QVERIFY returns from the test on failure, and
                // sliced must not be given offsets outside the text.
                QVERIFY(piece.start <= piece.end && piece.end <= length);
                QCOMPARE(piece.text, text.sliced(piece.start, piece.end - piece.start));
            }
}

// A screen reader reads a field's value run by run of its text attributes: one run, the whole
// text, wherever it asks. (Qt's own field answered an empty run at each offset, which Orca
// joined into the text without its last character.)
void AccessibleLineEditTest::oneAttributeRunCoversTheText()
{
    QLineEdit field("-10");
    QAccessibleTextInterface *face = textOf(field);
    QVERIFY(face);
    // Includes offset 3, the end of "-10", where there is no character but one run must still be
    // answered.
    for (int offset = 0; offset <= 3; ++offset) {
        // Starting at -1 makes the check fail if the call leaves either offset unwritten.
        int start = -1, end = -1;
        QCOMPARE(face->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
}

void AccessibleLineEditTest::readOnlyIsNotEditable()
{
    QLineEdit field("3");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&field);
    // A fresh line edit reports itself editable and not read-only; the check after setReadOnly
    // shows that the state follows the widget.
    QVERIFY(face->state().editable && !face->state().readOnly);
    field.setReadOnly(true);
    QVERIFY(!face->state().editable && face->state().readOnly);
    // A value written through the bus to a read-only field must leave both the widget's text and
    // the value read back unchanged.
    face->setText(QAccessible::Value, "5");
    QCOMPARE(field.text(), QStringLiteral("3"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("3"));
}

KRIVKOMER_TEST_MAIN(AccessibleLineEditTest)
#include "AccessibleLineEditTest.moc"
