// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/explore/PreviewOverlay.h"

#include "plot/explore/BaseScale.h"
#include "plot/explore/NextDraw.h"
#include "plot/explore/PreviewCurve.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class Announcement;
class BaseSlider;
class PlotImage;
class QLabel;
class QLineEdit;
class QPushButton;

// The window "Zkoumat základ": the base a on a slider over a logarithmic scale, its exact value
// beside it (which may be typed), and while the window is open the curve of that base over the
// main window's picture, dashed, in the colour and over the limits of the next draw, with a
// line that says where it stands ("a = 1,25: roste, celá v obrázku.") or which limit the next
// draw would refuse. "Nakreslit" (Enter) has the main window draw that base; "Přehrát" plays
// the preview as sound; "Animovat" sweeps the slider from end to end and back. Esc stops the
// sweep, or closes the window, and the preview goes with it.
//
// Not modal: it stays open beside the main window, which owns it. Its commands, as the main
// window's, do nothing while a modal window blocks it.
class ExploreWindow : public QWidget
{
    Q_OBJECT

public:
    // `picture` is the main window's plotting area, the preview's place and frame;
    // `nextDraw` reads what its next draw would take besides the base.
    ExploreWindow(PlotImage &picture, std::function<plot::NextDraw()> nextDraw,
                  QWidget *parent = nullptr);
    ~ExploreWindow() override;

    // Shows the window beside `mainWindow`, never over `picture` where the screen has room,
    // and brings it forward; a window already open stays where the user has put it.
    void showBeside(const QWidget &mainWindow, const QWidget &picture);
    // The limits or the count of graphs may have changed: the preview follows.
    void nextDrawChanged();

    // The base shown, none while the typed value is no base.
    const std::optional<plot::ExploredBase> &base() const { return m_base; }
    // What "Nakreslit" puts into field a.
    QString baseText() const;
    // The preview over the picture, none while the window is hidden or the next draw would
    // refuse the base or a limit.
    const std::optional<plot::PreviewCurve> &preview() const { return m_preview; }
    bool isAnimating() const { return m_sweep.isActive(); }
    // How long the slider stands still before the base and its words are spoken.
    static constexpr int SpeechDelayMs = 400;

signals:
    // "Nakreslit": field a takes the text, and the main window draws.
    void drawRequested(const QString &baseText);
    // "Přehrát": the preview, played as a drawn graph is.
    void playRequested(const plot::PreviewCurve &preview);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setBase(const std::optional<plot::ExploredBase> &base, bool typed = false);
    void updatePreview();
    void sliderMoved(int position);
    void typedValue(const QString &text);
    void draw();
    void play();
    void startOrStopSweep();
    void stopSweep();
    void sweepStep();
    void speak();

    const plot::BaseScale m_scale;
    PlotImage &m_picture;
    std::function<plot::NextDraw()> m_nextDraw;
    PreviewOverlay m_overlay;

    BaseSlider *m_slider = nullptr;
    QLineEdit *m_value = nullptr;
    QLabel *m_words = nullptr;
    QPushButton *m_drawButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_sweepButton = nullptr;
    Announcement *m_announcement = nullptr;

    std::optional<plot::ExploredBase> m_base;
    QString m_typedText; // as typed, while the value field holds what the user typed
    std::optional<plot::PreviewCurve> m_preview;
    QString m_spoken;
    bool m_settingSlider = false;
    QTimer m_speech;
    QTimer m_sweep;
    QElapsedTimer m_sweepClock;
};
