#include "config/Utf8Check.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORRIN_UTF8_SIMD 1
#endif

namespace Utf8Check {

std::size_t ValidSequence(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    auto cont = [&](std::size_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (p + 1 >= end)
            return 0;
        const unsigned char c1 = p[1];
        if (c == 0xE0 && c1 < 0xA0)
            return 0;  // overlong
        if (c == 0xED && c1 > 0x9F)
            return 0;  // surrogates
        return cont(1) && cont(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (p + 1 >= end)
            return 0;
        const unsigned char c1 = p[1];
        if (c == 0xF0 && c1 < 0x90)
            return 0;  // overlong
        if (c == 0xF4 && c1 > 0x8F)
            return 0;  // beyond U+10FFFF
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

std::size_t FirstInvalidScalar(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t len = ValidSequence(p + i, p + n);
        if (len == 0)
            return i;
        i += len;
    }
    return n;
}

#ifdef ORRIN_UTF8_SIMD
namespace {

// Sixteen bytes at a time, by the classification of each pair of neighbouring bytes in three
// nibble look-ups (the high and low nibble of the first byte, the high nibble of the second):
// a pair is wrong when all three agree on one kind of error. Third and fourth bytes are told
// apart by the lead two or three bytes back.
constexpr std::uint8_t kTooShort = 1 << 0;   // a lead not followed by a continuation
constexpr std::uint8_t kTooLong = 1 << 1;    // a continuation after ASCII
constexpr std::uint8_t kOverlong3 = 1 << 2;  // E0 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;   // F4 90.., F5..FF
constexpr std::uint8_t kSurrogate = 1 << 4;  // ED A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;  // C0, C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;
constexpr std::uint8_t kOverlong4 = 1 << 6;  // F0 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;   // a continuation after a continuation
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

__attribute__((target("ssse3"))) inline __m128i Table(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                                      std::uint8_t b3, std::uint8_t b4, std::uint8_t b5,
                                                      std::uint8_t b6, std::uint8_t b7, std::uint8_t b8,
                                                      std::uint8_t b9, std::uint8_t b10, std::uint8_t b11,
                                                      std::uint8_t b12, std::uint8_t b13, std::uint8_t b14,
                                                      std::uint8_t b15) {
    return _mm_setr_epi8(
        static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3),
        static_cast<char>(b4), static_cast<char>(b5), static_cast<char>(b6), static_cast<char>(b7),
        static_cast<char>(b8), static_cast<char>(b9), static_cast<char>(b10), static_cast<char>(b11),
        static_cast<char>(b12), static_cast<char>(b13), static_cast<char>(b14), static_cast<char>(b15));
}

__attribute__((target("ssse3"))) inline __m128i HighNibble(__m128i v) {
    return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F));
}

__attribute__((target("ssse3"))) inline __m128i BlockErrors(__m128i input, __m128i prev) {
    const __m128i prev1 = _mm_alignr_epi8(input, prev, 15);
    const __m128i byte1High = _mm_shuffle_epi8(
        Table(kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTwoConts,
              kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
              kTooShort | kOverlong3 | kSurrogate, kTooShort | kTooLarge | kTooLarge1000 | kOverlong4),
        HighNibble(prev1));
    constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
    const __m128i byte1Low =
        _mm_shuffle_epi8(Table(kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry,
                               kCarry, kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge,
                               kLarge, kLarge, kLarge | kSurrogate, kLarge, kLarge),
                         _mm_and_si128(prev1, _mm_set1_epi8(0x0F)));
    const __m128i byte2High = _mm_shuffle_epi8(
        Table(kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
              kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
              kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
              kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
              kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge, kTooShort, kTooShort, kTooShort,
              kTooShort),
        HighNibble(input));
    const __m128i special = _mm_and_si128(_mm_and_si128(byte1High, byte1Low), byte2High);
    const __m128i prev2 = _mm_alignr_epi8(input, prev, 14);
    const __m128i prev3 = _mm_alignr_epi8(input, prev, 13);
    const __m128i third = _mm_subs_epu8(prev2, _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m128i fourth = _mm_subs_epu8(prev3, _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m128i must23 = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
    return _mm_xor_si128(must23, special);
}

// Leads in the last three bytes of a block that the block does not finish.
__attribute__((target("ssse3"))) inline __m128i Incomplete(__m128i input) {
    const __m128i max = Table(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                              0xF0 - 1, 0xE0 - 1, 0xC0 - 1);
    return _mm_subs_epu8(input, max);
}

// The same look-ups 32 bytes at a time, where the processor has them: both 16-byte lanes use
// the same tables, and the bytes before the low lane come from the high lane of the last block.
#define ORRIN_UTF8_AVX2 __attribute__((target("avx2")))

ORRIN_UTF8_AVX2 inline __m256i Lanes(__m128i table) {
    return _mm256_broadcastsi128_si256(table);
}

ORRIN_UTF8_AVX2 inline __m256i BlockErrors32(__m256i input, __m256i prev) {
    const __m256i before = _mm256_permute2x128_si256(prev, input, 0x21);
    const __m256i prev1 = _mm256_alignr_epi8(input, before, 15);
    const __m256i low = _mm256_set1_epi8(0x0F);
    const __m256i byte1High = _mm256_shuffle_epi8(
        Lanes(Table(kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTwoConts,
                    kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
                    kTooShort | kOverlong3 | kSurrogate, kTooShort | kTooLarge | kTooLarge1000 | kOverlong4)),
        _mm256_and_si256(_mm256_srli_epi16(prev1, 4), low));
    constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
    const __m256i byte1Low =
        _mm256_shuffle_epi8(Lanes(Table(kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2,
                                        kCarry, kCarry, kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge,
                                        kLarge, kLarge, kLarge, kLarge, kLarge | kSurrogate, kLarge, kLarge)),
                            _mm256_and_si256(prev1, low));
    const __m256i byte2High = _mm256_shuffle_epi8(
        Lanes(Table(kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
                    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
                    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
                    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
                    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge, kTooShort, kTooShort,
                    kTooShort, kTooShort)),
        _mm256_and_si256(_mm256_srli_epi16(input, 4), low));
    const __m256i special = _mm256_and_si256(_mm256_and_si256(byte1High, byte1Low), byte2High);
    const __m256i prev2 = _mm256_alignr_epi8(input, before, 14);
    const __m256i prev3 = _mm256_alignr_epi8(input, before, 13);
    const __m256i third = _mm256_subs_epu8(prev2, _mm256_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m256i fourth = _mm256_subs_epu8(prev3, _mm256_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m256i must23 =
        _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
    return _mm256_xor_si256(must23, special);
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The whole 32-byte blocks at the start of a text, checked (and with `out`, copied) as ValidSimd
// would check them; answers where they end, with the last 16 bytes read in `prev` and what was
// found in `error`, for ValidSimd to go on from there.
ORRIN_UTF8_AVX2 std::size_t WholeBlocks32(const char* text, std::size_t size, char* out, __m128i& prev,
                                          __m128i& error) {
    if (size < 32)
        return 0;
    __m256i last = _mm256_castsi128_si256(prev);
    last = _mm256_inserti128_si256(last, prev, 1);
    __m256i found = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        const __m256i input = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        found = _mm256_or_si256(found, BlockErrors32(input, last));
        if (out)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), input);
        last = input;
    }
    prev = _mm256_extracti128_si256(last, 1);
    error =
        _mm_or_si128(error, _mm_or_si128(_mm256_castsi256_si128(found), _mm256_extracti128_si256(found, 1)));
    return i;
}

alignas(16) constexpr unsigned char kKeep[32] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};

// Up to 15 bytes, every load before the first store, so that `out` may overlap the text.
inline void CopySmall(char* out, const char* text, std::size_t n) {
    if (n >= 8) {
        std::uint64_t a, b;
        std::memcpy(&a, text, 8);
        std::memcpy(&b, text + n - 8, 8);
        std::memcpy(out, &a, 8);
        std::memcpy(out + n - 8, &b, 8);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, text, 4);
        std::memcpy(&b, text + n - 4, 4);
        std::memcpy(out, &a, 4);
        std::memcpy(out + n - 4, &b, 4);
    } else if (n >= 2) {
        std::uint16_t a, b;
        std::memcpy(&a, text, 2);
        std::memcpy(&b, text + n - 2, 2);
        std::memcpy(out, &a, 2);
        std::memcpy(out + n - 2, &b, 2);
    } else if (n == 1) {
        out[0] = text[0];
    }
}

// True when the whole text is valid; with `out`, the text is also copied there (with `exact`, a
// last part block as its own bytes, not as a whole block). Without a branch on what the
// bytes are: table texts switch between ASCII and CJK from cell to cell, and a mispredicted skip costs more
// than the check.
__attribute__((target("ssse3"))) bool ValidSimd(const char* text, std::size_t size, std::size_t readable,
                                                char* out, bool exact = false) {
    __m128i prev = _mm_setzero_si128();
    __m128i error = _mm_setzero_si128();
    // Whole blocks of 32 where the processor can; the rest (a part block among them) 16 at a time.
    const std::size_t from = HasAvx2() ? WholeBlocks32(text, size, out, prev, error) : 0;
    for (std::size_t i = from; i < size; i += 16) {
        __m128i input;
        if (readable - i >= 16) {
            input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        } else {
            alignas(16) char tail[16] = {};
            std::memcpy(tail, text + i, size - i);
            input = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
        }
        // Past the end reads as NUL: a sequence cut by the end of the text is then too short.
        const std::size_t left = size - i < 16 ? size - i : 16;
        input = _mm_and_si128(input, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - left)));
        error = _mm_or_si128(error, BlockErrors(input, prev));
        // A whole block of `out` ends before the next block of a text it was moved back from.
        if (out && (!exact || left == 16))
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), input);
        else if (out)
            CopySmall(out + i, text + i, left);
        prev = input;
    }
    error = _mm_or_si128(error, Incomplete(prev));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// Where 64-byte registers with byte masks are at hand: four 16-byte blocks at once (the nibble
