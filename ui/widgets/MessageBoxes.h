// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Every message box of the program is built here, so that all of them look and behave alike:
// in the middle of the screen rather than over their window, their text plain text (a "<" in a
// message is a character, not markup), a frame with a close button and nothing else, words
// alone on the buttons, and the text of a box without an icon in its middle. Each is modal and
// returns once the user has answered it.

// What a box with one "OK" button tells, which its icon shows.
enum class Notice {
    // No icon: the draw command's and the value table's refusals, and why there is no sound.
    Message,
    // A warning: a command failed through no fault of the program, as a file that cannot be
    // written.
    Failure,
    // An error: a fault of the program, caught by the general error handler.
    Fault,
};

// `text` with one "OK" button, captioned with the application title.
void showNotice(Notice notice, const QString &text, QWidget *parent);

// `question` with the buttons "Yes", the default, and "No", which Esc and the frame's close box
// answer too, under the caption `title` and the program's question mark; true for Yes. A Czech
// voice reads the English words as Czech ones ("No" as a colloquial yes), so a screen reader
// hears the box as `spokenTitle` and each button by its word with the Czech one beside it.
bool askYesOrNo(const QString &title, const QString &spokenTitle, const QString &question,
                QWidget *parent);
