// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

bool installCzechQtTranslation(const QString &folder)
{
    // Kept by the application object for the rest of the run.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_cs"), folder))
        return false;
    return QCoreApplication::installTranslator(translator.release());
}
