#include "FrameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "protocol/FrameHeader.h"

namespace DevServer {

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

FrameServer::FrameServer(std::string name, Handler handler)
    : m_name(std::move(name)), m_handler(std::move(handler)) {}

FrameServer::~FrameServer() {
    Stop();
}

bool FrameServer::Start(int port) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listen < 0)
        return false;
    const int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listen, 16) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    if (::pipe(m_wake) != 0)
        return false;
    m_thread = std::thread([this] { Run(); });
    return true;
}

void FrameServer::Stop() {
    if (!m_thread.joinable())
        return;
    m_stop = true;
    const char c = 0;
    [[maybe_unused]] const auto n = ::write(m_wake[1], &c, 1);
    m_thread.join();
    Drop();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listen = -1;
}

void FrameServer::Drop() {
    std::lock_guard<std::mutex> lock(m_clientLock);
    if (m_client >= 0) {
        ::shutdown(m_client, SHUT_RDWR);
        ::close(m_client);
    }
    m_client = -1;
}

bool FrameServer::SendRaw(const std::vector<std::uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(m_clientLock);
    if (m_client < 0)
        return false;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool FrameServer::SendFrame(int id, const std::string& body) {
    std::vector<std::uint8_t> frame(body.size() + FrameHeader::kSize);
    if (!FrameHeader::Write(frame.data(), id, body.size()))
        return false;
    std::memcpy(frame.data() + FrameHeader::kSize, body.data(), body.size());
    return SendRaw(frame);
}

void FrameServer::Run() {
    while (!m_stop) {
        int client = -1;
        {
            std::lock_guard<std::mutex> lock(m_clientLock);
            client = m_client;
        }
        pollfd fds[3] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}, {client, POLLIN, 0}};
        const int count = client >= 0 ? 3 : 2;
        if (::poll(fds, static_cast<nfds_t>(count), 200) < 0)
            continue;
        if (fds[1].revents)
            break;
        if (fds[0].revents & POLLIN) {
            const int accepted = ::accept(m_listen, nullptr, nullptr);
            if (accepted >= 0) {
                if (m_refusing) {
                    ::close(accepted);
                } else {
                    Drop();
                    std::lock_guard<std::mutex> lock(m_clientLock);
                    m_client = accepted;
                    m_buffer.clear();
                    ++m_connections;
                }
            }
            continue;
        }
        if (count == 3 && fds[2].revents)
            ReadFrom(client);
    }
}

void FrameServer::ReadFrom(int client) {
    std::uint8_t chunk[8192];
    const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
    if (n <= 0) {
        std::lock_guard<std::mutex> lock(m_clientLock);
        if (m_client == client) {
            ::close(m_client);
            m_client = -1;
        }
        return;
    }
    m_buffer.insert(m_buffer.end(), chunk, chunk + n);
    std::size_t p = 0;
    while (m_buffer.size() - p >= 4) {
        const int total = FrameHeader::ReadTotal(m_buffer.data() + p);
        if (total < 4) {
            // A client that cannot be framed gets no further answer.
            m_buffer.clear();
            Drop();
            return;
        }
        if (m_buffer.size() - p < static_cast<std::size_t>(total))
            break;
        const int id = FrameHeader::ReadId(m_buffer.data() + p);
        const std::string body(reinterpret_cast<const char*>(m_buffer.data() + p + FrameHeader::kSize),
                               static_cast<std::size_t>(total) - FrameHeader::kSize);
        p += static_cast<std::size_t>(total);
        if (m_handler)
            m_handler(id, body);
    }
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(p));
}

}  // namespace DevServer
