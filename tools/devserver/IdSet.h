#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace DevServer {

// A set of unit ids (every kind's are non-zero; 0 is never held) in one flat table, open addressing with
// linear probing. What a player sees is asked for every pair of viewer and unit at each tick: with a crowd,
// the node set's look-ups (a bucket, then a node, each a cache miss) were most of the tick.
class IdSet {
public:
    bool count(std::int64_t id) const {
        if (m_size == 0 || id == 0)
            return false;
        for (std::size_t i = Home(id);; i = (i + 1) & m_mask) {
            if (m_slots[i] == id)
                return true;
            if (m_slots[i] == 0)
                return false;
        }
    }
    // False when it was there already.
    bool insert(std::int64_t id) {
        if (id == 0)
            return false;
        if ((m_size + 1) * 4 > m_slots.size() * 3)
            Grow();
        std::size_t i = Home(id);
        for (; m_slots[i] != 0; i = (i + 1) & m_mask)
            if (m_slots[i] == id)
                return false;
        m_slots[i] = id;
        ++m_size;
        return true;
    }
    // 1 when it was there, as the standard sets answer.
    std::size_t erase(std::int64_t id) {
        if (m_size == 0 || id == 0)
            return 0;
        std::size_t i = Home(id);
        while (m_slots[i] != id) {
            if (m_slots[i] == 0)
                return 0;
            i = (i + 1) & m_mask;
        }
        // Later entries of the run move back into the hole when their home allows it, so that no
        // look-up stops early at an empty slot.
        for (std::size_t j = (i + 1) & m_mask; m_slots[j] != 0; j = (j + 1) & m_mask) {
            const std::size_t home = Home(m_slots[j]);
            if (((j - home) & m_mask) >= ((j - i) & m_mask)) {
                m_slots[i] = m_slots[j];
                i = j;
            }
        }
        m_slots[i] = 0;
        --m_size;
        return 1;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Slots, full and empty: a change tells that the table grew.
    std::size_t capacity() const { return m_slots.size(); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::int64_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::int64_t*;
        using reference = std::int64_t;

        const_iterator(const std::int64_t* at, const std::int64_t* end) : m_at(at), m_end(end) { Skip(); }
        std::int64_t operator*() const { return *m_at; }
        const_iterator& operator++() {
            ++m_at;
            Skip();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        void Skip() {
            while (m_at != m_end && *m_at == 0)
                ++m_at;
        }
        const std::int64_t* m_at;
        const std::int64_t* m_end;
    };
    const_iterator begin() const { return {m_slots.data(), m_slots.data() + m_slots.size()}; }
    const_iterator end() const { return {m_slots.data() + m_slots.size(), m_slots.data() + m_slots.size()}; }

private:
    std::size_t Home(std::int64_t id) const {
        // Ids are a kind in the high bits over a serial: mixed, so that serials in a row spread.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 20) &
               m_mask;
    }
    void Grow() {
        std::vector<std::int64_t> old;
        old.swap(m_slots);
        m_slots.assign(old.empty() ? 16 : old.size() * 2, 0);
        m_mask = m_slots.size() - 1;
        m_size = 0;
        for (const std::int64_t id : old)
            if (id != 0)
                insert(id);
    }

    std::vector<std::int64_t> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_size = 0;
};

}  // namespace DevServer
