#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The digest the packer writes beside what it ships (table files, the hot-update module): 64-bit
// FNV-1a steps over the bytes taken eight at a time in four lanes (the tail byte by byte). A change
// confined to one eight-byte word always changes it; it runs at about the speed of copying the
// bytes. Not a defence against a forger: it tells damage.
std::uint64_t Digest64(std::string_view bytes);

// As written in the packer's lists: 16 hex digits.
std::string DigestHex(std::uint64_t digest);
bool ParseDigestHex(std::string_view text, std::uint64_t& digest);

}  // namespace Engine
