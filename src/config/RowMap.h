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
        return slot == kNone ? nullptr : &m_entries[m_slots[slot].position - 1].second;
    }
    V* Find(const K& key) {
        const std::uint32_t slot = FindSlot(key);
        return slot == kNone ? nullptr : &m_entries[m_slots[slot].position - 1].second;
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

    // Room for n rows before the index grows.
    void Reserve(std::size_t n) {
        // At most three quarters full: the index stays small (its pages are a real cost of a load)
        // and probes stay short.
        std::size_t capacity = 64;
        while (capacity * 3 < n * 4)
            capacity *= 2;
        if (capacity <= m_slots.size())
            return;
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.position != 0)
                Place(slot.key, slot.position - 1);
    }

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
            // Table keys are dense runs, steps of 10 or 1000, composed digits: every bit is mixed
            // into the low ones that pick the slot, or linear probing builds long chains.
            std::uint64_t h = static_cast<std::uint64_t>(key);
            h ^= h >> 33;
            h *= 0xFF51AFD7ED558CCDull;
            h ^= h >> 33;
            h *= 0xC4CEB9FE1A85EC53ull;
            h ^= h >> 33;
            return static_cast<std::size_t>(h);
        } else {
            return std::hash<K>{}(key);
        }
    }

    std::uint32_t FindSlot(const K& key) const {
        if (m_slots.empty())
            return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.position == 0)
                return kNone;
            if (slot.key == key)
                return static_cast<std::uint32_t>(i);
        }
    }

    // The empty slot where key goes, with room made for one more row; null when key is present.
    struct Slot;
    Slot* FreeSlotFor(const K& key) {
        if ((m_entries.size() + 1) * 4 > m_slots.size() * 3)
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.position == 0)
                return &slot;
            if (slot.key == key)
                return nullptr;
        }
    }

    void Index(std::size_t position) {
        if (m_entries.size() * 4 > m_slots.size() * 3)
            Grow();
        Place(m_entries[position].first, position);
    }
    void Place(const K& key, std::size_t position) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = Hash(key) & mask;
        while (m_slots[i].position != 0)
            i = (i + 1) & mask;
        m_slots[i] = Slot{key, static_cast<std::uint32_t>(position + 1)};
    }
    void Grow() { Reserve(m_slots.empty() ? 48 : m_slots.size()); }

    // The key is kept beside the position so that probing never touches the rows.
    struct Slot {
        K key{};
        std::uint32_t position = 0;  // + 1 into m_entries; 0 is empty
    };
    std::deque<Entry> m_entries;
    std::vector<Slot> m_slots;
};
