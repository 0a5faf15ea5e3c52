/*
 * Checks the gzip, Base64 and MD5 helpers against fixed byte strings, round trips and malformed
 * input. Bad gzip or Base64 input has to end in a CodecError, not in partial output. The gzip
 * tests mix streams made by GzipCompress with one made by another writer, so a fault shared by
 * both directions would still show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Codecs.h"

namespace {

using Engine::Codecs::CodecError;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// `printf 'hello world\n' | gzip -n`
const Bytes kHelloGzip = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xcb,
                          0x48, 0xcd, 0xc9, 0xc9, 0x57, 0x28, 0xcf, 0x2f, 0xca, 0x49, 0xe1,
                          0x02, 0x00, 0x2d, 0x3b, 0x08, 0xaf, 0x0c, 0x00, 0x00, 0x00};

TEST(GzipTest, RoundTripsAndWritesAGzipHeader) {
    Bytes binary;
    // Multiplying by 7 and keeping the low byte visits all 256 byte values, since 7 and 256 share
    // no factor; i = 37 gives 259, stored as 3.
    for (int i = 0; i < 5000; ++i) {
        binary.push_back(static_cast<std::uint8_t>(i * 7));
    }
    // Covers empty input, a single byte, multi-byte text, every byte value, and 3 MiB of one
    // repeated byte as a large, highly compressible input.
    const std::vector<Bytes> cases = {
        {}, ToBytes("a"), ToBytes("战神之路 — 测试文本"), binary, Bytes(3 << 20, 0x41)};
    for (const Bytes& input : cases) {
        const Bytes packed = Engine::Codecs::GzipCompress(input);
        // A gzip member has a 10-byte header and an 8-byte trailer, so even empty input cannot
        // pack into fewer than 18 bytes. The assert also guards the indexing below.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(Engine::Codecs::GzipDecompress(packed), input) << "input of " << input.size() << " bytes";
    }
}

TEST(GzipTest, ReadsStreamsOfOtherWritersAndJoinsMembers) {
    EXPECT_EQ(Engine::Codecs::GzipDecompress(kHelloGzip), ToBytes("hello world\n"));

    // A gzip file may hold several members back to back; the output is their contents joined in
    // order.
    Bytes twoMembers = kHelloGzip;
    const Bytes second = Engine::Codecs::GzipCompress(std::string_view("again"));
    twoMembers.insert(twoMembers.end(), second.begin(), second.end());
    EXPECT_EQ(Engine::Codecs::GzipDecompress(twoMembers), ToBytes("hello world\nagain"));

    EXPECT_TRUE(Engine::Codecs::GzipDecompress(Bytes{}).empty());
}

TEST(GzipTest, RefusesBrokenStreamsWithAnError) {
    Bytes badCrc = kHelloGzip;
    // The stream is 32 bytes and its checksum fills indexes 24 to 27, so size - 6 = 26 damages the
    // checksum and leaves the data intact.
    badCrc[badCrc.size() - 6] ^= 0xff;
    Bytes badData = kHelloGzip;
    // Index 12 lies past the 10-byte header, inside the compressed data.
    badData[12] ^= 0x55;
    const Bytes truncated(kHelloGzip.begin(), kHelloGzip.end() - 5);
    const Bytes headerOnly(kHelloGzip.begin(), kHelloGzip.begin() + 10);
    Bytes trailing = kHelloGzip;
    // Two zero bytes after a complete member are refused too; they are not taken as padding.
    trailing.push_back(0x00);
    trailing.push_back(0x00);
    const std::vector<Bytes> cases = {
        badCrc, badData, truncated, headerOnly, trailing, ToBytes("plainly not gzip"), {0x1f}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THROW(Engine::Codecs::GzipDecompress(cases[i]), CodecError) << "case " << i;
    }
}

TEST(GzipTest, StopsAtTheOutputLimit) {
    const Bytes bomb = Engine::Codecs::GzipCompress(Bytes(8 << 20, 0));
    ASSERT_LT(bomb.size(), 64u << 10);
    try {
        // The limit is 1 MiB for a stream that unpacks to 8 MiB. The call must throw, otherwise
        // FAIL ends the test.
        Engine::Codecs::GzipDecompress(bomb, 1 << 20);
        FAIL() << "a stream beyond the limit was accepted";
    } catch (const CodecError& e) {
        EXPECT_NE(std::string(e.what()).find("limit"), std::string::npos) << e.what();
    }
    // The limit is inclusive: output of exactly 8 MiB passes under a limit of 8 MiB.
    EXPECT_EQ(Engine::Codecs::GzipDecompress(bomb, 8 << 20).size(), 8u << 20);
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // The lengths run through each padding case: two signs, one and none. The last row yields both
    // "/" and "+", the symbols in which Base64 alphabets differ.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x3e\x3f", "//4+Pw=="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Engine::Codecs::Base64Encode(plain), encoded);
        EXPECT_EQ(Engine::Codecs::Base64Decode(encoded), ToBytes(plain)) << encoded;
    }
}

TEST(Base64Test, DecodeRejectsInvalidText) {
    // Covers missing, misplaced and excess padding, text after padding, spaces and line breaks,
    // the URL alphabet's "-" and "_", and bytes beyond ASCII.
    const char* cases[] = {"Zg=",  "Zg",    "Z===", "====",       "Zm9v!A==", "Zg==Zg==",
                           "=Zg=", "Zm 9v", "Zg=a", "Zm9v\nYmFy", "Zm-_",     "\xc3\xa9\xc3\xa9"};
    for (const char* text : cases) {
        EXPECT_THROW(Engine::Codecs::Base64Decode(text), CodecError) << text;
    }
}

TEST(Md5Test, DigestsAsLowerCaseHex) {
    // The last text is 80 characters, longer than MD5's 64-byte block, so the digest has to carry
    // state from one block to the next.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Engine::Codecs::Md5Hex(text), digest) << text;
    }
    const Bytes withZero = {'a', 0, 'b'};
    // The explicit length 3 is needed: built from the pointer alone, the view would end at the
    // zero byte and hold just "a".
    EXPECT_EQ(Engine::Codecs::Md5Hex(withZero), Engine::Codecs::Md5Hex(std::string_view("a\0b", 3)));
}

}  // namespace
