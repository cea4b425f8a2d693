// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/accessibility/TextQueries.h"

#include <QAccessibleWidget>

class QLineEdit;

// A single-line field as an assistive tool reads and edits it: its name from its label, its
// text, caret and selection, every text query of the accessibility bus, and edits. It stands
// in for Qt 6.4's own, which
// - reports a text-attribute run for each single offset, empty, so a screen reader joining
//   them reads a field's value without its last character;
// - loops for ever when asked for the word at the very end of the text;
// - calls a read-only field editable and read-only at once;
// - takes edits, caret moves and selections from the bus for a window that a modal window
//   blocks, and for a read-only field.
// Here a field answers every query at once, on any text and at any offset, and takes nothing
// from the bus while it is read-only (edits) or while a modal window blocks its window
// (anything).
class AccessibleLineEdit : public QAccessibleWidget,
                           public SingleLineTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleLineEdit(QWidget *widget);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QAccessible::State state() const override;

    // Text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // Editing.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *lineEdit() const;
    // The text as the field shows it: bullets for a password.
    QString shownText() const;
    QString singleLineText() const override { return shownText(); }
    // Whether the bus may act on the field now: no modal window blocks its window.
    bool takesInput() const;
    bool takesEdits() const;
};

// The program's line edits, all of them, present themselves through AccessibleLineEdit.
QAccessibleInterface *accessibleLineEdit(const QString &className, QObject *object);
