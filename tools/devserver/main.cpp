// orrin-devserver: a login server, a game server with a running world, and the HTTP server list
// on 127.0.0.1, for tests, the demo and playing on a machine without a real server.
//
// Prints "login-port N", "game-port N", "http-port N" and "control-port N" once listening, then
// "recv <server> <id> <size>" for every frame received and "http <method> <path?query> <status>"
// for every HTTP request answered. The controls (see --help) come from standard input, one per
// line, and from the control port; each is answered with one line. Every frame received and sent
// is also written, decoded, as one JSON line to the frame log (--log).
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BossServer.h"
#include "ControlPort.h"
#include "Controls.h"
#include "DailyActivityServer.h"
#include "FrameLog.h"
#include "GameServer.h"
#include "HttpServer.h"
#include "LoginServer.h"
#include "MallServer.h"
#include "Realm.h"
#include "ShopServer.h"
#include "Signs.h"
#include "config/TableHelper.h"
#include "platform/sdk/ChannelToken.h"

namespace {

// The input thread, the servers' callbacks and main print through this one lock, so that lines
// from different threads do not mix.
std::mutex g_out;

// std::endl flushes after the line, so a program reading through a pipe gets it at once.
void Print(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_out);
    std::cout << line << std::endl;
}

struct Option {
    const char* name;
    const char* value;  // null for a switch
    const char* help;
};

// Both the help text and Args::Unknown read this table. An option that main asks for but that has
// no row here is refused as unknown, and a wrong null in the value column makes Unknown take the
// option's value for an argument of its own.
const Option kOptions[] = {
    {"--login-port", "N", "login server port (0, the default: any free port)"},
    {"--game-port", "N", "game server port (0: any free port)"},
    {"--http-port", "N", "server-list HTTP port (0: any free port)"},
    {"--control-port", "N", "control port (0: any free port)"},
    {"--list-mode", "MODE", "normal, maintenance or 404: how the server lists answer"},
    {"--maintenance-text", "TEXT", "the maintenance answer's text"},
    {"--empty-bulletin", nullptr, "the list's announcement URL empty (a headless run waits for no notice)"},
    {"--data", "DIR", "keep the accounts and roles in DIR/accounts.sqlite (default: in memory)"},
    {"--log", "FILE", "the frame log, one JSON line per frame (default: DIR/frames.jsonl with --data)"},
    {"--resources", "DIR",
     "the built resource folder with the tables and map configs"
     " (default: ../resources beside the program)"},
    {"--view-radius", "R", "how far a player sees, in world units (default 30)"},
    {"--tick-ms", "N", "the world tick (default 100)"},
    {"--slow-tick-ms", "MS",
     "a tick longer than MS prints where its time went, one slow-tick line (default: ORRIN_SLOW_TICK_MS, "
     "else never)"},
    {"--steady-tick", nullptr,
     "the tick runs at a real-time priority and the server's memory stays put (root, or the rights to "
     "both): neither the kernel's other work on its core nor its moving of pages holds a tick up"},
    {"--seed", "N", "the seed of the monsters' wandering (default 1)"},
    {"--sign-key", "TEXT", "the key of the server-choice signs (default: made afresh by each run)"},
    {"--channel-secret", "TEXT",
     "the secret of the desktop channel's login tokens (the client's channelSecret; default: the client's "
     "default)"},
    {"--start-weapon", "ID", "the weapon new roles wear (default: the wooden sword; 0: none)"},
    {"--start-ba", "ID,ID", "the 'ba' suit pieces new roles carry in the bag (default: none)"},
    {"--lit-rings", "ID,ID", "the special rings new roles hold lit at level 1 (default: none)"},
    {"--start-task", "ID",
     "new roles start with this task to take (default: under way with the sample task)"},
    {"--kills-at-accept", "N", "a kill task taken starts N kills on its way (default 0)"},
    {"--first-progress", "N", "the kills new roles have made of the sample task under way (default 3)"},
    {"--guide-record", "REC",
     "the tutorial guide's finished-steps record new roles start with, as _1_2@0 (default @0: none done)"},
    {"--start-bind-coins", "N", "the bound coin new roles hold (default: none)"},
    {"--start-ingots", "N", "the ingots (元宝) new roles hold (default 1000)"},
    {"--start-level", "N", "the level new roles start at (default 1)"},
    {"--start-vip", "N", "the VIP level new roles start at, before any recharge (default 0)"},
    {"--start-artifacts", "ID,N;ID,N", "artifacts new roles hold in their artifact bag (default: none)"},
    {"--dragon-balls", "N", "the god dragon's balls new roles hold lit, 7 for all (default 0)"},
    {"--start-items", "ID,N;ID,N",
     "more stacks new roles carry in the bag, after the potions (default: none)"},
    {"--open-days", "N", "the server opened N days before the run (default 5)"},
    {"--clock", "MS",
     "the game server's clock starts at MS milliseconds since 1970 (default: the real clock)"},
    {"--clock-rate", "N",
     "the server's clock runs N times as fast as the real one, its ticks as often (default 1; for tests, "
     "with a client whose clockRate is the same)"},
    {"--help", nullptr, "this text"},
};

