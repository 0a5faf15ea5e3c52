#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DevServer {

// One TCP listener on 127.0.0.1 speaking the client's framing (int16 LE total length with the
// header, int16 LE id, body). One client at a time: a new connection replaces the old one. Frames
// are handed to the handler on the server's own thread.
class FrameServer {
public:
    using Handler = std::function<void(int id, const std::string& body)>;

    FrameServer(std::string name, Handler handler);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Port 0 takes any free port. False when the port cannot be had.
    bool Start(int port);
    void Stop();
    int port() const { return m_port; }
    const std::string& name() const { return m_name; }

    // To the current client; false without one.
    bool SendFrame(int id, const std::string& body);
    bool SendRaw(const std::vector<std::uint8_t>& bytes);
    // Closes the current client's connection.
    void Drop();
    // While refusing, new connections are accepted and closed at once.
    void SetRefusing(bool refusing) { m_refusing = refusing; }
    int connections() const { return m_connections; }

private:
    void Run();
    void ReadFrom(int client);

    std::string m_name;
    Handler m_handler;
    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_refusing{false};
    std::atomic<int> m_connections{0};
    std::mutex m_clientLock;
    int m_client = -1;
    std::vector<std::uint8_t> m_buffer;
};

}  // namespace DevServer
