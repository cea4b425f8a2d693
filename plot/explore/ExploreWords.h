// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/explore/BaseScale.h"
#include "plot/explore/PreviewCurve.h"

#include <string>

namespace plot {

// The explorer's words, shown in its window and spoken: UTF-8, Czech, every number with a
// decimal comma. The same sentence is written twice, one number layout each: as the window
// shows numbers, and as a speech synthesizer gets them, with nothing inside a number that it
// would spell out.
enum class Wording {
    Spoken, // "minus 1,43", "1 krát 10 na minus 7" (spokenValue)
    Shown,  // "−1,43", "1·10^−7" (shownValue)
};

// A number to 6 significant digits: "1,25", "minus 2,41", "1 krát 10 na minus 7"; shown,
// "1,25", "−2,41", "1·10^−7".
std::string numberInWords(long double value, Wording wording = Wording::Spoken);

// The slider's value: "a = 1,25".
std::string baseWords(long double a, Wording wording = Wording::Spoken);

// The slider's range: "od 0,1 do 10".
std::string scaleRangeWords(const BaseScale &scale);

// How a^x runs from left to right: "roste" (a > 1), "klesá" (0 < a < 1), "konstantní 1"
// (a = 1), and for a = 0, whose 0^x has no value left of the y axis, is 1 on it and 0 beyond:
// "pro x < 0 není definována, v x = 0 je 1, pro x > 0 je 0".
std::string trendWords(long double a);

// Where the curve of the rows lies on the picture, left to right: "celá v obrázku", "celá nad
// obrázkem", "celá pod obrázkem", or where it crosses the picture's edge: "opouští obrázek
// nahoře u x = 2,41", "vstupuje do obrázku shora u x = -1,43", ... A row above row 0 or below
// row H - 1 is off the picture, as the curve's pixels show it. The crossing's x lies half-way
// between the last column on one side and the first on the other, to the decimal place that a
// column's width still resolves (0,01 for 649 columns over -3 .. 3).
std::string placementWords(const PreviewCurve &preview, Wording wording = Wording::Spoken);

// The sentence the explorer shows and speaks for a preview:
// "a = 1,25: roste, opouští obrázek nahoře u x = 2,41."
std::string previewSentence(const PreviewCurve &preview, Wording wording = Wording::Spoken);

} // namespace plot
