// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

// A text the program shows, in the words a screen reader should say: plot::spokenText's
// ("… y rovná se a na x", "… krok od 0,01 do 3"). What is shown stays as it is.
QString spokenText(const QString &shown);

// A menu's or menu bar's item text as it is shown, without its mnemonic marks: "&Tisk…" shows
// "Tisk…", "&&" one "&".
QString shownMenuText(const QString &text);

// Names `label` to assistive tools by the spoken words of its text, where they differ from it;
// a label whose text is heard well as it stands keeps Qt's own name, its text.
void nameForListening(QLabel &label);
