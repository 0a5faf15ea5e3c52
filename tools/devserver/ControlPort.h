#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace DevServer {

// The controls on a loopback TCP port: each line received is run, its answer sent back as one
// line. "quit" there stops the whole program (through the quit handler).
class ControlPort {
public:
    using Runner = std::function<std::string(const std::string& line)>;

    explicit ControlPort(Runner runner) : m_runner(std::move(runner)) {}
    ~ControlPort();
    ControlPort(const ControlPort&) = delete;
    ControlPort& operator=(const ControlPort&) = delete;

    bool Start(int port);
    void Stop();
    int port() const { return m_port; }

private:
    void Run();

    Runner m_runner;
    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

}  // namespace DevServer
