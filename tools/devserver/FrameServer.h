#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

struct pollfd;

namespace DevServer {

// One TCP listener on 127.0.0.1 speaking the client's framing (int16 LE total length with the
// header, int16 LE id, body), with any number of clients, each known by a connection number.
// Frames are handed to the handler on the server's own thread; sends may come from any thread.
// A client whose stream cannot be framed is told to the fault handler and disconnected.
class FrameServer {
public:
    using Handler = std::function<void(int conn, int id, const std::string& body)>;
    using ConnectionHandler = std::function<void(int conn, bool opened)>;
    // Every frame sent ("send") and received ("recv"); "open", "close" and "fault" with the reason
    // as body; "raw" with the byte count as id.
    using Traffic = std::function<void(const std::string& what, int conn, int id, const std::string& body)>;

    FrameServer(std::string name, Handler handler);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    void SetConnectionHandler(ConnectionHandler handler) { m_connectionHandler = std::move(handler); }
    void SetTraffic(Traffic traffic) { m_traffic = std::move(traffic); }
    // Runs on the server's thread at the end of each round of reading, before what its handlers
    // sent leaves; set before Start.
    void SetRoundEnd(std::function<void()> end) { m_roundEnd = std::move(end); }

    // Port 0 takes any free port. False when the port cannot be had.
    bool Start(int port);
    void Stop();
    int port() const { return m_port; }
    const std::string& name() const { return m_name; }

    // The connection accepted last that is still open; -1 without one. Controls act on it.
    int latest() const;
    std::size_t clientCount() const;
    // Connections closed that are still sending what was left for them (for kCloseGrace at most).
    std::size_t closingCount() const;
    static constexpr std::chrono::milliseconds kCloseGrace{2000};

    // False when the connection is gone, the body does not fit a frame or the send failed.
    bool SendFrame(int conn, int id, const std::string& body);
    bool SendFrame(int id, const std::string& body) { return SendFrame(latest(), id, body); }
    // Bytes as they are, without framing (the hostile controls); logged as one "raw" line.
    bool SendRaw(int conn, const std::vector<std::uint8_t>& bytes);
    bool SendRaw(const std::vector<std::uint8_t>& bytes) { return SendRaw(latest(), bytes); }
    // A client that sent what the server will not take: told as a fault, then closed.
    void Reject(int conn, const std::string& reason);
    // Closes one connection; Drop() the latest.
    void Drop(int conn);
    void Drop() { Drop(latest()); }
    // While refusing, new connections are accepted and closed at once.
    void SetRefusing(bool refusing) { m_refusing = refusing; }
    // The next `count` connections are met at once with a frame header of length -1 (a broken
    // peer's first connection); the ones after them are served.
    void BreakNext(int count) { m_breakNext = count > 0 ? count : 0; }
    // While silent, connections are accepted and frames read, and nothing is answered.
    void SetSilent(bool silent) { m_silent = silent; }
    // While deaf, nothing more is read from the clients (a peer that stops reading): what they
    // send waits in the kernel until its buffers are full.
    void SetDeaf(bool deaf) { m_deaf = deaf; }
    // The next `count` frames of `id`, to whichever connection, go out `ms` late, as a far server's
    // would; what follows on that connection waits behind them, so the order stays.
    void Hold(int id, int ms, int count);
    int connections() const { return m_connections; }

