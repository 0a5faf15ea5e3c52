#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

// The client program run once to its end on the test tree's packed sample data, with a data
// folder of its own: what it printed (standard output and error together) and how it ended. A
// run that outlives its time limit is killed and reads as timed out.
struct ClientRun {
    int exitCode = -1;  // -1: killed, or never started
    bool timedOut = false;
    long peakRssKb = 0;  // the program's largest resident size
    std::string output;

    bool Printed(const std::string& text) const { return output.find(text) != std::string::npos; }
};

class ClientProcess {
public:
    ClientProcess() {
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("orrin-client-test-" + std::to_string(::getpid()) + "-" + std::to_string(++s_runs));
        std::filesystem::remove_all(m_dataDir);
        std::filesystem::create_directories(m_dataDir);
    }
    ~ClientProcess() {
        std::error_code ec;
        std::filesystem::remove_all(m_dataDir, ec);
    }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    static std::string Program() { return std::string(ORRIN_BINARY_DIR) + "/bin/orrin-client"; }
    static std::string Resources() { return std::string(ORRIN_BINARY_DIR) + "/resources"; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }
    // "NAME=value" set in the environment of the runs to come, over the test's own.
    void SetEnvironment(std::string entry) { m_environment.push_back(std::move(entry)); }

    // Runs the client with the resource and data folders set and then `args`.
    ClientRun Run(const std::vector<std::string>& args, int timeoutMs) {
        ClientRun run;
        int out[2];
        if (::pipe(out) != 0)
            return run;
        std::vector<std::string> all{Program(), "--resources", Resources(), "--data-dir", m_dataDir.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : m_environment)
            envp.push_back(e.data());
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry(*e);
            const std::string_view name = entry.substr(0, entry.find('=') + 1);
            // A moving-clock run moves the test's own clocks: the client keeps the real one, as
            // the local server does, so the two agree as they would in play.
            if (name == "ORRIN_MOVING_CLOCK=")
                continue;
            bool replaced = false;
            for (const auto& own : m_environment)
                replaced = replaced || own.compare(0, name.size(), name) == 0;
            if (!replaced)
                envp.push_back(*e);
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        pid_t pid = -1;
        const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (started)
            m_running = pid;
        ::close(out[1]);
        if (!started) {
            ::close(out[0]);
            return run;
        }
        // Read until the program closes its output (it ends) or the time is up.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                run.timedOut = true;
                break;
            }
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char buf[4096];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0)
                break;
            run.output.append(buf, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        int status = 0;
        // Cleared before the reap: an unreaped pid cannot be handed to another process.
        m_running = -1;
        if (run.timedOut)
            ::kill(pid, SIGKILL);
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        run.peakRssKb = usage.ru_maxrss;
        if (!run.timedOut && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        return run;
    }

    // Asks a run going on in another thread to end as the player would quit: the program finishes
    // its frame and its closing output. A test that waits on what the run did calls it once it
    // has seen that, so a slow machine is given frames enough and a fast one does not idle.
    void RequestStop() {
        const pid_t pid = m_running;
        if (pid > 0)
            ::kill(pid, SIGTERM);
    }

private:
    inline static int s_runs = 0;
    std::atomic<pid_t> m_running{-1};
    std::filesystem::path m_dataDir;
    std::vector<std::string> m_environment;
};
