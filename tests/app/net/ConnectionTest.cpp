/*
 * Exercises the client's connections against a loopback peer and checks three things: the exact
 * bytes on the wire, the frames still waiting to be sent, and the results queued on ActionList for
 * the main thread. A local MapServerConnection is stepped on the test thread, where Send only
 * queues, SendData writes and Work does one worker step. The stop and login tests go through the
 * MapServer and GlobalServer singletons instead. ActionList holds its entries until Update, so a
 * test that counts them must first drain the ones it does not mean.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "LoopbackPeer.h"
#include "NetTestSupport.h"
#include "core/ActionList.h"
#include "net/GlobalServer.h"
#include "net/MapServer.h"
#include "net/MapServerConnection.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

namespace {

using ProtoNetWorkMessage::GameCode;

class ConnectionTest : public NetTest {
protected:
    // A game connection driven step by step on the test thread.
    bool ConnectDirect(MapServerConnection& c) {
        // The kernel completes the handshake from the listen queue, so Connect can return before
        // Accept runs and one thread can play both ends.
        if (!c.Connect("127.0.0.1", peer.port()))
            return false;
        return peer.Accept();
    }
    LoopbackPeer peer;
};

TEST_F(ConnectionTest, SendWhileDisconnected_IsDropped_AndNotSentAfterALaterConnect) {
    MapServerConnection c;
    ProtoNetWorkMessage::c2gs_enter_map enter;
    c.Send(&enter, GameCode::cmd_c2gs_enter_map);
    EXPECT_TRUE(c.PendingSend().empty());
    ASSERT_TRUE(ConnectDirect(c));
    // The frame offered before the connect must not surface now, or an old request would go out on
    // the new session.
    EXPECT_TRUE(c.PendingSend().empty());
    c.UnInit();
}

TEST_F(ConnectionTest, Send_QueuesGoldenFrames_RefusesABodyTooLongForTheLength) {
    MapServerConnection c;
    ASSERT_TRUE(ConnectDirect(c));
    c.Send(nullptr, static_cast<std::int16_t>(13019));
    // Both header fields are little-endian 16-bit values and the length counts the header itself:
    // an empty body gives 04 00, and 13019 is 0x32DB, so DB 32.
    EXPECT_EQ(c.PendingSend(), Bytes({0x04, 0x00, 0xDB, 0x32}));
    ProtoNetWorkMessage::c2gs_login big;
    // A 40000-byte body is past 32767, the largest value a signed 16-bit length can hold.
    big.set_sign(std::string(40000, 's'));
    // Refused rather than sent: a length that wrapped would desynchronise the server's stream.
    c.Send(&big, GameCode::cmd_c2gs_login);
    EXPECT_EQ(c.PendingSend().size(), 4u);
    EXPECT_TRUE(Engine::Log::Contains("too long"));
    c.SendData();
    EXPECT_EQ(peer.Read(4), Bytes({0x04, 0x00, 0xDB, 0x32}));
    c.UnInit();
}

TEST_F(ConnectionTest, ImmediatelySend_WaitingFramesLeaveFirst) {
    MapServerConnection c;
    ASSERT_TRUE(ConnectDirect(c));
    ProtoNetWorkMessage::c2gs_enter_map enter;
    c.Send(&enter, GameCode::cmd_c2gs_enter_map);
    ProtoNetWorkMessage::c2gs_leave_game leave;
    c.ImmediatelySend(&leave, GameCode::cmd_c2gs_leave_game);
    EXPECT_TRUE(c.PendingSend().empty());
    // The queued enter frame (25007, 0x61AF) comes before the leave frame (12025, 0x2EF9),
    // although only the second was sent immediately.
    EXPECT_EQ(peer.Read(8), Bytes({0x04, 0x00, 0xAF, 0x61, 0x04, 0x00, 0xF9, 0x2E}));
    c.UnInit();
}

TEST_F(ConnectionTest, PeerClosed_OneNetworkErrorAcrossManySteps) {
    MapServerConnection c;
    ASSERT_TRUE(ConnectDirect(c));
    ActionList::instance().Update();  // the connect result
    peer.CloseClient();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int i = 0; i < 5; ++i)
        c.Work();
    // The connect result was drained above, so this one entry is the close; five steps after it
    // must not add a second.
    EXPECT_EQ(ActionList::instance().PendingCount(), 1u);
    c.UnInit();
}

TEST_F(ConnectionTest, HostName_FailsAsAConnectWithoutLookUp) {
    MapServerConnection c;
    c.ConnectServer("localhost", peer.port());
    c.Work();
    EXPECT_TRUE(c.m_shouldStop);
    EXPECT_FALSE(peer.Accept(50));
    EXPECT_EQ(ActionList::instance().PendingCount(), 1u);  // the failed connect
}

TEST_F(ConnectionTest, Stop_EndsTheWorkerAndItsSocket_NothingReportedAfterwards) {
    LoopbackPeer full;
    MapServer::instance().ConnectionServer("127.0.0.1", full.port());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    // A stop wins over a connect still under way, so a late connect cannot bring the worker back.
    MapServer::instance().Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(MapServer::instance().IsConnected());
    // Whatever the connect did, a stopped worker reports nothing and dispatches nothing.
    const std::size_t pending = ActionList::instance().PendingCount();
    // The one entry allowed is the result of a connect that finished before the stop. Update takes
    // it, and the wait after that must bring no other.
    EXPECT_LE(pending, 1u);
    ActionList::instance().Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
    EXPECT_FALSE(MapServer::instance().m_thread.joinable());
}

TEST_F(ConnectionTest, StoppedBeforeConnect_ConnectsNothing) {
    MapServerConnection c;
    c.m_shouldStop = true;
    // A stopped worker stays stopped, whatever address is still pending.
    EXPECT_FALSE(c.Connect("127.0.0.1", peer.port()));
    EXPECT_FALSE(c.IsConnected());
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
}

TEST_F(ConnectionTest, LoginConnection_SendsTheAnnouncementRequestFirst) {
    GlobalServer::instance().ConnectionServer("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.Accept());
    EXPECT_EQ(peer.Read(4), Bytes({0x04, 0x00, 0x20, 0x27}));
    GlobalServer::instance().DisConnect();
}

}  // namespace
