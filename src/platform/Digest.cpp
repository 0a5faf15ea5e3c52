#include "platform/Digest.h"

#include <charconv>
#include <cstring>

std::uint64_t Engine::Digest64(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    constexpr std::uint64_t kBasis = 0xcbf29ce484222325ULL;
    // Four words a step in four lanes, so that the multiplies overlap; each lane, and the fold of
    // the lanes, maps a changed word to a changed result.
    std::uint64_t lane[4] = {kBasis, kBasis ^ 1, kBasis ^ 2, kBasis ^ 3};
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 32; p += 32, n -= 32)
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word;
            std::memcpy(&word, p + 8 * i, 8);
            lane[i] = (lane[i] ^ word) * kPrime;
        }
    std::uint64_t h = lane[0];
    for (int i = 1; i < 4; ++i)
        h = (h ^ lane[i]) * kPrime;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * kPrime;
    }
    for (; n > 0; ++p, --n)
        h = (h ^ static_cast<unsigned char>(*p)) * kPrime;
    return h;
}

std::string Engine::DigestHex(std::uint64_t digest) {
    char hex[17];
    const auto [end, ec] = std::to_chars(hex, hex + 16, digest, 16);
    (void)ec;
    const std::size_t digits = static_cast<std::size_t>(end - hex);
    return std::string(16 - digits, '0') + std::string(hex, digits);
}

bool Engine::ParseDigestHex(std::string_view text, std::uint64_t& digest) {
    if (text.size() != 16)
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), digest, 16);
    return ec == std::errc() && end == text.data() + text.size();
}
