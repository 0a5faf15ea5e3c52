#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The parts of a cell that a table splits at its load, kept with every other row's in one list
// of the table (its pool) rather than in a list of the row's own: a table of thousands of rows
// is then a few allocations, not thousands. Reads as a span of the parts; valid while the pool
// holds them (until the table is cleared or loaded again).
template <class T>
class PartList {
public:
    PartList() = default;
    // The parts appended to `pool` since it held `begin` of them.
    PartList(const std::vector<T>& pool, std::size_t begin)
        : m_pool(&pool),
          m_begin(static_cast<std::uint32_t>(begin)),
          m_count(static_cast<std::uint32_t>(pool.size() - begin)) {}

    std::span<const T> view() const {
        return m_count == 0 ? std::span<const T>() : std::span<const T>(m_pool->data() + m_begin, m_count);
    }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const T& operator[](std::size_t i) const { return (*m_pool)[m_begin + i]; }
    auto begin() const { return view().begin(); }
    auto end() const { return view().end(); }

private:
    const std::vector<T>* m_pool = nullptr;
    std::uint32_t m_begin = 0;
    std::uint32_t m_count = 0;
};
