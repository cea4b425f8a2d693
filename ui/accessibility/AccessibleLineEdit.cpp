// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleLineEdit.h"

#include "ui/accessibility/TextQueries.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

// Presented as editable text, whether or not the field is read-only; state() tells which.
AccessibleLineEdit::AccessibleLineEdit(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::EditableText)
{}

QLineEdit *AccessibleLineEdit::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleLineEdit::shownText() const
{
    // Outside Normal echo mode, the masked text the field shows is reported, so a password never
    // reaches an assistive tool.
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text()
                                                       : lineEdit()->displayText();
}

bool AccessibleLineEdit::takesInput() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    // The same test that runWindowCommand applies: while another window's modal dialog is up, the
    // field takes nothing from an assistive tool.
    return !modal || modal == widget()->window();
}

bool AccessibleLineEdit::takesEdits() const
{
    return takesInput() && !lineEdit()->isReadOnly();
}

void *AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLineEdit::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return shownText();
    QString text = QAccessibleWidget::text(type);
    // With no description set, the placeholder text stands in for one.
    if (text.isEmpty() && type == QAccessible::Description)
        text = lineEdit()->placeholderText();
    return text;
}

void AccessibleLineEdit::setText(QAccessible::Text type, const QString &text)
{
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    // A rejected edit is ignored without a word; the caller cannot tell.
    if (takesEdits())
        lineEdit()->setText(text);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = lineEdit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

void AccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 can report one. For example, a
    // selection starting at 2 with length 3 gives offsets 2 and 5; anything else gives 0 and 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = int(lineEdit()->selectionStart());
    *endOffset = *startOffset + int(lineEdit()->selectionLength());
}

int AccessibleLineEdit::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0 && takesInput())
        lineEdit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0 || !takesInput())
        return;
    // Both ends are clamped to the text, so with five characters, (-3, 9) selects 0 to 5.
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, 0, length);
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    if (takesInput())
        lineEdit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

// Measured from the caret, which the field knows where it shows, however far it has scrolled.
QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QString shown = shownText();
    // An offset outside the shown text has no rectangle, and an empty one is returned.
    if (offset < 0 || offset >= shown.size())
        return {};
    const QLineEdit &edit = *lineEdit();
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit.font());
    const int caretAt = edit.cursorPosition();
    // Caret at 4 and offset 6: x is the caret's x plus the width of characters 4 and 5. Offset 1:
    // x is the caret's x minus the width of characters 1 to 3.
    const int x =
        offset >= caretAt
            ? caret.x() + metrics.horizontalAdvance(shown.sliced(caretAt, offset - caretAt))
            : caret.x() - metrics.horizontalAdvance(shown.sliced(offset, caretAt - offset));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    // Assistive tools ask in screen coordinates, so the rectangle is mapped out of the field.
    return QRect(edit.mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = lineEdit()->mapFromGlobal(point);
    // A point outside the field gives -1 rather than the nearest offset.
    if (!lineEdit()->rect().contains(local))
        return -1;
    return lineEdit()->cursorPositionAt(local);
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int)
{
    // Moving the caret makes the line edit scroll to keep it shown; the end of the substring is
    // not used.
    setCursorPosition(startIndex);
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleLineEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (!takesEdits())
        return;
    QString edited = lineEdit()->text();
    const int length = int(edited.size());
    startOffset = std::clamp(startOffset, 0, length);
    // The end is clamped to no less than the start, so a reversed range becomes an insertion: with
    // "12345" and (4, 2, "x"), the result is "1234x5".
    endOffset = std::clamp(endOffset, startOffset, length);
    edited.replace(startOffset, endOffset - startOffset, text);
    // Going through setText sends textChanged, so the read-only keeper and other listeners see the
    // edit as they see any other.
    lineEdit()->setText(edited);
    // The caret lands just after the inserted text, 5 in the example above.
    lineEdit()->setCursorPosition(startOffset + int(text.size()));
}

QAccessibleInterface *accessibleLineEdit(const QString &className, QObject *object)
{
    // Matches the exact class name only, so a subclass of QLineEdit keeps whatever interface Qt
    // gives it.
    if (className == QLatin1String("QLineEdit") && object->isWidgetType())
        return new AccessibleLineEdit(static_cast<QWidget *>(object));
    return nullptr;
}
