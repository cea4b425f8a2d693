// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/PrintModule.h"

#include "ui/widgets/ProgramModule.h"

PrintOutcome printWithDialog(QWidget *parent, const QString &documentName,
                             const PrintPainter &paint)
{
    // Kept across calls once loaded; a failed load leaves it null, so the next call tries again.
    static PrintWithDialog *loaded = nullptr;
    if (!loaded)
        loaded = reinterpret_cast<PrintWithDialog *>(loadProgramModule(
            programModuleFile(QStringLiteral(KRIVKOMER_PRINT_MODULE)), PrintWithDialogName));
    // Without the module no dialog appears, and the caller gets ModuleMissing.
    return loaded ? loaded(parent, documentName, paint) : PrintOutcome::ModuleMissing;
}
