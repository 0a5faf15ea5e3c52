#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace OrrinCommon::ResLoader {

// One engine request for one path or address; stepped by its worker until it has finished.
class LoaderBase {
public:
    LoaderBase() = default;
    explicit LoaderBase(std::string urlOrPath) : m_urlOrPath(std::move(urlOrPath)) {}
    virtual ~LoaderBase() = default;
    LoaderBase(const LoaderBase&) = delete;
    LoaderBase& operator=(const LoaderBase&) = delete;

    // Starts the engine request for m_urlOrPath.
    virtual void Init() = 0;
    // One step: notices completion and sets m_isDone.
    virtual void Update() = 0;
    virtual void Release() = 0;
    // Finished successfully: the result is usable.
    virtual bool IsDone() = 0;
    virtual bool IsError() = 0;

    void SetUrlOrPath(std::string urlOrPath) { m_urlOrPath = std::move(urlOrPath); }
    const std::string& GetUrlOrPath() const { return m_urlOrPath; }
    bool IsFinish() const { return m_isDone; }
    void NoUse() {
        m_isNoUse = true;
        s_noUseMarks.fetch_add(1, std::memory_order_relaxed);
    }
    // Counts NoUse calls, so that the loader manager can tell when its idle workers need a look.
    static unsigned noUseMarks() noexcept { return s_noUseMarks.load(std::memory_order_relaxed); }
    bool IsNoUse() const { return m_isNoUse; }
    // The live placed copies of the loaded object (counted by the unit creators).
    void AddCount() { ++m_count; }
    void SubCount() { --m_count; }
    int GetCount() const { return m_count; }

protected:
    inline static std::atomic<unsigned> s_noUseMarks{0};
    std::string m_urlOrPath;
    bool m_isDone = false;
    bool m_isNoUse = false;
    int m_count = 0;
};

}  // namespace OrrinCommon::ResLoader
