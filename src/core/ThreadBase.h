#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// A worker whose step runs in a loop on its own thread: one Work, a pause (30 ms unless the
// worker waits for its own events), then the stop flag is tested, so a worker always makes at
// least one step.
class IThreadWorkerBase {
public:
    virtual ~IThreadWorkerBase() = default;

    virtual void Init() = 0;
    virtual void Work() = 0;
    // May run on the stopping thread while Work still runs on the worker's, and may run twice.
    virtual void UnInit() = 0;
    // Between two steps. A worker that overrides it must still come back now and then without an
    // event, and must not come back at once for ever: a pause that never waits spins.
    virtual void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

    void Run() {
        do {
            Work();
            Pause();
        } while (!m_shouldStop.load());
    }
    // Sets the stop flag and releases at once, on the calling thread; does not wait.
    void Stop() {
        m_shouldStop.store(true);
        UnInit();
    }

    std::atomic<bool> m_shouldStop{false};
};

// The owner of one worker and its thread. The thread holds the worker too, so an owner that drops
// both fields while the loop is still finishing (Drop) leaves nothing dangling.
template <class T>
class ThreadBase {
public:
    ThreadBase() : m_worker(std::make_shared<T>()) {}
    ~ThreadBase() { Over(); }
    ThreadBase(const ThreadBase&) = delete;
    ThreadBase& operator=(const ThreadBase&) = delete;

    // Init on the calling thread, then the thread starts.
    void Start() {
        if (m_worker)
            m_worker->Init();
        StartThread();
    }
    // Makes a missing worker and starts a missing thread, without Init (the owners' reconnect).
    void StartThread() {
        if (!m_worker)
            m_worker = std::make_shared<T>();
        if (!m_thread.joinable())
            m_thread = std::thread([worker = m_worker] { worker->Run(); });
    }
    // Stops the worker and waits for its thread to end, without a time limit.
    void Stop() {
        if (m_worker)
            m_worker->Stop();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }
    // Stop, then the worker releases once more.
    void Over() {
        Stop();
        if (m_worker)
            m_worker->UnInit();
    }
    // Stops the worker without waiting and forgets worker and thread; the loop ends on its own.
    void Drop() {
        if (m_worker)
            m_worker->Stop();
        if (m_thread.joinable())
            m_thread.detach();
        m_worker.reset();
    }

    std::thread m_thread;
    std::shared_ptr<T> m_worker;
};
