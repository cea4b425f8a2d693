// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibraryInfo>
#include <QString>

// Qt's own texts, the entry fields' context menu among them, in Czech whatever the system's
// language, as every other text of the program is Czech. Reads qtbase_cs.qm from `folder`.
// Returns false when the file is not there: Qt's texts then stay English, and nothing else
// changes.
bool installCzechQtTranslation(
    const QString &folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
