// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/explore/ExploreWindow.h"

#include "ui/accessibility/Announcement.h"
#include "ui/canvas/PlotImageArea.h"
#include "ui/explore/BaseSlider.h"
#include "ui/explore/ExplorePlacement.h"
#include "ui/widgets/WindowCommand.h"

#include "plot/explore/ExploreWords.h"
#include "plot/input/Validation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The value as the window shows it: 6 significant digits in Czech notation, "1,25893".
QString shownBase(const plot::ExploredBase &base)
{
    return QString::fromStdString(plot::numberInWords(base.a, plot::Wording::Shown));
}

// The base the window opens with: a curve that rises and stays on the start-up picture.
constexpr const char *FirstBase = "2";

} // namespace

ExploreWindow::ExploreWindow(PlotImage &picture, std::function<plot::NextDraw()> nextDraw,
                             QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_picture(picture)
    , m_nextDraw(std::move(nextDraw))
    , m_overlay(picture)
{
    installAccessibleBaseSlider();
    setWindowTitle(QStringLiteral("Zkoumat základ"));

    m_slider = new BaseSlider(m_scale, this);
    // Not the slider's buddy: a screen reader would name the slider by the label's text and
    // leave out its value, which the slider's own name says in words.
    // Long enough for a hand to place a base with the mouse, in a row shared with the buttons.
    m_slider->setMinimumWidth(3 * m_slider->sizeHint().width());
    auto *sliderLabel = new QLabel(QStringLiteral("Základ a:"), this);
    m_value = new QLineEdit(this);
    m_value->setAccessibleName(QStringLiteral("Hodnota a"));
    m_value->setFixedWidth(m_value->fontMetrics().horizontalAdvance(QStringLiteral("0,0000000")) +
                           12);
    m_words = new QLabel(this);
    m_words->setWordWrap(true);
    // Two lines' room from the start, so that the window keeps its size as the words change.
    m_words->setMinimumHeight(2 * m_words->fontMetrics().lineSpacing());
    m_words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_words->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_drawButton = new QPushButton(QStringLiteral("&Nakreslit"), this);
    m_drawButton->setDefault(true);
    m_playButton = new QPushButton(QStringLiteral("&Přehrát"), this);
    m_sweepButton = new QPushButton(QStringLiteral("&Animovat"), this);
    m_sweepButton->setCheckable(true);
    auto *oneButton = new QPushButton(QStringLiteral("a = &1"), this);
    m_announcement = new Announcement(this);
    m_slider->setObjectName(QStringLiteral("baseSlider"));
    m_value->setObjectName(QStringLiteral("baseValue"));
    m_words->setObjectName(QStringLiteral("previewWords"));
    m_drawButton->setObjectName(QStringLiteral("drawButton"));
    m_playButton->setObjectName(QStringLiteral("playButton"));
    m_sweepButton->setObjectName(QStringLiteral("sweepButton"));
    oneButton->setObjectName(QStringLiteral("oneButton"));
    m_announcement->setObjectName(QStringLiteral("announcement"));

    // Two rows, the controls in the first and the words under them: a wide, low window fits
    // above the picture where the main window fills the screen (200 % on a laptop's screen),
    // so it need not cover any of the picture.
    auto *grid = new QGridLayout(this);
    grid->addWidget(sliderLabel, 0, 0);
    grid->addWidget(m_slider, 0, 1);
    grid->addWidget(m_value, 0, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_drawButton, m_playButton, m_sweepButton, oneButton})
        buttons->addWidget(button);
    grid->addLayout(buttons, 0, 3);
    grid->addWidget(m_words, 1, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    setTabOrder(m_slider, m_value);

    connect(m_slider, &QSlider::valueChanged, this, &ExploreWindow::sliderMoved);
    connect(m_slider, &BaseSlider::keyStep, this, [this](plot::SliderKey key) {
        const plot::ExploredBase from = m_base ? *m_base : m_scale.at(m_slider->value());
        setBase(m_scale.afterKey(from, key));
    });
    connect(m_value, &QLineEdit::textEdited, this, &ExploreWindow::typedValue);
    connect(m_value, &QLineEdit::editingFinished, this, [this] {
        if (m_base)
            m_value->setText(shownBase(*m_base));
    });
    connect(m_drawButton, &QPushButton::clicked, this, &ExploreWindow::draw);
    connect(m_playButton, &QPushButton::clicked, this, &ExploreWindow::play);
    connect(m_sweepButton, &QPushButton::clicked, this, &ExploreWindow::startOrStopSweep);
    connect(oneButton, &QPushButton::clicked, this, [this] {
        runWindowCommand(*this, [this] { setBase(m_scale.at(m_scale.positionOfOne())); });
    });

    m_speech.setSingleShot(true);
    m_speech.setInterval(SpeechDelayMs);
    connect(&m_speech, &QTimer::timeout, this, &ExploreWindow::speak);
    // A frame's time: the sweep's steps come no faster than the screen shows them.
    m_sweep.setTimerType(Qt::PreciseTimer);
    m_sweep.setInterval(16);
    connect(&m_sweep, &QTimer::timeout, this, &ExploreWindow::sweepStep);

    m_typedText = QString::fromLatin1(FirstBase);
    setBase(m_scale.typed(FirstBase), false);
    m_slider->setFocus();
}

ExploreWindow::~ExploreWindow() = default;

void ExploreWindow::showBeside(const QWidget &mainWindow, const QWidget &picture)
{
    if (!isVisible()) {
        adjustSize();
        // Our frame is known only once the window manager has put one round the window; the
        // main window's is the same kind.
        const QSize frame = mainWindow.frameGeometry().size() - mainWindow.size();
        const QRect available = mainWindow.screen()->availableGeometry();
        const QRect pictureOnScreen(picture.mapToGlobal(QPoint()), picture.size());
        move(explorerPosition(mainWindow.frameGeometry(), pictureOnScreen, size() + frame,
                              available));
        show();
    }
    raise();
    activateWindow();
}

void ExploreWindow::nextDrawChanged()
{
    updatePreview();
}

QString ExploreWindow::baseText() const
{
    if (!m_typedText.isEmpty() || !m_base)
        return m_typedText;
    return QString::fromStdString(m_base->text);
}

void ExploreWindow::setBase(const std::optional<plot::ExploredBase> &base, bool typed)
{
    m_base = base;
    if (!typed) {
        m_typedText.clear();
        if (base)
            m_value->setText(shownBase(*base));
    }
    if (base) {
        m_settingSlider = true;
        m_slider->setValue(base->position);
        m_settingSlider = false;
    }
    updatePreview();
}

void ExploreWindow::updatePreview()
{
    const plot::NextDraw next = m_nextDraw();
    m_preview.reset();
    QString shown;
    QString spoken;
    if (!next.limits) {
        shown = spoken = fromUtf8(next.fault);
    } else if (!m_base) {
        shown = spoken = QString::fromUtf8(plot::messages::BadA);
    } else {
        plot::GraphParams params = *next.limits;
        params.a = m_base->a;
        const PlotImageArea area(m_picture);
        m_preview =
            plot::previewCurve(params, plot::Frame::of(area.width(), area.height(), area.scale()));
        shown = QString::fromStdString(plot::previewSentence(*m_preview, plot::Wording::Shown));
        spoken = QString::fromStdString(plot::previewSentence(*m_preview));
    }
    if (isVisible()) {
        const plot::Rgb rgb = next.color.rgb;
        m_overlay.setPreview(m_preview, QColor(rgb.red, rgb.green, rgb.blue));
    }
    m_words->setText(shown);
    m_words->setAccessibleName(spoken);
    m_slider->setValueWords(m_base ? QString::fromStdString(plot::baseWords(m_base->a))
                                   : QString::fromUtf8(plot::messages::BadA));
    m_playButton->setEnabled(m_preview.has_value());
    if (spoken != m_spoken) {
        m_spoken = spoken;
        // Where the user stops: a held key or a drag restarts the wait at every step.
        if (!isAnimating() && isVisible())
            m_speech.start();
    }
}

void ExploreWindow::sliderMoved(int position)
{
    if (m_settingSlider)
        return;
    setBase(m_scale.at(position));
}

// The program's number syntax, with the decimal comma that the window shows taken for its
// point, so that the shown value can be edited as it stands.
void ExploreWindow::typedValue(const QString &text)
{
    QString syntax = text;
    syntax.replace(u',', u'.');
    m_typedText = syntax;
    setBase(m_scale.typed(syntax.toStdString()), true);
}

void ExploreWindow::draw()
{
    runWindowCommand(*this, [this] {
        stopSweep();
        emit drawRequested(baseText());
    });
}

void ExploreWindow::play()
{
    runWindowCommand(*this, [this] {
        if (m_preview)
            emit playRequested(*m_preview);
    });
}

void ExploreWindow::startOrStopSweep()
{
    runWindowCommand(*this, [this] {
        if (isAnimating()) {
            stopSweep();
            return;
        }
        m_speech.stop();
        m_sweepClock.start();
        m_sweep.start();
        m_sweepButton->setChecked(true);
        setBase(m_scale.at(0));
    });
    m_sweepButton->setChecked(isAnimating());
}

void ExploreWindow::stopSweep()
{
    if (!isAnimating())
        return;
    m_sweep.stop();
    m_sweepButton->setChecked(false);
    if (isVisible())
        m_speech.start();
}

void ExploreWindow::sweepStep()
{
    const double seconds = double(m_sweepClock.nsecsElapsed()) / 1e9;
    if (seconds >= m_scale.sweepDuration()) {
        setBase(m_scale.at(0));
        stopSweep();
        return;
    }
    const int position = m_scale.sweepPosition(seconds);
    if (!m_base || position != m_base->position || !m_typedText.isEmpty())
        setBase(m_scale.at(position));
}

void ExploreWindow::speak()
{
    m_announcement->announce(m_spoken);
}

void ExploreWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        if (isAnimating())
            stopSweep();
        else
            close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Enter draws, as "Kreslení" in the main window; on another button, as in a dialog, it
        // presses that one.
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && button != m_drawButton)
            button->click();
        else
            draw();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExploreWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updatePreview();
    // Where the preview stands, said once the window has come up.
    m_speech.start();
}

void ExploreWindow::hideEvent(QHideEvent *event)
{
    stopSweep();
    m_speech.stop();
    m_overlay.hide();
    QWidget::hideEvent(event);
}
