// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Must not compile: it links the plotting core alone, whose include root holds plot/ and
// nothing else, so a window header is out of its reach.
#include "ui/canvas/PlotImage.h"
