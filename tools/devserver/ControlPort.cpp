/*
 * Serves text commands over TCP from one thread of its own. Start opens the listening socket and
 * the wake pipe and launches Run, which polls both together with the clients, cuts what arrives
 * into lines and sends back m_runner's answer to each. The runner is called on that thread, one
 * line at a time, so a slow command holds up every client. Stop writes to the pipe to end the
 * loop, joins, and only then closes the descriptors Run was using.
 */
#include "ControlPort.h"

#include "LoopbackListen.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace DevServer {

ControlPort::~ControlPort() {
    Stop();
}

bool ControlPort::Start(int port) {
    m_listen = ListenOnLoopback(port, 8, m_port);
    if (m_listen < 0)
        return false;
    if (::pipe(m_wake) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return false;
    }
    m_thread = std::thread([this] { Run(); });
    return true;
}

void ControlPort::Stop() {
    // Without a running thread there is nothing to end, so the destructor may follow an explicit
    // Stop.
    if (!m_thread.joinable())
        return;
    const char c = 0;
    [[maybe_unused]] const auto n = ::write(m_wake[1], &c, 1);
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listen = -1;
}

void ControlPort::Run() {
    std::map<int, std::string> clients;  // descriptor -> the part of a line read so far
    std::vector<pollfd> fds;
    while (true) {
        fds.assign({{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}});
        for (const auto& [fd, partial] : clients)
            fds.push_back({fd, POLLIN, 0});
        if (::poll(fds.data(), static_cast<nfds_t>(fds.size()), 500) < 0)
            continue;
        if (fds[1].revents)
            break;
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd >= 0)
                clients[fd];
        }
        // fds was built before the accept, so a new client is first read in the next round.
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            const int fd = fds[i].fd;
            char buffer[1024];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            std::string& partial = clients[fd];
            // An ended or failed connection is dropped, and so is one whose unfinished line has
            // passed 65536 bytes.
            if (n <= 0 || partial.size() > 65536) {
                ::close(fd);
                clients.erase(fd);
                continue;
            }
            partial.append(buffer, static_cast<std::size_t>(n));
            std::size_t nl;
            while ((nl = partial.find('\n')) != std::string::npos) {
                std::string line = partial.substr(0, nl);
                partial.erase(0, nl + 1);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                const std::string answer = m_runner(line) + "\n";
                [[maybe_unused]] const auto sent = ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
    }
    for (const auto& [fd, partial] : clients)
        ::close(fd);
}

}  // namespace DevServer
