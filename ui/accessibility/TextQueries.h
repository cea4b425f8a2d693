// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

// The answers to an assistive tool's queries on a text of a single line, as
// QAccessibleTextInterface asks them: every boundary type at every offset, answered at once
// whatever the text (Qt 6.4's own loops for ever at the end of a text, word boundary). A word
// runs from its first character to the next word, the spaces after it included; the line,
// the paragraph and "no boundary" are the whole text. Offsets outside the text give nothing,
// at -1.

// The characters from startOffset up to endOffset, both clamped to the text; an endOffset of -1
// reaches the end.
QString textBetween(const QString &text, int startOffset, int endOffset);
QString textBeforeOffset(const QString &text, int offset, QAccessible::TextBoundaryType type,
                         int *startOffset, int *endOffset);
QString textAfterOffset(const QString &text, int offset, QAccessible::TextBoundaryType type,
                        int *startOffset, int *endOffset);
QString textAtOffset(const QString &text, int offset, QAccessible::TextBoundaryType type,
                     int *startOffset, int *endOffset);

// A text interface for a single line of text, answering every query above from the line.
class SingleLineTextInterface : public QAccessibleTextInterface
{
public:
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    // One look for the whole text: one run of no attributes. (Qt 6.4's line edit answered an
    // empty run at each offset, which Orca joined into the text without its last character.)
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    // The line as an assistive tool is to read it.
    virtual QString singleLineText() const = 0;
};
