// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ApplicationTitle.h"

#include <QTest>

class ApplicationTitleTest : public QObject
{
    Q_OBJECT

private slots:
    void titleForExecutable_data();
    void titleForExecutable();
    void runningProgram();
};

void ApplicationTitleTest::titleForExecutable_data()
{
    // Each row pairs an executable path with its expected title, and together they pin down the
    // rule: take the part after the last slash, cut it at its first dot, keep the first character
    // as it is and lower-case the rest.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("installed program") << "/usr/bin/Krivkomer"
                                       << "Krivkomer";
    QTest::newRow("no folder") << "Krivkomer"
                               << "Krivkomer";
    // Trace: "KRIVKOMER.EXE" has no slash, the first dot drops "EXE", "K" is kept and "RIVKOMER"
    // becomes "rivkomer".
    QTest::newRow("all capitals, extension cut") << "KRIVKOMER.EXE"
                                                 << "Krivkomer";
    QTest::newRow("lower-case first letter stays") << "krivkomer.tar.gz"
                                                   << "krivkomer";
    // The dot in the folder "a.b" comes before the last slash, so it does not cut the name.
    QTest::newRow("cut at the first dot of the name only") << "/a.b/Krivkomer"
                                                           << "Krivkomer";
    QTest::newRow("mixed case") << "/opt/kRiVkOmEr"
                                << "krivkomer";
    QTest::newRow("one character") << "x"
                                   << "x";
    QTest::newRow("empty path") << ""
                                << "";
    // A name starting with a dot, like a path ending in a slash, leaves nothing before the cut, so
    // the title is empty.
    QTest::newRow("name starts with a dot") << "/home/u/.Krivkomer"
                                            << "";
    QTest::newRow("folder only") << "/usr/bin/"
                                 << "";
    // Lower-casing reaches letters outside ASCII too: "Ž" is kept and "LUŤOUČKÝ" becomes
    // "luťoučký".
    QTest::newRow("diacritics lower-cased") << "/usr/bin/ŽLUŤOUČKÝ.bin"
                                            << "Žluťoučký";
    QTest::newRow("first character kept even when lower") << "éCOLE"
                                                          << "école";
}

void ApplicationTitleTest::titleForExecutable()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    // The global-scope qualifier is needed because this slot has the same name and would otherwise
    // hide the function under test.
    QCOMPARE(::titleForExecutable(path), title);
}

// The test program's own name goes through the same rule.
void ApplicationTitleTest::runningProgram()
{
    // Expects the running executable to be named after the test class: "ApplicationTitleTest"
    // keeps its "A" and lower-cases the rest.
    QCOMPARE(applicationTitle(), QStringLiteral("Applicationtitletest"));
}

QTEST_GUILESS_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
