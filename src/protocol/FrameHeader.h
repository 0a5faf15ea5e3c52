#pragma once

#include <cstddef>
#include <cstdint>

namespace ProtoNetWorkMessage {

// The 4-byte header in front of every message on both servers' streams: int16 little-endian
// total length (header included), then int16 little-endian message id. Client, local server
// and tests all frame through this one codec.
namespace FrameHeader {

inline constexpr std::size_t kSize = 4;
// The length field is signed 16-bit: a longer body would wrap and desynchronise the peer.
inline constexpr std::size_t kMaxBody = 32767 - kSize;

inline int ReadInt16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

inline void WriteInt16(std::uint8_t* p, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// Total length as written on the wire (signed: a damaged stream can carry a negative one).
inline int ReadTotal(const std::uint8_t* header) {
    return ReadInt16(header);
}
inline int ReadId(const std::uint8_t* header) {
    return ReadInt16(header + 2);
}

// Writes the header of a frame whose body is bodySize bytes; false (nothing written) when the
// body does not fit the length field.
inline bool Write(std::uint8_t* header, int id, std::size_t bodySize) {
    if (bodySize > kMaxBody)
        return false;
    WriteInt16(header, static_cast<int>(bodySize + kSize));
    WriteInt16(header + 2, id);
    return true;
}

}  // namespace FrameHeader
}  // namespace ProtoNetWorkMessage
