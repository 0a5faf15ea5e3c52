#include "FrameServer.h"

#include "LoopbackListen.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <shared_mutex>
#include <unordered_map>

#include "protocol/FrameHeader.h"

namespace DevServer {

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

FrameServer::Client::~Client() {
    ::close(fd);
}

struct FrameServer::BatchState {
    int depth = 0;
    std::vector<std::pair<FrameServer*, std::shared_ptr<Client>>> kept;
    // The clients a batch has looked up, by server and connection: a tick sends thousands of frames
    // to a few hundred clients, and each look-up on the list took the lock the server's thread
    // takes for its own.
    std::vector<std::pair<const FrameServer*, std::unordered_map<int, std::shared_ptr<Client>>>> found;
    LockWaits waits;
};

FrameServer::BatchState& FrameServer::ThreadBatch() {
    thread_local BatchState batch;
    return batch;
}

FrameServer::LockWaits FrameServer::TakeLockWaits() {
    LockWaits waits = ThreadBatch().waits;
    ThreadBatch().waits = {};
    return waits;
}

namespace {

// Locks `m`, adding the time it took to the thread's waits when another thread held it.
template <class Mutex, template <class> class Lock = std::unique_lock>
Lock<Mutex> LockCounted(Mutex& m, FrameServer::LockWaits& waits, const char* name) {
    Lock<Mutex> lock(m, std::try_to_lock);
    if (lock.owns_lock())
        return lock;
    const auto from = std::chrono::steady_clock::now();
    lock.lock();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    waits.ms += ms;
    ++waits.count;
    if (ms > waits.longestMs) {
        waits.longestMs = ms;
        waits.longest = name;
    }
    return lock;
}

}  // namespace

FrameServer::Batch::Batch() {
    ++ThreadBatch().depth;
}

FrameServer::Batch::~Batch() {
    BatchState& batch = ThreadBatch();
    if (--batch.depth > 0)
        return;
    for (std::size_t i = 0; i < batch.kept.size(); ++i)
        batch.kept[i].first->FlushBatched(*batch.kept[i].second);
    batch.kept.clear();
    batch.found.clear();
}

FrameServer::FrameServer(std::string name, Handler handler)
    : m_name(std::move(name)), m_handler(std::move(handler)) {}

FrameServer::~FrameServer() {
    Stop();
}

bool FrameServer::Start(int port) {
    // Connections wait in the kernel's queue while this thread is busy in a handler or a slow
    // send: with a short queue, a crowd of clients logging in at once meets refused connects.
    m_listen = ListenOnLoopback(port, SOMAXCONN, m_port);
    if (m_listen < 0)
        return false;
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
    std::map<int, std::shared_ptr<Client>> clients;
    std::vector<std::shared_ptr<Client>> closing;
    {
        std::lock_guard<std::shared_mutex> lock(m_lock);
        clients.swap(m_clients);
        closing.swap(m_closing);
        m_latest = -1;
    }
    for (auto& [conn, client] : clients)
        ::shutdown(client->fd, SHUT_RDWR);
    for (auto& client : closing)
        ::shutdown(client->fd, SHUT_RDWR);
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listen = -1;
}

int FrameServer::latest() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_latest;
}

std::size_t FrameServer::clientCount() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_clients.size();
}

std::shared_ptr<FrameServer::Client> FrameServer::Find(int conn) const {
    BatchState& batch = ThreadBatch();
    std::unordered_map<int, std::shared_ptr<Client>>* found = nullptr;
    if (batch.depth > 0) {
        for (auto& [server, clients] : batch.found)
            if (server == this)
                found = &clients;
        if (!found)
            found =
                &batch.found.emplace_back(this, std::unordered_map<int, std::shared_ptr<Client>>{}).second;
        if (const auto it = found->find(conn); it != found->end()) {
            if (!it->second->closed)
                return it->second;
            found->erase(it);
            return nullptr;
        }
    }
    std::shared_ptr<Client> client;
    {
        const auto lock = LockCounted<std::shared_mutex, std::shared_lock>(m_lock, batch.waits, "the list");
        const auto it = m_clients.find(conn);
        if (it != m_clients.end())
            client = it->second;
    }
    if (client && found)
        found->emplace(conn, client);
    return client;
}

