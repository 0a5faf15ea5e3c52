#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/Ref.h"
#include "world/units/UnitIndex.h"

// A registry's units by 64-bit server id, walked in the order they were added. The entries are
// weak handles: a unit destroyed by any other road reads as null. A kind registry's map gives its
// kind, and its units join the index of every unit by id (UnitIndex).
template <class T>
class UnitMap {
public:
    using Entry = std::pair<std::int64_t, Engine::Ref<T>>;

    explicit UnitMap(UnitIndex::Kind kind = UnitIndex::Kind::None) : m_kind(kind) {}
    ~UnitMap() { Unindex(); }
    UnitMap(const UnitMap&) = delete;
    UnitMap& operator=(const UnitMap&) = delete;

    bool Contains(std::int64_t id) const { return m_index.count(id) != 0; }
    // False when the id is taken.
    bool Add(std::int64_t id, T* unit) {
        if (Contains(id))
            return false;
        m_order.emplace_back(id, Engine::Ref<T>(unit));
        m_index.emplace(id, std::prev(m_order.end()));
        if (m_kind != UnitIndex::Kind::None)
            UnitIndex::Get().Add(id, m_kind, m_order.back().second.handle());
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
        if (m_kind != UnitIndex::Kind::None)
            UnitIndex::Get().Remove(id, m_kind);
        return true;
    }
    void Clear() {
        Unindex();
        m_order.clear();
        m_index.clear();
    }
    std::size_t size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }
    typename std::list<Entry>::const_iterator begin() const { return m_order.begin(); }
    typename std::list<Entry>::const_iterator end() const { return m_order.end(); }

private:
    void Unindex() {
        if (m_kind != UnitIndex::Kind::None)
            for (const Entry& e : m_order)
                UnitIndex::Get().Remove(e.first, m_kind);
    }

    UnitIndex::Kind m_kind;
    std::list<Entry> m_order;
    std::unordered_map<std::int64_t, typename std::list<Entry>::iterator> m_index;
};
