#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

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
// Always followed by a NUL, as a string is; a buffer to be read into is not filled first.
class BulkBytes {
public:
    BulkBytes() noexcept = default;
    explicit BulkBytes(std::string_view bytes) : BulkBytes(Uninitialised(bytes.size())) {
        if (!bytes.empty())
            std::memcpy(m_data, bytes.data(), bytes.size());
    }
    BulkBytes(std::size_t n, char c) : BulkBytes(Uninitialised(n)) {
        if (n)
            std::memset(m_data, c, n);
    }
    // n bytes, as they happen to be, for a read to fill.
    static BulkBytes Uninitialised(std::size_t n) {
        BulkBytes b;
        if (n) {
            b.m_data = static_cast<char*>(AllocateBulk(n + 1));
            b.m_capacity = n;
            b.m_size = n;
            b.m_data[n] = '\0';
        }
        return b;
    }
    BulkBytes(BulkBytes&& other) noexcept { swap(other); }
    BulkBytes& operator=(BulkBytes&& other) noexcept {
        BulkBytes(std::move(other)).swap(*this);
        return *this;
    }
    BulkBytes(const BulkBytes&) = delete;
    BulkBytes& operator=(const BulkBytes&) = delete;
    ~BulkBytes() {
        if (m_data)
            FreeBulk(m_data, m_capacity + 1);
    }

    char* data() noexcept { return m_data ? m_data : Empty(); }
    const char* data() const noexcept { return m_data ? m_data : Empty(); }
    std::size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    operator std::string_view() const noexcept { return {data(), m_size}; }

    // The first n bytes kept (n at most size()).
    void Shrink(std::size_t n) noexcept {
        if (n < m_size) {
            m_size = n;
            m_data[n] = '\0';
        }
    }
    void Append(std::string_view more) {
        if (more.empty())
            return;
        if (m_size + more.size() > m_capacity) {
            BulkBytes grown = Uninitialised(std::max(m_size + more.size(), m_capacity * 2));
            if (m_size)
                std::memcpy(grown.m_data, m_data, m_size);
            grown.m_size = m_size;
            swap(grown);
        }
        std::memcpy(m_data + m_size, more.data(), more.size());
        m_size += more.size();
        m_data[m_size] = '\0';
    }
    void swap(BulkBytes& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

    friend bool operator==(const BulkBytes& a, const BulkBytes& b) noexcept {
        return std::string_view(a) == std::string_view(b);
    }
    friend std::ostream& operator<<(std::ostream& out, const BulkBytes& b) {
        return out << std::string_view(b);
    }

private:
    // An empty buffer still reads as a NUL-ended text, and may be written as far as its NUL.
    static char* Empty() noexcept {
        static char nul = '\0';
        return &nul;
    }

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace Engine
