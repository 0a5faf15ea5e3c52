#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Pages.h"

template <class K, class V>
class RowMap {
public:
    struct Entry {
        K first;
        V second;
    };
    class const_iterator;

    RowMap() = default;
    RowMap(const RowMap& other) {
        Reserve(other.size());
        for (const Entry& e : other)
            Add(e.first, e.second);
    }
    RowMap(RowMap&& other) noexcept { Swap(other); }
    RowMap& operator=(const RowMap& other) {
        if (this != &other) {
            RowMap copy(other);
            Swap(copy);
        }
        return *this;
    }
    RowMap& operator=(RowMap&& other) noexcept {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }
    ~RowMap() { Clear(); }

    const V* Find(const K& key) const {
        const std::uint32_t slot = FindSlot(key);
        return slot == kNone ? nullptr : &EntryAt(m_slots[slot].position - 1).second;
    }
    V* Find(const K& key) {
        const std::uint32_t slot = FindSlot(key);
        return slot == kNone ? nullptr : &EntryAt(m_slots[slot].position - 1).second;
    }
    bool contains(const K& key) const { return FindSlot(key) != kNone; }
    // Adds the row under key; false (and nothing added) when the key is present.
    bool Add(const K& key, V value) {
        if (contains(key))
            return false;
        Append().second = std::move(value);
        Last().first = key;
        Index(m_size - 1);
        return true;
    }
    // The row under key, replaced by value; a new key goes to the end.
    V& InsertOrAssign(const K& key, V value) {
        if (V* row = Find(key))
            return *row = std::move(value);
        Entry& entry = Append();
        entry.first = key;
        entry.second = std::move(value);
        Index(m_size - 1);
        return entry.second;
    }

    // The table loads read straight into a new last row and then index it under its key;
    // a row that cannot be indexed (its key is taken) is dropped again.
    // Inline where the last block has room, as it has for all but a few rows of a load.
    [[gnu::always_inline]] V& AppendUnindexed() {
        if (!m_chunks.empty()) {
            Chunk& chunk = m_chunks[m_tail];
            if (chunk.size < chunk.capacity) {
                // Default-initialised, not zeroed first: the load writes every cell, and each
                // member of a row type starts from its own initialiser (the key from IndexLast).
                Entry* entry = ::new (static_cast<void*>(&chunk.rows[chunk.size])) Entry;
                ++chunk.size;
                ++m_size;
                return entry->second;
            }
        }
        return Append().second;
    }
    // Inline in the loads' row loop, which calls it once a row.
    [[gnu::always_inline]] bool IndexLast(const K& key) {
        // One probe finds both whether the key is taken and where it goes.
        Slot* slot = FreeSlotFor(key);
        if (!slot)
            return false;
        Last().first = key;
        *slot = Slot{key, static_cast<std::uint32_t>(m_size)};
        return true;
    }
    void DropLastUnindexed() {
        Chunk& chunk = m_chunks[m_tail];
        std::destroy_at(&chunk.rows[--chunk.size]);
        --m_size;
        if (chunk.size == 0 && m_tail > 0)
            --m_tail;
    }

    // Room for n rows before the rows or the index grow.
    void Reserve(std::size_t n) {
        if (n > Capacity())
            AddChunk(n - Capacity());
        ReserveSlots(n);
    }

private:
    void ReserveSlots(std::size_t n) {
        // At most three quarters full: the index stays small (its pages are a real cost of a load)
        // and probes stay short. A map of a few entries (a row's parsed cell) starts with a few.
        std::size_t capacity = 8;
        while (capacity * 3 < n * 4)
            capacity *= 2;
        if (capacity <= m_slots.size())
            return;
        Slots old(capacity);
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.position != 0)
                Place(slot.key, slot.position - 1);
    }

