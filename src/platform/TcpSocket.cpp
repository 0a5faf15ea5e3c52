/*
 * Wraps one IPv4 TCP connection so that several threads can use it while another closes it.
 * Connect() resolves the host and tries its addresses in turn; later calls borrow the descriptors
 * through Acquire() and give them back with Release(), which keep users_ under mutex_. Shutdown()
 * and Close() raise an eventfd that WaitFor() polls beside the socket, so blocked calls end early.
 * After a close the descriptors stay open until no user is left, which keeps their numbers from
 * being reused under a running call. An object connects at most once.
 */
#include "platform/TcpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

struct ResolverState {
    std::mutex mutex;
    TcpSocket::Resolver resolver;
};

// A static inside a function is made at first use, so a resolver can be installed even during
// static initialisation elsewhere.
ResolverState& Resolvers() {
    static ResolverState state;
    return state;
}

ResolveResult SystemResolve(std::string_view host) {
    std::string name(host);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    ResolveResult result;
    int rc = ::getaddrinfo(name.c_str(), nullptr, &hints, &list);
    if (rc != 0) {
        result.error =
            "cannot resolve \"" + name + "\": " + (rc == EAI_SYSTEM ? ErrnoText(errno) : gai_strerror(rc));
        return result;
    }
    for (addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addr == nullptr)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr)
            result.addresses.emplace_back(text);
    }
    ::freeaddrinfo(list);
    if (result.addresses.empty())
        result.error = "no IPv4 address for \"" + name + "\"";
    return result;
}

// Milliseconds left until `deadline`, for poll(); -1 without a deadline.
int RemainingMs(const std::optional<Clock::time_point>& deadline) {
    if (!deadline)
        return -1;
    // Part milliseconds are cut off, so 0.6 ms left gives 0. A past deadline gives 0 too, since
    // poll() would take a negative number as no limit.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

SocketResult Failure(SocketStatus status, std::string error) {
    return SocketResult{status, 0, std::move(error)};
}

}  // namespace

const char* ToString(SocketStatus status) {
    switch (status) {
        case SocketStatus::Ok:
            return "ok";
        case SocketStatus::WouldBlock:
            return "would block";
        case SocketStatus::TimedOut:
            return "timed out";
        case SocketStatus::Closed:
            return "closed";
        case SocketStatus::Error:
            return "error";
    }
    return "?";
}

TcpSocket::TcpSocket() = default;

// Wakes the calls still running and waits until they have given the descriptors back; the wait
// lets go of the lock so that Release() can run. It covers only calls already counted in users_,
// so no new call may start during destruction.
TcpSocket::~TcpSocket() {
    std::unique_lock lock(mutex_);
    closeRequested_ = true;
    if (fd_ >= 0 && (state_ == State::Connecting || state_ == State::Connected))
        ::shutdown(fd_, SHUT_RDWR);
    state_ = State::Closed;
    WakeLocked();
    idle_.wait(lock, [this] { return users_ == 0; });
    CloseDescriptorsLocked();
}

bool TcpSocket::IsIPv4Literal(std::string_view text) {
    if (text.empty() || text.size() >= INET_ADDRSTRLEN)
        return false;
    std::string copy(text);
    in_addr address{};
    return ::inet_pton(AF_INET, copy.c_str(), &address) == 1;
}

ResolveResult TcpSocket::Resolve(std::string_view host) {
    if (host.empty())
        return ResolveResult{{}, "empty host name"};
    // The system lookup takes a C string, which would end at the NUL and name another host.
    if (host.find('\0') != std::string_view::npos)
        return ResolveResult{{}, "host name holds a NUL character"};
    if (IsIPv4Literal(host))
        return ResolveResult{{std::string(host)}, {}};
    // The function is copied out and called without the lock, so a slow lookup does not block
    // other threads and a resolver may itself call InstallResolver().
    Resolver resolver;
    {
        auto& state = Resolvers();
        std::lock_guard lock(state.mutex);
        resolver = state.resolver;
    }
    return resolver ? resolver(host) : SystemResolve(host);
}

void TcpSocket::InstallResolver(Resolver resolver) {
    auto& state = Resolvers();
    std::lock_guard lock(state.mutex);
    state.resolver = std::move(resolver);
}

