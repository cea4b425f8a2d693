// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QString programModuleFile(const QString &fileName)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString buildTree = QDir(QStringLiteral(KRIVKOMER_BUILD_TREE)).canonicalPath();
    const bool inBuildTree =
        !buildTree.isEmpty() && (programFolder.path() == buildTree ||
                                 programFolder.path().startsWith(buildTree + QLatin1Char('/')));
    const QString folder =
        inBuildTree ? QStringLiteral(KRIVKOMER_BUILD_MODULES)
                    : programFolder.filePath(QStringLiteral(KRIVKOMER_INSTALLED_MODULES));
    return QDir::cleanPath(QDir(folder).filePath(fileName));
}

QFunctionPointer loadProgramModule(const QString &file, const char *function)
{
    // No unloading: a module's code may still run, on a thread of its own, after its last
    // caller has let go.
    QLibrary module(file);
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer found = module.load() ? module.resolve(function) : nullptr;
    if (!found)
        qWarning("Krivkomer: no %s in the module %s: %s", function, qPrintable(file),
                 qPrintable(module.errorString()));
    return found;
}
