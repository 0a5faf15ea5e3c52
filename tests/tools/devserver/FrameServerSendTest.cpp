#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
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

}  // namespace
