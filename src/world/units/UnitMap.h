#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/Ref.h"

// A registry's units by 64-bit server id, walked in the order they were added. The entries are
// weak handles: a unit destroyed by any other road reads as null.
template <class T>
class UnitMap {
public:
    using Entry = std::pair<std::int64_t, Engine::Ref<T>>;

    bool Contains(std::int64_t id) const { return m_index.count(id) != 0; }
    // False when the id is taken.
    bool Add(std::int64_t id, T* unit) {
        if (Contains(id))
            return false;
        m_order.emplace_back(id, Engine::Ref<T>(unit));
        m_index.emplace(id, std::prev(m_order.end()));
        return true;
    }
    // The unit, or null (absent or gone).
    T* Find(std::int64_t id) const {
        const auto it = m_index.find(id);
        return it == m_index.end() ? nullptr : it->second->second.Get();
    }
    bool Remove(std::int64_t id) {
        const auto it = m_index.find(id);
        if (it == m_index.end())
            return false;
        m_order.erase(it->second);
        m_index.erase(it);
        return true;
    }
    void Clear() {
        m_order.clear();
        m_index.clear();
    }
    std::size_t size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }
    typename std::list<Entry>::const_iterator begin() const { return m_order.begin(); }
    typename std::list<Entry>::const_iterator end() const { return m_order.end(); }

private:
    std::list<Entry> m_order;
    std::unordered_map<std::int64_t, typename std::list<Entry>::iterator> m_index;
};