void TcpSocket::ResetResolver() {
    InstallResolver(nullptr);
}

// Works only on an idle socket. The state moves to Connecting under the lock, so of two concurrent
// calls only one gets through. A negative timeout means no limit.
SocketResult TcpSocket::Connect(std::string_view host, int port, int timeoutMs) {
    {
        std::lock_guard lock(mutex_);
        if (closeRequested_ || state_ == State::Closed)
            return Failure(SocketStatus::Closed, "the socket is closed");
        if (state_ != State::Idle)
            return Failure(SocketStatus::Error, "the socket has already been used");
        state_ = State::Connecting;
    }
    // Each exit from here on goes through this, which settles the state in one place. A failed
    // connect leaves the socket Ended, so another try needs a new object.
    auto finish = [this](SocketResult result) {
        std::lock_guard lock(mutex_);
        if (result.ok() && state_ == State::Connecting) {
            state_ = State::Connected;
            return result;
        }
        // Close() or Shutdown() came while the connect ran: the connection is not handed out.
        if (result.ok())
            result = Failure(SocketStatus::Closed, "the socket was closed while connecting");
        if (state_ == State::Connecting)
            state_ = State::Ended;
        lastError_ = result.error;
        return result;
    };

    if (port < 1 || port > 65535)
        return finish(Failure(SocketStatus::Error, "port out of range: " + std::to_string(port)));
    ResolveResult resolved = Resolve(host);
    if (!resolved.ok())
        return finish(Failure(SocketStatus::Error, resolved.error));
    if (resolved.addresses.empty())
        return finish(Failure(SocketStatus::Error, "no address for \"" + std::string(host) + "\""));

    // The clock starts after the lookup, and the addresses share it: with 1000 ms in all and 400
    // ms spent on the first, the second gets 600 ms.
    std::optional<Clock::time_point> deadline;
    if (timeoutMs >= 0)
        deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    SocketResult result;
    for (const auto& address : resolved.addresses) {
        result = ConnectOne(address, port, RemainingMs(deadline));
        // A refused address leads on to the next one. After a close or a used-up deadline, trying
        // further addresses has no point.
        if (result.ok() || result.status == SocketStatus::Closed || result.status == SocketStatus::TimedOut)
            break;
    }
    if (result.status == SocketStatus::TimedOut) {
        result.error = "connect to " + std::string(host) + ":" + std::to_string(port) + " timed out after " +
                       std::to_string(timeoutMs) + " ms";
    }
    return finish(std::move(result));
}

// Tries one address with a non-blocking connect. The lock is held only to set up and to settle the
// result, so Close() can get in during the wait and end it.
SocketResult TcpSocket::ConnectOne(const std::string& address, int port, int timeoutMs) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        return Failure(SocketStatus::Error, "not an IPv4 address: \"" + address + "\"");
    }
    const std::string where = address + ":" + std::to_string(port);

    int fd = -1;
    int wake = -1;
    {
        std::lock_guard lock(mutex_);
        if (closeRequested_ || state_ != State::Connecting) {
            return Failure(SocketStatus::Closed, "the socket was closed while connecting");
        }
        // The eventfd is kept for the later addresses. Nothing reads it, so once raised it stays
        // readable and ends later waits too.
        if (wakeFd_ < 0) {
            wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
            if (wakeFd_ < 0)
                return Failure(SocketStatus::Error, "cannot make a wake-up descriptor: " + ErrnoText(errno));
        }
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return Failure(SocketStatus::Error, "cannot make a socket: " + ErrnoText(errno));
        fd_ = fd;
        wake = wakeFd_;
        // Counts this call as a user, so a Close() from another thread leaves the descriptors open
        // until the count drops.
        ++users_;
    }

    SocketResult result;
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0 && errno != EINPROGRESS) {
        result = Failure(SocketStatus::Error, "connect to " + where + " failed: " + ErrnoText(errno));
    } else if (rc != 0) {
        result = WaitFor(fd, wake, POLLOUT, timeoutMs);
        if (result.ok()) {
            // Writable only means that the connect has ended; SO_ERROR tells how.
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
            if (error != 0)
                result = Failure(SocketStatus::Error, "connect to " + where + " failed: " + ErrnoText(error));
        }
    }

    std::lock_guard lock(mutex_);
    --users_;
    if (closeRequested_) {
        if (users_ == 0)
            CloseDescriptorsLocked();
        idle_.notify_all();
        return Failure(SocketStatus::Closed, "the socket was closed while connecting");
    }
    if (!result.ok()) {
        // Nobody else uses a descriptor that is still connecting, so it can go at once.
        ::close(fd_);
        fd_ = -1;
    }
    idle_.notify_all();
    return result;
}

