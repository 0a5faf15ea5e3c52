#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FrameServer.h"
#include "protocol/FrameHeader.h"

namespace {

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

// A client that does not read while far more than its socket holds is sent to it: every send is
// taken at once (none waits for the client, as the world's tick must not), and once the client
// reads, every frame arrives whole and in order.
TEST(FrameServerSend, AClientThatDoesNotRead_SendsAreTaken_AllArriveInOrderOnceItReads) {
    DevServer::FrameServer server("game", [](int, int, const std::string&) {});
    ASSERT_TRUE(server.Start(0));
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    for (int i = 0; i < 500 && server.latest() < 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int conn = server.latest();
    ASSERT_GT(conn, 0);

    constexpr int kFrames = 2000;  // some 8 MB, far past both sockets' buffers
    const auto body = [](int i) {
        return std::string(4000, static_cast<char>('a' + i % 26)) + std::to_string(i);
    };
    for (int i = 0; i < kFrames; ++i)
        ASSERT_TRUE(server.SendFrame(conn, 100 + i % 7, body(i))) << "frame " << i;

    timeval wait{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::vector<std::uint8_t> in;
    std::uint8_t chunk[65536];
    std::size_t used = 0;
    int frames = 0;
    while (frames < kFrames) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        ASSERT_GT(n, 0) << "after " << frames << " frames";
        in.insert(in.end(), chunk, chunk + n);
        while (in.size() - used >= FrameHeader::kSize) {
            const int total = FrameHeader::ReadTotal(in.data() + used);
            if (in.size() - used < static_cast<std::size_t>(total))
                break;
            const std::string got(reinterpret_cast<const char*>(in.data() + used + FrameHeader::kSize),
                                  static_cast<std::size_t>(total) - FrameHeader::kSize);
            ASSERT_EQ(FrameHeader::ReadId(in.data() + used), 100 + frames % 7) << frames;
            ASSERT_EQ(got, body(frames)) << frames;
            used += static_cast<std::size_t>(total);
            ++frames;
        }
    }
    EXPECT_EQ(used, in.size());
    ::close(fd);
    server.Stop();
}

// Frames sent inside a batch wait until it ends, then arrive in order, ahead of what another
// thread sends after them; a connection dropped inside a batch still gets what the batch kept.
TEST(FrameServerSend, ABatch_HoldsItsFramesToItsEnd_InOrder_AndADropInsideItSendsThemFirst) {
    DevServer::FrameServer server("game", [](int, int, const std::string&) {});
    ASSERT_TRUE(server.Start(0));
    const auto connect = [&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        const int before = server.latest();
        for (int i = 0; i < 500 && server.latest() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        timeval wait{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        return std::pair{fd, server.latest()};
    };
    // Reads frames until `count` have come or the stream ends; their ids and bodies.
    const auto read = [](int fd, int count) {
        std::vector<std::pair<int, std::string>> frames;
        std::vector<std::uint8_t> in;
        std::uint8_t chunk[4096];
        while (static_cast<int>(frames.size()) < count) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            in.insert(in.end(), chunk, chunk + n);
            std::size_t used = 0;
            while (in.size() - used >= FrameHeader::kSize) {
                const int total = FrameHeader::ReadTotal(in.data() + used);
                if (in.size() - used < static_cast<std::size_t>(total))
                    break;
                frames.emplace_back(
                    FrameHeader::ReadId(in.data() + used),
                    std::string(reinterpret_cast<const char*>(in.data() + used + FrameHeader::kSize),
                                static_cast<std::size_t>(total) - FrameHeader::kSize));
                used += static_cast<std::size_t>(total);
            }
            in.erase(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(used));
        }
        return frames;
    };

    const auto first = connect();
    const int fd = first.first, conn = first.second;
    ASSERT_GT(conn, 0);
    {
        DevServer::FrameServer::Batch batch;
        ASSERT_TRUE(server.SendFrame(conn, 101, "one"));
        ASSERT_TRUE(server.SendFrame(conn, 102, "two"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        char peek = 0;
        EXPECT_LT(::recv(fd, &peek, 1, MSG_PEEK | MSG_DONTWAIT), 0) << "a batched frame went out early";
        // Another thread's send comes after what the batch holds.
        std::thread([&] { server.SendFrame(conn, 103, "three"); }).join();
    }
    const auto got = read(fd, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (std::pair<int, std::string>{101, "one"}));
    EXPECT_EQ(got[1], (std::pair<int, std::string>{102, "two"}));
    EXPECT_EQ(got[2], (std::pair<int, std::string>{103, "three"}));

    const auto second = connect();
    const int dropped = second.first, droppedConn = second.second;
    ASSERT_GT(droppedConn, conn);
    {
        DevServer::FrameServer::Batch batch;
        ASSERT_TRUE(server.SendFrame(droppedConn, 104, "kicked"));
        server.Drop(droppedConn);
    }
    const auto last = read(dropped, 2);
    ASSERT_EQ(last.size(), 1u) << "the dropped connection ends after the kept frame";
    EXPECT_EQ(last[0], (std::pair<int, std::string>{104, "kicked"}));
    ::close(fd);
    ::close(dropped);
    server.Stop();
}

// Closing a connection whose client has stopped reading never waits for it: the close returns
// with megabytes still to send, the server's thread sends them on as the client reads, whole and
// in order, and then the stream ends. A client that never reads again is shut down after the
// grace, and nothing of it is kept.
TEST(FrameServerSend, AClosedClientThatIsSlowToRead_TheCloseDoesNotWait_ItGetsEverythingThenTheEnd) {
    DevServer::FrameServer server("game", [](int, int, const std::string&) {});
    ASSERT_TRUE(server.Start(0));
    const auto connect = [&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int small = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        const int before = server.latest();
        for (int i = 0; i < 500 && server.latest() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        timeval wait{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        return std::pair{fd, server.latest()};
    };
    constexpr int kFrames = 2000;  // some 8 MB, far past both sockets' buffers
    const auto body = [](int i) {
        return std::string(4000, static_cast<char>('a' + i % 26)) + std::to_string(i);
    };

    const auto [fd, conn] = connect();
    ASSERT_GT(conn, 0);
    for (int i = 0; i < kFrames; ++i)
        ASSERT_TRUE(server.SendFrame(conn, 100, body(i))) << "frame " << i;
    server.Drop(conn);
    EXPECT_FALSE(server.SendFrame(conn, 100, "after")) << "a closed connection takes no more";
    EXPECT_EQ(server.clientCount(), 0u);
    EXPECT_EQ(server.closingCount(), 1u) << "the close waited for the client";
    // Read only now: had the close waited for the socket, the frames would be cut.
    std::vector<std::uint8_t> in;
    std::uint8_t chunk[65536];
    std::size_t used = 0;
    int frames = 0;
    bool ended = false;
    while (!ended) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        ASSERT_GE(n, 0) << "after " << frames << " frames";
        ended = n == 0;
        in.insert(in.end(), chunk, chunk + n);
        while (in.size() - used >= FrameHeader::kSize) {
            const int total = FrameHeader::ReadTotal(in.data() + used);
            if (in.size() - used < static_cast<std::size_t>(total))
                break;
            const std::string got(reinterpret_cast<const char*>(in.data() + used + FrameHeader::kSize),
                                  static_cast<std::size_t>(total) - FrameHeader::kSize);
            ASSERT_EQ(got, body(frames)) << frames;
            used += static_cast<std::size_t>(total);
            ++frames;
        }
    }
    EXPECT_EQ(frames, kFrames);
    EXPECT_EQ(used, in.size());
    ::close(fd);

    const auto [deaf, deafConn] = connect();
    ASSERT_GT(deafConn, conn);
    for (int i = 0; i < kFrames; ++i)
        ASSERT_TRUE(server.SendFrame(deafConn, 100, body(i))) << "frame " << i;
    server.Drop(deafConn);
    EXPECT_EQ(server.closingCount(), 1u);
    for (int i = 0; i < 500 && server.closingCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(server.closingCount(), 0u) << "a client that never reads is kept past its grace";
    ::close(deaf);
    server.Stop();
}

}  // namespace

namespace {

// Two threads send to one client at once, one of them in batches as the world's tick does, while
// the client reads slowly: whichever thread is writing takes what the other adds, so every frame
// arrives whole, each thread's in the order it sent them, none left behind.
TEST(FrameServerSend, TwoThreadsSendingAtOnce_EveryFrameArrives_EachThreadsInOrder) {
    DevServer::FrameServer server("game", [](int, int, const std::string&) {});
    ASSERT_TRUE(server.Start(0));
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    for (int i = 0; i < 500 && server.latest() < 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int conn = server.latest();
    ASSERT_GT(conn, 0);

    constexpr int kEach = 3000;
    // The id tells the thread, the body its count.
    const auto send = [&](int id, bool batched) {
        for (int i = 0; i < kEach;) {
            std::optional<DevServer::FrameServer::Batch> batch;
            if (batched)
                batch.emplace();
            for (const int end = std::min(kEach, i + 50); i < end; ++i)
                server.SendFrame(conn, id, std::string(300, 'x') + std::to_string(i));
        }
    };
    std::thread ticker(send, 201, true);
    std::thread reader(send, 202, false);
    // Sends never wait for the client, so the threads end whatever the reading below meets.
    struct Join {
        std::thread& a;
        std::thread& b;
        ~Join() {
            a.join();
            b.join();
        }
    } join{ticker, reader};

    timeval wait{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::vector<std::uint8_t> in;
    std::uint8_t chunk[2048];
    std::size_t used = 0;
    int next[2] = {0, 0};
    while (next[0] + next[1] < 2 * kEach) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        ASSERT_GT(n, 0) << "after " << next[0] << " and " << next[1] << " frames";
        in.insert(in.end(), chunk, chunk + n);
        while (in.size() - used >= FrameHeader::kSize) {
            const int total = FrameHeader::ReadTotal(in.data() + used);
            if (in.size() - used < static_cast<std::size_t>(total))
                break;
            const int id = FrameHeader::ReadId(in.data() + used);
            ASSERT_TRUE(id == 201 || id == 202) << id;
            int& count = next[id - 201];
            const std::string got(reinterpret_cast<const char*>(in.data() + used + FrameHeader::kSize),
                                  static_cast<std::size_t>(total) - FrameHeader::kSize);
            ASSERT_EQ(got, std::string(300, 'x') + std::to_string(count)) << id;
            ++count;
            used += static_cast<std::size_t>(total);
        }
    }
    EXPECT_EQ(used, in.size());
    ::close(fd);
    server.Stop();
}

}  // namespace
