#include "protocol/FrameHeader.h"

#include <gtest/gtest.h>

#include <array>

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

TEST(FrameHeader, WriteThenRead_LittleEndianTotalAndId) {
    struct Case {
        int id;
        std::size_t body;
        std::array<std::uint8_t, 4> wire;
    };
    const Case cases[] = {
        {25001, 0, {0x04, 0x00, 0xA9, 0x61}},
        {10016, 300, {0x30, 0x01, 0x20, 0x27}},
        {-1, FrameHeader::kMaxBody, {0xFF, 0x7F, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 4> header{};
        ASSERT_TRUE(FrameHeader::Write(header.data(), c.id, c.body));
        EXPECT_EQ(header, c.wire) << c.id;
        EXPECT_EQ(FrameHeader::ReadTotal(header.data()), static_cast<int>(c.body + FrameHeader::kSize));
        EXPECT_EQ(FrameHeader::ReadId(header.data()), c.id);
    }
}

TEST(FrameHeader, BodyTooLongForTheLengthField_NothingWritten) {
    std::array<std::uint8_t, 4> header{1, 2, 3, 4};
    EXPECT_FALSE(FrameHeader::Write(header.data(), 1, FrameHeader::kMaxBody + 1));
    EXPECT_EQ(header, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST(FrameHeader, DamagedLength_ReadsSigned) {
    const std::uint8_t header[4] = {0x00, 0x80, 0x00, 0x00};
    EXPECT_EQ(FrameHeader::ReadTotal(header), -32768);
}
