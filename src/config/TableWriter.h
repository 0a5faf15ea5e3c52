#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Writes the encodings of a table file; the packer and the tests' fixtures write tables with it,
// the client never does.
class TableWriter {
public:
    void WriteInt32(std::int32_t v) { WritePlain(v); }
    void WriteInt16(std::int16_t v) { WritePlain(v); }
    void WriteInt64(std::int64_t v) { WritePlain(v); }
    void WriteFloat(float v) { WritePlain(v); }
    void WriteString(std::string_view text);

    const std::string& bytes() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }
    std::size_t size() const { return m_bytes.size(); }

private:
    template <class T>
    void WritePlain(T v) {
        char raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        m_bytes.append(raw, sizeof(T));
    }
    std::string m_bytes;
};
