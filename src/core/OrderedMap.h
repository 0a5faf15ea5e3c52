#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// A hash map walked in a fixed order: entries keep the place they were added in, a rewritten key
// keeps its place, a freed place is taken by the next add (the last freed first), and Clear starts
// a new order. Copies are deep: they keep no link to the original.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
    // Declared ahead: the iterator's declarations name it, and clang looks it up there.
    struct Slot;

public:
    using value_type = std::pair<K, V>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return *(*m_slots)[m_at].entry; }
        pointer operator->() const { return &*(*m_slots)[m_at].entry; }
        const_iterator& operator++() {
            ++m_at;
            Skip();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& o) const { return m_at == o.m_at; }
        bool operator!=(const const_iterator& o) const { return m_at != o.m_at; }

    private:
        friend class OrderedMap;
        const_iterator(const std::vector<typename OrderedMap::Slot>* slots, std::size_t at)
            : m_slots(slots), m_at(at) {
            Skip();
        }
        void Skip() {
            while (m_at < m_slots->size() && !(*m_slots)[m_at].entry)
                ++m_at;
        }
        const std::vector<typename OrderedMap::Slot>* m_slots = nullptr;
        std::size_t m_at = 0;
    };

    OrderedMap() = default;
    explicit OrderedMap(std::size_t capacity) {
        m_slots.reserve(capacity);
        m_index.reserve(capacity);
    }

    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }
    bool ContainsKey(const K& key) const { return m_index.count(key) != 0; }

    // The value of a key, or null.
    const V* Find(const K& key) const {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second].entry->second;
    }
    V* Find(const K& key) {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second].entry->second;
    }

    // Adds or rewrites; a rewrite keeps the key's place. Answers whether the key is new.
    bool Set(const K& key, V value) {
        const auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_slots[it->second].entry->second = std::move(value);
            return false;
        }
        std::size_t at;
        if (!m_free.empty()) {
            at = m_free.back();
            m_free.pop_back();
        } else {
            at = m_slots.size();
            m_slots.emplace_back();
        }
        m_slots[at].entry.emplace(key, std::move(value));
        m_index.emplace(key, at);
        return true;
    }

    bool Remove(const K& key) {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        m_slots[it->second].entry.reset();
        m_free.push_back(it->second);
        m_index.erase(it);
        return true;
    }

    void Clear() {
        m_slots.clear();
        m_free.clear();
        m_index.clear();
    }

    const_iterator begin() const { return const_iterator(&m_slots, 0); }
    const_iterator end() const { return const_iterator(&m_slots, m_slots.size()); }

    // The i-th entry in walking order, or null past the end.
    const value_type* At(std::size_t i) const {
        for (const value_type& entry : *this)
            if (i-- == 0)
                return &entry;
        return nullptr;
    }

private:
    struct Slot {
        std::optional<value_type> entry;
    };

    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_free;
    std::unordered_map<K, std::size_t, Hash> m_index;
};
