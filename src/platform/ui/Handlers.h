#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"

namespace Engine::UI {

// Functions added by code, removed by the handle they were added with. A handler added while the
// list is called is heard next time; one removed while it is called is not called.
template <class... Args>
class HandlerList {
public:
    int Add(std::function<void(Args...)> fn) {
        int h = m_next++;
        m_entries.push_back({h, std::move(fn)});
        return h;
    }
    void Remove(int handle) {
        std::erase_if(m_entries, [&](const Entry& e) { return e.handle == handle; });
    }
    void Clear() { m_entries.clear(); }
    bool empty() const noexcept { return m_entries.empty(); }
    std::size_t size() const noexcept { return m_entries.size(); }

    void Invoke(Args... args) {
        if (m_entries.empty())
            return;
        auto snapshot = m_entries;
        for (auto& e : snapshot) {
            bool present = std::any_of(m_entries.begin(), m_entries.end(),
                                       [&](const Entry& x) { return x.handle == e.handle; });
            if (present && e.fn)
                e.fn(args...);
        }
    }

private:
    struct Entry {
        int handle;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> m_entries;
    int m_next = 1;
};

// Calls each method a layout bound; a target that is gone is logged and skipped.
inline void InvokeAll(const std::vector<MethodRef>& methods) {
    // A copy: a handler may rebind the list.
    std::vector<MethodRef> copy = methods;
    for (const MethodRef& m : copy)
        if (!m.method.empty())
            m.Invoke();
}

}  // namespace Engine::UI
