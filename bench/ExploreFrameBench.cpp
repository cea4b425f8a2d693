// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of "Zkoumat základ" in the real windows, with 1 and with 1,000 graphs drawn: a key
// moves the slider by a fine step, and the event loop paints what changed, the preview over
// the picture and the window's slider, value and words. The preview is painted over the
// picture's bitmap, which it never redraws, so the graphs already drawn should not count.
// What a user sees, the key to the pixels on the X server, `make bench` measures from outside
// the process (bench/explore.sh).

#include "QtBenchmarks.h"

#include "ui/explore/ExploreWindow.h"
#include "ui/forms/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

#include <memory>

namespace {

void previewFrame(benchmark::State &state)
{
    const int graphs = int(state.range(0));
    auto form = std::make_unique<TForm1>();
    form->show();
    auto *draw = form->findChild<QPushButton *>(QStringLiteral("Button1"));
    for (int i = 0; i < graphs; ++i)
        draw->click();
    QAction *explore = nullptr;
    for (QMenu *menu : form->menuBar()->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+E")))
                explore = action;
    if (!explore) {
        state.SkipWithError("no \"Zkoumat základ…\"");
        return;
    }
    explore->trigger();
    auto *explorer = form->findChild<ExploreWindow *>();
    auto *slider = explorer->findChild<QSlider *>(QStringLiteral("baseSlider"));
    QApplication::processEvents();
    state.SetLabel(std::to_string(graphs) + (graphs == 1 ? " graph" : " graphs"));
    int step = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, step++ % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(slider, &key);
        QApplication::processEvents();
    }
    if (!explorer->preview())
        state.SkipWithError("no preview");
}

} // namespace

BENCHMARK(previewFrame)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    chooseOffscreenPlatformUnlessNamed();
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
