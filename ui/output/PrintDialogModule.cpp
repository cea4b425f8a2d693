// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print module's one way in (PrintModule.h).

#include "ui/output/PrintModule.h"

#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

// C linkage keeps the name unmangled, so the loader finds it by PrintWithDialogName.
extern "C" Q_DECL_EXPORT PrintOutcome krivkomerPrintWithDialog(QWidget *parent,
                                                               const QString &documentName,
                                                               const PrintPainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    // Any close other than acceptance counts as Cancelled; paint runs only on a printer the dialog
    // has set up.
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

// Stops the build if this signature drifts from the type the loader casts the symbol to.
static_assert(std::is_same_v<decltype(krivkomerPrintWithDialog), PrintWithDialog>);
