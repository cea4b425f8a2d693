// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

// The sound server that run_with_sound_server.sh started for a test: frozen as a server that
// hangs, killed as one that crashes (its socket left behind, refusing connections), and
// started again on the same socket, as one that comes late or comes back.
class TestSoundServer
{
public:
    TestSoundServer()
        : m_pid(qEnvironmentVariableIntValue("SOUND_SERVER_PID"))
    {}
    // A server started here goes with the test; the script's own ends with the script.
    ~TestSoundServer()
    {
        thaw();
        if (m_process) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    TestSoundServer(const TestSoundServer &) = delete;
    TestSoundServer &operator=(const TestSoundServer &) = delete;

    static bool isSetUp()
    {
        return qEnvironmentVariableIntValue("SOUND_SERVER_PID") > 0 &&
               qEnvironmentVariableIsSet("SOUND_SERVER_FOLDER") &&
               qEnvironmentVariableIsSet("SOUND_SERVER_SCRIPT");
    }

    void freeze() { signal(SIGSTOP); }
    void thaw() { signal(SIGCONT); }
    // Returns once the server is gone: its socket refuses connections.
    void kill()
    {
        signal(SIGKILL);
        if (m_process)
            m_process->waitForFinished(5000);
        QElapsedTimer clock;
        clock.start();
        while (!socketRefuses() && clock.elapsed() < 5000)
            QTest::qSleep(5);
        m_pid = 0;
    }

    // A new server on the same socket; whether it answers within 20 s.
    bool start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setProgram(QStringLiteral("/bin/bash"));
        m_process->setArguments({qEnvironmentVariable("SOUND_SERVER_SCRIPT"),
                                 QStringLiteral("serve"),
                                 qEnvironmentVariable("SOUND_SERVER_FOLDER")});
        // A test that dies takes its server along.
        m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process->start();
        if (!m_process->waitForStarted(5000))
            return false;
        m_pid = m_process->processId();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20'000) {
            QProcess info;
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            if (info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
                info.exitCode() == 0)
                return true;
            info.kill();
            info.waitForFinished(1000);
            QTest::qWait(50);
        }
        return false;
    }

private:
    void signal(int number)
    {
        if (m_pid > 0)
            ::kill(pid_t(m_pid), number);
    }

    // Nothing listens on the socket that PULSE_SERVER names. (A process's first thread may be
    // a zombie while its others, and the socket, live on.)
    static bool socketRefuses()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        if (!server.startsWith("unix:"))
            return true;
        const QByteArray path = server.sliced(sizeof("unix:") - 1);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(path.size()) >= sizeof(address.sun_path))
            return true;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool refused =
            ::connect(probe, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0;
        ::close(probe);
        return refused;
    }

    qint64 m_pid;
    std::unique_ptr<QProcess> m_process;
};

// How long the test's thread, the window's in the program, is held at a time: the longest gap
// between the ticks of a timer that should tick every 10 ms, from the watch's start. A thread
// held for good fails the test at once rather than hang it: a watchdog on a thread of its own
// ends the process after 20 s without a tick.
class ThreadWatch : public QObject
{
public:
    ThreadWatch()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ThreadWatch::tick);
        m_timer.start();
        m_sinceTick.start();
        m_lastTick = Clock::now();
        m_watchdog = std::thread([this] { watch(); });
    }

    ~ThreadWatch() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_wake.notify_one();
        m_watchdog.join();
    }

    // The gap still open included, as a call that has just returned leaves it.
    qint64 longestGapMs() const { return std::max(m_longestMs, m_sinceTick.elapsed()); }
    // Forgets what came before, such as the test's own wait for a server it starts.
    void restart()
    {
        m_longestMs = 0;
        m_sinceTick.restart();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto HeldForGood = std::chrono::seconds(20);

    void tick()
    {
        m_longestMs = std::max(m_longestMs, m_sinceTick.restart());
        m_lastTick = Clock::now();
    }

    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_over; })) {
            if (Clock::now() - m_lastTick.load() > HeldForGood) {
                std::fprintf(
                    stderr, "FAIL!  : the test's thread has been held for %lld s\n",
                    (long long)std::chrono::duration_cast<std::chrono::seconds>(HeldForGood)
                        .count());
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
    std::atomic<Clock::time_point> m_lastTick;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_over = false;
    std::thread m_watchdog;
};
