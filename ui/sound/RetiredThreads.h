// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

// Threads that nobody waits for: a playback's once it has been let go, the sound module's
// loading. Each ends soon after its work is done or called off, as it waits for nothing but
// its own work; whichever has ended is joined when the next one comes. At the process's end
// the rest get a moment to end. One caught inside a system library (starting the user's sound
// server, reading its address from a frozen X display, loading from a stalled disk) is left
// behind then, as the process ends.
//
// Header only: the program and its sound module each keep their own.
class RetiredThreads
{
public:
    // Made before the first thread it takes, so that it outlasts them all.
    static RetiredThreads &instance()
    {
        static RetiredThreads threads;
        return threads;
    }

    // `ended` is ready once the thread has left everything it shares with the rest of the
    // process (std::promise::set_value_at_thread_exit).
    void add(std::thread thread, std::future<void> ended)
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_threads, [](Retired &retired) {
            if (retired.ended.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return false;
            retired.thread.join();
            return true;
        });
        m_threads.push_back({std::move(thread), std::move(ended)});
    }

    ~RetiredThreads()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        for (Retired &retired : m_threads) {
            if (retired.ended.wait_until(deadline) == std::future_status::ready)
                retired.thread.join();
            else
                retired.thread.detach();
        }
    }

    RetiredThreads(const RetiredThreads &) = delete;
    RetiredThreads &operator=(const RetiredThreads &) = delete;

private:
    RetiredThreads() = default;

    struct Retired
    {
        std::thread thread;
        std::future<void> ended;
    };

    std::mutex m_mutex;
    std::vector<Retired> m_threads;
};
