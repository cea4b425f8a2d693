// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessiblePlotImage.h"

#include "ui/accessibility/TextQueries.h"

#include <QWidget>

// The role is fixed as Graphic when the interface is made.
AccessiblePlotImage::AccessiblePlotImage(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Graphic)
{}

void *AccessiblePlotImage::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is added on top of what the widget interface already offers.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessiblePlotImage::description() const
{
    // The description is read from the widget on every query, so a new description reaches the
    // next query with nothing stored here.
    return widget()->accessibleDescription();
}

bool AccessiblePlotImage::placed() const
{
    // Only the parent's visibility counts: hiding the area itself leaves it placed, and a null
    // parent leaves it unplaced.
    const QWidget *around = widget()->parentWidget();
    return around && around->isVisible();
}

QAccessible::State AccessiblePlotImage::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = false;
    // Unplaced means invisible; the area's own hidden state is replaced by this.
    state.invisible = !placed();
    return state;
}

QRect AccessiblePlotImage::rect() const
{
    // An unplaced area has an empty rectangle, so no character or point lies in it.
    if (!placed())
        return {};
    return QRect(widget()->mapToGlobal(QPoint(0, 0)), widget()->size());
}

void AccessiblePlotImage::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

// No selection is ever reported, and the calls that would change it are ignored, as the text is
// read only.
int AccessiblePlotImage::selectionCount() const
{
    return 0;
}

void AccessiblePlotImage::addSelection(int, int) {}

void AccessiblePlotImage::removeSelection(int) {}

void AccessiblePlotImage::setSelection(int, int, int) {}

int AccessiblePlotImage::cursorPosition() const
{
    // The caret is always reported at the start of the text, and moving it does nothing.
    return 0;
}

void AccessiblePlotImage::setCursorPosition(int) {}

QString AccessiblePlotImage::text(QAccessible::Text type) const
{
    return QAccessibleWidget::text(type);
}

// The words are not drawn: each character stands for the whole area.
QRect AccessiblePlotImage::characterRect(int offset) const
{
    // For a description of 10 characters, offsets 0 to 9 each give the whole area and 10 gives an
    // empty rectangle.
    if (offset < 0 || offset >= characterCount())
        return {};
    return rect();
}

int AccessiblePlotImage::offsetAtPoint(const QPoint &point) const
{
    // Any point in the area maps to the first character; a point outside it, or any point while
    // the area is unplaced, gives -1.
    return rect().contains(point) ? 0 : -1;
}

void AccessiblePlotImage::scrollToSubstring(int, int) {}