void PrintHelp() {
    std::cout << "orrin-devserver: the local login server, game server and server list.\n\nOptions:\n";
    for (const auto& o : kOptions) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // Pads the left part to 26 characters and keeps at least one space after a longer one: "
        // --list-mode MODE" has 18 characters and grows to 26, while the 29 of "
        // --start-artifacts ID,N;ID,N" grow to 30.
        left.resize(std::max<std::size_t>(left.size() + 1, 26), ' ');
        std::cout << left << o.help << "\n";
    }
    std::cout << "\nControls (standard input or the control port, one per line):\n"
              << DevServer::Controls::Help();
}

// Holds the arguments without the program's name and searches them afresh for each question. Has
// and Text know nothing of kOptions and match a name wherever it stands; Unknown is what checks
// the line against the table.
class Args {
public:
    Args(int argc, char** argv) : m_args(argv + 1, argv + argc) {}
    bool Has(const std::string& name) const {
        for (const auto& a : m_args)
            if (a == name)
                return true;
        return false;
    }
    // The first occurrence wins when an option is given twice. A name that stands last has no
    // value and gives the fallback.
    std::string Text(const std::string& name, const std::string& fallback = {}) const {
        // Written as i + 1 < size because size is unsigned: size - 1 on an empty list would wrap
        // round to a huge number.
        for (std::size_t i = 0; i + 1 < m_args.size(); ++i)
            if (m_args[i] == name)
                return m_args[i + 1];
        return fallback;
    }
    // The fallback covers a missing or empty value. Text that is no number becomes 0 through atoi,
    // so "--tick-ms abc" gives 0, which main then raises to 1.
    int Int(const std::string& name, int fallback = 0) const {
        const std::string text = Text(name);
        return text.empty() ? fallback : std::atoi(text.c_str());
    }
    // The first argument that is no option and no option's value.
    std::string Unknown() const {
        for (std::size_t i = 0; i < m_args.size(); ++i) {
            const Option* found = nullptr;
            for (const auto& o : kOptions)
                if (m_args[i] == o.name)
                    found = &o;
            if (!found)
                return m_args[i];
            // Steps over the option's value so that it is not checked as an option: in "--seed 7
            // extra" the 7 is skipped and "extra" is returned. An option that stands last without
            // its value just ends the loop.
            if (found->value)
                ++i;
        }
        return {};
    }

private:
    std::vector<std::string> m_args;
};

// Follows Linux's link to the running program, so the default resource folder does not depend on
// the current directory. Without the link it falls back to the current directory.
std::string ProgramFolder() {
    std::vector<char> path(4096);
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0)
        return ".";
    // readlink writes no closing zero, so the text is built from the length it returned. A program
    // at /opt/dev/bin/server gives /opt/dev/bin.
    std::string text(path.data(), static_cast<std::size_t>(n));
    return text.substr(0, text.find_last_of('/'));
}

