// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/accessibility/TextQueries.h"

#include <QAccessibleWidget>

// The plotting area `obrazek` to a screen reader: a picture named "Graf" whose description
// tells what it shows. The description is also its text, which is what a screen reader's
// review of the window reads (Orca's flat review reads a picture's name alone, never its
// description). The area keeps its place in the window while an erase hides it, so the
// review still finds it there and hears that it is empty. It takes no mouse input, but that
// leaves nothing unavailable to the user: it is not said to be greyed.
class AccessiblePlotImage : public QAccessibleWidget, public SingleLineTextInterface
{
public:
    explicit AccessiblePlotImage(QWidget *widget);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QRect rect() const override;

    // Text: the description, read only, on the whole area.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text type) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

private:
    QString description() const;
    QString singleLineText() const override { return description(); }
    // Whether the area is in its place on the screen: while its window is shown, hidden or not.
    bool placed() const;
};
