// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core runs in the program under the C library's locale from the environment, which Qt
// takes at start-up (QCoreApplication calls setlocale(LC_ALL, "")): a Czech desktop's decimal
// comma among them. The core's tests run under it too; plot_tests_in_czech_locale runs them
// under cs_CZ.UTF-8, where printf's family writes "1,5".

#include <clocale>

namespace {

const bool environmentLocale = std::setlocale(LC_ALL, "") != nullptr;

} // namespace