// look-ups stay within each 16-byte lane; the bytes before a lane come from the lane below, or
// from the last block for the lowest), and the part block at the end of a text read and written
// as its own bytes without a branch on its length.
#define ORRIN_UTF8_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))

ORRIN_UTF8_AVX512 inline std::uint64_t KeepMask(std::size_t left) {
    return left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
}

// A nibble look-up for every 16-byte lane.
struct alignas(64) WideTable {
    std::uint8_t bytes[64];
};

constexpr WideTable Wide(std::initializer_list<std::uint8_t> lane) {
    WideTable t{};
    for (std::size_t i = 0; i < 64; ++i)
        t.bytes[i] = lane.begin()[i % 16];
    return t;
}

constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
constexpr WideTable kByte1High =
    Wide({kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTwoConts,
          kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
          kTooShort | kOverlong3 | kSurrogate, kTooShort | kTooLarge | kTooLarge1000 | kOverlong4});
constexpr WideTable kByte1Low = Wide({kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2,
                                      kCarry, kCarry, kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge,
                                      kLarge, kLarge, kLarge, kLarge, kLarge | kSurrogate, kLarge, kLarge});
constexpr WideTable kByte2High = Wide(
    {kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
     kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
     kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
     kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
     kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge, kTooShort, kTooShort, kTooShort, kTooShort});