// Waits for events on fd, for a close, or for the extra descriptor. Ok therefore does not promise
// data: it may come from the extra descriptor or from an error on fd. A negative waitMs waits
// without limit, and 0 checks once.
SocketResult TcpSocket::WaitFor(int fd, int wake, short events, int waitMs, int also) {
    std::optional<Clock::time_point> deadline;
    if (waitMs >= 0)
        deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // poll() passes over the entries of a negative descriptor.
        pollfd fds[3] = {{fd, events, 0}, {wake, POLLIN, 0}, {also, POLLIN, 0}};
        int rc = ::poll(fds, 3, RemainingMs(deadline));
        if (rc < 0) {
            if (errno == EINTR)
                continue;
            return Failure(SocketStatus::Error, "poll failed: " + ErrnoText(errno));
        }
        // Checked first, so a close wins over data that arrived in the same poll.
        if (wake >= 0 && fds[1].revents != 0)
            return Failure(SocketStatus::Closed, "the socket was closed");
        // An error or hang-up also ends the wait: the call that follows finds out which it was.
        if (fds[0].revents != 0 || fds[2].revents != 0)
            return SocketResult{};
        if (rc == 0)
            return Failure(SocketStatus::TimedOut, "timed out after " + std::to_string(waitMs) + " ms");
    }
}

// Lends the descriptors only while connected. When the caller finds fd below 0, nothing was
// counted: it returns the failure and must not call Release(). A successful use needs exactly one
// Release().
TcpSocket::Use TcpSocket::Acquire() {
    std::lock_guard lock(mutex_);
    Use use;
    if (closeRequested_ || state_ == State::Closed) {
        use.failure = Failure(SocketStatus::Closed, "the socket is closed");
    } else if (state_ == State::Ended) {
        use.failure =
            Failure(SocketStatus::Closed, lastError_.empty() ? "the connection has ended" : lastError_);
    } else if (state_ != State::Connected) {
        use.failure = Failure(SocketStatus::Error, "the socket is not connected");
    } else {
        use.fd = fd_;
        use.wake = wakeFd_;
        ++users_;
    }
    return use;
}

void TcpSocket::Release() {
    std::lock_guard lock(mutex_);
    --users_;
    if (closeRequested_ && users_ == 0)
        CloseDescriptorsLocked();
    // Under the lock, so that a destructor waiting for the last user cannot run before this.
    idle_.notify_all();
}

void TcpSocket::CloseDescriptorsLocked() {
    if (fd_ >= 0)
        ::close(fd_);
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
    fd_ = -1;
    wakeFd_ = -1;
}

void TcpSocket::WakeLocked() {
    if (wakeFd_ < 0)
        return;
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
}

// The descriptor stays open, since other calls may still be using it; only new calls are turned
// away. A state that is already Closed is kept.
void TcpSocket::EndLocked(std::string error) {
    if (state_ == State::Connected)
        state_ = State::Ended;
    broken_ = true;
    lastError_ = std::move(error);
}

void TcpSocket::End(std::string error) {
    std::lock_guard lock(mutex_);
    EndLocked(std::move(error));
}

bool TcpSocket::IsConnected() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Connected && !closeRequested_;
}

