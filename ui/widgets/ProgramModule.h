// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's modules: code that a start does not show, with the libraries it brings (the
// sound's libpulse, the print dialog's Qt Print Support), built apart and loaded at its first
// use, so that a start pays only for the window. Program and modules come from one build and
// are installed together: the modules under lib/krivkomer/modules/ beside the program's bin/,
// in the build tree under the build folder in the same place.

// Where the program looks for the module of this file name: in the build tree where the running
// executable lies in one (the program, its tests, `make run`), else where it was installed.
QString programModuleFile(const QString &fileName);

// Loads the module (once: a module stays for the rest of the process) and returns its function
// of this name, or null, with the reason given to qWarning. The call reads the module and the
// libraries it needs from the disk.
QFunctionPointer loadProgramModule(const QString &file, const char *function);
