// The client program: reads its options and settings, points the engine at its folders, builds
// the platform services and runs the paced frame loop with the game's entry object.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/InputScript.h"
#include "app/TestSceneStart.h"
#include "app/init/GS_Init.h"
#include "core/states/GameStateEnum.h"
#include "core/states/GameStateMachine.h"
#include "login/AutoLoginDriver.h"
#include "platform/ClassRegistry.h"
#include "platform/CurlWebRequest.h"
#include "platform/DesktopWindow.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Painter.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/SodiumProtectedStorage.h"
#include "platform/SqlitePrefs.h"
#include "platform/Transform.h"
#include "platform/UrlOpener.h"
#include "platform/WebRequest.h"
#include "platform/sdk/Channel.h"
#include "platform/sdk/DesktopChannel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UITreeDump.h"
#include "world/player/MainCharacter.h"
#include "world/units/CharacterManager.h"

namespace {

// Names both the class looked up in the registry and the scene object it is added to. The lookup
// is by text, so this file needs no header of the entry class, and a renamed class shows up at run
// time, not when compiling.
constexpr std::string_view kEntryClass = "WinMain";

constexpr const char* kUsage =
    "usage: orrin-client [--resources DIR] [--data-dir DIR] [--frames N] [--set key=value]...\n"
    "                    [--server-list URL] [--until-state NAME] [--account NAME] [--auto]\n"
    "                    [--auto-map MAP]\n"
    "                    [--input-script FILE] [--ui-dump FILE] [--screenshot FILE]\n"
    "                    [--screenshot-every N DIR] [--window] [--outline-hit] [--quiet]\n"
    "                    [--test-scene CAREER]\n"
    "  --resources DIR      the resource folder (default: resources)\n"
    "  --data-dir DIR       the folder written files go to (default: data); with it, the key of\n"
    "                       the protected storage is kept in that folder too, not in\n"
    "                       ~/.config/orrin-client/\n"
    "  --frames N           run N frames, then quit; 0 runs until the game quits (default: 0)\n"
    "  --set key=value      overrides a setting of settings.json; may be given more than once\n"
    "  --server-list URL    the server list to fetch (the same as --set serverListUrl=URL)\n"
    "  --until-state NAME   stop (exit code 0) once the game reaches this state, e.g. SDKLogin;\n"
    "                       a run that ends before it exits with code 3\n"
    "  --account NAME       the account the desktop channel logs in (default: one made once per\n"
    "                       data folder and kept there)\n"
    "  --auto               the client plays by itself: it walks the login road through its own\n"
    "                       windows (the same as --set autoPlay=true), then fights by itself\n"
    "  --auto-map MAP       with --auto: the map whose monsters auto play routes to (default: the\n"
    "                       entry map)\n"
    "  --input-script FILE  scripted input, one command a line: wait S, settle S, waitfor PATH [S],\n"
    "                       waitgone PATH [S], waittext TEXT [S], tap PATH [S], tapat PATH DX DY,\n"
    "                       tapunit NAME [S], move X Y, stop, type TEXT, frames N, dump FILE,\n"
    "                       picture FILE, quit\n"
    "  --ui-dump FILE       when the run ends, write the UI tree as JSON to FILE\n"
    "  --world-report N     every N frames and at the end, print each world unit's id, kind and\n"
    "                       position (\"unit <id> <kind> <x> <y> <z>\") and the own wing's model\n"
    "                       (\"wing self <model>\") and, while it holds, the own shield (\"shield self\n"
    "                       fs_gyd_l\"); of other players, their status bits (\"state <id> <bits>\")\n"
    "                       and the shields they carry (\"shield <id> fs_gyd_l\")\n"
    "  --screenshot FILE    when the run ends, draw the world and the UI at the screen's size into\n"
    "                       a PNG file; no display is needed\n"
    "  --screenshot-every N DIR\n"
    "                       draw a picture every N frames into DIR as frame-<number>.png, and\n"
    "                       one of each game state (state-<name>-<number>.png) and of each map\n"
    "                       soon after the arrival (map-<id>-<number>.png)\n"
    "  --window             play in a desktop window: the mouse is the finger, the arrow keys or\n"
    "                       W A S D move, Escape is the back key, F switches auto fight on and\n"
    "                       off; closing the window quits\n"
    "  --outline-hit        with a picture or a window: outline what takes a touch under the\n"
    "                       pointer\n"
    "  --quiet              print only errors and the closing summary of auto play\n"
    "  --test-scene CAREER  the test scene instead of the game: no server, one character of the\n"
    "                       career (1 warrior, 2 mage, 3 taoist) to walk and try skills with\n";

// Kept apart from 1 (the start failed) and 2 (the command line or the folders were refused), so a
// calling script can tell a run that missed its state from one that did not start.
constexpr int kExitStateNotReached = 3;

// What the client is doing in each game state, for the line --until-state prints.
const char* StateActivity(GameStateEnum state) {
    // There is no default case, so a compiler that checks enum switches can point here when a
    // state is added; a value outside the enum falls through to the last line.
    switch (state) {
        case GameStateEnum::Game_Play:
            return "in the world";
        case GameStateEnum::Logo:
            return "playing the logo movie";
        case GameStateEnum::Init:
            return "running the start-up steps";
        case GameStateEnum::LoginServerList:
            return "fetching the server list";
        case GameStateEnum::Login:
            return "at the login window";
        case GameStateEnum::AutoLogin:
            return "logging in by itself";
        case GameStateEnum::AutoSelectRole:
            return "choosing the last role by itself";
        case GameStateEnum::SDKLogin:
            return "waiting for the channel SDK's login";
        case GameStateEnum::Recent_Server:
            return "at the recent-server window";
        case GameStateEnum::Choice_Server:
            return "choosing a game server";
        case GameStateEnum::Create_Role:
            return "creating a role";
        case GameStateEnum::Choice_Role:
            return "choosing a role";
    }
    return "in an unknown state";
}

// Tries the enum's numbers from Game_Play to Choice_Role and compares their names exactly, upper
// and lower case included. The two ends must stay the lowest and highest values: a state numbered
// outside them is not found here, nor listed by StateNames.
std::optional<GameStateEnum> StateNamed(std::string_view name) {
    for (int v = static_cast<int>(GameStateEnum::Game_Play);
         v <= static_cast<int>(GameStateEnum::Choice_Role); ++v)
        if (ToString(static_cast<GameStateEnum>(v)) == name)
            return static_cast<GameStateEnum>(v);
    return std::nullopt;
}

// Walks the same range as StateNamed, so the message for a refused name lists just the names that
// would be taken. The comma goes in front of a name once there is one before it.
std::string StateNames() {
    std::string names;
    for (int v = static_cast<int>(GameStateEnum::Game_Play);
         v <= static_cast<int>(GameStateEnum::Choice_Role); ++v)
        names += (names.empty() ? "" : ", ") + ToString(static_cast<GameStateEnum>(v));
    return names;
}

// What the command line asked for, filled by Parse and read by main. The defaults stand for
// options not given; for the picture, dump and report options 0 or an empty text means the feature
// is off, so Parse refuses those values when they are typed.
struct Options {
    std::filesystem::path resources = "resources";
    std::filesystem::path dataDir = "data";
    // Tells a given --data-dir from the default, even when both name the same folder;
    // BuildPlatform puts the storage key in the data folder only in that case.
    bool dataDirGiven = false;
    long long frames = 0;
    // Settings as key=value in the order given. --server-list, --auto and --auto-map are stored
    // here too, so main has one list to apply.
    std::vector<std::string> overrides;
    std::string account;
    std::optional<GameStateEnum> untilState;
    std::vector<InputScript::Command> script;
    std::string uiDump;
    bool help = false;
    long long worldReport = 0;
    std::string screenshot;
    long long screenshotEvery = 0;
    std::filesystem::path screenshotDir;
    bool window = false;
    bool quiet = false;
    bool outlineHit = false;
    // The test scene's career; 0 plays the game.
    int testScene = 0;
};

// Parses the command line; false (with the reason) on anything it does not know.
bool Parse(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the argument after the current one and moves i past it, so the loop does not read
        // it as an option. It takes whatever stands there, dashes or not; at the end of the line
        // it sets the error and returns null, which each caller turns into a refusal.
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // Parsing goes on after --help, so a mistake elsewhere on the line is still refused.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--resources") {
            const char* v = value(arg);
            if (!v)
                return false;
            options.resources = v;
        } else if (arg == "--data-dir") {
            const char* v = value(arg);
            if (!v)
                return false;
            options.dataDir = v;
            options.dataDirGiven = true;
        } else if (arg == "--frames") {
            const char* v = value(arg);
            if (!v)
                return false;
            std::size_t used = 0;
            try {
                options.frames = std::stoll(v, &used);
            } catch (...) {
                used = 0;
            }
            // stoll stops at the first character that is not part of the number and reports how
            // many it read: "12x" gives 12 with used 2, and v[2] is 'x', so it is refused. No
            // number at all, or one too large for a long long, throws and lands here as used 0.
            if (used == 0 || v[used] != '\0' || options.frames < 0) {
                error = "--frames takes a whole number of 0 or more, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--world-report") {
            const char* v = value(arg);
            if (!v)
                return false;
            std::size_t used = 0;
            try {
                options.worldReport = std::stoll(v, &used);
            } catch (...) {
                used = 0;
            }
            // 0 is refused, unlike for --frames: it means "no report" in Options, and ReportWorld
            // divides by this number.
            if (used == 0 || v[used] != '\0' || options.worldReport < 1) {
                error = "--world-report takes a whole number of frames of 1 or more, not \"" +
                        std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--test-scene") {
            const char* v = value("--test-scene");
            if (!v)
                return false;
            const std::string_view career = v;
            if (career != "1" && career != "2" && career != "3") {
                error = "--test-scene takes a career of 1, 2 or 3, not \"" + std::string(career) + "\"";
                return false;
            }
            // The text is one digit by now, so '2' gives 2; the result is cast to Career_Type in
            // main.
            options.testScene = career[0] - '0';
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--outline-hit") {
            options.outlineHit = true;
        } else if (arg == "--screenshot") {
            const char* v = value(arg);
            if (!v)
                return false;
            if (*v == '\0') {
                error = "--screenshot needs a file";
                return false;
            }
            options.screenshot = v;
        } else if (arg == "--screenshot-every") {
            const char* n = value(arg);
            if (!n)
                return false;
            std::size_t used = 0;
            try {
                options.screenshotEvery = std::stoll(n, &used);
            } catch (...) {
                used = 0;
            }
            if (used == 0 || n[used] != '\0' || options.screenshotEvery < 1) {
                error = "--screenshot-every takes a whole number of frames of 1 or more, not \"" +
                        std::string(n) + "\"";
                return false;
            }
            const char* dir = value(arg);
            if (!dir)
                return false;
            if (*dir == '\0') {
                error = "--screenshot-every needs a folder";
                return false;
            }
            options.screenshotDir = dir;
        } else if (arg == "--set") {
            const char* v = value(arg);
            if (!v)
                return false;
            std::string_view kv = v;
            auto eq = kv.find('=');
            // A key is required but a value is not: "=x" is refused, "x=" goes through with
            // nothing behind the sign.
            if (eq == std::string_view::npos || eq == 0) {
                error = "--set takes key=value, not \"" + std::string(kv) + "\"";
                return false;
            }
            options.overrides.emplace_back(kv);
        } else if (arg == "--server-list") {
            const char* v = value(arg);
            if (!v)
                return false;
            if (*v == '\0') {
                error = "--server-list needs an address";
                return false;
            }
            options.overrides.push_back(std::string("serverListUrl=") + v);
        } else if (arg == "--account") {
            const char* v = value(arg);
            if (!v)
                return false;
            options.account = v;
            if (options.account.empty() || options.account.size() > 64 ||
                options.account.find_first_of(" \t\r\n") != std::string::npos) {
                error = "--account takes a name of 1 to 64 characters without blanks";
                return false;
            }
        } else if (arg == "--auto") {
            options.overrides.emplace_back("autoPlay=true");
        } else if (arg == "--auto-map") {
            const char* v = value(arg);
            if (!v)
                return false;
            const std::string map = v;
            // Nine digits at most keep the id within a 32-bit int: 999999999 fits below
            // 2147483647, ten digits might not. Letting in digits alone also rules out a sign and
            // blanks.
            if (map.empty() || map.size() > 9 || map.find_first_not_of("0123456789") != std::string::npos) {
                error = "--auto-map takes a map id";
                return false;
            }
            options.overrides.push_back("autoMap=" + map);
        } else if (arg == "--input-script") {
            const char* v = value(arg);
            if (!v || !InputScript::Load(v, options.script, error)) {
                if (v)
                    error = "--input-script: " + error;
                return false;
            }
        } else if (arg == "--ui-dump") {
            const char* v = value(arg);
            if (!v)
                return false;
            if (*v == '\0') {
                error = "--ui-dump needs a file";
                return false;
            }
            options.uiDump = v;
        } else if (arg == "--until-state") {
            const char* v = value(arg);
            if (!v)
                return false;
            options.untilState = StateNamed(v);
            if (!options.untilState) {
                error = "--until-state takes one of " + StateNames() + ", not \"" + std::string(v) + "\"";
                return false;
            }
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    return true;
}

// Only asks the loop to stop. Run then returns in main, and the closing steps (dump, picture,
// report, Shutdown) still happen after Ctrl+C.
void OnSignal(int) {
    Engine::Loop::RequestQuit();
}

// Ends the run at the end of the first frame whose game state is `target`.
void StopAtState(GameStateEnum target, bool& reached) {
    // The pump keeps a reference to reached, which therefore has to outlive the loop; main owns it
    // and reads it after the run for the exit code.
    Engine::Loop::AddPump(
        [target, &reached] {
            // reached is tested first so that a further frame after the quit request does not
            // print the line again. HasInstance guards instance(), as the first frames may come
            // before there is a state machine.
            if (reached || !GameStateMachine::HasInstance() || !GameStateMachine::instance().IsIn(target))
                return;
            reached = true;
            std::printf("orrin-client: reached the game state %s (%s); stopping here\n",
                        ToString(target).c_str(), StateActivity(target));
            std::fflush(stdout);
            Engine::Loop::RequestQuit();
        },
        Engine::PumpPhase::EndOfFrame);
}

void PrintWorldReport() {
    std::fputs(CharacterManager::instance().WorldReport().c_str(), stdout);
    std::fflush(stdout);
}

// Prints the world's units every `every` frames.
void ReportWorld(long long every) {
    Engine::Loop::AddPump(
        [every, frame = 0LL]() mutable {
            // Counts before testing, so the first report comes after frame N, not at the start.
            // With N = 10 a run of 20 frames reports at 10 and 20, and main adds the closing one.
            if (++frame % every == 0)
                PrintWorldReport();
        },
        Engine::PumpPhase::EndOfFrame);
}

// Draws and writes one picture; a failure is reported and the run goes on.
bool TakeScreenshot(Engine::Painter& painter, const std::filesystem::path& file) {
    // Draws afresh, so the file shows the scene as it stands at this call and not the painter's
    // last picture. The result is passed on by the input script's picture taker; the other callers
    // ignore it.
    Engine::Loop::MarkPictureFrame();
    painter.Draw();
    std::string error;
    if (painter.WritePng(file, error))
        return true;
    std::fprintf(stderr, "orrin-client: cannot write the screenshot: %s\n", error.c_str());
    return false;
}

// A numbered picture every `every` frames into `dir`; besides, one of each game state as it
// stands after its first frames (or on its last frame, when it is left sooner), named after it,
// and one of each map shortly after the arrival on it, with its windows open.
void ScreenshotEvery(Engine::Painter& painter, long long every, const std::filesystem::path& dir) {
    constexpr int kStateFrames = 90;
    constexpr long long kArrivalFrames = 45;
    // Static because the log listener and the pump share them and run long after this function has
    // returned. A second call would add a second pump counting the same frameNow, so this is meant
    // to be called once per run.
    static long long arrivedFrame = -1;
    static std::string arrivedMap;
    static long long frameNow = 0;
    Engine::Log::AddListener([](const Engine::LogLine& line) {
        constexpr std::string_view kArrived = "arrived on map ";
        // Any other log line is passed over. The arrival is known only from this wording, so a
        // change to the logged message has to be made here too, or the map pictures stop.
        if (line.text.compare(0, kArrived.size(), kArrived) != 0)
            return;
        // The id is the text up to the next blank: "arrived on map 12 ..." gives "12". With no
        // blank after it, end is npos, the count is huge, and substr stops at the end of the line.
        const std::size_t end = line.text.find(' ', kArrived.size());
        arrivedMap = line.text.substr(kArrived.size(), end - kArrived.size());
        // During a frame frameNow is still the number of the frame before: an arrival logged in
        // frame 101 stores 100, and the picture falls in frame 145. A new arrival before that
        // restarts the wait, and the earlier map gets no picture.
        arrivedFrame = frameNow;
    });
    // The state's picture is its last frame that showed a window: a state often closes its
    // window a few frames before it ends (role creation, once Create is pressed, waits blank for
    // the world), and the frames after that show nothing of it.
    static std::vector<std::uint32_t> kept;
    static bool keptShown = false;
    Engine::Loop::AddPump(
        [&painter, every, dir, shown = std::optional<GameStateEnum>(), age = 0, pending = false]() mutable {
            const long long frame = ++frameNow;
            auto write = [&](const std::string& what) {
                char name[96];
                std::snprintf(name, sizeof name, "%s-%06lld.png", what.c_str(), frame);
                std::string error;
                if (!painter.WritePng(dir / name, error))
                    std::fprintf(stderr, "orrin-client: cannot write the screenshot: %s\n", error.c_str());
            };
            // Reads *shown, so it may run only while pending is true, which is set for a known
            // state alone, and before shown moves on to the next state.
            auto writeState = [&] {
                Engine::Loop::MarkPictureFrame();
                char name[96];
                std::snprintf(name, sizeof name, "state-%s-%06lld.png", ToString(*shown).c_str(), frame);
                std::string error;
                // The kept pixels win over the painter's present ones when a watched frame showed
                // a widget. The number in the name is that of the writing, which may be some
                // frames after the kept picture.
                const bool written = keptShown
                                         ? Engine::WritePngFile(dir / name, kept.data(), painter.width(),
                                                                painter.height(), error)
                                         : painter.WritePng(dir / name, error);
                if (!written)
                    std::fprintf(stderr, "orrin-client: cannot write the screenshot: %s\n", error.c_str());
            };
            std::optional<GameStateEnum> now;
            if (GameStateMachine::HasInstance())
                now = GameStateMachine::instance().CurrentKind();
            // A change of state. A picture still due belongs to the state just left, so it is
            // written first, under the old name; then the count and the kept picture start over.
            // Without a state machine now is empty and nothing is due.
            if (now != shown) {
                if (pending)
                    writeState();
                shown = now;
                age = 0;
                pending = now.has_value();
                keptShown = false;
            }
            if (pending) {
                Engine::Loop::MarkPictureFrame();
                painter.Draw();
                // Each frame with a widget replaces the kept copy, a blank one leaves it. A state
                // of 60 frames whose window closes after the 50th is written in the 61st with the
                // pixels of the 50th.
                if (painter.widgetsDrawn() > 0) {
                    const std::uint32_t* pixels = painter.pixels();
                    kept.assign(pixels,
                                pixels + static_cast<std::size_t>(painter.width()) * painter.height());
                    keptShown = true;
                }
                if (++age >= kStateFrames) {
                    writeState();
                    pending = false;
                }
            }
            // Equality makes this true for one frame per arrival; -1 stands for no arrival yet.
            if (arrivedFrame >= 0 && frame - arrivedFrame == kArrivalFrames) {
                Engine::Loop::MarkPictureFrame();
                painter.Draw();
                write("map-" + arrivedMap);
            }
            if (frame % every != 0)
                return;
            char name[48];
            std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
            TakeScreenshot(painter, dir / name);
        },
        Engine::PumpPhase::EndOfFrame);
}

// F taps the HUD's auto-fight button, as a finger would, when the HUD shows it.
void AutoFightKey() {
    constexpr int kKeyFinger = 7;
    Engine::Loop::AddPump(
        [down = false]() mutable {
            // The touch begun in the frame before ends here, so the UI sees a press of one frame
            // and then its release, as with a short tap. It comes ahead of the key test because
            // that one returns early in frames without F.
            if (down) {
                Engine::InputDriver::EndTouch(kKeyFinger);
                down = false;
            }
            if (!Engine::Input::GetKeyDown(Engine::KeyCode::F))
                return;
            // The main view's auto-fight button, as its layout names it.
            Engine::SceneObject* buttons = Engine::SceneObject::Find("RightButtons");
            // Each step may come back null, as the HUD is not there in every state; the button
            // must also be active and have a point on the screen before it is tapped.
            Engine::Transform* found = buttons ? buttons->transform()->Find("GJ(Button)") : nullptr;
            Engine::SceneObject* button = found ? found->sceneObject() : nullptr;
            Engine::Vector2 point;
            if (!button || !button->activeInHierarchy() || !AutoLoginDriver::ScreenPointOf(button, point)) {
                Engine::Log::Message("auto fight: the HUD's button is not shown");
                return;
            }
            Engine::InputDriver::BeginTouch(kKeyFinger, point);
            down = true;
        },
        Engine::PumpPhase::BeforeUpdate);
}

// The window's events go in before each frame's update, its picture out at the end; the held
// direction keys are the joystick, as a finger on the phone's stick would hold it, and Escape is
// the back key.
void DriveWindow(Engine::DesktopWindow& window) {
    // Needs the device that BuildPlatform installs, so main calls this after it. The pumps below
    // hold the window by reference, and it has to stay alive until the loop is shut down.
    Engine::Device::Instance().SetHasBackKey(true);
    Engine::Loop::AddPump([&window] { window.PollEvents(); }, Engine::PumpPhase::BeforeUpdate);
    AutoFightKey();
    Engine::Loop::AddPump(
        [holding = false]() mutable {
            const float x = Engine::Input::GetAxis("Horizontal"), y = Engine::Input::GetAxis("Vertical");
            if (x != 0 || y != 0) {
                holding = true;
                // Sent again each frame while a key is held; the stop below goes out once, on the
                // first frame without direction. Thirty held frames give thirty moves and one
                // stop.
                UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3(x, y, 0));
            } else if (holding) {
                holding = false;
                UIEM::instance().OnEvent(UIEventEnum::ControlKey_Stop);
            }
        },
        Engine::PumpPhase::BeforeUpdate);
    Engine::Loop::AddPump([&window] { window.Present(); }, Engine::PumpPhase::EndOfFrame);
}

void ReportStateNotReached(GameStateEnum target, std::int64_t frames) {
    std::optional<GameStateEnum> now;
    if (GameStateMachine::HasInstance())
        now = GameStateMachine::instance().CurrentKind();
    // With a state the line reads, for example, "the run ended after 600 frames in the game state
    // SDKLogin (waiting for the channel SDK's login), before reaching ..."; a run that had no
    // state yet says so instead.
    const std::string where = now ? "in the game state " + ToString(*now) + " (" + StateActivity(*now) + ")"
                                  : std::string("before any game state");
    std::fprintf(stderr, "orrin-client: the run ended after %lld frames %s, before reaching %s\n",
                 static_cast<long long>(frames), where.c_str(), ToString(target).c_str());
}

// The first scene's own objects: the UI tree with the splash that start-up shows and the window
// root later takes over. Without it nothing can be shown: the start-up stops with a message.
void BuildFirstScene() {
    constexpr const char* kFirstSceneUI = "UI/UIRoot";
    auto tree = Engine::Resources::Load<Engine::Prefab>(kFirstSceneUI);
    if (!tree) {
        Engine::Log::Error(std::string("orrin-client: the start-up UI tree ") + kFirstSceneUI +
                           " cannot be loaded");
        // The start-up then stops at once, in words on a plain label.
        GS_Init::SetFirstSceneMissing(true);
        return;
    }
    tree->InstantiateScene();
}

// Installs the desktop versions of the services behind the engine's interfaces. main calls it once
// the folders and settings are set and before the first scene and the entry object are built, so
// both find the services in place.
void BuildPlatform(const Options& options) {
    Engine::Device::Install(std::make_unique<Engine::DesktopDevice>());
    auto web = std::make_unique<Engine::CurlWebRequest>();
    // Opened while the tables load, before the first request.
    web->OpenAhead();
    Engine::WebRequest::Install(std::move(web));
    Engine::Prefs::Install(std::make_unique<Engine::SqlitePrefs>());
    // Runs on separate data folders (tests, demos, several accounts) keep separate keys.
    Engine::ProtectedStorage::Install(std::make_unique<Engine::SodiumProtectedStorage>(
        options.dataDirGiven ? Engine::SodiumProtectedStorage::KeyPlace::DataFolder
                             : Engine::SodiumProtectedStorage::KeyPlace::UserConfig));
    Engine::UrlOpener::Install(std::make_unique<Engine::DesktopUrlOpener>());
    Engine::Sdk::InstallActivity(std::make_unique<Engine::Sdk::DesktopChannel>(options.account));
    Engine::Loop::AddEngineServicePumps();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "orrin-client: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    // Set up ahead of the folder and settings checks, so their log lines are already held back,
    // while errors still go to stderr.
    if (options.quiet) {
        Engine::Log::SetEcho(false);
        Engine::Log::AddListener([](const Engine::LogLine& line) {
            if (line.severity == Engine::LogSeverity::Error)
                std::fprintf(stderr, "[%s] %s\n", Engine::ToString(line.severity), line.text.c_str());
        });
    }
    // Checked before the data folder is made: a refused one is left as it was.
    if (const auto overlap = Engine::Paths::FoldersOverlap(options.resources, options.dataDir)) {
        std::fprintf(stderr, "orrin-client: %s\n", overlap->c_str());
        return 2;
    }
    Engine::Paths::SetResourceRoot(options.resources);
    Engine::Paths::SetPersistentData(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "orrin-client: cannot make the data folder %s: %s\n", options.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // The file first, then the overrides: an override wins either way.
    const auto settingsFile = options.resources / Engine::Settings::kFileName;
    if (!Engine::Settings::LoadFile(settingsFile)) {
        std::fprintf(
            stderr,
            "orrin-client: cannot start: the settings file %s cannot be read (see above); mend it, or "
            "remove it to start with every setting at its default\n",
            settingsFile.c_str());
        return 1;
    }
    for (const auto& kv : options.overrides)
        Engine::Settings::OverrideFromArgument(kv);

    // Looked up before any window or service is made, so there is nothing to close down on this
    // way out. Nothing ran, so an awaited state counts as not reached and the code is 3.
    const Engine::ClassDef* entry = Engine::ClassRegistry::Find(kEntryClass);
    if (!entry || !entry->creatable()) {
        Engine::Log::Message("orrin-client: nothing to run yet (no entry class \"" +
                             std::string(kEntryClass) + "\" is registered)");
        return options.untilState ? kExitStateNotReached : 0;
    }

    // Made only when a picture option or a window is asked for; other runs do no drawing here.
    // Declared before the window, which draws through it, so on an early return the window is
    // destroyed first.
    std::unique_ptr<Engine::Painter> painter;
    if (!options.screenshot.empty() || options.screenshotEvery > 0 || options.window)
        painter = std::make_unique<Engine::Painter>();
    if (painter) {
        painter->set_outlineHit(options.outlineHit);
        // The screen's size comes with the settings, read after this; a desktop window keeps
        // the size it opens at.
        painter->set_followScreen(!options.window);
    }
    std::unique_ptr<Engine::DesktopWindow> window;
    if (options.window) {
        window = Engine::DesktopWindow::Open(*painter, error);
        if (!window) {
            std::fprintf(stderr, "orrin-client: --window: %s\n", error.c_str());
            return 1;
        }
    }
    // Made before the run, so a folder that cannot be created stops the start and does not surface
    // at the first picture.
    if (options.screenshotEvery > 0) {
        std::filesystem::create_directories(options.screenshotDir, ec);
        if (ec) {
            std::fprintf(stderr, "orrin-client: cannot make the screenshot folder %s: %s\n",
                         options.screenshotDir.c_str(), ec.message().c_str());
            return 1;
        }
    }

    BuildPlatform(options);
    // Without a picture, a window, a UI dump or a script (which may take either), no frame of this
    // run is ever looked at: hundreds of clients on one machine then skip what only places heads.
    Engine::Loop::SetUnseen(!painter && options.uiDump.empty() && options.script.empty());
    if (options.screenshotEvery > 0)
        ScreenshotEvery(*painter, options.screenshotEvery, options.screenshotDir);
    if (window)
        DriveWindow(*window);
    // Until here the signals keep their default action and end the process at once; from here they
    // let the run close in order.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    bool reached = false;
    if (options.untilState)
        StopAtState(*options.untilState, reached);
    if (options.worldReport > 0)
        ReportWorld(options.worldReport);
    BuildFirstScene();
    if (options.testScene) {
        // The test scene steps the frame timers itself: the game's entry object stays out.
        auto* start = Engine::SceneObject::Create("TestScene")->AddComponent<TestSceneStart>();
        // Parse let through 1 to 3 only. The value is set after the component is added, so code
        // that runs while it is being added does not see it yet.
        start->RoleType = static_cast<Career_Type>(options.testScene);
    } else {
        Engine::SceneObject::Create(std::string(kEntryClass))->AddComponent(kEntryClass);
    }
    InputScript* script = nullptr;
    if (!options.script.empty()) {
        Engine::SceneObject* driver = Engine::SceneObject::Create("InputScript");
        // Persistent, because script is read again after the run and a scene change must not take
        // the object away before.
        driver->set_persistent(true);
        script = driver->AddComponent<InputScript>();
        // The commands are moved out here, so options.script may no longer be tested below;
        // SetUnseen had to read it earlier.
        script->SetCommands(std::move(options.script));
        script->SetFrameBound(options.frames);
        if (painter)
            InputScript::SetPictureTaker(
                [&painter](const std::string& file) { return TakeScreenshot(*painter, file); });
    }
    // Returns the number of frames run. With 0 it goes on until something asks it to quit; with N
    // it stops after N frames at the latest.
    const std::int64_t ran = Engine::Loop::Run(options.frames);
    // A run cut off by its frame count says so: otherwise it reads as a script that just stopped.
    if (script && !script->finished() && options.frames > 0 && ran >= options.frames)
        Engine::Log::Error("input script: the run's " + std::to_string(options.frames) +
                           " frames ran out at line " + std::to_string(script->line()) + "; the script ends");
    // From here to Shutdown the scene still stands, which the dump, the picture and the report
    // need.
    if (!options.uiDump.empty())
        UITreeDump::Write(options.uiDump);
    if (!options.screenshot.empty())
        TakeScreenshot(*painter, options.screenshot);
    if (options.worldReport > 0)
        PrintWorldReport();
    if (options.untilState && !reached)
        ReportStateNotReached(*options.untilState, ran);
    // The pumps hold references to the window and the painter, so the loop is shut down first,
    // then the window closes, and the painter goes last as main returns.
    Engine::Loop::Shutdown();
    window.reset();
    return options.untilState && !reached ? kExitStateNotReached : 0;
}
