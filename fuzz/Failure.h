// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// Ends the run with what went wrong; libFuzzer keeps the input that led here.
[[noreturn, gnu::format(printf, 1, 2)]] inline void fail(const char *format, ...)
{
    std::fprintf(stderr, "\ndraw command: ");
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace fuzzing
