#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SocketStatus {
    Ok,          // done; `bytes` tells how much (a send may be partial)
    WouldBlock,  // nothing could be done without waiting
    TimedOut,    // the wait that was asked for ran out
    Closed,      // the connection is over: the peer closed it, or Close()/Shutdown() ended it
    Error,       // the connection broke or the call was refused; `error` says why
};

const char* ToString(SocketStatus status);

struct SocketResult {
    SocketStatus status = SocketStatus::Ok;
    std::size_t bytes = 0;
    std::string error;

    bool ok() const { return status == SocketStatus::Ok; }
};

struct ResolveResult {
    std::vector<std::string> addresses;  // dotted IPv4 texts, in the resolver's order
    std::string error;                   // empty when the look-up succeeded

    bool ok() const { return error.empty(); }
};

// A signal another thread raises to end a wait early (new work for a worker, or its stop). It
// stays raised until cleared, so a raise that comes before the wait is not lost.
class WakeSignal {
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    void Raise() noexcept;
    void Clear() noexcept;
    // Waits up to `waitMs` for a raise; true when raised.
    bool Wait(int waitMs) const;

private:
    friend class TcpSocket;
    int fd_ = -1;
};

// One IPv4 TCP client connection. An object serves one connection: once closed it stays closed,
// and a new connection takes a new object.
//
// Every operation is safe to call from any thread, and Close() or Shutdown() from one thread
// wakes an operation waiting on another (a connect, or a send or receive with a wait) at once.
// The descriptor is closed only after the last operation using it has returned, so a descriptor
// number recycled by the system is never touched. The object itself must outlive every call on
// it: share it (std::shared_ptr) between the worker and whoever closes it.
//
// There is no test double: tests run the real socket against a loopback listener. Only the
// host-name resolver can be replaced (InstallResolver), so that tests can give a name any
// addresses they like.
class TcpSocket {
public:
    using Resolver = std::function<ResolveResult(std::string_view host)>;

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // A dotted IPv4 literal answers itself without any look-up; a name goes to the installed
    // resolver (the system's by default). Blocking for as long as the system resolver takes.
    static ResolveResult Resolve(std::string_view host);
    static bool IsIPv4Literal(std::string_view text);
    static void InstallResolver(Resolver resolver);
    static void ResetResolver();

    // Resolves `host` and connects to its addresses in turn until one answers or the time limit
    // (milliseconds, shared by every address; negative waits without limit) has run out. The
    // limit and Close() cover the connect, not a name look-up: pass a literal where that matters.
    // Status Ok, TimedOut, Closed (Close() was called) or Error.
    SocketResult Connect(std::string_view host, int port, int timeoutMs);

    // Connected, and neither side has been seen to end the connection.
    bool IsConnected() const;
    // Bytes that a Receive would return now without waiting; 0 when not connected.
    std::size_t Available();
    // True once the peer has closed its side (or the connection broke) and every byte it sent has
    // been read. A peer that closed reads as readable with nothing to read; a receive of 0 bytes
    // is not needed to find out.
    bool PeerClosed();

    // Sends what the socket takes now (possibly less than `size`). With `waitMs` > 0 it first
    // waits up to that long for room when there is none.
    SocketResult Send(const void* data, std::size_t size, int waitMs = 0);
    // Waits up to `waitMs` until a send would take bytes (Ok), without sending anything;
    // TimedOut when no room came, Closed or Error when the connection ended meanwhile.
    SocketResult WaitWritable(int waitMs);
    // Receives what has arrived, up to `size` bytes. With `waitMs` > 0 it first waits up to that
    // long for data when there is none. A peer that closed answers Closed.
    SocketResult Receive(void* buffer, std::size_t size, int waitMs = 0);
    // Waits up to `waitMs` until a Receive would not block (data, or the connection's end) or
    // `wake` is raised, without receiving anything: Ok for either, TimedOut when neither came,
    // Closed when Close() or Shutdown() ended the wait.
    SocketResult WaitReadable(int waitMs, const WakeSignal* wake = nullptr);

    // Kernel buffer sizes of the connected socket; false when not connected or refused.
    bool SetBufferSizes(int sendBytes, int receiveBytes);

    // Ends the connection in both directions and wakes any waiting operation; the descriptor
    // stays until Close().
    void Shutdown();
    // Ends the connection for good. Returns at once; when another thread is inside an operation,
    // the descriptor is closed as that operation returns.
    void Close();

    // Text of the last failure seen on this connection (connect, send, receive or peer check).
    std::string LastError() const;

private:
    enum class State { Idle, Connecting, Connected, Ended, Closed };

    // A descriptor held for the length of one operation (fd < 0: refused, see `failure`).
    struct Use {
        int fd = -1;
        int wake = -1;
        SocketResult failure;
    };

    Use Acquire();
    void Release();
    void CloseDescriptorsLocked();
    void WakeLocked();
    void EndLocked(std::string error);
    void End(std::string error);
    SocketResult ConnectOne(const std::string& address, int port, int timeoutMs);
    // Also ends the wait, as Ok, when `also` (a descriptor, or -1) becomes readable.
    static SocketResult WaitFor(int fd, int wake, short events, int waitMs, int also = -1);

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    State state_ = State::Idle;
    int fd_ = -1;
    int wakeFd_ = -1;
    int users_ = 0;
    bool closeRequested_ = false;
    bool broken_ = false;  // ended by the peer or by a failure, not by us
    std::string lastError_;
};

}  // namespace Engine