struct WideTables {
    __m512i byte1High, byte1Low, byte2High;
};

ORRIN_UTF8_AVX512 inline WideTables MakeWideTables() {
    return {_mm512_load_si512(kByte1High.bytes), _mm512_load_si512(kByte1Low.bytes),
            _mm512_load_si512(kByte2High.bytes)};
}

ORRIN_UTF8_AVX512 inline __m512i WideErrors(const WideTables& t, __m512i input, __m512i prev) {
    // Each lane's lower neighbour: lanes 0..2 of the input moved up, the block before's lane 3 below.
    const __m512i below =
        _mm512_permutex2var_epi64(prev, _mm512_set_epi64(13, 12, 11, 10, 9, 8, 7, 6), input);
    const __m512i prev1 = _mm512_alignr_epi8(input, below, 15);
    const __m512i nibble = _mm512_set1_epi8(0x0F);
    const __m512i byte1High =
        _mm512_shuffle_epi8(t.byte1High, _mm512_and_si512(_mm512_srli_epi16(prev1, 4), nibble));
    const __m512i byte1Low = _mm512_shuffle_epi8(t.byte1Low, _mm512_and_si512(prev1, nibble));
    const __m512i byte2High =
        _mm512_shuffle_epi8(t.byte2High, _mm512_and_si512(_mm512_srli_epi16(input, 4), nibble));
    const __m512i special = _mm512_and_si512(_mm512_and_si512(byte1High, byte1Low), byte2High);
    const __m512i prev2 = _mm512_alignr_epi8(input, below, 14);
    const __m512i prev3 = _mm512_alignr_epi8(input, below, 13);
    const __m512i third = _mm512_subs_epu8(prev2, _mm512_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m512i fourth = _mm512_subs_epu8(prev3, _mm512_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m512i must23 =
        _mm512_and_si512(_mm512_or_si512(third, fourth), _mm512_set1_epi8(static_cast<char>(0x80)));
    return _mm512_xor_si512(must23, special);
}

// Leads in the last three bytes of the last block that the block does not finish.
alignas(64) constexpr unsigned char kWideIncomplete[64] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,     0xFF,     0xFF,     0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,     0xFF,     0xFF,     0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,     0xFF,     0xFF,     0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,     0xFF,     0xFF,     0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0 - 1, 0xE0 - 1, 0xC0 - 1,
};

template <bool kMove>
ORRIN_UTF8_AVX512 bool WideCheck(const char* text, std::size_t size, char* out) {
    const WideTables tables = MakeWideTables();
    __m512i prev = _mm512_setzero_si512();
    __m512i error = _mm512_setzero_si512();
    for (std::size_t i = 0; i < size; i += 64) {
        const __mmask64 mask = KeepMask(size - i);
        const __m512i input = _mm512_maskz_loadu_epi8(mask, text + i);
        error = _mm512_or_si512(error, WideErrors(tables, input, prev));
        if constexpr (kMove)
            _mm512_mask_storeu_epi8(out + i, mask, input);
        prev = input;
    }
    error = _mm512_or_si512(error, _mm512_subs_epu8(prev, _mm512_load_si512(kWideIncomplete)));
    return _mm512_test_epi8_mask(error, error) == 0;
}

bool MoveBackMasked(const char* text, std::size_t size, char* out) {
    return WideCheck<true>(text, size, out);
}

bool ValidMasked(const char* text, std::size_t size) {
    return WideCheck<false>(text, size, nullptr);
}

bool HasByteMasks() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl");
    return has;
}

}  // namespace
#endif

