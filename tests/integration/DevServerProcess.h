#pragma once

#include <algorithm>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <google/protobuf/message_lite.h>

extern char** environ;

// The local server program, started for one test: its ports come from its first lines, controls
// go to its standard input, and the frames and HTTP requests it received are read from its
// standard output. Every wait is bounded.
class DevServerProcess {
public:
    // `args`: its options ("--list-mode", "404", ...); every port is any free one.
    // A road about something else starts its new roles past the guide's first two steps: pressing
    // the first-start page sets the first hunt running, out of town. A road that meets the guide
    // names --guide-record itself ("@0" for a role that has done nothing).
    explicit DevServerProcess(const std::vector<std::string>& given = {}) {
        std::vector<std::string> args = given;
        if (std::find(args.begin(), args.end(), "--guide-record") == args.end())
            args.insert(args.end(), {"--guide-record", "_1_2@0"});
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string path = std::string(ORRIN_BINARY_DIR) + "/bin/orrin-devserver";
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // A moving-clock run moves the test's own clocks: the server keeps the real one.
        std::vector<char*> envp;
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string_view(*e).rfind("ORRIN_MOVING_CLOCK=", 0) != 0)
                envp.push_back(*e);
        envp.push_back(nullptr);
        if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "--clock-rate")
                m_clockRate = std::atof(args[i + 1].c_str());
        // The ports come as soon as the server listens; the bound only guards against a hang (a
        // loaded machine starts a sanitized server many times slower), and a server that dies
        // ends the wait at once.
        const std::string login = WaitFor("login-port ", kStartMs);
        const std::string game = WaitFor("game-port ", kStartMs);
        const std::string http = WaitFor("http-port ", kStartMs);
        if (!login.empty())
            m_loginPort = std::atoi(login.c_str() + 11);
        if (!game.empty())
            m_gamePort = std::atoi(game.c_str() + 10);
        if (!http.empty())
            m_httpPort = std::atoi(http.c_str() + 10);
    }
    ~DevServerProcess() {
        Command("quit");
        if (m_in >= 0)
            ::close(m_in);
        if (m_pid > 0) {
            int status = 0;
            for (int i = 0; i < 100 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i)
                ::usleep(10000);
            if (::waitpid(m_pid, &status, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
        }
        if (m_out >= 0)
            ::close(m_out);
    }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // Ends the server at once, as a crash or a power cut would (kill -9): nothing of it runs on.
    void Kill() {
        if (m_pid <= 0)
            return;
        int status = 0;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

    int loginPort() const { return m_loginPort; }
    int gamePort() const { return m_gamePort; }
    int httpPort() const { return m_httpPort; }
    // How fast its clock runs (--clock-rate): a client against it runs its clock alike.
    double clockRate() const { return m_clockRate; }
    std::string HttpBase() const { return "http://127.0.0.1:" + std::to_string(m_httpPort); }

    void Command(const std::string& line) {
        const std::string text = line + "\n";
        if (m_in >= 0) [[maybe_unused]]
            auto n = ::write(m_in, text.data(), text.size());
    }
    // Has the server push `message` to the game client under message id `id`.
    void PushGame(int id, const google::protobuf::MessageLite& message) {
        static const char* digits = "0123456789abcdef";
        std::string hex;
        for (const unsigned char c : message.SerializeAsString()) {
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        Command("push game " + std::to_string(id) + " " + hex);
    }
    // Every line printed since the last call, without waiting.
    std::vector<std::string> Lines() {
        Pump(0);
        std::vector<std::string> out;
        out.swap(m_lines);
        m_seen.insert(m_seen.end(), out.begin(), out.end());
        return out;
    }
    // All lines seen so far.
    const std::vector<std::string>& Seen() {
        Lines();
        return m_seen;
    }
    int CountSeen(const std::string& prefix) {
        int n = 0;
        for (const auto& l : Seen())
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Waits up to `timeoutMs` for `count` lines starting with `prefix`; answers how many came. The
    // client's worker and the server's output trail the stepped game time by a few real
    // milliseconds, so a count read right after the last frame can miss the last line.
    int WaitForCount(const std::string& prefix, int count, int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        int n = CountSeen(prefix);
        while (n < count && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            n = CountSeen(prefix);
        }
        return n;
    }
    // The first line starting with `prefix`, waiting up to `timeoutMs`; empty when none came.
    std::string WaitFor(const std::string& prefix, int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            for (std::size_t i = 0; i < m_lines.size(); ++i) {
                if (m_lines[i].rfind(prefix, 0) == 0) {
                    std::string found = m_lines[i];
                    m_seen.insert(m_seen.end(), m_lines.begin(), m_lines.begin() + static_cast<long>(i) + 1);
                    m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<long>(i) + 1);
                    return found;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || m_ended)
                return {};
            Pump(static_cast<int>(left.count()));
        }
    }

private:
    void Pump(int timeoutMs) {
        pollfd p{m_out, POLLIN, 0};
        while (m_out >= 0 && ::poll(&p, 1, timeoutMs) > 0) {
            char buf[4096];
            const ssize_t n = ::read(m_out, buf, sizeof buf);
            if (n <= 0) {
                // The server closed its output: it has ended, and no line will come.
                m_ended = n == 0;
                return;
            }
            m_partial.append(buf, static_cast<std::size_t>(n));
            std::size_t nl;
            while ((nl = m_partial.find('\n')) != std::string::npos) {
                m_lines.push_back(m_partial.substr(0, nl));
                m_partial.erase(0, nl + 1);
            }
            timeoutMs = 0;
        }
    }

    static constexpr int kStartMs = 60000;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_in = -1;
    int m_out = -1;
    int m_loginPort = 0;
    int m_gamePort = 0;
    int m_httpPort = 0;
    double m_clockRate = 1;
    std::string m_partial;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_seen;
};
