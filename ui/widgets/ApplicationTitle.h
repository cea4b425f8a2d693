// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The application's title as the executable at `path` gives it: the file name without its
// folder, cut at its first ".", its first character as it stands and the rest in lower case.
QString titleForExecutable(const QString &path);

// The running program's title. It captions the plain message boxes and the error box.
QString applicationTitle();
