// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// startSoundOutput() through the sound module, loaded at the first playback.

#include "ui/sound/SoundModule.h"

#include "ui/sound/RetiredThreads.h"
#include "ui/widgets/ProgramModule.h"

#include <QIODevice>

#include <atomic>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// The module's start function once it is loaded. The module then stays for the rest of the
// process: the thread of a playback that has been let go may still be inside it.
std::atomic<StartSoundModuleOutput *> loadedStart = nullptr;
// Held while the module is being loaded: a second caller finds the first one's work done.
std::mutex loading;

// Loads the module unless it is loaded already. Never on the window's thread: loading reads
// the module and a dozen libraries from the disk, which may be slow to answer. One that could
// not be loaded is tried again at the next call, as what it lacked may have been installed
// since.
StartSoundModuleOutput *loadModule(const QString &file)
{
    const std::lock_guard lock(loading);
    if (StartSoundModuleOutput *start = loadedStart.load())
        return start;
    auto *start = reinterpret_cast<StartSoundModuleOutput *>(
        loadProgramModule(file, StartSoundModuleOutputName));
    loadedStart = start;
    return start;
}

// What a playback that waits for the module and its loading thread share.
struct Pending
{
    std::mutex mutex;
    std::unique_ptr<QIODevice> source;
    SoundStreamFormat format;
    std::unique_ptr<SoundOutput> output; // once the module has started it
    bool failed = false;                 // the module could not be loaded
    bool abandoned = false;              // the playback was let go before that
};

// The first playback, or any while the module cannot be loaded: starting until the module has
// been loaded on a thread of its own and has started the real output, which from then on
// answers for it. The window's thread never waits for the disk.
class LoadingSoundOutput : public SoundOutput
{
public:
    LoadingSoundOutput(std::unique_ptr<QIODevice> source, const SoundStreamFormat &format,
                       const QString &file)
        : m_pending(std::make_shared<Pending>())
    {
        // From now on only the thread that the output plays on reads it.
        source->moveToThread(nullptr);
        m_pending->source = std::move(source);
        m_pending->format = format;
        RetiredThreads &threads = RetiredThreads::instance(); // made before the thread
        std::promise<void> ended;
        std::future<void> endedLater = ended.get_future();
        try {
            std::thread loader([pending = m_pending, file, ended = std::move(ended)]() mutable {
                load(*pending, loadModule(file));
                pending.reset();
                ended.set_value_at_thread_exit();
            });
            threads.add(std::move(loader), std::move(endedLater));
        } catch (const std::system_error &) {
            m_pending->failed = true;
        }
    }

    // The output, if the module started one, goes with it: silenced at once, waiting for
    // nothing.
    ~LoadingSoundOutput() override
    {
        std::unique_ptr<SoundOutput> output;
        const std::lock_guard lock(m_pending->mutex);
        m_pending->abandoned = true;
        output = std::move(m_pending->output);
    }

    Status status() override
    {
        if (!m_output) {
            const std::lock_guard lock(m_pending->mutex);
            if (m_pending->failed)
                return {Phase::Failed, SoundFailure::ModuleMissing};
            m_output = std::move(m_pending->output);
        }
        return m_output ? m_output->status() : Status{};
    }

private:
    // On the loading thread: hands the source to the module, unless the playback has been let
    // go meanwhile.
    static void load(Pending &pending, StartSoundModuleOutput *start)
    {
        std::unique_ptr<QIODevice> source;
        {
            const std::lock_guard lock(pending.mutex);
            if (pending.abandoned)
                return;
            if (!start) {
                pending.failed = true;
                return;
            }
            source = std::move(pending.source);
        }
        std::unique_ptr<SoundOutput> output(start(source.release(), pending.format));
        const std::lock_guard lock(pending.mutex);
        if (!pending.abandoned)
            pending.output = std::move(output);
        // else it goes here, waiting for nothing
    }

    std::shared_ptr<Pending> m_pending;
    std::unique_ptr<SoundOutput> m_output; // taken over from the loading thread
};

} // namespace

std::unique_ptr<SoundOutput> startSoundOutput(std::unique_ptr<QIODevice> source,
                                              const SoundStreamFormat &format)
{
    if (StartSoundModuleOutput *start = loadedStart.load())
        return std::unique_ptr<SoundOutput>(start(source.release(), format));
    static const QString file = programModuleFile(QStringLiteral(KRIVKOMER_SOUND_MODULE));
    return std::make_unique<LoadingSoundOutput>(std::move(source), format, file);
}
