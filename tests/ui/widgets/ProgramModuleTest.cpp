// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/PrintModule.h"
#include "ui/sound/SoundPlayer.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vector>

// The program's modules (ui/widgets/ProgramModule.h) as a program outside the build tree finds
// them: run_moved.sh copies this test into bin/ of a tree laid out as `cmake --install` lays
// it out, with the modules under lib/ (MODULES=installed), without them (MODULES=missing) or
// with files there that are no modules (MODULES=broken). A module that cannot be loaded is an
// outside failure, told in Czech; nothing crashes, and the next try looks again.
class ProgramModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void soundThroughTheModule();
    void printThroughTheModule();

private:
    bool m_installed = false;
    QTemporaryDir m_runtime;
};

namespace {

// The start-up picture's two graphs, 2^x and 0.5^x, on X -3..3 and Y -10..10.
plot::SoundPlan startUpPlan()
{
    const std::vector<plot::GraphParams> graphs = {{2, -3, 3, -10, 10}, {0.5L, -3, 3, -10, 10}};
    return plot::SoundPlan(graphs, plot::Frame::of(649, 441));
}

} // namespace

void ProgramModuleTest::initTestCase()
{
    const QByteArray modules = qgetenv("MODULES");
    QVERIFY2(modules == "installed" || modules == "missing" || modules == "broken",
             "MODULES names no layout (run_moved.sh sets it)");
    m_installed = modules == "installed";
    // No sound server, wherever the test runs: a module that loads says so.
    QVERIFY(m_runtime.isValid());
    qputenv("PULSE_SERVER", "unix:" + m_runtime.filePath("no-server").toLocal8Bit());
}

// With the module, the playback reaches the client library, which finds no server; without
// it, the playback fails as the sound server's absence does, with the reason in Czech. Twice:
// a failed loading is tried again.
void ProgramModuleTest::soundThroughTheModule()
{
    const QString expected =
        m_installed ? QStringLiteral("Zvuk nelze přehrát: žádné zvukové zařízení")
                    : QStringLiteral("Zvuk nelze přehrát: zvukový modul programu nelze načíst");
    SoundPlayer player;
    QSignalSpy failed(&player, &SoundPlayer::failed);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QVERIFY(player.play(startUpPlan()));
        QVERIFY(failed.wait(5000));
        QVERIFY(!player.isPlaying());
        QCOMPARE(failed.count(), attempt);
        QCOMPARE(failed.last().at(0).toString(), expected);
        QCOMPARE(finished.count(), attempt);
    }
}

// With the module, Qt's print dialog comes up (and is cancelled here); without it, no dialog
// and nothing printed, and the window says that the picture could not be printed.
void ProgramModuleTest::printThroughTheModule()
{
    for (int attempt = 1; attempt <= 2; ++attempt) {
        bool dialogShown = false;
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        cancel.start(10);
        bool painted = false;
        const PrintOutcome outcome =
            printWithDialog(nullptr, QStringLiteral("Graf"), [&](QPagedPaintDevice &) {
                painted = true;
                return true;
            });
        QCOMPARE(outcome, m_installed ? PrintOutcome::Cancelled : PrintOutcome::ModuleMissing);
        QCOMPARE(dialogShown, m_installed);
        QVERIFY(!painted);
    }
}

QTEST_MAIN(ProgramModuleTest)
#include "ProgramModuleTest.moc"
