/*
 * Keeps values in a linked list in the order their ids were first added, with a hash index from id
 * to list node, so that lookup, overwriting and removal need no walk. Set, Remove and Clear must
 * change both containers together.
 */
#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

// A map by unit id that keeps insertion order, for sets that are handed on whole.
template <class V>
class OrderedIdMap {
public:
    using Entry = std::pair<std::int64_t, V>;

    bool Contains(std::int64_t id) const { return m_index.count(id) != 0; }
    // The pointer holds until that id is removed or the map is cleared; adding other ids does not
    // move the value.
    const V* Find(std::int64_t id) const {
        const auto it = m_index.find(id);
        return it == m_index.end() ? nullptr : &it->second->second;
    }
    // Overwrites an existing entry in place.
    void Set(std::int64_t id, V v) {
        const auto it = m_index.find(id);
        if (it != m_index.end()) {
            // An overwritten id keeps its old place in the order; one removed and set again goes
            // to the end.
            it->second->second = std::move(v);
            return;
        }
        m_order.emplace_back(id, std::move(v));
        m_index.emplace(id, std::prev(m_order.end()));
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
    typename std::list<Entry>::const_iterator begin() const { return m_order.begin(); }
    typename std::list<Entry>::const_iterator end() const { return m_order.end(); }

private:
    std::list<Entry> m_order;
    std::unordered_map<std::int64_t, typename std::list<Entry>::iterator> m_index;
};
