// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QFile>
#include <QRegularExpression>

#include <memory>

using namespace testing;

namespace {

// The shared objects mapped into this process, by file name.
QStringList mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("Cannot read /proc/self/maps");
    QStringList libraries;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(slash + 1));
        if (!libraries.contains(name))
            libraries << name;
    }
    return libraries;
}

} // namespace

// A start pays for the window alone: what it does not show is loaded at its first use, from the
// program's modules (ui/widgets/ProgramModule.h). This test program links what the program
// links, and looks at what it has mapped once the main window has shown and painted.
class StartUpLibrariesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notMappedAtStart_data();
    void notMappedAtStart();

private:
    QStringList m_mapped;
};

void StartUpLibrariesTest::initTestCase()
{
    TForm1 form;
    form.show();
    QVERIFY(shownAndActive(&form));
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    m_mapped = mappedLibraries();
    // The reading itself works: the window's own libraries are there.
    QVERIFY2(!m_mapped.filter(QRegularExpression(QStringLiteral("^libQt6Widgets\\.so"))).isEmpty(),
             qPrintable(m_mapped.join(QLatin1Char(' '))));
}

void StartUpLibrariesTest::notMappedAtStart_data()
{
    QTest::addColumn<QString>("library");
    // The sound module's client library and what it brings along.
    QTest::newRow("libpulse") << QStringLiteral("^libpulse\\.so");
    QTest::newRow("libpulsecommon") << QStringLiteral("^libpulsecommon");
    QTest::newRow("libsndfile") << QStringLiteral("^libsndfile\\.so");
    QTest::newRow("the sound module") << QStringLiteral("^sound\\.so$");
    // The print module's Qt Print Support, and CUPS behind it.
    QTest::newRow("Qt Print Support") << QStringLiteral("^libQt6PrintSupport\\.so");
    QTest::newRow("libcups") << QStringLiteral("^libcups\\.so");
    QTest::newRow("the print module") << QStringLiteral("^print\\.so$");
}

void StartUpLibrariesTest::notMappedAtStart()
{
    QFETCH(QString, library);
    const QStringList found = m_mapped.filter(QRegularExpression(library));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(' '))));
}

QTEST_MAIN(StartUpLibrariesTest)
#include "StartUpLibrariesTest.moc"
