// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

// The keys of commands that are greyed out still answer: pressed in `window` while its action
// is disabled, an action's shortcut calls `pressed`, which can say why nothing happens (to a
// screen reader, which otherwise hears only the modifier keys). An enabled action takes its
// keys as ever: Qt's shortcut map leaves out a disabled entry, so the two never compete.
class DisabledActionKeys : public QObject
{
public:
    DisabledActionKeys(QWidget &window, const QList<QAction *> &actions,
                       std::function<void()> pressed);
};