    // While one lives on a thread, what that thread sends waits in each connection's buffer and
    // goes out in one write a connection when the last one ends: a tick or a read's handlers
    // that tell hundreds of clients a few frames each cost a write a client, not a write a frame.
    // The time this thread waited for locks that another thread held (sending, closing), and how
    // often, since the last call; read and reset.
    struct LockWaits {
        double ms = 0;
        std::size_t count = 0;
        // The longest single wait and the lock it was for.
        double longestMs = 0;
        const char* longest = "";
    };
    static LockWaits TakeLockWaits();

    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    struct Client {
        explicit Client(int f, int n) : fd(f), conn(n) {}
        ~Client();
        int fd;
        int conn;
        // Guards the buffers, never a write to the socket: a thread adding frames (the world's
        // tick, with hundreds of clients) never waits for another's system call.
        std::mutex send;
        // What waits for a writer, in order; guarded by `send`.
        std::vector<std::uint8_t> pending;
        // A thread is writing to the socket (only it touches `out`); it looks at `pending` again
        // before it stops, so frames added meanwhile are not left behind. Guarded by `send`.
        bool writing = false;
        // What the writer took, sent up to `outAt`; what the kernel would not take yet waits here
        // for the next writer, ahead of `pending`.
        std::vector<std::uint8_t> out;
        std::size_t outAt = 0;
        // Something is not yet written: waiting for the socket, or a writer at work.
        std::atomic<bool> hasPending{false};
        // In a thread's batch, to be written when it ends; guarded by `send`.
        bool batched = false;
        std::vector<std::uint8_t> buffer;
        // Frames held back (id, body, the framed bytes) and when they go; guarded by `hold`.
        struct Held {
            int id;
            std::string body;
            std::vector<std::uint8_t> frame;
        };
        std::mutex hold;
        std::vector<Held> held;
        std::chrono::steady_clock::time_point heldUntil;
        // Closed with frames still to send: shut down at the latest then.
        std::chrono::steady_clock::time_point closeBy;
        // Taken off the list: a batch that found it before sends it nothing more.
        std::atomic<bool> closed{false};
    };
    struct HoldRule {
        int id, ms, left;
    };

    struct BatchState;
    static BatchState& ThreadBatch();

    void Run();
    void Accept();
    // False when the client is to be closed.
    bool ReadFrom(Client& client);
    void Close(int conn, const std::string& reason);
    std::shared_ptr<Client> Find(int conn) const;
    // `tail` follows `data` in the client's buffer (a frame's body after its header, with no copy
    // of the two together first).
    bool SendBytes(const std::shared_ptr<Client>& client, const std::uint8_t* data, std::size_t size,
                   const std::uint8_t* tail = nullptr, std::size_t tailSize = 0);
    // Writes what a batch kept for the client, without waiting; false when the connection failed.
    bool FlushBatched(Client& client);
    // Sends on what waits for the client, as much as its socket takes now (`hasPending` tells
    // whether some is left). False when the connection failed.
    bool Flush(Client& client);
    // Writes what waits, as much as the socket takes now, without waiting for it: called with
    // the client's send lock held and `writing` just taken by this thread, which it gives back.
    // The lock is let go for each system call. False once the connection is gone.
    bool Write(Client& client, std::unique_lock<std::mutex>& lock);
    // Becomes the client's writer unless another thread is (it takes what waits before it
    // stops), then writes; with the client's send lock held.
    bool WriteUnlessWriting(Client& client, std::unique_lock<std::mutex>& lock);
    // Sends on to closed connections that still had frames to take, and shuts each down once
    // they are out, it failed or its grace is over. `polled` holds their poll entries, in order.
    void FinishClosing(const std::vector<std::shared_ptr<Client>>& closing, const pollfd* polled);
    // The delay of a rule that takes a frame of `id` (one use of it); 0 with none.
    int TakeHold(int id);
    void SendHeld(const std::vector<std::shared_ptr<Client>>& clients);

    std::string m_name;
    Handler m_handler;
    std::function<void()> m_roundEnd;
    ConnectionHandler m_connectionHandler;
    Traffic m_traffic;
    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_refusing{false};
    std::atomic<int> m_breakNext{0};
    std::atomic<bool> m_silent{false};
    std::atomic<bool> m_deaf{false};
    std::atomic<bool> m_anyHeld{false};
    std::atomic<bool> m_anyPending{false};
    std::atomic<bool> m_anyHoldRule{false};
    std::vector<HoldRule> m_holds;  // guarded by m_lock
    std::atomic<int> m_connections{0};
    // Shared by the look-ups of every frame sent and the reading thread's list of whom to poll,
    // which never wait for one another; a connection opened or closed takes it alone.
    mutable std::shared_mutex m_lock;
    std::map<int, std::shared_ptr<Client>> m_clients;
    std::vector<std::shared_ptr<Client>> m_closing;
    int m_latest = -1;
};

}  // namespace DevServer