// Locked pages are never paged out, and with vm.compact_unevictable_allowed at 0 never moved by
// compaction, whose moves stop any thread that touches the page until they are done. Locking
// everything to come is only safe without a limit on locked memory: under one, a later allocation
// past it would fail.
void LockMemory() {
    rlimit limit{};
    // Root is not bound by the limit and skips the query. For other users a limit that cannot be
    // read counts like a finite one, and the memory stays unlocked.
    if (::geteuid() != 0 && (::getrlimit(RLIMIT_MEMLOCK, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY)) {
        std::cerr << "orrin-devserver: --steady-tick: memory left unlocked (locked memory is limited)\n";
        return;
    }
    // MCL_FUTURE extends the lock to memory mapped later, such as the stacks of threads started
    // after this. A failure is reported and the program goes on without the lock.
    if (::mlockall(MCL_CURRENT | MCL_FUTURE) != 0)
        std::cerr << "orrin-devserver: --steady-tick: memory left unlocked (" << std::strerror(errno)
                  << ")\n";
}

}  // namespace

// Reads the options, fills the realm, then starts the game, login and HTTP servers and the control
// port in that order and waits for a quit. A bad command line returns 2 and a failed setup 1. The
// servers are built on the realm and the log, which are declared before them and so outlive them
// when an early return unwinds.
int main(int argc, char** argv) {
    const Args args(argc, argv);
    if (args.Has("--help")) {
        PrintHelp();
        return 0;
    }
    // Checked before a file is opened or a port taken, so a mistyped option changes nothing on
    // disk.
    if (const std::string unknown = args.Unknown(); !unknown.empty()) {
        std::cerr << "orrin-devserver: unknown option \"" << unknown << "\" (see --help)\n";
        return 2;
    }
    DevServer::ListMode mode = DevServer::ListMode::Normal;
    const std::string modeArg = args.Text("--list-mode");
    // Without the option, mode stays Normal and the parser is not asked.
    if (!modeArg.empty() && !DevServer::ParseListMode(modeArg, mode)) {
        std::cerr << "--list-mode takes normal, maintenance or 404, not \"" << modeArg << "\"\n";
        return 2;
    }

    // Before anything reads the clock.
    if (args.Has("--clock-rate"))
        DevServer::FrameLog::SetClockRate(
            std::clamp(std::atof(args.Text("--clock-rate").c_str()), 1.0, 20.0));
    DevServer::Realm realm;
    realm.signKey = args.Text("--sign-key", DevServer::RandomHex(32));
    realm.items.m_startWeapon = args.Int("--start-weapon", DevServer::ItemStore::kStartWeapon);
    realm.items.m_startBindCoins = args.Int("--start-bind-coins", 0);
    realm.items.m_startIngots =
        std::max(0, args.Int("--start-ingots", static_cast<int>(DevServer::ItemStore::kStartIngots)));
    // Values out of range are pulled to the nearest end and not refused: level 0 becomes 1 and
    // 5000 becomes 999.
    realm.startLevel = std::clamp(args.Int("--start-level", 1), 1, 999);
    realm.startVip = std::clamp(args.Int("--start-vip", 0), 0, 15);
    realm.heroDragon.startBalls = args.Int("--dragon-balls", 0);
    realm.activities.openDays = std::clamp(args.Int("--open-days", 5), 0, 3650);
    // Entries that are not exactly two positive numbers are dropped without a message: "5,2;7;8,0"
    // leaves one stack, item 5 twice.
    for (const std::string& entry : TableHelper::NormalDecode(args.Text("--start-items"))) {
        const std::vector<std::int32_t> pair = TableHelper::NormalDecodeToInt(entry, ',');
        if (pair.size() == 2 && pair[0] > 0 && pair[1] > 0)
            realm.items.m_startItems.emplace_back(pair[0], pair[1]);
    }
    // Read by the same rules as the start items.
    for (const std::string& entry : TableHelper::NormalDecode(args.Text("--start-artifacts"))) {
        const std::vector<std::int32_t> pair = TableHelper::NormalDecodeToInt(entry, ',');
        if (pair.size() == 2 && pair[0] > 0 && pair[1] > 0)
            realm.souls.startArtifacts.emplace_back(pair[0], pair[1]);
    }
    const std::string resources = args.Text("--resources", ProgramFolder() + "/../resources");
    std::string error;
    if (!realm.data.Load(resources, &error)) {
        std::cerr << "orrin-devserver: the game's tables cannot be read from " << resources << ": " << error
                  << "\n";
        return 1;
    }
    DevServer::LoadRealmRules(realm, resources, std::cerr);
    realm.baSuit.startPieces = TableHelper::NormalDecodeToInt(args.Text("--start-ba"), ',');
    realm.treasureRings.litRings = TableHelper::NormalDecodeToInt(args.Text("--lit-rings"), ',');
    realm.tasks.StartAt(args.Int("--start-task", 0));
    realm.tasks.KillsAtAccept(args.Int("--kills-at-accept", 0));
    realm.tasks.FirstProgress(args.Int("--first-progress", DevServer::TaskServer::kFirstProgress));
    if (args.Has("--guide-record"))
        realm.guides.m_newRecord = args.Text("--guide-record");
    if (args.Has("--clock"))
        DevServer::DailyActivityServer::SetClockMs(std::stoll(args.Text("--clock")),
                                                   DevServer::GameServer::NowMs());
    const std::string data = args.Text("--data");
    // The result is not looked at because the folder normally exists from an earlier run. If it
    // could not be made, opening the store below fails and reports it. mkdir makes just the last
    // folder of the path, so its parents must exist.
    if (!data.empty())
        ::mkdir(data.c_str(), 0755);
    if (!realm.store.Open(data.empty() ? std::string() : data + "/accounts.sqlite", &error)) {
        std::cerr << "orrin-devserver: the account store cannot be opened: " << error << "\n";
        return 1;
    }
    DevServer::FrameLog log;
    // The option wins over the data folder. With neither, the path is empty and the log is not
    // opened, yet the servers are still handed its pointer.
    const std::string logPath = args.Text("--log", data.empty() ? std::string() : data + "/frames.jsonl");
    if (!logPath.empty() && !log.Open(logPath)) {
        std::cerr << "orrin-devserver: the frame log " << logPath << " cannot be written\n";
        return 1;
    }

    const DevServer::Observer observer = [](const std::string& server, int id, std::size_t size) {
        Print("recv " + server + " " + std::to_string(id) + " " + std::to_string(size));
    };
    DevServer::GameServer::Options gameOptions;
    gameOptions.tickMs = std::max(1, args.Int("--tick-ms", 100));
    gameOptions.world.viewRadius = std::atof(args.Text("--view-radius", "30").c_str());
    gameOptions.world.seed = static_cast<std::uint32_t>(args.Int("--seed", 1));
    // The option comes before the environment variable, and without either the text is "0". Text
    // that is no number also ends as 0 through atof, and a negative value is raised to 0.
    const char* slowTick = std::getenv("ORRIN_SLOW_TICK_MS");
    gameOptions.slowTickMs =
        std::max(0.0, std::atof(args.Text("--slow-tick-ms", slowTick ? slowTick : "0").c_str()));
    gameOptions.log = Print;
    gameOptions.steadyTick = args.Has("--steady-tick");
    // Done before the servers are built, so that the memory they take from then on falls under the
    // lock as well.
    if (gameOptions.steadyTick)
        LockMemory();
    DevServer::GameServer game(realm, gameOptions, observer, &log);
    DevServer::LoginServer login(realm, observer, &log);
    login.SetChannelSecret(args.Text("--channel-secret", std::string(Engine::Sdk::kDefaultChannelSecret)));
    // The records are read back before the game server starts listening, so that no client is
    // served ahead of them.
    if (!game.RestoreRecords(&error)) {
        std::cerr << "orrin-devserver: the play records of " << data
                  << "/accounts.sqlite cannot be read: " << error << "\n";
        return 1;
    }
    // A missing option gives port 0, which lets the system choose, so the real number can be read
    // from the server only after this call.
    if (!game.Start(args.Int("--game-port"))) {
        std::cerr << "game server: port not available\n";
        return 1;
    }
    // The login server is given the game server's port, which is why the game server has to be
    // listening first.
    if (!login.Start(args.Int("--login-port"), game.frames().port())) {
        std::cerr << "login server: port not available\n";
        return 1;
    }
    DevServer::HttpServer http([](const std::string& method, const std::string& target, int status) {
        Print("http " + method + " " + target + " " + std::to_string(status));
    });
    // Mode and texts are set before Start, so the very first request already gets the wanted
    // answer.
    http.SetListMode(mode);
    http.SetMaintenanceText(args.Text("--maintenance-text"));
    http.SetEmptyBulletin(args.Has("--empty-bulletin"));
    // Takes the login server's port in the same way, which puts this start third.
    if (!http.Start(args.Int("--http-port"), login.frames().port())) {
        std::cerr << "http server: port not available\n";
        return 1;
    }

    DevServer::Controls controls(login, game, http);
    std::mutex quitLock;
    std::condition_variable quitWake;
    bool quit = false;
    // Shared by the control port and the input thread, so it can run on either. The flag is set
    // under the lock that main waits with; otherwise the wake-up could fall between main's check
    // and its sleep and be lost.
    auto run = [&](const std::string& line) {
        const std::string answer = controls.Run(line);
        if (answer == "quit") {
            std::lock_guard<std::mutex> lock(quitLock);
            quit = true;
            quitWake.notify_all();
        }
        return answer;
    };
    DevServer::ControlPort port(run);
    if (!port.Start(args.Int("--control-port"))) {
        std::cerr << "control port: port not available\n";
        return 1;
    }
    // Printed once the three servers and the control port have started, so a program that reads
    // these lines can connect straight away. The numbers are the real ports, also where 0 was
    // asked for.
    Print("login-port " + std::to_string(login.frames().port()));
    Print("game-port " + std::to_string(game.frames().port()));
    Print("http-port " + std::to_string(http.port()));
    Print("control-port " + std::to_string(port.port()));

    // Standard input ends the program at its end, as a quit does.
    std::thread([&] {
        // This thread is detached and uses main's variables by reference. That holds because main
        // leaves through _Exit below, without destroying them while the thread may still wait in
        // getline.
        std::string line;
        while (std::getline(std::cin, line)) {
            const std::string answer = run(line);
            // The word quit is not printed as an answer; the thread just ends.
            if (answer == "quit")
                return;
            if (!answer.empty())
                Print(answer);
        }
        // A closed input counts as a quit, so a run started with an empty standard input stops
        // soon after its ports are printed.
        run("quit");
    }).detach();
    {
        std::unique_lock<std::mutex> lock(quitLock);
        // The condition is checked before the first sleep and after each wake-up, so a quit that
        // came early is not missed and a chance wake-up does not end the run.
        quitWake.wait(lock, [&] { return quit; });
    }
    // The control port goes first, so that no command from it reaches a server that is being
    // stopped. The store is closed last, after the servers that work on it.
    port.Stop();
    http.Stop();
    login.frames().Stop();
    game.Stop();
    realm.store.Close();
    // The reader of standard input may still wait for a line; it holds nothing to clean up.
    std::fflush(stdout);
    // Ends the process without running destructors or exit handlers, so main's variables stay in
    // place for the waiting input thread. _Exit need not flush the C streams, hence the fflush
    // before it.
    std::_Exit(0);
}
