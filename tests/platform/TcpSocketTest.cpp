/*
 * Runs TcpSocket against real loopback sockets and checks the status, error text and byte counts
 * it reports for each outcome. A test normally opens a Listener, connects a TcpSocket to its port
 * and takes the other end from Accept() as a plain descriptor, which it then drives with raw
 * system calls to send, stop or reset. Waits are bounded, so a broken socket shows up as a failed
 * check, not as a hung run. Name look-ups go through a resolver that belongs to the TcpSocket
 * class, not to one object, so the fixture puts the standard one back after each test.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/TcpSocket.h"

namespace {

using Engine::SocketStatus;
using Engine::TcpSocket;
using Clock = std::chrono::steady_clock;

// A loopback listener on a port the system picks; the peer side of every test.
class Listener {
public:
    // The zeroed address carries port 0, which makes bind() pick a free port; getsockname() then
    // reads the choice back, so it has to come after bind(). The backlog bounds the connections
    // that may wait for Accept(), and FullListener passes 0 to run out of them quickly.
    explicit Listener(int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd_, backlog), 0);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { ::close(fd_); }

    int port() const { return port_; }

    // The next incoming connection, or -1 after a bounded wait.
    int Accept(int waitMs = 2000) {
        // Polling first keeps accept4() from blocking forever when no connection comes. A timeout
        // gives 0 and a failure gives -1, and both end up as -1 for the caller. The kernel
        // completes handshakes by itself, so a test can call Connect() and then Accept() on one
        // thread.
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, waitMs) != 1)
            return -1;
        // The caller owns the returned descriptor and has to close it; the listener keeps no
        // record of it.
        return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A port with nothing listening on it: bound and closed again at once.
int ClosedPort() {
    Listener listener;
    // The number is copied into the return value before the destructor closes the socket, so the
    // port is already unused when the caller sees it.
    return listener.port();
}

// Walking the folder opens a descriptor of its own, which is counted as well. The absolute number
// therefore means little; compare two results taken the same way.
int OpenDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Polls `done` until it holds or two seconds have passed: the kernel delivers loopback segments
// promptly but not synchronously.
template <class Predicate>
bool Eventually(Predicate done) {
    auto deadline = Clock::now() + std::chrono::seconds(2);
    // The condition is tested before the clock, so it runs at least once. It may run many times,
    // so a predicate with side effects, such as one that sends a byte, repeats them.
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class TcpSocketTest : public ::testing::Test {
protected:
    // Some tests install a lambda that refers to their own local variables. Putting the standard
    // resolver back here keeps a later test from calling into variables that are gone.
    void TearDown() override { TcpSocket::ResetResolver(); }
};

TEST_F(TcpSocketTest, ResolveAnswersLiteralsItselfAndNamesThroughTheResolver) {
    auto literal = TcpSocket::Resolve("10.1.2.3");
    ASSERT_TRUE(literal.ok()) << literal.error;
    EXPECT_EQ(literal.addresses, std::vector<std::string>{"10.1.2.3"});

    auto local = TcpSocket::Resolve("localhost");
    ASSERT_TRUE(local.ok()) << local.error;
    // A system may list more than one address for localhost, so the test looks for the IPv4 one
    // among them instead of comparing the whole list.
    EXPECT_NE(std::find(local.addresses.begin(), local.addresses.end(), "127.0.0.1"), local.addresses.end());

    EXPECT_FALSE(TcpSocket::Resolve("").ok());
    // The explicit length of 3 keeps the zero byte inside the name; built from the bare literal,
    // the view would end after "a" and test an ordinary name.
    EXPECT_FALSE(TcpSocket::Resolve(std::string_view("a\0b", 3)).ok());

    int asked = 0;
    // This resolver returns addresses for both names but an error text for all except game.test.
    // The failing check on other.test shows that an error text outweighs the addresses that come
    // with it.
    TcpSocket::InstallResolver([&](std::string_view host) {
        ++asked;
        return Engine::ResolveResult{{"192.168.0.7", "192.168.0.9"}, host == "game.test" ? "" : "unknown"};
    });
    EXPECT_EQ(TcpSocket::Resolve("game.test").addresses.back(), "192.168.0.9");
    EXPECT_FALSE(TcpSocket::Resolve("other.test").ok());
    EXPECT_TRUE(TcpSocket::Resolve("127.0.0.1").ok());
    EXPECT_EQ(asked, 2) << "a literal needs no look-up";

    EXPECT_TRUE(TcpSocket::IsIPv4Literal("127.0.0.1"));
    // Near misses: a missing part, a part above 255, a trailing space and an IPv6 address. Taking
    // one of them for a literal would bypass the resolver.
    for (const char* text : {"", "localhost", "127.0.0", "256.1.1.1", "1.2.3.4 ", "::1"}) {
        EXPECT_FALSE(TcpSocket::IsIPv4Literal(text)) << text;
    }
}

TEST_F(TcpSocketTest, ConnectsByNameAndExchangesBytesBothWays) {
    Listener listener;
    // Whatever the name, the answer is loopback, so the connect by name needs no real DNS.
    TcpSocket::InstallResolver([](std::string_view) { return Engine::ResolveResult{{"127.0.0.1"}, {}}; });
    TcpSocket socket;
    auto connected = socket.Connect("login.test", listener.port(), 2000);
    ASSERT_TRUE(connected.ok()) << connected.error;
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_TRUE(socket.SetBufferSizes(20480, 20480));
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    // The second byte is zero, so a send or a comparison that treated the frame as a C string
    // would stop after one byte. That is why lengths are passed explicitly below.
    const char frame[] = {0x04, 0x00, 0x20, 0x27};
    auto sent = socket.Send(frame, sizeof frame);
    ASSERT_TRUE(sent.ok()) << sent.error;
    EXPECT_EQ(sent.bytes, sizeof frame);
    char got[8] = {};
    ASSERT_EQ(::recv(peer, got, sizeof got, 0), 4);
    EXPECT_EQ(std::string(got, 4), std::string(frame, 4));

    char none[4];
    EXPECT_EQ(socket.Available(), 0u);
    // An open connection with nothing to read gives WouldBlock, which is distinct from Closed;
    // callers rely on the difference to know whether to try again.
    EXPECT_EQ(socket.Receive(none, sizeof none).status, SocketStatus::WouldBlock);
    EXPECT_FALSE(socket.PeerClosed());

    ASSERT_EQ(::send(peer, "abcdef", 6, 0), 6);
    // All six bytes must have arrived before the reads, or the split would vary. The 4-byte buffer
    // then takes "abcd", leaves 2 available, and the second read gets "ef".
    ASSERT_TRUE(Eventually([&] { return socket.Available() == 6; }));
    char buffer[4];
    auto first = socket.Receive(buffer, sizeof buffer);
    EXPECT_EQ(first.bytes, 4u);
    EXPECT_EQ(socket.Available(), 2u);
    auto rest = socket.Receive(buffer, sizeof buffer);
    EXPECT_EQ(rest.bytes, 2u);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    ::close(peer);
}

// The wait a connection's worker sleeps in between steps: it ends for data, for the peer's end,
// for a raised wake (even one raised before the wait) and for a close, and otherwise times out.
TEST_F(TcpSocketTest, WaitReadableEndsForDataTheEndAWakeOrAClose) {
    Listener listener;
    TcpSocket socket;
    ASSERT_TRUE(socket.Connect("127.0.0.1", listener.port(), 2000).ok());
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    Engine::WakeSignal wake;

    auto start = Clock::now();
    EXPECT_EQ(socket.WaitReadable(60, &wake).status, SocketStatus::TimedOut);
    // The lower bound is 10 ms under the 60 ms asked for, which leaves room for timer rounding
    // while still showing that the call really waited.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_FALSE(wake.Wait(0));

    // The signal is a level, not a single event: Wait(0) sees it and the following WaitReadable()
    // still does. It stays up until Clear(), without which the later waits would return at once
    // with no data behind them.
    wake.Raise();
    EXPECT_TRUE(wake.Wait(0));
    start = Clock::now();
    EXPECT_TRUE(socket.WaitReadable(5000, &wake).ok());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    wake.Clear();
    EXPECT_FALSE(wake.Wait(0));

    std::thread writer([&] {
        // The short delay makes it likely that the main thread is already waiting when the byte
        // arrives. If it is not, the byte is simply there beforehand and the check holds as well.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::send(peer, "x", 1, 0);
    });
    EXPECT_TRUE(socket.WaitReadable(5000, &wake).ok());
    writer.join();
    EXPECT_EQ(socket.Available(), 1u);
    char byte = 0;
    // WaitReadable() leaves the byte in place. It has to be read here, because unread data would
    // make the next wait return on its own account and keep PeerClosed() false.
    EXPECT_EQ(socket.Receive(&byte, 1).bytes, 1u);

    // The peer's end reads as readable, so the worker goes on to find it out.
    ::shutdown(peer, SHUT_WR);
    EXPECT_TRUE(socket.WaitReadable(5000, &wake).ok());
    EXPECT_TRUE(socket.PeerClosed());

    TcpSocket open;
    ASSERT_TRUE(open.Connect("127.0.0.1", listener.port(), 2000).ok());
    int other = listener.Accept();
    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        open.Close();
    });
    start = Clock::now();
    // Close() from the other thread must end the wait with Closed; the 5000 ms limit is far above
    // the 2 s bound, so a wait that merely timed out would fail the checks.
    EXPECT_EQ(open.WaitReadable(5000, &wake).status, SocketStatus::Closed);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    closer.join();
    EXPECT_EQ(open.WaitReadable(0).status, SocketStatus::Closed);
    ::close(other);
    ::close(peer);
}

TEST_F(TcpSocketTest, ConnectFailuresAreReportedWithTheirReason) {
    struct Case {
        const char* host;
        int port;
        SocketStatus status;
        const char* fragment;
    };
    const Case cases[] = {
        {"127.0.0.1", ClosedPort(), SocketStatus::Error, "refused"},
        {"127.0.0.1", 0, SocketStatus::Error, "port out of range"},
        {"127.0.0.1", 70000, SocketStatus::Error, "port out of range"},
        {"", 80, SocketStatus::Error, "empty host name"},
        {"nowhere.test", 80, SocketStatus::Error, "no such host"},
    };
    TcpSocket::InstallResolver([](std::string_view) { return Engine::ResolveResult{{}, "no such host"}; });
    for (const auto& c : cases) {
        TcpSocket socket;
        auto result = socket.Connect(c.host, c.port, 1000);
        EXPECT_EQ(result.status, c.status) << c.host << ":" << c.port;
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_EQ(socket.LastError(), result.error);
        // One connection per object: no second attempt on the same one.
        EXPECT_FALSE(socket.Connect("127.0.0.1", 1, 10).ok());
    }
}

TEST_F(TcpSocketTest, ConnectTriesEachAddressInTurn) {
    Listener listener;
    // The first entry is no IPv4 address at all, so the connect succeeds only if a useless entry
    // is passed over and the next one tried.
    TcpSocket::InstallResolver([](std::string_view) {
        return Engine::ResolveResult{{"not-an-address", "127.0.0.1"}, {}};
    });
    TcpSocket socket;
    auto result = socket.Connect("two.test", listener.port(), 2000);
    EXPECT_TRUE(result.ok()) << result.error;
}

// A listener whose accept queue is full drops further handshakes, so a connect hangs until the
// time limit or a Close() from another thread ends it.
class FullListener {
public:
    // How many connections a backlog of 0 still lets in is up to the kernel, so the loop keeps
    // connecting until one attempt times out after 100 ms, and gives up after 16. Tests must check
    // blocked() first, because without a full queue their connects would succeed.
    FullListener() : listener_(0) {
        for (int i = 0; i < 16 && !blocked_; ++i) {
            auto socket = std::make_unique<TcpSocket>();
            auto result = socket->Connect("127.0.0.1", listener_.port(), 100);
            blocked_ = result.status == SocketStatus::TimedOut;
            fillers_.push_back(std::move(socket));
        }
    }
    bool blocked() const { return blocked_; }
    int port() const { return listener_.port(); }

private:
    Listener listener_;
    // The fillers are kept alive so that their connections go on occupying the queue for as long
    // as the listener is in use.
    std::vector<std::unique_ptr<TcpSocket>> fillers_;
    bool blocked_ = false;
};

TEST_F(TcpSocketTest, ConnectEndsAtItsTimeLimit) {
    FullListener full;
    ASSERT_TRUE(full.blocked()) << "the accept queue never filled";
    TcpSocket socket;
    auto start = Clock::now();
    auto result = socket.Connect("127.0.0.1", full.port(), 150);
    auto took = Clock::now() - start;
    EXPECT_EQ(result.status, SocketStatus::TimedOut);
    // The text has to name the limit that was passed in, here 150, and not some default.
    EXPECT_NE(result.error.find("timed out after 150 ms"), std::string::npos) << result.error;
    EXPECT_GE(took, std::chrono::milliseconds(140));
    EXPECT_LT(took, std::chrono::seconds(2));
}

TEST_F(TcpSocketTest, CloseFromAnotherThreadWakesAWaitingStepAndReleasesTheDescriptor) {
    FullListener full;
    ASSERT_TRUE(full.blocked());
    Listener open;
    // Counted once both listeners and the fillers are open, so they belong to the baseline. Each
    // round must come back to exactly this number.
    const int baseline = OpenDescriptorCount();

    struct Step {
        const char* name;
        bool connectFirst;
    };
    // One round hangs in a connect to the full listener, the other in a receive from a silent
    // peer. Both have a 10 s limit, so an end within 2 s has to come from Close().
    for (Step step : {Step{"connect", false}, Step{"receive", true}}) {
        auto socket = std::make_shared<TcpSocket>();
        int peer = -1;
        if (step.connectFirst) {
            ASSERT_TRUE(socket->Connect("127.0.0.1", open.port(), 1000).ok());
            peer = open.Accept();
        }
        std::atomic<bool> entered{false};
        Engine::SocketResult result;
        std::thread worker([&] {
            entered = true;
            char buffer[16];
            result = step.connectFirst ? socket->Receive(buffer, sizeof buffer, 10000)
                                       : socket->Connect("127.0.0.1", full.port(), 10000);
        });
        // The flag shows that the thread is running, not that it is already inside the call.
        // Closed is expected in either order, whether Close() interrupts the call or comes just
        // before it.
        while (!entered)
            std::this_thread::yield();
        auto start = Clock::now();
        socket->Close();
        // The worker writes the plain variable result, so it may be read only after this join.
        worker.join();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << step.name;
        EXPECT_EQ(result.status, SocketStatus::Closed) << step.name << ": " << result.error;
        EXPECT_FALSE(socket->IsConnected());
        EXPECT_EQ(socket->Send("x", 1).status, SocketStatus::Closed);
        if (peer >= 0)
            ::close(peer);
        // The socket object is still alive here, so a match shows that the descriptor was released
        // by the close itself and not by the destructor.
        EXPECT_EQ(OpenDescriptorCount(), baseline) << step.name << ": the descriptor must be closed";
    }
}

TEST_F(TcpSocketTest, PeerThatClosesIsSeenAsClosedOnceItsBytesAreRead) {
    struct Case {
        const char* name;
        const char* lastWords;  // sent by the peer before it goes
        bool reset;             // abortive close (RST) instead of an orderly one
    };
    for (Case c :
         {Case{"orderly", "", false}, Case{"orderly after data", "bye", false}, Case{"reset", "", true}}) {
        Listener listener;
        TcpSocket socket;
        ASSERT_TRUE(socket.Connect("127.0.0.1", listener.port(), 1000).ok());
        int peer = listener.Accept();
        ASSERT_GE(peer, 0);
        std::string words = c.lastWords;
        if (!words.empty()) {
            ASSERT_EQ(::send(peer, words.data(), words.size(), 0), static_cast<ssize_t>(words.size()));
        }
        if (c.reset) {
            // Lingering switched on with a time of zero makes close() drop the connection with a
            // reset instead of the usual orderly end.
            linger abort{1, 0};
            ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        ::close(peer);

        if (!words.empty()) {
            ASSERT_TRUE(Eventually([&] { return socket.Available() == words.size(); })) << c.name;
            // The peer's end may already have arrived behind the three bytes of "bye". Reporting
            // it now would make a caller drop data it could still read.
            EXPECT_FALSE(socket.PeerClosed()) << c.name << ": unread bytes come first";
            char buffer[8];
            EXPECT_EQ(socket.Receive(buffer, sizeof buffer).bytes, words.size());
        }
        EXPECT_TRUE(Eventually([&] { return socket.PeerClosed(); })) << c.name;
        EXPECT_FALSE(socket.IsConnected()) << c.name;
        EXPECT_EQ(socket.Available(), 0u);
        char buffer[8];
        EXPECT_EQ(socket.Receive(buffer, sizeof buffer).status, SocketStatus::Closed) << c.name;
    }
}

TEST_F(TcpSocketTest, SendsArePartialWhenThePeerDoesNotReadAndFailAfterItLeaves) {
    Listener listener;
    TcpSocket socket;
    ASSERT_TRUE(socket.Connect("127.0.0.1", listener.port(), 1000).ok());
    // Small kernel buffers fill quickly, so the 4 MiB block (4 << 20 = 4194304 bytes) cannot fit
    // in one send.
    ASSERT_TRUE(socket.SetBufferSizes(4096, 4096));
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    std::vector<char> lots(4 << 20, 'x');
    auto first = socket.Send(lots.data(), lots.size());
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_GT(first.bytes, 0u);
    EXPECT_LT(first.bytes, lots.size());
    Engine::SocketResult more;
    // Sends the same block until the kernel takes no more. The loop needs no body, as the call in
    // its condition does the work and leaves the final status in more.
    while ((more = socket.Send(lots.data(), lots.size())).ok()) {
    }
    EXPECT_EQ(more.status, SocketStatus::WouldBlock);
    // A wait may find room as the kernel moves bytes on; once both buffers are full it times out.
    Engine::SocketResult waited;
    // The count bounds the loop: at most 1000 sends, each waiting up to 50 ms for room. It
    // normally ends early, at the first wait in which no room appears.
    for (int i = 0; i < 1000 && (waited = socket.Send(lots.data(), lots.size(), 50)).ok(); ++i) {
    }
    EXPECT_EQ(waited.status, SocketStatus::TimedOut);
    EXPECT_TRUE(socket.IsConnected());

    // The peer goes without reading: the next send fails instead of raising SIGPIPE.
    linger abort{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(peer);
    EXPECT_TRUE(Eventually([&] { return !socket.Send("x", 1).ok(); }));
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_TRUE(socket.PeerClosed());
    EXPECT_FALSE(socket.LastError().empty());
}

TEST_F(TcpSocketTest, UnconnectedAndClosedSocketsRefuseQuietly) {
    TcpSocket socket;
    char buffer[4];
    // A socket that was never connected answers Error, while one that was closed or shut down
    // answers Closed, as the checks further down show.
    EXPECT_EQ(socket.Send("x", 1).status, SocketStatus::Error);
    EXPECT_EQ(socket.Receive(buffer, sizeof buffer).status, SocketStatus::Error);
    EXPECT_EQ(socket.Available(), 0u);
    EXPECT_FALSE(socket.PeerClosed());
    EXPECT_FALSE(socket.SetBufferSizes(1024, 1024));
    // None of these calls has anything to release, and the second Close() repeats the first; they
    // only have to return without harm.
    socket.Shutdown();
    socket.Close();
    socket.Close();
    Listener listener;
    // The listener is really there, so the refusal can come only from the state of the object, not
    // from the port.
    EXPECT_EQ(socket.Connect("127.0.0.1", listener.port(), 100).status, SocketStatus::Closed)
        << "a closed socket never opens again";

    TcpSocket connected;
    ASSERT_TRUE(connected.Connect("127.0.0.1", listener.port(), 1000).ok());
    connected.Shutdown();
    EXPECT_FALSE(connected.IsConnected());
    EXPECT_EQ(connected.Send("x", 1).status, SocketStatus::Closed);
}

}  // namespace