std::size_t TcpSocket::Available() {
    Use use = Acquire();
    if (use.fd < 0)
        return 0;
    int count = 0;
    if (::ioctl(use.fd, FIONREAD, &count) != 0)
        count = 0;
    Release();
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Looks without waiting and without taking data. A loss that another call has already seen is
// answered from broken_, because Acquire() refuses an ended connection and the code below would
// answer false.
bool TcpSocket::PeerClosed() {
    {
        std::lock_guard lock(mutex_);
        if (broken_)
            return true;
    }
    Use use = Acquire();
    if (use.fd < 0)
        return false;
    bool closed = false;
    pollfd p{use.fd, static_cast<short>(POLLIN | POLLRDHUP), 0};
    if (::poll(&p, 1, 0) > 0) {
        if (p.revents & POLLERR) {
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(use.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
            End(error != 0 ? "the connection broke: " + ErrnoText(error) : "the connection broke");
            closed = true;
        } else if (p.revents & POLLHUP) {
            End("the connection was closed");
            closed = true;
        } else if (p.revents & (POLLIN | POLLRDHUP)) {
            // Readable with nothing to read is the peer's end of stream; unread data comes first.
            int count = 0;
            // With 20 bytes unread the answer is still false; it turns true once they have been
            // received.
            if (::ioctl(use.fd, FIONREAD, &count) == 0 && count == 0) {
                End("the peer closed the connection");
                closed = true;
            }
        }
    }
    Release();
    return closed;
}

// May send less than size: result.bytes tells how much went out, and the caller has to send the
// rest. A size of 0 gives Ok with 0 bytes.
SocketResult TcpSocket::Send(const void* data, std::size_t size, int waitMs) {
    Use use = Acquire();
    if (use.fd < 0)
        return use.failure;
    SocketResult result;
    bool waited = false;
    while (size > 0) {
        // MSG_NOSIGNAL turns the SIGPIPE of a broken connection into an EPIPE error.
        ssize_t sent = ::send(use.fd, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            result.bytes = static_cast<std::size_t>(sent);
            break;
        }
        int error = errno;
        if (error == EINTR)
            continue;
        if (error == EAGAIN || error == EWOULDBLOCK) {
            if (waitMs <= 0) {
                result = Failure(SocketStatus::WouldBlock, "no room to send");
                break;
            }
            // Only one wait is made per call: if there is still no room after it, the call has
            // timed out, so it cannot last several times waitMs.
            if (waited) {
                result =
                    Failure(SocketStatus::TimedOut, "send timed out after " + std::to_string(waitMs) + " ms");
                break;
            }
            waited = true;
            SocketResult wait = WaitFor(use.fd, use.wake, POLLOUT, waitMs);
            if (wait.status == SocketStatus::TimedOut) {
                result =
                    Failure(SocketStatus::TimedOut, "send timed out after " + std::to_string(waitMs) + " ms");
                break;
            }
            if (!wait.ok()) {
                result = wait;
                break;
            }
            continue;
        }
        std::string text = "send failed: " + ErrnoText(error);
        End(text);
        result = Failure(error == EPIPE ? SocketStatus::Closed : SocketStatus::Error, std::move(text));
        break;
    }
    Release();
    return result;
}

SocketResult TcpSocket::WaitWritable(int waitMs) {
    Use use = Acquire();
    if (use.fd < 0)
        return use.failure;
    SocketResult result = WaitFor(use.fd, use.wake, POLLOUT, std::max(waitMs, 0));
    Release();
    return result;
}

// Returns after the first recv() that brings data, so fewer bytes than size are normal. With
// waitMs 0 or less an empty socket gives WouldBlock; otherwise there is one wait and another try.
SocketResult TcpSocket::Receive(void* buffer, std::size_t size, int waitMs) {
    Use use = Acquire();
    if (use.fd < 0)
        return use.failure;
    SocketResult result;
    bool waited = false;
    while (size > 0) {
        ssize_t got = ::recv(use.fd, buffer, size, MSG_DONTWAIT);
        if (got > 0) {
            result.bytes = static_cast<std::size_t>(got);
            break;
        }
        // recv() gives 0 at the end of the stream. The loop runs only with size above 0, so an
        // empty buffer cannot be the cause.
        if (got == 0) {
            End("the peer closed the connection");
            result = Failure(SocketStatus::Closed, "the peer closed the connection");
            break;
        }
        int error = errno;
        if (error == EINTR)
            continue;
        if (error == EAGAIN || error == EWOULDBLOCK) {
            if (waitMs <= 0) {
                result = Failure(SocketStatus::WouldBlock, "nothing to receive");
                break;
            }
            if (waited) {
                result = Failure(SocketStatus::TimedOut,
                                 "receive timed out after " + std::to_string(waitMs) + " ms");
                break;
            }
            waited = true;
            SocketResult wait = WaitFor(use.fd, use.wake, POLLIN, waitMs);
            if (wait.status == SocketStatus::TimedOut) {
                result = Failure(SocketStatus::TimedOut,
                                 "receive timed out after " + std::to_string(waitMs) + " ms");
                break;
            }
            if (!wait.ok()) {
                result = wait;
                break;
            }
            continue;
        }
        std::string text = "receive failed: " + ErrnoText(error);
        End(text);
        result = Failure(SocketStatus::Error, std::move(text));
        break;
    }
    Release();
    return result;
}

// Ok can mean data, the peer's end of stream or a raised wake signal, so the caller has to find
// out which. The signal must outlive the call, as its descriptor is polled here.
SocketResult TcpSocket::WaitReadable(int waitMs, const WakeSignal* wake) {
    Use use = Acquire();
    if (use.fd < 0)
        return use.failure;
    SocketResult result = WaitFor(use.fd, use.wake, static_cast<short>(POLLIN | POLLRDHUP),
                                  std::max(waitMs, 0), wake ? wake->fd_ : -1);
    {
        // A close shuts the descriptor down before it raises the wake, so the wait can end on the
        // hang-up alone: it still answers that the socket was closed.
        std::lock_guard lock(mutex_);
        if (closeRequested_)
            result = Failure(SocketStatus::Closed, "the socket was closed");
    }
    Release();
    return result;
}

WakeSignal::WakeSignal() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeSignal::~WakeSignal() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Adds 1 to the eventfd's counter. Three raises before a Clear() make one wake-up, and the signal
// stays up until then.
void WakeSignal::Raise() noexcept {
    if (fd_ < 0)
        return;
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(fd_, &one, sizeof one);
}

// The read takes the whole counter back to 0. Being non-blocking, it returns at once when nothing
// was raised.
void WakeSignal::Clear() noexcept {
    if (fd_ < 0)
        return;
    std::uint64_t count = 0;
    [[maybe_unused]] auto got = ::read(fd_, &count, sizeof count);
}

// Leaves the signal raised, so Clear() is needed before a later wait can block again. A timeout
// and a poll error both give false.
bool WakeSignal::Wait(int waitMs) const {
    if (fd_ < 0) {
        // Without a descriptor the wait is a plain pause.
        ::poll(nullptr, 0, std::max(waitMs, 0));
        return false;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        const int rc = ::poll(&p, 1, RemainingMs(deadline));
        if (rc >= 0 || errno != EINTR)
            return rc > 0;
    }
}

bool TcpSocket::SetBufferSizes(int sendBytes, int receiveBytes) {
    Use use = Acquire();
    if (use.fd < 0)
        return false;
    bool ok = ::setsockopt(use.fd, SOL_SOCKET, SO_SNDBUF, &sendBytes, sizeof sendBytes) == 0;
    // The call stands before ok so that it runs even when the first one failed.
    ok = ::setsockopt(use.fd, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes) == 0 && ok;
    Release();
    return ok;
}

// Ends the connection and wakes its waiters, but a connected socket's descriptors stay open until
// Close() or the destructor. An idle socket becomes Ended too, so a later Connect() is refused.
void TcpSocket::Shutdown() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Closed)
        return;
    if (fd_ >= 0 && (state_ == State::Connecting || state_ == State::Connected))
        ::shutdown(fd_, SHUT_RDWR);
    if (state_ != State::Ended)
        state_ = State::Ended;
    WakeLocked();
}

// Does not wait, unlike the destructor: with calls still running, the last of them closes the
// descriptors, in Release() or ConnectOne(). A second Close() does nothing.
void TcpSocket::Close() {
    std::lock_guard lock(mutex_);
    if (closeRequested_)
        return;
    closeRequested_ = true;
    if (fd_ >= 0 && (state_ == State::Connecting || state_ == State::Connected))
        ::shutdown(fd_, SHUT_RDWR);
    state_ = State::Closed;
    WakeLocked();
    if (users_ == 0)
        CloseDescriptorsLocked();
}

std::string TcpSocket::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

}  // namespace Engine
