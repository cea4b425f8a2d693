// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/sound/SoundPlan.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class SoundOutput;
class SoundSamplesDevice;
enum class SoundFailure;

// Plays the graphs of a sound plan through the desktop's default sound output (SoundOutput,
// which speaks to PulseAudio or PipeWire away from this thread), one chunk of samples at a
// time as the server asks for them. It follows what has been heard by the server's own
// account, which allows for the output's latency: the graph being heard changes, and the
// playback ends, when the sound is heard, not when it is handed over.
//
// Where there is no sound, nothing plays and the player says why in Czech through failed();
// the window decides how to show it. The program goes on either way, and no call here waits
// for the sound server: a server that does not take the stream within 1.5 s of play(), or
// stops answering for 3 s while it plays, is given up with "zvukový server neodpovídá", and the
// next play() tries afresh.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Stops whatever plays, as stop() does, then plays the plan from its start, and returns at
    // once. Returns whether it plays: a plan of no graphs plays nothing. Whether the server
    // takes it is known only later: if not, finished() and failed() follow.
    bool play(plot::SoundPlan plan);
    // Silences the playback at once; playingGraph() and finished() follow within the call.
    // Nothing happens when nothing plays.
    void stop();

    bool isPlaying() const { return m_output != nullptr; }
    // The graph being heard, by its place in the plan's list of graphs; none in the half
    // second between two graphs, while the server has yet to take the stream, and when
    // nothing plays.
    std::optional<int> graph() const { return m_graph; }

signals:
    // The graph being heard has changed (see graph()).
    void playingGraph(std::optional<int> graph);
    // A playback that play() started has ended: played to its end, stopped, or broken off by
    // a failure (then failed() comes next).
    void finished();
    // The sound cannot be played, or has broken off: the text to show, "Zvuk nelze přehrát:
    // ..." with the reason.
    void failed(const QString &text);

private:
    void poll();
    void setGraph(std::optional<int> graph);
    // Silences and lets go of the output; isPlaying() is false afterwards.
    void release();
    void fail(SoundFailure failure);

    std::unique_ptr<SoundOutput> m_output;
    const SoundSamplesDevice *m_source = nullptr; // owned by m_output; its plan is read here
    qint64 m_endUSecs = 0;
    std::optional<int> m_graph;

    QTimer m_clock;
    QElapsedTimer m_sinceStart;
    qint64 m_lastTickMs = 0;
    qint64 m_progressMs = 0;
    qint64 m_lastHeardUSecs = -1;
    bool m_started = false; // the server has taken the stream
};
