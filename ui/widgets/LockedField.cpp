// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/LockedField.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// Follows one field's read-only flag with its look.
class FieldLock : public QObject
{
public:
    explicit FieldLock(QLineEdit &field)
        : QObject(&field)
        , m_field(field)
    {
        field.installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            follow();
        return false;
    }

private:
    void follow()
    {
        const QPalette around = m_field.parentWidget()->palette();
        const auto background = m_field.isReadOnly() ? QPalette::Window : QPalette::Base;
        QPalette palette = m_field.palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, QPalette::Base, around.brush(group, background));
        m_field.setPalette(palette);
    }

    QLineEdit &m_field;
};

} // namespace

void lockWhileReadOnly(std::span<QLineEdit *const> fields)
{
    // One lock per field, living as long as the field does.
    for (QLineEdit *field : fields)
        new FieldLock(*field);
}
