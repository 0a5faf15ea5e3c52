#pragma once

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Common::Pool {

class IPool {
public:
    virtual ~IPool() = default;
    virtual void Clear() = 0;
};

// The stack pool every pool of the client derives from. T is the handle a taker holds (a shared
// pointer, or a weak reference to a component); the last one freed is the first one handed out.
// The pool does not track what it handed out.
template <class T>
class Pool : public IPool {
public:
    // Never null: made objects are tried until one is usable.
    T Spawn() {
        T obj{};
        do {
            if (!m_data.empty()) {
                obj = m_data.back();
                m_data.pop_back();
                if (obj)
                    KeepNode(m_freed.extract(KeyOf(obj)));
            } else {
                obj = Create();
            }
        } while (!obj);
        // The next ones to be handed out are fetched ahead in steps, each a spawn nearer.
        const std::size_t waiting = m_data.size();
        for (int step = 0; step < kLookAheadSteps; ++step)
            if (const auto depth = static_cast<std::size_t>(kLookAheadSteps - step); depth <= waiting)
                LookAhead(m_data[waiting - depth], step);
        Show(obj);
        return obj;
    }
    // Null, or an object already in the pool, is ignored.
    void Free(T t) {
        if (!t)
            return;
        // The set makes the double-free check constant time when thousands go back at once; a
        // derived pool that filled or cleared m_data itself can leave it stale, so a hit is
        // confirmed against the stack.
        if (!MarkFreed(KeyOf(t)) && std::find(m_data.begin(), m_data.end(), t) != m_data.end())
            return;
        m_data.push_back(t);
        Hide(t);
    }
    void Clear() override {}
    std::size_t FreeCount() const { return m_data.size(); }

protected:
    virtual T Create() = 0;
    virtual void Hide(T t) = 0;
    virtual void Show(T t) = 0;
    // Starts fetching what showing `t` will read, `kLookAheadSteps - step` spawns before it is
    // handed out (step 0 first, each later step after the one before had a spawn's time to land).
    static constexpr int kLookAheadSteps = 4;
    virtual void LookAhead(const T& t, int step) {
        (void)t;
        (void)step;
    }

    std::vector<T> m_data;

private:
    using FreedSet = std::unordered_set<const void*>;

    static const void* KeyOf(const T& t) { return static_cast<const void*>(std::addressof(*t)); }
    // The set's nodes are kept for the next free, so that a warm pool frees and spawns without
    // allocating.
    void KeepNode(typename FreedSet::node_type node) {
        if (node)
            m_spareNodes.push_back(std::move(node));
    }
    // False when the key was already marked.
    bool MarkFreed(const void* key) {
        if (m_spareNodes.empty())
            return m_freed.insert(key).second;
        typename FreedSet::node_type node = std::move(m_spareNodes.back());
        m_spareNodes.pop_back();
        node.value() = key;
        auto result = m_freed.insert(std::move(node));
        KeepNode(std::move(result.node));
        return result.inserted;
    }

    FreedSet m_freed;
    std::vector<typename FreedSet::node_type> m_spareNodes;
};

}  // namespace Common::Pool
