#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/net/LoopbackPeer.h"
#include "net/MapServer.h"

#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "protocol/FrameHeader.h"

// Fresh singletons, a quiet log, a pinned device clock and zone, and language texts that show
// their id and arguments so a test can see which text was chosen and what went into it.
class HelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        TimeUtility::PinTimeZone(8 * 3600);
        TimeUtility::PinClock(std::int64_t{1700000000} * 1000);
    }
    void TearDown() override {
        WinMain::ResetServerTime();
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinClock(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        Engine::ResetSingletons();
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // The server clock a little past a whole second, so the run of the test cannot cross one.
    static void SetServerSeconds(std::int64_t seconds) { WinMain::set_ServerTime(seconds * 1000 + 100); }
};

// The requests sent to the game server while it lives: the game connection is pointed at a
// loopback peer, and the frames still waiting to leave are read back.
class SentFrames {
public:
    struct Frame {
        int id = 0;
        std::string body;
    };

    SentFrames() {
        m_connection = MapServer::instance().m_worker;
        // The waits are bounds for a loaded machine, not delays: the peer is local.
        m_ok = m_connection->Connect("127.0.0.1", m_peer.port()) && m_peer.Accept(kWaitMs);
        m_connection->PendingSend(&m_base);
    }
    ~SentFrames() { m_connection->UnInit(); }
    SentFrames(const SentFrames&) = delete;
    SentFrames& operator=(const SentFrames&) = delete;

    bool connected() const { return m_ok; }
    // What is waiting leaves for the peer, so the next read sees only later frames.
    void Clear() {
        m_connection->SendData();
        Take();
        m_received.clear();
    }

    // Each frame: a 16-bit little-endian length (header included), a 16-bit id, the body. The
    // connection's worker may have sent some already: the peer's bytes come before those waiting.
    std::vector<Frame> Frames() const {
        std::vector<std::uint8_t> bytes = Take();
        bytes.insert(bytes.begin(), m_received.begin(), m_received.end());
        std::vector<Frame> frames;
        namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;
        for (std::size_t at = 0; at + FrameHeader::kSize <= bytes.size();) {
            const int total = FrameHeader::ReadTotal(bytes.data() + at);
            const int id = FrameHeader::ReadId(bytes.data() + at);
            if (total < static_cast<int>(FrameHeader::kSize) ||
                at + static_cast<std::size_t>(total) > bytes.size())
                break;
            const std::size_t length = static_cast<std::size_t>(total);
            frames.push_back(
                {id, std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at + FrameHeader::kSize),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(at + length))});
            at += length;
        }
        return frames;
    }
    // The one frame sent, parsed as M; fails the test unless exactly one frame of that id left.
    template <class M>
    M Only(int id) const {
        M msg;
        const auto frames = Frames();
        EXPECT_EQ(frames.size(), 1u);
        if (frames.size() == 1) {
            EXPECT_EQ(frames[0].id, id);
            EXPECT_TRUE(msg.ParseFromString(frames[0].body));
        }
        return msg;
    }

private:
    // The bytes still waiting; what left for the socket before them is read into m_received.
    std::vector<std::uint8_t> Take() const {
        std::uint64_t sent = 0;
        std::vector<std::uint8_t> pending = m_connection->PendingSend(&sent);
        const std::uint64_t owed = sent - m_base - m_read;
        if (m_ok && owed > 0) {
            const std::vector<std::uint8_t> got = m_peer.Read(static_cast<std::size_t>(owed), kWaitMs);
            m_received.insert(m_received.end(), got.begin(), got.end());
            m_read += got.size();
        }
        return pending;
    }

    static constexpr int kWaitMs = 30000;
    mutable LoopbackPeer m_peer;
    std::shared_ptr<MapServerConnection> m_connection;
    bool m_ok = false;
    std::uint64_t m_base = 0;
    mutable std::uint64_t m_read = 0;
    mutable std::vector<std::uint8_t> m_received;
};
