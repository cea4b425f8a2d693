// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/TextQueries.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace {

using Unit = std::pair<int, int>; // [start, end) of a piece of the text

bool wholeText(QAccessible::TextBoundaryType type)
{
    // A single line is its own line and paragraph.
    return type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
           type == QAccessible::NoBoundary;
}

// Words and sentences have finder types of their own; characters and any other type walk
// graphemes, so a letter with its accents counts as one.
QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

// A word runs from its first character to the start of the next word, the spaces after it
// included, as assistive tools expect; every other piece from one boundary to the next.
bool startsAPiece(const QTextBoundaryFinder &finder, QAccessible::TextBoundaryType type)
{
    // Word boundaries fall at both ends of a word, and only starts count. In "ab cd" they fall at
    // 0, 2, 3 and 5; only 0 and 3 start words, so the word holding 1 is [0, 3), "ab ".
    return type != QAccessible::WordBoundary ||
           finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
}

// The piece of `text` that holds `offset`; at the very end, the last piece. Each step of the
// finder moves on, so the walk ends whatever the text.
Unit pieceAround(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    const int length = int(text.size());
    if (wholeText(type) || length == 0)
        return {0, length};
    // Empty text has returned above, so length - 1 is at least 0; an offset at the end is moved
    // onto the last character.
    offset = std::clamp(offset, 0, length - 1);
    QTextBoundaryFinder finder(finderType(type), text);

    finder.setPosition(offset);
    int start = offset;
    // Back to the nearest boundary that starts a piece; the finder's -1 at the text's start counts
    // as 0.
    while (start > 0 && !(finder.isAtBoundary() && startsAPiece(finder, type))) {
        start = int(finder.toPreviousBoundary());
        if (start < 0)
            start = 0;
    }
    finder.setPosition(offset);
    int end = offset;
    // Forward past boundaries that start no piece: in "ab cd" from 4, the next boundary is 5, the
    // end, giving [3, 5), "cd".
    do {
        end = int(finder.toNextBoundary());
    } while (end > 0 && end < length && !startsAPiece(finder, type));
    // No later boundary (-1) means the piece runs to the end.
    if (end <= offset)
        end = length;
    return {start, end};
}

QString pieceOf(const QString &text, Unit unit, int *startOffset, int *endOffset)
{
    *startOffset = unit.first;
    *endOffset = unit.second;
    return text.sliced(unit.first, unit.second - unit.first);
}

QString nothingAt(int offset, int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace

QString textBetween(const QString &text, int startOffset, int endOffset)
{
    const int length = int(text.size());
    // "abc" with 2 and -1 gives "c"; a start past the end gives an empty text.
    if (endOffset < 0 || endOffset > length)
        endOffset = length; // -1: to the end
    startOffset = std::clamp(startOffset, 0, endOffset);
    return text.sliced(startOffset, endOffset - startOffset);
}

QString textBeforeOffset(const QString &text, int offset, QAccessible::TextBoundaryType type,
                         int *startOffset, int *endOffset)
{
    // Out of range is an empty answer at -1; whole-text types have nothing before the single line.
    if (offset < 0 || offset > text.size())
        return nothingAt(-1, startOffset, endOffset);
    if (wholeText(type))
        return nothingAt(0, startOffset, endOffset);
    // Before the end is the last character: "abc" at 3 gives "c", [2, 3). Without this the offset,
    // moved onto the last character, would give the one before it.
    if (type == QAccessible::CharBoundary && offset == text.size() && offset > 0)
        return pieceOf(text, pieceAround(text, offset - 1, type), startOffset, endOffset);
    const Unit around = pieceAround(text, offset, type);
    // The piece holding offset starts the text, so none is before it; otherwise the character just
    // before its start lies in the previous piece: "ab cd" at 4, by words, gives [0, 3), "ab ".
    if (around.first == 0)
        return nothingAt(0, startOffset, endOffset);
    return pieceOf(text, pieceAround(text, around.first - 1, type), startOffset, endOffset);
}

QString textAfterOffset(const QString &text, int offset, QAccessible::TextBoundaryType type,
                        int *startOffset, int *endOffset)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return nothingAt(-1, startOffset, endOffset);
    if (wholeText(type) || offset == length)
        return nothingAt(length, startOffset, endOffset);
    const Unit around = pieceAround(text, offset, type);
    // The piece holding offset reaches the end, so nothing follows; otherwise the next piece
    // starts where it ends: "ab cd" at 1, by words, gives [3, 5), "cd".
    if (around.second >= length)
        return nothingAt(length, startOffset, endOffset);
    return pieceOf(text, pieceAround(text, around.second, type), startOffset, endOffset);
}

QString textAtOffset(const QString &text, int offset, QAccessible::TextBoundaryType type,
                     int *startOffset, int *endOffset)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return nothingAt(-1, startOffset, endOffset);
    // At the end there is no character, but there is the last word and the line.
    if (type == QAccessible::CharBoundary && offset == length)
        return nothingAt(length, startOffset, endOffset);
    // For words and sentences, pieceAround moves an offset at the end onto the last piece; lines
    // give the whole text.
    return pieceOf(text, pieceAround(text, offset, type), startOffset, endOffset);
}

// Every query reads singleLineText() anew and hands it to the functions above, so offsets refer to
// the text as it stands at that call.
QString SingleLineTextInterface::text(int startOffset, int endOffset) const
{
    return textBetween(singleLineText(), startOffset, endOffset);
}

QString SingleLineTextInterface::textBeforeOffset(int offset,
                                                  QAccessible::TextBoundaryType boundaryType,
                                                  int *startOffset, int *endOffset) const
{
    return ::textBeforeOffset(singleLineText(), offset, boundaryType, startOffset, endOffset);
}

QString SingleLineTextInterface::textAfterOffset(int offset,
                                                 QAccessible::TextBoundaryType boundaryType,
                                                 int *startOffset, int *endOffset) const
{
    return ::textAfterOffset(singleLineText(), offset, boundaryType, startOffset, endOffset);
}

QString SingleLineTextInterface::textAtOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    return ::textAtOffset(singleLineText(), offset, boundaryType, startOffset, endOffset);
}

int SingleLineTextInterface::characterCount() const
{
    return int(singleLineText().size());
}

// No attributes at any offset: one empty run over the whole text.
QString SingleLineTextInterface::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
