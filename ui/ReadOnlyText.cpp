// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadOnlyText.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// Remembers the field's text when it becomes read-only, whoever locks it, and restores it
// whenever it changes while the lock lasts.
class ReadOnlyText : public QObject
{
public:
    explicit ReadOnlyText(QLineEdit &field)
        : QObject(&field)
        , m_field(field)
    {
        connect(&field, &QLineEdit::textChanged, this, [this] {
            if (m_field.isReadOnly() && m_field.text() != m_locked)
                m_field.setText(m_locked);
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ReadOnlyChange && m_field.isReadOnly())
            m_locked = m_field.text();
        return false;
    }

private:
    QLineEdit &m_field;
    QString m_locked;
};

} // namespace

void keepTextWhileReadOnly(std::initializer_list<QLineEdit *> fields)
{
    // One keeper per field, living as long as the field does.
    for (QLineEdit *field : fields)
        field->installEventFilter(new ReadOnlyText(*field));
}
