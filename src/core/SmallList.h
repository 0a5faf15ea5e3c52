#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Common {

// A list whose first N entries live inside it, so that the object holding it reads them from its
// own lines instead of a heap block of their own; a longer list moves to the heap and stays there
// until cleared. Entries are contiguous either way; the list moves but is not copied.
template <class T, std::size_t N>
class SmallList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    bool empty() const noexcept { return size() == 0; }
    std::size_t size() const noexcept { return m_heap ? m_heap->size() : m_count; }

    T* data() noexcept { return m_heap ? m_heap->data() : m_inline.data(); }
    const T* data() const noexcept { return m_heap ? m_heap->data() : m_inline.data(); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size(); }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size(); }

    T& operator[](std::size_t i) noexcept { return data()[i]; }
    const T& operator[](std::size_t i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[size() - 1]; }
    const T& back() const noexcept { return data()[size() - 1]; }

    template <class... A>
    T& emplace_back(A&&... args) {
        if (!m_heap && m_count < N) {
            m_inline[m_count] = T(std::forward<A>(args)...);
            return m_inline[m_count++];
        }
        if (!m_heap) {
            m_heap = std::make_unique<std::vector<T>>();
            m_heap->reserve(2 * N + 1);
            for (std::size_t i = 0; i < m_count; ++i)
                m_heap->push_back(std::move(m_inline[i]));
            m_inline = {};
            m_count = 0;
        }
        return m_heap->emplace_back(std::forward<A>(args)...);
    }
    void push_back(T t) { emplace_back(std::move(t)); }

    // The entries after `at` move up one place, as in a vector.
    iterator erase(iterator at) {
        if (m_heap) {
            const auto next = m_heap->erase(m_heap->begin() + (at - m_heap->data()));
            return m_heap->data() + (next - m_heap->begin());
        }
        std::move(at + 1, end(), at);
        m_inline[--m_count] = T();
        return at;
    }
    void clear() noexcept {
        m_heap.reset();
        for (std::size_t i = 0; i < m_count; ++i)
            m_inline[i] = T();
        m_count = 0;
    }

private:
    std::array<T, N> m_inline{};
    std::unique_ptr<std::vector<T>> m_heap;
    std::size_t m_count = 0;
};

}  // namespace Common