void FrameServer::Close(int conn, const std::string& reason) {
    std::shared_ptr<Client> client;
    {
        std::lock_guard<std::shared_mutex> lock(m_lock);
        const auto it = m_clients.find(conn);
        if (it == m_clients.end())
            return;
        client = it->second;
        client->closed = true;
        m_clients.erase(it);
        if (m_latest == conn)
            m_latest = m_clients.empty() ? -1 : m_clients.rbegin()->first;
    }
    // What waits for it goes first. A client that is slow to read gets it from the server's
    // thread as it reads, for kCloseGrace at most: a close, the world's tick's among them, never
    // waits for a client. The descriptor closes with the last holder, so a sender on another
    // thread never writes to a reused number. A batch may hold frames for it that no flush has
    // been asked for yet: they are in `pending` too. Another thread writing to it at this moment
    // counts as pending, and the close waits for it as for the client.
    if (Flush(*client) && client->hasPending) {
        client->closeBy = std::chrono::steady_clock::now() + kCloseGrace;
        std::lock_guard<std::shared_mutex> lock(m_lock);
        m_closing.push_back(client);
        m_anyPending = true;
    } else {
        ::shutdown(client->fd, SHUT_RDWR);
    }
    if (m_traffic && !reason.empty())
        m_traffic("close", conn, 0, reason);
    if (m_connectionHandler)
        m_connectionHandler(conn, false);
}

void FrameServer::Reject(int conn, const std::string& reason) {
    if (m_traffic)
        m_traffic("fault", conn, 0, reason);
    Close(conn, "rejected");
}

void FrameServer::Drop(int conn) {
    Close(conn, "dropped");
}

namespace {
constexpr std::size_t kMaxPending = std::size_t{32} << 20;
}  // namespace

bool FrameServer::SendBytes(const std::shared_ptr<Client>& to, const std::uint8_t* data, std::size_t size,
                            const std::uint8_t* tail, std::size_t tailSize) {
    // A client slow to read (hundreds on one machine) must not hold the sender, the world's tick
    // among them: what its socket will not take at once waits here, in order, for the server's
    // thread to send on as the client reads.
    Client& client = *to;
    BatchState& batch = ThreadBatch();
    auto lock = LockCounted(client.send, batch.waits, "a client's buffer");
    if (client.pending.size() + size + tailSize > kMaxPending)
        return false;  // a client that has stopped reading: the frame is not sent, not cut
    const bool waited = !client.pending.empty();
    client.pending.insert(client.pending.end(), data, data + size);
    if (tailSize > 0)
        client.pending.insert(client.pending.end(), tail, tail + tailSize);
    if (batch.depth > 0) {
        if (!client.batched) {
            client.batched = true;
            batch.kept.emplace_back(this, to);
        }
        return true;
    }
    // `out` belongs to a writer at work: it is read only when none is.
    if (client.writing)
        return true;
    if (waited || client.outAt < client.out.size()) {
        // Its socket was full: the server's thread sends on when it can take more.
        client.hasPending = true;
        m_anyPending = true;
        return true;
    }
    client.writing = true;
    return Write(client, lock);
}

bool FrameServer::Flush(Client& client) {
    auto lock = LockCounted(client.send, ThreadBatch().waits, "a client's buffer");
    return WriteUnlessWriting(client, lock);
}

bool FrameServer::WriteUnlessWriting(Client& client, std::unique_lock<std::mutex>& lock) {
    if (client.writing) {
        client.hasPending = true;  // the writer says when it is done
        return true;
    }
    client.writing = true;
    return Write(client, lock);
}

bool FrameServer::Write(Client& client, std::unique_lock<std::mutex>& lock) {
    for (;;) {
        if (client.outAt == client.out.size()) {
            client.out.clear();
            client.outAt = 0;
            client.out.swap(client.pending);
            if (client.out.empty()) {
                client.writing = false;
                client.hasPending = false;
                return true;
            }
        }
        lock.unlock();
        bool failed = false, full = false;
        while (client.outAt < client.out.size()) {
            const ssize_t n = ::send(client.fd, client.out.data() + client.outAt,
                                     client.out.size() - client.outAt, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                client.outAt += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                full = true;
                break;
            } else {
                failed = true;
                break;
            }
        }
        lock.lock();
        if (failed) {
            client.out.clear();
            client.outAt = 0;
            client.pending.clear();
            client.writing = false;
            client.hasPending = false;
            return false;
        }
        if (full) {
            client.writing = false;
            client.hasPending = true;
            m_anyPending = true;
            return true;
        }
    }
}

