// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Holds back from assistive tools the events that would make a screen reader tell something
// that did not happen to the user; every other event goes out as it comes.
// - The selection events of an entry field, but while it has the focus and its focus event has
//   gone out. Qt's line edit drops its selection as the focus leaves it and selects its whole
//   text as Tab brings the focus in, both before the focus event, and Orca speaks every
//   selection change: "Výběr textu byl zrušen." on every Tab out of a field, and the value
//   twice on every Tab in.
// - That a widget was hidden, when its accessible interface still presents it as shown: the
//   erased picture keeps its place for a screen reader, which would otherwise drop it from its
//   review of the window.
// And it passes the focus of a table on to the table's current cell, which is what has the
// keyboard: Orca says the cell, rather than only the table's size.
// installAccessibility() installs it; installed again, it hands what it lets through to the
// update handler installed before it.
void installAccessibleEventFilter();
