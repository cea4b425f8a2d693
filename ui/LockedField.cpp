// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadOnlyLook.h"

#include <QEvent>
#include <QLineEdit>

namespace {

void paintForReadOnly(QLineEdit &field)
{
    const QPalette around = field.parentWidget()->palette();
    const QPalette::ColorRole background = field.isReadOnly() ? QPalette::Window : QPalette::Base;
    QPalette palette = field.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, around.brush(group, background));
    field.setPalette(palette);
}

// Follows each field's read-only flag, whoever sets it.
class ReadOnlyLook : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            paintForReadOnly(*static_cast<QLineEdit *>(watched));
        return false;
    }
};

} // namespace

void showReadOnlyInWindowColour(std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields) {
        // One watcher per field, living as long as the field does.
        field->installEventFilter(new ReadOnlyLook(field));
        paintForReadOnly(*field);
    }
}