std::size_t FrameServer::closingCount() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_closing.size();
}

void FrameServer::FinishClosing(const std::vector<std::shared_ptr<Client>>& closing, const pollfd* polled) {
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < closing.size(); ++i) {
        Client& client = *closing[i];
        bool done = now >= client.closeBy;
        if (!done && (polled[i].revents & (POLLOUT | POLLERR | POLLHUP)))
            done = !Flush(client) || !client.hasPending;
        if (!done)
            continue;
        ::shutdown(client.fd, SHUT_RDWR);
        std::lock_guard<std::shared_mutex> lock(m_lock);
        m_closing.erase(std::remove(m_closing.begin(), m_closing.end(), closing[i]), m_closing.end());
    }
}

bool FrameServer::FlushBatched(Client& client) {
    auto lock = LockCounted(client.send, ThreadBatch().waits, "a client's buffer");
    client.batched = false;
    const bool alive = WriteUnlessWriting(client, lock);
    // The rest goes on from the server's thread as the client reads.
    if (client.hasPending)
        m_anyPending = true;
    return alive;
}

bool FrameServer::SendRaw(int conn, const std::vector<std::uint8_t>& bytes) {
    const auto client = Find(conn);
    if (!client)
        return false;
    if (m_traffic)
        m_traffic("raw", conn, static_cast<int>(bytes.size()), {});
    return SendBytes(client, bytes.data(), bytes.size());
}

bool FrameServer::SendFrame(int conn, int id, const std::string& body) {
    const auto client = Find(conn);
    if (!client)
        return false;
    std::uint8_t header[FrameHeader::kSize];
    if (!FrameHeader::Write(header, id, body.size()))
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
    // With no rule to hold frames and none held, there is nothing to queue behind.
    if (m_anyHoldRule || m_anyHeld) {
        const auto lock = LockCounted(client->hold, ThreadBatch().waits, "a client's held frames");
        const int ms = client->held.empty() ? TakeHold(id) : 0;
        if (!client->held.empty() || ms > 0) {
            if (client->held.empty())
                client->heldUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            std::vector<std::uint8_t> frame(header, header + FrameHeader::kSize);
            frame.insert(frame.end(), bytes, bytes + body.size());
            client->held.push_back({id, body, std::move(frame)});
            m_anyHeld = true;
            return true;
        }
    }
    if (m_traffic)
        m_traffic("send", conn, id, body);
    return SendBytes(client, header, FrameHeader::kSize, bytes, body.size());
}

void FrameServer::Hold(int id, int ms, int count) {
    std::lock_guard<std::shared_mutex> lock(m_lock);
    if (ms > 0 && count > 0) {
        m_holds.push_back({id, ms, count});
        m_anyHoldRule = true;
    }
}

int FrameServer::TakeHold(int id) {
    // Every frame sent asks: without a rule, it is not kept waiting for the server's lock.
    if (!m_anyHoldRule)
        return 0;
    std::lock_guard<std::shared_mutex> lock(m_lock);
    for (auto it = m_holds.begin(); it != m_holds.end(); ++it) {
        if (it->id != id)
            continue;
        const int ms = it->ms;
        if (--it->left == 0) {
            m_holds.erase(it);
            m_anyHoldRule = !m_holds.empty();
        }
        return ms;
    }
    return 0;
}

void FrameServer::SendHeld(const std::vector<std::shared_ptr<Client>>& clients) {
    bool waiting = false;
    const auto now = std::chrono::steady_clock::now();
    for (const auto& client : clients) {
        std::lock_guard<std::mutex> lock(client->hold);
        if (client->held.empty())
            continue;
        if (now < client->heldUntil) {
            waiting = true;
            continue;
        }
        for (const Client::Held& h : client->held) {
            if (m_traffic)
                m_traffic("send", client->conn, h.id, h.body);
            if (!SendBytes(client, h.frame.data(), h.frame.size()))
                break;
        }
        client->held.clear();
    }
    m_anyHeld = waiting;
}

