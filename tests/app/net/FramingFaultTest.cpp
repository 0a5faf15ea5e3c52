#include <gtest/gtest.h>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackPeer.h"
#include "NetTestSupport.h"
#include "core/ActionList.h"
#include "net/GlobalServerConnection.h"
#include "net/MapServerConnection.h"
#include "net/ProcesserBase.h"
#include "platform/TcpSocket.h"
#include "protocol/FrameHeader.h"
#include "protocol/block_20xxx.pb.h"

namespace {

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

std::vector<std::int64_t> g_times;

class ProcesserCount
    : public NetWorkMessage::ProcesserBase<ProtoNetWorkMessage::gs2c_servertime, ProcesserCount> {
public:
    static constexpr int ID = 20910;
    void process() override { g_times.push_back(m_ProtoObj->servertime()); }
    const char* ClassName() const override { return "ProcesserCount"; }
};

std::vector<std::uint8_t> TimeFrame(std::int64_t t) {
    ProtoNetWorkMessage::gs2c_servertime m;
    m.set_servertime(t);
    const std::string body = m.SerializeAsString();
    return MessageCreater::Frame(ProcesserCount::ID, body.data(), body.size());
}

// A 4-byte header whose length field says `total`, written through the codec.
std::vector<std::uint8_t> Header(int total, int id = ProcesserCount::ID) {
    std::vector<std::uint8_t> h(FrameHeader::kSize);
    FrameHeader::WriteInt16(h.data(), total);
    FrameHeader::WriteInt16(h.data() + 2, id);
    return h;
}

class FramingFaultTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        g_times.clear();
        MessageCreater::m_MessageClassNameTable[ProcesserCount::ID] = ProcesserCount::GetBuilder();
    }
    void TearDown() override {
        MessageCreater::m_MessageClassNameTable.erase(ProcesserCount::ID);
        NetTest::TearDown();
    }
    // Connects the connection, driven step by step on the test thread, to the peer.
    template <class C>
    bool ConnectDirect(C& c) {
        if (!c.Connect("127.0.0.1", peer.port()) || !peer.Accept())
            return false;
        ActionList::instance().Update();  // the connect result
        return true;
    }
    // Worker steps, each with a short wait so the loopback bytes can arrive.
    template <class C>
    void Steps(C& c, int n) {
        for (int i = 0; i < n; ++i) {
            c.Work();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // True once the peer reads the end of the stream (the client closed its side).
    bool PeerSeesClose() {
        std::vector<std::uint8_t> all;
        for (int i = 0; i < 50; ++i) {
            const auto got = peer.Read(4096, 20);
            if (got.empty())
                return true;
        }
        return false;
    }
    LoopbackPeer peer;
};

// A length below 4 (other than the 2 of a keep-alive) or negative cannot be cut past: the
// connection is closed once, the fault logged once and the game connection's reconnect queued
// once, however many steps follow.
TEST_F(FramingFaultTest, BadLengthOnTheGameConnection_ClosedOnce_LoggedOnce_OneReconnect) {
    struct Case {
        int total;
        std::size_t extra;  // bytes after the header
    };
    for (Case c : {Case{0, 0}, Case{3, 1}, Case{0xFFFF, 8}, Case{0x8000, 0}}) {
        SCOPED_TRACE(c.total);
        Engine::Log::Clear();
        ActionList::instance().Update();
        g_times.clear();
        MapServerConnection conn;
        ASSERT_TRUE(ConnectDirect(conn));
        auto bytes = TimeFrame(1);
        const auto bad = Header(c.total);
        bytes.insert(bytes.end(), bad.begin(), bad.end());
        bytes.insert(bytes.end(), c.extra, 0x7F);
        const auto after = TimeFrame(2);
        bytes.insert(bytes.end(), after.begin(), after.end());
        peer.Write(bytes);
        // Closed, not emptied and read on: after one wrong length every later one is a guess.
        Steps(conn, 40);
        const std::string fault =
            "frame length " + std::to_string(static_cast<std::int16_t>(c.total)) + " cannot be cut";
        EXPECT_EQ(Engine::Log::Count(fault), 1u);
        EXPECT_FALSE(conn.IsConnected());
        EXPECT_TRUE(PeerSeesClose());
        EXPECT_EQ(ActionList::instance().PendingCount(), 1u);
        ActionList::instance().Update();
        EXPECT_TRUE(NetworkHelper::IsReconnected);
        Steps(conn, 10);
        EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
        MessageProcesser::instance().Update();
        EXPECT_EQ(g_times, std::vector<std::int64_t>{1});  // the frame before the fault only
        NetworkHelper::ResetStatics();
        conn.UnInit();
    }
}

// On the login connection the reaction is the retry hint: it opens once, not once per step.
TEST_F(FramingFaultTest, BadLengthOnTheLoginConnection_OneHintAcrossSeconds) {
    GlobalServerConnection conn;
    ASSERT_TRUE(ConnectDirect(conn));
    peer.Write(Header(3));
    // Only the login connection's own reaction: its fault must not start the game reconnect.
    for (int i = 0; i < 180; ++i) {  // six seconds of 30 ms worker steps, with frames between
        conn.Work();
        Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(Engine::Log::Count("frame length 3 cannot be cut"), 1u);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 1011560);
    EXPECT_FALSE(NetworkHelper::IsReconnected);
    conn.UnInit();
}

TEST_F(FramingFaultTest, FrameCutByAClose_OneClearError_OneNetworkError) {
    MapServerConnection conn;
    ASSERT_TRUE(ConnectDirect(conn));
    auto bytes = TimeFrame(5);
    const auto cut = TimeFrame(6);
    bytes.insert(bytes.end(), cut.begin(), cut.begin() + 5);
    peer.Write(bytes);
    Steps(conn, 5);
    peer.CloseClient();
    Steps(conn, 20);
    // The lost bytes are named once, beside the one network error the close itself is.
    EXPECT_EQ(Engine::Log::Count("connection closed inside a frame; 5 bytes of it are lost"), 1u);
    EXPECT_EQ(ActionList::instance().PendingCount(), 1u);
    MessageProcesser::instance().Update();
    EXPECT_EQ(g_times, std::vector<std::int64_t>{5});
    conn.UnInit();
}

// A flood larger than the frame buffer arrives whole and in order; the buffer never holds more
// than its size and nothing is reported.
TEST_F(FramingFaultTest, FloodOf100000Frames_AllDeliveredInOrder_BufferBounded) {
    constexpr int kFrames = 100000;
    std::vector<std::uint8_t> wire;
    for (int i = 0; i < kFrames; ++i) {
        const auto f = TimeFrame(i);
        wire.insert(wire.end(), f.begin(), f.end());
    }
    ASSERT_GT(wire.size(), MessageCreater::kFrameBufferSize);
    MapServerConnection conn;
    ASSERT_TRUE(ConnectDirect(conn));
    std::thread writer([&] { peer.Write(wire); });
    std::size_t most = 0;
    for (int step = 0; step < 20000 && g_times.size() < static_cast<std::size_t>(kFrames); ++step) {
        conn.Work();
        most = std::max(most, conn.FrameBufferLength());
        MessageProcesser::instance().Update();
        if (step % 16 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    writer.join();
    ASSERT_EQ(g_times.size(), static_cast<std::size_t>(kFrames));
    bool inOrder = true;
    for (int i = 0; i < kFrames; ++i)
        inOrder &= g_times[static_cast<std::size_t>(i)] == i;
    EXPECT_TRUE(inOrder);
    EXPECT_LE(most, MessageCreater::kFrameBufferSize);
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
    EXPECT_TRUE(conn.IsConnected());
    conn.UnInit();
}

// The same flood while the main thread does not drain: the connection stops reading once the
// queue is full, so what waits in memory stays bounded; once the drain goes on, every frame comes,
// in order, none dropped.
TEST_F(FramingFaultTest, FloodWhileTheMainThreadLags_QueueBounded_NothingDropped) {
    constexpr int kFrames = 100000;
    std::vector<std::uint8_t> wire;
    for (int i = 0; i < kFrames; ++i) {
        const auto f = TimeFrame(i);
        wire.insert(wire.end(), f.begin(), f.end());
    }
    MapServerConnection conn;
    ASSERT_TRUE(ConnectDirect(conn));
    std::thread writer([&] { peer.Write(wire); });
    // At most one frame buffer's worth of frames is cut past the cap.
    const std::size_t bound =
        MessageProcesser::kMaxQueued + MessageCreater::kFrameBufferSize / FrameHeader::kSize;
    std::size_t most = 0;
    for (int step = 0; step < 3000; ++step) {
        conn.Work();
        most = std::max(most, MessageProcesser::instance().Count());
        if (step % 16 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_GE(most, MessageProcesser::kMaxQueued);
    EXPECT_LE(most, bound);
    EXPECT_TRUE(g_times.empty());
    for (int step = 0; step < 40000 && g_times.size() < static_cast<std::size_t>(kFrames); ++step) {
        conn.Work();
        MessageProcesser::instance().Update();
        if (step % 16 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    writer.join();
    ASSERT_EQ(g_times.size(), static_cast<std::size_t>(kFrames));
    bool inOrder = true;
    for (int i = 0; i < kFrames; ++i)
        inOrder &= g_times[static_cast<std::size_t>(i)] == i;
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(conn.IsConnected());
    conn.UnInit();
}

// A socket that takes no bytes: the send waits for room a bounded number of times and then fails
// as a stuck send, with one log line, instead of writing again at once for ever.
class ZeroWriteConnection : public MapServerConnection {
public:
    std::atomic<int> writes{0};

protected:
    Engine::SocketResult WriteSocket(Engine::TcpSocket& socket, const std::uint8_t* data,
                                     std::size_t length) override {
        // Past many calls it gives in, so that a sender that never waits still ends.
        if (++writes > 10000)
            return MapServerConnection::WriteSocket(socket, data, length);
        return Engine::SocketResult{};
    }
};

TEST_F(FramingFaultTest, SendThatTakesNoBytes_WaitsForRoomThenFailsOnce) {
    ZeroWriteConnection conn;
    ASSERT_TRUE(ConnectDirect(conn));
    conn.Send(nullptr, static_cast<std::int16_t>(13019));
    // A write that takes nothing means a full socket: writing again at once would spin.
    const auto start = std::chrono::steady_clock::now();
    conn.SendData();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_LE(conn.writes.load(), SocketClientConnection::kMaxZeroWrites + 1);
    EXPECT_EQ(Engine::Log::Count("发送数据长度是 0 !"), 1u);
    EXPECT_TRUE(Engine::Log::Contains("waits for room"));
    EXPECT_EQ(ActionList::instance().PendingCount(), 1u);
    EXPECT_EQ(conn.PendingSend().size(), 4u);  // what could not go stays
    conn.UnInit();
}

// A game connection run on its own thread, as the client runs it, counting its steps.
class CountingConnection : public MapServerConnection {
public:
    void Work() override {
        ++steps;
        MapServerConnection::Work();
    }
    std::atomic<int> steps{0};
};

double ThreadCpuMs(std::thread& thread) {
    clockid_t clock{};
    timespec t{};
    if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 || clock_gettime(clock, &t) != 0)
        return 0;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

template <class Predicate>
bool Within(std::chrono::milliseconds limit, Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A socket whose write hangs, as on a peer that stops reading, until the test lets it go on.
class HeldWriteConnection : public MapServerConnection {
public:
    std::atomic<bool> entered{false};
    std::atomic<bool> released{false};

protected:
    Engine::SocketResult WriteSocket(Engine::TcpSocket& socket, const std::uint8_t* data,
                                     std::size_t length) override {
        entered = true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!released && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return MapServerConnection::WriteSocket(socket, data, length);
    }
};

// While the worker's write hangs, the main thread's requests are appended at once instead of
// waiting for it; the full buffer is logged once for the whole episode and its end once; and the
// peer then gets every frame taken, whole and in order.
TEST_F(FramingFaultTest, WriteHeldByAPeerThatStopsReading_AppendsDoNotWait_FullBufferLoggedOnce) {
    using namespace std::chrono_literals;
    constexpr std::int16_t kId = 13019;
    constexpr int kSends = 10000;
    constexpr std::size_t kFit = SocketClientConnection::kSendBufferSize / FrameHeader::kSize;
    HeldWriteConnection conn;
    ASSERT_TRUE(ConnectDirect(conn));
    Engine::Log::Clear();
    conn.Send(nullptr, kId);
    std::thread worker([&] { conn.SendData(); });
    ASSERT_TRUE(Within(2000ms, [&] { return conn.entered.load(); }));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSends; ++i)
        conn.Send(nullptr, kId);
    const auto took = std::chrono::steady_clock::now() - start;
    conn.released = true;
    worker.join();
    EXPECT_LT(took, 1s);
    EXPECT_EQ(Engine::Log::Count("the send buffer is full"), 1u);
    conn.SendData();
    conn.Send(nullptr, kId);
    EXPECT_EQ(Engine::Log::Count("the send buffer has room again; " + std::to_string(kSends - kFit) +
                                 " messages were not sent"),
              1u);
    conn.SendData();
    const auto got = peer.Read((kFit + 2) * FrameHeader::kSize, 3000);
    ASSERT_EQ(got.size(), (kFit + 2) * FrameHeader::kSize);
    for (std::size_t at = 0; at < got.size(); at += FrameHeader::kSize)
        ASSERT_EQ(
            std::vector<std::uint8_t>(got.begin() + static_cast<std::ptrdiff_t>(at),
                                      got.begin() + static_cast<std::ptrdiff_t>(at + FrameHeader::kSize)),
            Bytes({0x04, 0x00, 0xDB, 0x32}))
            << at;
    EXPECT_TRUE(conn.PendingSend().empty());
    conn.UnInit();
}

// Each wake of a worker costs a context switch: a connected worker with nothing to do sleeps,
// a request or the server's bytes wake it at once, and while the main thread lags (its queue is
// full) the worker, which no longer reads, pauses between steps instead of waking again and again
// for the bytes it leaves waiting.
TEST_F(FramingFaultTest, WorkerThread_SleepsUntilItHasWork_AndALaggingMainThreadDoesNotSpinIt) {
    using namespace std::chrono_literals;
    ThreadBase<CountingConnection> owner;
    owner.StartThread();
    CountingConnection& conn = *owner.m_worker;
    conn.ConnectServer("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(Within(2000ms, [&] { return conn.IsConnected(); }));
    ActionList::instance().Update();  // the connect result

    int steps = conn.steps;
    std::this_thread::sleep_for(400ms);
    EXPECT_LE(conn.steps - steps, 3);  // not one every 30 ms

    ProtoNetWorkMessage::gs2c_servertime request;
    request.set_servertime(5);
    const std::size_t requestSize = FrameHeader::kSize + request.ByteSizeLong();
    auto start = std::chrono::steady_clock::now();
    conn.Send(&request, static_cast<std::int16_t>(13019));
    EXPECT_EQ(peer.Read(requestSize).size(), requestSize);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);

    start = std::chrono::steady_clock::now();
    peer.Write(TimeFrame(-1));
    EXPECT_TRUE(Within(2000ms, [] { return MessageProcesser::instance().Count() == 1; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);

    constexpr int kFrames = static_cast<int>(MessageProcesser::kMaxQueued) + 20000;
    std::vector<std::uint8_t> wire;
    for (int i = 0; i < kFrames; ++i) {
        const auto f = TimeFrame(i);
        wire.insert(wire.end(), f.begin(), f.end());
    }
    std::thread writer([&] { peer.Write(wire); });
    EXPECT_TRUE(Within(5000ms, [] { return MessageProcesser::instance().Full(); }));
    std::this_thread::sleep_for(50ms);
    steps = conn.steps;
    const double cpu = ThreadCpuMs(owner.m_thread);
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(conn.steps - steps, 15);  // about ten 30 ms pauses
    // A few steps' work; the sanitizers' own cost leaves room above it.
    EXPECT_LT(ThreadCpuMs(owner.m_thread) - cpu, 40.0);

    // Drained, every frame comes, in order.
    EXPECT_TRUE(Within(20000ms, [&] {
        MessageProcesser::instance().Update();
        return g_times.size() == static_cast<std::size_t>(kFrames + 1);
    }));
    if (g_times.size() != static_cast<std::size_t>(kFrames + 1))
        owner.Over();  // the writer ends with the connection
    writer.join();
    ASSERT_EQ(g_times.size(), static_cast<std::size_t>(kFrames + 1));
    bool inOrder = g_times.front() == -1;
    for (int i = 0; i < kFrames; ++i)
        inOrder &= g_times[static_cast<std::size_t>(i) + 1] == i;
    EXPECT_TRUE(inOrder);
    owner.Over();
}

}  // namespace