public:
    void Clear() {
        for (Chunk& chunk : m_chunks) {
            std::destroy_n(chunk.rows, chunk.size);
            Engine::BulkAllocator<Entry>().deallocate(chunk.rows, chunk.capacity);
        }
        m_chunks.clear();
        m_tail = 0;
        m_size = 0;
        m_slots.clear();
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const_iterator begin() const { return const_iterator(m_chunks.data(), 0); }
    const_iterator end() const { return const_iterator(m_chunks.data() + (m_size ? m_tail + 1 : 0), 0); }
    // The i-th row in file order.
    const Entry& at(std::size_t i) const {
        if (i >= m_size)
            throw std::out_of_range("RowMap::at");
        return EntryAt(i);
    }

private:
    void Swap(RowMap& other) noexcept {
        m_chunks.swap(other.m_chunks);
        std::swap(m_tail, other.m_tail);
        std::swap(m_size, other.m_size);
        m_slots.swap(other.m_slots);
    }

    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // The slot a key's probe starts from, among `slots` (a power of two).
    static std::size_t Home(const K& key, std::size_t slots) {
        if constexpr (std::is_integral_v<K>) {
            // Table keys are dense runs, steps of 7, 10 or 1000, composed digits: multiplied by
            // the golden ratio's fraction and taken from the top bits (which every key bit
            // reaches), such a run lands spread nearly evenly over the slots, so an insert mostly
            // finds its slot free at the first probe; a random spread sent a share of them on to
            // a second, each a mispredicted branch at a row's end.
            const std::uint64_t h = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
            return static_cast<std::size_t>(h >> (64 - std::countr_zero(slots)));
        } else {
            return std::hash<K>{}(key) & (slots - 1);
        }
    }

    std::uint32_t FindSlot(const K& key) const {
        if (m_slots.empty())
            return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(key, m_slots.size());; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.position == 0)
                return kNone;
            if (slot.key == key)
                return static_cast<std::uint32_t>(i);
        }
    }

    struct Slot;
    // The empty slot where the last row's key goes; null when key is present.
    [[gnu::always_inline]] Slot* FreeSlotFor(const K& key) {
        if (m_size * 4 > m_slots.size() * 3)
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(key, m_slots.size());; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.position == 0)
                return &slot;
            if (slot.key == key)
                return nullptr;
        }
    }

    void Index(std::size_t position) {
        if (m_size * 4 > m_slots.size() * 3)
            Grow();
        Place(EntryAt(position).first, position);
    }
    void Place(const K& key, std::size_t position) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = Home(key, m_slots.size());
        while (m_slots[i].position != 0)
            i = (i + 1) & mask;
        m_slots[i] = Slot{key, static_cast<std::uint32_t>(position + 1)};
    }
    void Grow() { ReserveSlots(m_slots.empty() ? 6 : m_slots.size()); }

    // The key is kept beside the position so that probing never touches the rows.
    struct Slot {
        K key{};
        std::uint32_t position = 0;  // + 1 into the rows in file order; 0 is empty
    };

    // Rows live in blocks that never move: a new block when the last is full, as large as the
    // rows so far (or what Reserve asked for), so a load of n rows is a handful of allocations.
    struct Chunk {
        Entry* rows = nullptr;
        std::size_t size = 0;
        std::size_t capacity = 0;
    };
    static constexpr std::size_t kFirstChunk = 16;

    std::size_t Capacity() const {
        std::size_t n = m_size;
        for (std::size_t i = m_size ? m_tail : 0; i < m_chunks.size(); ++i)
            n += m_chunks[i].capacity - m_chunks[i].size;
        return n;
    }
    void AddChunk(std::size_t rows) {
        Chunk chunk;
        chunk.rows = Engine::BulkAllocator<Entry>().allocate(rows);
        chunk.capacity = rows;
        m_chunks.push_back(chunk);
    }
    Entry& Append() {
        if (m_chunks.empty())
            AddChunk(kFirstChunk);
        if (m_chunks[m_tail].size == m_chunks[m_tail].capacity) {
            if (m_tail + 1 == m_chunks.size())
                AddChunk(std::max(m_size, kFirstChunk));
            ++m_tail;
        }
        Chunk& chunk = m_chunks[m_tail];
        Entry* entry = std::construct_at(&chunk.rows[chunk.size]);
        ++chunk.size;
        ++m_size;
        return *entry;
    }
    Entry& Last() { return m_chunks[m_tail].rows[m_chunks[m_tail].size - 1]; }
    const Entry& EntryAt(std::size_t i) const {
        for (const Chunk& chunk : m_chunks) {
            if (i < chunk.size)
                return chunk.rows[i];
            i -= chunk.size;
        }
        return m_chunks[m_tail].rows[0];  // not reached: callers pass i < size()
    }
    Entry& EntryAt(std::size_t i) { return const_cast<Entry&>(std::as_const(*this).EntryAt(i)); }

    std::vector<Chunk> m_chunks;
    std::size_t m_tail = 0;  // the block rows are appended to
    std::size_t m_size = 0;
    // Rows and index of a large table are a load's bulk of new memory: they come from the arena
    // whose pages are brought in ahead.
    using Slots = std::vector<Slot, Engine::BulkAllocator<Slot>>;
    Slots m_slots;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;
        reference operator*() const { return m_chunk->rows[m_index]; }
        pointer operator->() const { return &m_chunk->rows[m_index]; }
        const_iterator& operator++() {
            if (++m_index == m_chunk->size) {
                ++m_chunk;
                m_index = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_chunk == b.m_chunk && a.m_index == b.m_index;
        }

    private:
        friend class RowMap;
        const_iterator(const Chunk* chunk, std::size_t index) : m_chunk(chunk), m_index(index) {}
        const Chunk* m_chunk = nullptr;
        std::size_t m_index = 0;
    };
};
