// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every benchmark of the window layer does around its benchmarks: Qt on no screen unless
// one is asked for, then Google Benchmark with its own command line.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// Before the QApplication: the benchmarks measure drawing, not a display server.
inline void chooseOffscreenPlatformUnlessNamed()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// After the QApplication, which has taken its own arguments out of argv.
inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
