#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

// The rows of a table by key: walked in the order they were added (file order), looked up by
// hash. Rows never move once added, so a `const V*` handed out stays valid until Clear, also
// while the activity pushes add rows at run time.
template <class K, class V>
class RowMap {
public:
    struct Entry {
        K first;
        V second;
    };
    using const_iterator = typename std::deque<Entry>::const_iterator;

    const V* Find(const K& key) const {
        const std::uint32_t slot = FindSlot(key);
        return slot == kNone ? nullptr : &m_entries[m_slots[slot] - 1].second;
    }
    V* Find(const K& key) {
        const std::uint32_t slot = FindSlot(key);
        return slot == kNone ? nullptr : &m_entries[m_slots[slot] - 1].second;
    }
    bool contains(const K& key) const { return FindSlot(key) != kNone; }

    // Adds the row under key; false (and nothing added) when the key is present.
    bool Add(const K& key, V value) {
        if (contains(key))
            return false;
        m_entries.push_back(Entry{key, std::move(value)});
        Index(m_entries.size() - 1);
        return true;
    }
    // The row under key, replaced by value; a new key goes to the end.
    V& InsertOrAssign(const K& key, V value) {
        if (V* row = Find(key))
            return *row = std::move(value);
        m_entries.push_back(Entry{key, std::move(value)});
        Index(m_entries.size() - 1);
        return m_entries.back().second;
    }

    // The table loads read straight into a new last row and then index it under its key;
    // a row that cannot be indexed (its key is taken) is dropped again.
    V& AppendUnindexed() { return m_entries.emplace_back().second; }
    bool IndexLast(const K& key) {
        if (contains(key))
            return false;
        m_entries.back().first = key;
        Index(m_entries.size() - 1);
        return true;
    }
    void DropLastUnindexed() { m_entries.pop_back(); }

    void Clear() {
        m_entries.clear();
        m_slots.clear();
    }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    // The i-th row in file order.
    const Entry& at(std::size_t i) const { return m_entries.at(i); }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    static std::size_t Hash(const K& key) {
        if constexpr (std::is_integral_v<K>) {
            // Table keys are often dense or share low digits; mix before masking.
            std::uint64_t h = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
            return static_cast<std::size_t>(h ^ (h >> 32));
        } else {
            return std::hash<K>{}(key);
        }
    }

    std::uint32_t FindSlot(const K& key) const {
        if (m_slots.empty())
            return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const std::uint32_t v = m_slots[i];
            if (v == 0)
                return kNone;
            if (m_entries[v - 1].first == key)
                return static_cast<std::uint32_t>(i);
        }
    }

    void Index(std::size_t position) {
        if ((m_entries.size()) * 2 > m_slots.size())
            Grow();
        Place(position);
    }
    void Place(std::size_t position) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = Hash(m_entries[position].first) & mask;
        while (m_slots[i] != 0)
            i = (i + 1) & mask;
        m_slots[i] = static_cast<std::uint32_t>(position + 1);
    }
    void Grow() {
        std::size_t capacity = m_slots.empty() ? 64 : m_slots.size() * 2;
        while (capacity < m_entries.size() * 2)
            capacity *= 2;
        m_slots.assign(capacity, 0);
        // The newest entry is placed by the caller.
        for (std::size_t p = 0; p + 1 < m_entries.size(); ++p)
            Place(p);
    }

    std::deque<Entry> m_entries;
    std::vector<std::uint32_t> m_slots;  // position + 1 into m_entries; 0 is empty
};
