#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Digest.h"

namespace {

std::string Bytes(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return bytes;
}

// The values the packer wrote into shipped size lists and module digest files: however the digest
// is computed, they stay what they were. Around the block and word lengths.
TEST(Digest64, ValuesAreThoseOfShippedLists) {
    const std::string bytes = Bytes(1000);
    const struct {
        std::size_t length;
        std::uint64_t digest;
    } cases[] = {{0, 0x0e37507ba1469eeeULL},   {1, 0x6e9cab130b0005ebULL},   {7, 0x1d96312a1c31609eULL},
                 {8, 0xb0900c0bc29487ebULL},   {31, 0xe4ccacd7357bc35fULL},  {32, 0xaaec1b97ef25fdccULL},
                 {33, 0x95308e2b5d8e0991ULL},  {63, 0x6317e2eaa0921831ULL},  {64, 0xa7e2edbf6d6012b2ULL},
                 {100, 0x42e88f902c27efdcULL}, {1000, 0xb2b04afc294dde21ULL}};
    for (const auto& c : cases)
        EXPECT_EQ(Engine::Digest64(std::string_view(bytes).substr(0, c.length)), c.digest) << c.length;
}

}  // namespace