std::size_t FirstInvalid(const char* text, std::size_t size, std::size_t readable) {
#ifdef ORRIN_UTF8_SIMD
    if (HasSsse3()) {
        // Where the fault is matters only when there is one, which is rare: then byte by byte.
        return ValidSimd(text, size, readable, nullptr) ? size
                                                        : FirstInvalidScalar(std::string_view(text, size));
    }
#endif
    (void)readable;
    return FirstInvalidScalar(std::string_view(text, size));
}

bool IsValid(const char* text, std::size_t size, std::size_t readable) {
#ifdef ORRIN_UTF8_SIMD
    if (HasByteMasks())
        return ValidMasked(text, size);
    if (HasSsse3())
        return ValidSimd(text, size, readable, nullptr);
#endif
    (void)readable;
    return FirstInvalidScalar(std::string_view(text, size)) == size;
}

bool CopyIfValid(const char* text, std::size_t size, std::size_t readable, char* out) {
#ifdef ORRIN_UTF8_SIMD
    if (HasSsse3()) {
        if (!ValidSimd(text, size, readable, out))
            return false;
        out[size] = '\0';
        return true;
    }
#endif
    (void)readable;
    if (FirstInvalidScalar(std::string_view(text, size)) != size)
        return false;
    std::memcpy(out, text, size);
    out[size] = '\0';
    return true;
}

bool MoveBackIfValid(const char* text, std::size_t size, std::size_t readable, char* out) {
#ifdef ORRIN_UTF8_SIMD
    if (HasByteMasks()) {
        if (!MoveBackMasked(text, size, out))
            return false;
        out[size] = '\0';
        return true;
    }
#endif
    return MoveBackIfValidBlocks(text, size, readable, out);
}

bool MoveBackIfValidBlocks(const char* text, std::size_t size, std::size_t readable, char* out) {
#ifdef ORRIN_UTF8_SIMD
    if (HasSsse3()) {
        if (!ValidSimd(text, size, readable, out, true))
            return false;
        out[size] = '\0';
        return true;
    }
#endif
    (void)readable;
    std::memmove(out, text, size);
    if (FirstInvalidScalar(std::string_view(out, size)) != size)
        return false;
    out[size] = '\0';
    return true;
}

std::size_t FirstInvalid(std::string_view text) {
    return FirstInvalid(text.data(), text.size(), text.size());
}

}  // namespace Utf8Check
