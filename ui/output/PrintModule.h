// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Printing is a module of its own (PrintDialogModule.cpp, with Qt Print Support), loaded at the
// first print: a start does not show it, and every start would pay for mapping Qt Print Support
// (ui/widgets/ProgramModule.h).

enum class PrintOutcome {
    Printed,
    Cancelled,     // in the print dialog
    Failed,        // the printer refused to begin
    ModuleMissing, // the module, or a library it needs, could not be loaded
};

// Paints the document on the printer that the user chose; false if the printer refused.
using PrintPainter = std::function<bool(QPagedPaintDevice &printer)>;

// What the module exports, by this name: Qt's print dialog over `parent` for a document of that
// name in the print queue, then `paint` on the printer chosen, unless the dialog was cancelled.
using PrintWithDialog = PrintOutcome(QWidget *parent, const QString &documentName,
                                     const PrintPainter &paint);
inline constexpr char PrintWithDialogName[] = "krivkomerPrintWithDialog";

// The same through the module, loaded at the first call on the calling thread, as Qt loads
// its own print plugin (CUPS) there when the printer is made: the module and Qt Print Support
// load in about a millisecond, far less than the dialog takes to come up. ModuleMissing where
// it could not be loaded; the next call tries again.
PrintOutcome printWithDialog(QWidget *parent, const QString &documentName,
                             const PrintPainter &paint);
