/*
 * Sends one ICMP echo request from a worker thread and leaves the round-trip time, or the reason
 * there is none, in a State that the thread shares with the IcmpEcho object. Each way out of Echo
 * goes through State::Finish, which sets `done` last. The accessors look at `done` before they
 * read a result, and the destructor raises `cancel` and joins the thread.
 */
#include "platform/IcmpEcho.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>

namespace Engine {

struct IcmpEcho::State {
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    std::atomic<int> time{-1};
    // Guards `error` alone; the other fields are atomic.
    std::mutex lock;
    std::string error;

    // The order matters: `error` and `time` are written before `done`, so an owner that sees
    // `done` also sees both results.
    void Finish(int ms, std::string why) {
        {
            std::lock_guard<std::mutex> guard(lock);
            error = std::move(why);
        }
        time = ms;
        done = true;
    }
};

namespace {

// Longest single wait before `cancel` is looked at again, which bounds how long the destructor
// blocks in join.
constexpr int kPollSliceMs = 50;

void Echo(const std::shared_ptr<IcmpEcho::State>& state, const std::string& ip, int timeLimitMs) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // Accepts only a dotted IPv4 address; a host name fails here and is not looked up.
    if (inet_pton(AF_INET, ip.c_str(), &to.sin_addr) != 1) {
        state->Finish(-1, "not an IPv4 address: \"" + ip + "\"");
        return;
    }
    // The datagram form needs no privilege where the system allows it; a raw socket is never tried.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
        state->Finish(-1, std::string("ICMP echo unavailable: ") + std::strerror(errno));
        return;
    }
    // Closes the socket on every return below.
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};

    std::uint8_t packet[sizeof(icmphdr) + 16] = {};
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.code = 0;
    header.un.echo.sequence = htons(1);  // the system sets the identifier and the checksum
    std::memcpy(packet, &header, sizeof header);
    for (std::size_t i = sizeof header; i < sizeof packet; ++i)
        packet[i] = static_cast<std::uint8_t>(i);

    // Both the deadline and the round trip count from just before the send.
    const auto start = std::chrono::steady_clock::now();
    if (sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        state->Finish(-1, std::string("ICMP echo not sent: ") + std::strerror(errno));
        return;
    }
    const auto deadline = start + std::chrono::milliseconds(timeLimitMs);
    std::uint8_t reply[1500];
    while (!state->cancel) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            state->Finish(-1, "no echo reply within " + std::to_string(timeLimitMs) + " ms");
            return;
        }
        // Waits for one slice or the time left, whichever is shorter: with 20 ms to go the wait is
        // 20, not 50.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left, kPollSliceMs)));
        // An interrupted poll is no failure; like an elapsed slice it goes round again, past the
        // cancel and deadline checks.
        if (ready < 0 && errno != EINTR) {
            state->Finish(-1, std::string("ICMP echo: ") + std::strerror(errno));
            return;
        }
        if (ready <= 0)
            continue;
        // Does not block even if poll reported data that is no longer there, so the loop keeps its
        // deadline.
        const ssize_t n = recv(fd, reply, sizeof reply, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            state->Finish(-1, std::string("ICMP echo: ") + std::strerror(errno));
            return;
        }
        // The datagram socket hands over the ICMP message alone, without the IP header.
        if (static_cast<std::size_t>(n) < sizeof(icmphdr))
            continue;
        icmphdr answer{};
        std::memcpy(&answer, reply, sizeof answer);
        // Both sequence numbers are in network order, so they compare without conversion. Anything
        // else that arrives is ignored and the wait goes on.
        if (answer.type != ICMP_ECHOREPLY || answer.un.echo.sequence != header.un.echo.sequence)
            continue;
        // Whole milliseconds, rounded down: a reply after 0.4 ms gives 0, which is a success, as
        // failures report -1.
        const auto rtt =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        state->Finish(static_cast<int>(rtt.count()), {});
        return;
    }
    state->Finish(-1, "cancelled");
}

}  // namespace

// The thread holds its own share of the state and a copy of the address, and never touches the
// object itself. If it cannot be started, the state is finished here, so a caller polling isDone()
// does not wait for ever.
IcmpEcho::IcmpEcho(std::string ip, int timeLimitMs) : m_state(std::make_shared<State>()) {
    try {
        m_thread =
            std::thread([state = m_state, ip = std::move(ip), timeLimitMs] { Echo(state, ip, timeLimitMs); });
    } catch (const std::exception& e) {
        m_state->Finish(-1, std::string("no thread for the ICMP echo: ") + e.what());
    }
}

// Cancel must come before join, or the join could last for the whole time limit. An object from
// the default constructor has neither state nor thread, and both checks skip it.
IcmpEcho::~IcmpEcho() {
    if (m_state)
        m_state->cancel = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool IcmpEcho::isDone() const {
    return m_state && m_state->done;
}

int IcmpEcho::time() const {
    return isDone() ? m_state->time.load() : -1;
}

std::string IcmpEcho::error() const {
    if (!isDone())
        return {};
    std::lock_guard<std::mutex> guard(m_state->lock);
    return m_state->error;
}

}  // namespace Engine
