#include "platform/Digest.h"

#include <charconv>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::uint64_t kPrime = 0x100000001b3ULL;
constexpr std::uint64_t kBasis = 0xcbf29ce484222325ULL;
constexpr std::size_t kBlock = 32;

// Four words a step in four lanes, so that the multiplies overlap; each lane, and the fold of the
// lanes, maps a changed word to a changed result.
void BlocksPlain(std::uint64_t* lanes, const char* p, std::size_t blocks) {
    std::uint64_t lane[4] = {lanes[0], lanes[1], lanes[2], lanes[3]};
    for (; blocks > 0; p += kBlock, --blocks)
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word;
            std::memcpy(&word, p + 8 * i, 8);
            lane[i] = (lane[i] ^ word) * kPrime;
        }
    for (int i = 0; i < 4; ++i)
        lanes[i] = lane[i];
}

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define ORRIN_DIGEST_WIDE 1
// The same steps with the four lanes side by side in one register, where the processor multiplies
// 64-bit lanes: a block a load, an exclusive or and a multiply, a third of the instructions.
[[gnu::target("avx512f,avx512dq,avx512vl")]] void BlocksWide(std::uint64_t* lanes, const char* p,
                                                             std::size_t blocks) {
    __m256i lane = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes));
    const __m256i prime = _mm256_set1_epi64x(static_cast<long long>(kPrime));
    for (; blocks > 0; p += kBlock, --blocks) {
        const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        lane = _mm256_mullo_epi64(_mm256_xor_si256(lane, words), prime);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), lane);
}

bool WideAvailable() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                            __builtin_cpu_supports("avx512vl");
    return has;
}
#endif

}  // namespace

std::uint64_t Engine::Digest64(std::string_view bytes) {
    std::uint64_t lane[4] = {kBasis, kBasis ^ 1, kBasis ^ 2, kBasis ^ 3};
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    const std::size_t blocks = n / kBlock;
#ifdef ORRIN_DIGEST_WIDE
    if (WideAvailable())
        BlocksWide(lane, p, blocks);
    else
#endif
        BlocksPlain(lane, p, blocks);
    p += blocks * kBlock;
    n -= blocks * kBlock;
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
