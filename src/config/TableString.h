/*
 * Holds a text as a pointer, a length and a flag that tells whether the bytes are its own.
 * Building from text, copying and assigning go through Own, which allocates; moving hands pointer
 * and flag over as they are; View points at foreign bytes without copying. Release frees only what
 * Own allocated. Comparing, searching, joining and hashing work on view(), so both kinds of string
 * behave alike.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The text of a table cell. A loaded row's text points into the file its table keeps (so a table
// of thousands of rows is not thousands of allocations, nor a second copy of its texts); text
// assigned in code, or copied out of a row, owns its bytes. Either way it is NUL-terminated UTF-8 and reads
// like a std::string for the callers: compare, concatenate, pass where a string or a view goes.
class TableString {
public:
    TableString() noexcept = default;
    // The pointer must not be null: building the string_view reads up to its NUL.
    TableString(const char* text) { Own(std::string_view(text)); }
    TableString(std::string_view text) { Own(text); }
    explicit TableString(const std::string& text) { Own(text); }
    // A copy owns its bytes: it may outlive the table it was read from.
    TableString(const TableString& other) { Own(other.view()); }
    // A moved view stays a view and still depends on the table's bytes. Being noexcept matters: a
    // std::vector that grows moves such elements, where it would otherwise copy them and turn
    // views into allocations. The source is left empty, so only one of the two frees the bytes.
    TableString(TableString&& other) noexcept
        : m_data(other.m_data), m_size(other.m_size), m_owned(other.m_owned) {
        other.m_data = "";
        other.m_size = 0;
        other.m_owned = false;
    }
    ~TableString() { Release(); }

    TableString& operator=(const TableString& other) {
        if (this != &other)
            assign(other.view());
        return *this;
    }
    TableString& operator=(TableString&& other) noexcept {
        // Without this test a self-move would release the text and then take over the empty string
        // that Release leaves.
        if (this != &other) {
            Release();
            m_data = other.m_data;
            m_size = other.m_size;
            m_owned = other.m_owned;
            other.m_data = "";
            other.m_size = 0;
            other.m_owned = false;
        }
        return *this;
    }
    TableString& operator=(std::string_view text) { return assign(text); }
    TableString& operator=(const std::string& text) { return assign(text); }
    // A literal converts equally well to several of the other parameter types, so it needs an
    // overload of its own.
    TableString& operator=(const char* text) { return assign(std::string_view(text)); }

    // If the allocation throws, this string keeps its old text. A string that was a view no longer
    // points into the table afterwards.
    TableString& assign(std::string_view text) {
        // Owned from a copy first: the text may point into this string.
        TableString copy(text);
        *this = std::move(copy);
        return *this;
    }

    // What an empty string points at.
    static constexpr char kEmpty[] = "";

    // Points at bytes that outlive this string and are followed by a NUL; used by the table loads.
    static TableString View(const char* data, std::size_t size) noexcept {
        TableString s;
        s.m_data = data;
        s.m_size = static_cast<std::uint32_t>(size);
        return s;
    }

    const char* data() const noexcept { return m_data; }
    // While TableReader loads by row or by file, a text's NUL may be written only when the next
    // text is read or the load is finished; until then size() bounds the text.
    const char* c_str() const noexcept { return m_data; }
    std::size_t size() const noexcept { return m_size; }
    std::size_t length() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    const char* begin() const noexcept { return m_data; }
    const char* end() const noexcept { return m_data + m_size; }
    char operator[](std::size_t i) const noexcept { return m_data[i]; }
    char front() const noexcept { return m_data[0]; }
    // Needs a non-empty text, unlike front(), which reads the NUL of an empty one.
    char back() const noexcept { return m_data[m_size - 1]; }

    std::string_view view() const noexcept { return {m_data, m_size}; }
    std::string str() const { return std::string(m_data, m_size); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }

    static constexpr std::size_t npos = std::string::npos;
    std::size_t find(std::string_view s, std::size_t pos = 0) const noexcept { return view().find(s, pos); }
    std::size_t find(char c, std::size_t pos = 0) const noexcept { return view().find(c, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = npos) const noexcept {
        return view().rfind(s, pos);
    }
    std::size_t rfind(char c, std::size_t pos = npos) const noexcept { return view().rfind(c, pos); }
    std::size_t find_first_of(std::string_view s, std::size_t pos = 0) const noexcept {
        return view().find_first_of(s, pos);
    }
    // Returns a copy, unlike string_view::substr. For "abc", pos 3 gives an empty text and pos 4
    // throws std::out_of_range.
    std::string substr(std::size_t pos = 0, std::size_t count = npos) const {
        return std::string(view().substr(pos, count));
    }
    bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
    bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
    bool contains(std::string_view s) const noexcept { return view().find(s) != npos; }
    int compare(std::string_view s) const noexcept { return view().compare(s); }

    friend bool operator==(const TableString& a, const TableString& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const TableString& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const TableString& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const TableString& a, const char* b) noexcept { return a.view() == b; }
    // Bytes compare as unsigned char, so valid UTF-8 sorts by code point; where one text begins
    // the other, the shorter comes first.
    friend std::strong_ordering operator<=>(const TableString& a, const TableString& b) noexcept {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const TableString& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend std::strong_ordering operator<=>(const TableString& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const TableString& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const TableString& a, std::string_view b) { return Join(a.view(), b); }
    friend std::string operator+(std::string_view a, const TableString& b) { return Join(a, b.view()); }
    friend std::string operator+(const TableString& a, const std::string& b) { return Join(a.view(), b); }
    friend std::string operator+(const std::string& a, const TableString& b) { return Join(a, b.view()); }
    // Appends to the temporary's own buffer, so a chain of additions keeps growing one string
    // instead of building a new one at each step.
    friend std::string operator+(std::string&& a, const TableString& b) {
        return std::move(a.append(b.view()));
    }
    friend std::string operator+(const TableString& a, const char* b) { return Join(a.view(), b); }
    friend std::string operator+(const char* a, const TableString& b) { return Join(a, b.view()); }
    friend std::string operator+(const TableString& a, const TableString& b) {
        return Join(a.view(), b.view());
    }
    friend std::string operator+(const TableString& a, char b) {
        return Join(a.view(), std::string_view(&b, 1));
    }
    friend std::string operator+(char a, const TableString& b) {
        return Join(std::string_view(&a, 1), b.view());
    }

    friend std::ostream& operator<<(std::ostream& out, const TableString& s) { return out << s.view(); }

private:
    static std::string Join(std::string_view a, std::string_view b) {
        std::string s;
        s.reserve(a.size() + b.size());
        s.append(a).append(b);
        return s;
    }
    // Expects a string that holds nothing yet, since it overwrites m_data without freeing; assign
    // therefore builds a new object. An empty text leaves the defaults, so it costs no allocation
    // and memcpy never gets a null source.
    void Own(std::string_view text) {
        if (text.empty())
            return;
        auto* bytes = new char[text.size() + 1];
        std::memcpy(bytes, text.data(), text.size());
        bytes[text.size()] = '\0';
        m_data = bytes;
        m_size = static_cast<std::uint32_t>(text.size());
        m_owned = true;
    }
    // Leaves a valid empty string, so a second call, such as the destructor's, deletes nothing.
    void Release() noexcept {
        if (m_owned)
            delete[] m_data;
        m_data = "";
        m_size = 0;
        m_owned = false;
    }

    // Starts at a literal, so that c_str() works on an empty string; m_owned keeps Release from
    // deleting that literal.
    const char* m_data = "";
    std::uint32_t m_size = 0;
    bool m_owned = false;
};

template <>
struct std::hash<TableString> {
    // Hashes the text, not the pointer: a view and an owned copy that compare equal must hash
    // alike, as unordered containers require.
    std::size_t operator()(const TableString& s) const noexcept {
        return std::hash<std::string_view>{}(s.view());
    }
};
