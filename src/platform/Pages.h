#pragma once

#include <cstddef>
#include <new>
#include <string>

namespace Engine {

// Asks the system for the whole pages of a large block just allocated, all at once: a block
// touched for the first time a page at a time costs a fault per page, which is most of reading
// large files and building large tables in a fresh process. Small blocks, and systems that cannot,
// are left as they are; the block's contents are unchanged.
void PrefaultPages(void* block, std::size_t bytes);

// Blocks of at least kBulkLeast bytes from the process's arena, smaller ones (and all once the
// arena cannot) from operator new; FreeBulk takes back either kind.
inline constexpr std::size_t kBulkLeast = std::size_t{16} << 10;
void* AllocateBulk(std::size_t bytes);
void FreeBulk(void* block, std::size_t bytes) noexcept;

// A standard allocator on AllocateBulk, for the containers of large tables.
template <class T>
class BulkAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "bulk blocks are not aligned further");

    BulkAllocator() noexcept = default;
    template <class U>
    BulkAllocator(const BulkAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateBulk(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { FreeBulk(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const BulkAllocator<U>&) const noexcept {
        return true;
    }
};

// Bytes kept as long as what was built from them (a table file its rows' texts point into): a
// large buffer comes from the arena with the rows, its pages brought in ahead off this thread.
using BulkBytes = std::basic_string<char, std::char_traits<char>, BulkAllocator<char>>;

}  // namespace Engine
