/*
 * Opens a listening TCP socket on the loopback interface in the constructor, then serves one
 * accepted client at a time with blocking reads and writes. Accept must succeed before Read or
 * Write has a connection to use. Failures surface as false, a short result or an early return, so
 * the calling test has to check them.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

// The server side of one loopback connection, for tests of the client's connections. Every wait
// is bounded.
class LoopbackPeer {
public:
    LoopbackPeer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // The port stays zero from the initialiser, so the kernel picks a free one, which
        // getsockname reads back below.
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~LoopbackPeer() {
        CloseClient();
        if (m_listen >= 0)
            ::close(m_listen);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return m_port; }
    bool Accept(int timeoutMs = 2000) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        // Reached only once a new connection is pending, so a timed-out Accept keeps the previous
        // client.
        CloseClient();
        m_client = ::accept(m_listen, nullptr, nullptr);
        return m_client >= 0;
    }
    // Up to `count` bytes, waiting at most `timeoutMs` in all.
    std::vector<std::uint8_t> Read(std::size_t count, int timeoutMs = 2000) {
        std::vector<std::uint8_t> out;
        while (out.size() < count) {
            pollfd p{m_client, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                break;
            std::uint8_t buf[4096];
            // Never takes bytes past count: for 5000, at most 4096 and then the remaining 904.
            const std::size_t want = std::min(sizeof buf, count - out.size());
            const ssize_t n = ::recv(m_client, buf, want, 0);
            if (n <= 0)
                break;
            out.insert(out.end(), buf, buf + n);
        }
        return out;
    }
    void Write(const std::vector<std::uint8_t>& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that
            // would end the test process.
            const ssize_t n = ::send(m_client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }
    void CloseClient() {
        if (m_client >= 0)
            ::close(m_client);
        // Lets the destructor call this again without closing a reused descriptor.
        m_client = -1;
    }
    void CloseListener() {
        if (m_listen >= 0)
            ::close(m_listen);
        m_listen = -1;
    }

private:
    int m_listen = -1;
    int m_client = -1;
    int m_port = 0;
};