void FrameServer::Accept() {
    const int accepted = ::accept(m_listen, nullptr, nullptr);
    if (accepted < 0)
        return;
    if (m_refusing) {
        ::close(accepted);
        return;
    }
    const int conn = ++m_connections;
    {
        std::lock_guard<std::shared_mutex> lock(m_lock);
        m_clients[conn] = std::make_shared<Client>(accepted, conn);
        m_latest = conn;
    }
    if (m_traffic)
        m_traffic("open", conn, 0, {});
    if (m_connectionHandler)
        m_connectionHandler(conn, true);
    // 0xFFFF reads as -1: no frame is that short.
    for (int left = m_breakNext.load(); left > 0;)
        if (m_breakNext.compare_exchange_weak(left, left - 1)) {
            SendRaw(conn, {0xFF, 0xFF, 0x4E, 0x4E, 0x00, 0x00, 0x00, 0x00});
            break;
        }
}

void FrameServer::Run() {
    std::vector<pollfd> fds;
    std::vector<std::shared_ptr<Client>> clients;
    std::vector<std::shared_ptr<Client>> closing;
    while (!m_stop) {
        {
            std::shared_lock<std::shared_mutex> lock(m_lock);
            clients.clear();
            for (const auto& [conn, client] : m_clients)
                clients.push_back(client);
            closing = m_closing;
        }
        fds.assign({{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}});
        const bool deaf = m_deaf;
        for (const auto& client : clients)
            fds.push_back({client->fd,
                           static_cast<short>((deaf ? 0 : POLLIN) | (client->hasPending ? POLLOUT : 0)), 0});
        // Closed ones still sending what was left for them: written to, never read.
        for (const auto& client : closing)
            fds.push_back({client->fd, POLLOUT, 0});
        if (::poll(fds.data(), static_cast<nfds_t>(fds.size()), m_anyHeld || m_anyPending ? 10 : 200) < 0)
            continue;
        if (!closing.empty())
            FinishClosing(closing, fds.data() + 2 + clients.size());
        bool pending = false;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (!clients[i]->hasPending)
                continue;
            if ((fds[i + 2].revents & (POLLOUT | POLLERR | POLLHUP)) && !Flush(*clients[i]))
                Close(clients[i]->conn, "closed");
            pending = pending || clients[i]->hasPending;
        }
        m_anyPending = pending || closingCount() > 0;
        if (m_anyHeld)
            SendHeld(clients);
        if (fds[1].revents)
            break;
        // What the handlers of this round send goes out at its end, a write a client.
        Batch batch;
        if (fds[0].revents & POLLIN)
            Accept();
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (!(fds[i + 2].revents & ~POLLOUT) || deaf)
                continue;
            if (!ReadFrom(*clients[i]))
                Close(clients[i]->conn, "closed");
        }
        if (m_roundEnd)
            m_roundEnd();
    }
}

bool FrameServer::ReadFrom(Client& client) {
    std::uint8_t chunk[8192];
    const ssize_t n = ::recv(client.fd, chunk, sizeof chunk, 0);
    if (n <= 0) {
        if (!client.buffer.empty() && m_traffic)
            m_traffic("fault", client.conn, 0,
                      "closed inside a frame (" + std::to_string(client.buffer.size()) + " bytes held)");
        return false;
    }
    client.buffer.insert(client.buffer.end(), chunk, chunk + n);
    std::size_t p = 0;
    while (client.buffer.size() - p >= FrameHeader::kSize) {
        const int total = FrameHeader::ReadTotal(client.buffer.data() + p);
        if (total < static_cast<int>(FrameHeader::kSize)) {
            // A stream that cannot be framed cannot be resynchronised: that client goes, the
            // server stays.
            if (m_traffic)
                m_traffic("fault", client.conn, 0,
                          "frame length " + std::to_string(total) + " cannot be cut");
            return false;
        }
        if (client.buffer.size() - p < static_cast<std::size_t>(total))
            break;
        const int id = FrameHeader::ReadId(client.buffer.data() + p);
        const std::string body(reinterpret_cast<const char*>(client.buffer.data() + p + FrameHeader::kSize),
                               static_cast<std::size_t>(total) - FrameHeader::kSize);
        p += static_cast<std::size_t>(total);
        if (m_traffic)
            m_traffic("recv", client.conn, id, body);
        if (m_handler && !m_silent)
            m_handler(client.conn, id, body);
        if (!Find(client.conn))
            return true;  // the handler closed it
    }
    client.buffer.erase(client.buffer.begin(), client.buffer.begin() + static_cast<std::ptrdiff_t>(p));
    return true;
}

}  // namespace DevServer
