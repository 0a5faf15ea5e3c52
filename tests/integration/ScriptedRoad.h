#pragma once

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

// The UI root's path, the prefix of every HUD and window path an input script names.
inline const std::string kUiAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";

// The client's arguments that run its frames back to back, each one frame period of game time:
// a script's pauses and a window's slide pass as fast as they are computed, while its waits for
// what the server brings stay on the real clock. A walk sets them unless WALK_PACED is set.
inline std::vector<std::string> BackToBack() {
    if (std::getenv("WALK_PACED"))
        return {};
    return {"--set", "framesBackToBack=1"};
}

// The guild window's path under the UI root.
inline const std::string kGuildWindow = kUiAnchors + "Anchor(Center)/UIGuild/UIGuild(Clone)/";

// The input script's lines that open the guild window from the bottom bar and found a guild of
// `name`; they end once the guild's own page shows.
inline std::string FoundGuildScript(const std::string& name) {
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    return "waitfor " + bottom + "HpMp/back 120\n" + "wait 2\n" + "tap " + bottom + "HpMp/back\n" +
           "wait 1\n" + "tap " + bottom + "BottomBtn/GameObject/LeagueButton 60\n" + "waitfor " +
           kGuildWindow + "Find/List/Scroll/Row 60\n" + "wait 1\n" + "tap " + kGuildWindow +
           "Find/Create 30\n" + "tap " + kGuildWindow + "Find/CreateFace/Name 30\n" + "type " + name + "\n" +
           "tap " + kGuildWindow + "Find/CreateFace/CreateBtn 30\n" + "waitfor " + kGuildWindow +
           "Join/Info 60\n";
}

// The NPC's name as its row has it: the name the player sees over its head.
inline std::string NpcName(int id) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/NpcDef.txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size(), line.find('\t', key.size()) - key.size());
    return {};
}

// The dump's entry for an exact path; null when the run left none.
inline const nlohmann::json* DumpEntry(const nlohmann::json& tree, const std::string& path) {
    for (const auto& e : tree["objects"])
        if (e.value("path", "") == path)
            return &e;
    return nullptr;
}

// A shown widget's box on the screen (left, bottom, right, top in pixels), as the painter draws it;
// none when the run left it out or hidden.
inline std::optional<std::array<float, 4>> ShownRect(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    if (!e || !e->value("activeInHierarchy", false) || !e->contains("rect"))
        return std::nullopt;
    const auto& r = e->at("rect");
    return std::array<float, 4>{r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(),
                                r.at(3).get<float>()};
}

// Whether two boxes share more than a pixel's rounding.
inline bool RectsMeet(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] - 1 && b[0] < a[2] - 1 && a[1] < b[3] - 1 && b[1] < a[3] - 1;
}

// Whether `inner` lies within `outer`, to a pixel's rounding.
inline bool RectWithin(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
    return inner[0] >= outer[0] - 1 && inner[1] >= outer[1] - 1 && inner[2] <= outer[2] + 1 &&
           inner[3] <= outer[3] + 1;
}

// A page's dump, read back: what a player sees of each widget.
struct DumpTree {
    nlohmann::json tree;
    const nlohmann::json* At(const std::string& path) const { return DumpEntry(tree, path); }
    bool Shown(const std::string& path) const {
        const nlohmann::json* e = At(path);
        return e && e->value("activeInHierarchy", false);
    }
    std::string Text(const std::string& path) const {
        const nlohmann::json* e = At(path);
        return e && e->value("activeInHierarchy", false) ? e->value("label", std::string()) : "<not shown>";
    }
    std::string Sprite(const std::string& path) const {
        const nlohmann::json* e = At(path);
        return e ? e->value("sprite", std::string()) : std::string();
    }
    // The painted rectangle on the screen: left, bottom, right, top (y grows upwards).
    std::vector<float> Rect(const std::string& path) const {
        const nlohmann::json* e = At(path);
        if (!e || !e->contains("rect"))
            return {};
        return (*e)["rect"].get<std::vector<float>>();
    }
    // The rectangles of every shown widget whose path is `path`, in the dump's order (clones share
    // their path).
    std::vector<std::vector<float>> Rects(const std::string& path) const {
        std::vector<std::vector<float>> out;
        for (const auto& e : tree["objects"])
            if (e.value("path", "") == path && e.value("activeInHierarchy", false) && e.contains("rect"))
                out.push_back(e["rect"].get<std::vector<float>>());
        return out;
    }
};

// The warning and error lines the client printed from the first line holding `from` on (from
// the start when `from` is empty); none when no line holds it.
inline std::vector<std::string> ComplaintsSince(const std::string& output, const std::string& from = {}) {
    std::vector<std::string> out;
    const auto start = output.find(from);
    if (start == std::string::npos)
        return out;
    std::istringstream lines(output.substr(start));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0)
            out.push_back(line);
    return out;
}

// The last `chars` of what a run printed: enough to see where a failed road stopped.
inline std::string OutputTail(const ClientRun& run, std::size_t chars = 4000) {
    return run.output.substr(run.output.size() > chars ? run.output.size() - chars : 0);
}

// Whether a run played its input script to the quit within its time: what a road asserts before it
// reads what the client left.
inline ::testing::AssertionResult PlayedThrough(const ClientRun& run) {
    if (run.timedOut)
        return ::testing::AssertionFailure() << "the client outlived its time\n" << OutputTail(run);
    if (!run.Printed("input script: quit"))
        return ::testing::AssertionFailure() << "the client ended before its script's quit\n"
                                             << OutputTail(run);
    return ::testing::AssertionSuccess();
}

// Waits until a file the client writes is there (a mark its script dumps where the test's part
// begins), or the run in another thread has ended; the three minutes only guard against a hang.
inline bool AwaitFile(const std::filesystem::path& file, const std::atomic<bool>& ended) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!ended && std::chrono::steady_clock::now() < end) {
        if (std::filesystem::exists(file))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::filesystem::exists(file);
}

// One run of the real client against the local server: it logs in by itself on a fresh account,
// plays the input script, and leaves its UI tree in the dump when it ends.
struct ScriptedRoad {
    DevServerProcess& server;
    ClientProcess client;

    // `extra` goes after the road's own arguments (a later --resources replaces the test tree's).
    ClientRun Run(const std::string& account, const std::string& script, int frames, int timeoutMs,
                  const std::vector<std::string>& extra = {}) {
        const auto file = client.dataDir() / "script.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--server-list",
                                      server.HttpBase() + "/world/worldInfo.php",
                                      "--set",
                                      "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                                      "--auto",
                                      "--account",
                                      account + std::to_string(::getpid()),
                                      "--input-script",
                                      file.string(),
                                      "--ui-dump",
                                      Dump().string(),
                                      "--frames",
                                      std::to_string(frames)};
        // The client's clock runs as fast as its server's.
        if (server.clockRate() != 1)
            args.insert(args.end(), {"--set", "clockRate=" + std::to_string(server.clockRate())});
        args.insert(args.end(), extra.begin(), extra.end());
        return client.Run(args, timeoutMs);
    }
    // A run at a screen of `width` x `height`, its frames back to back (BackToBack), `extra` after.
    ClientRun RunAt(const std::string& account, const std::string& script, int frames, int timeoutMs,
                    int width, int height, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"--set", "screenWidth=" + std::to_string(width), "--set",
                                      "screenHeight=" + std::to_string(height)};
        for (const std::string& a : BackToBack())
            args.push_back(a);
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(account, script, frames, timeoutMs, args);
    }
    std::filesystem::path Dump() const { return client.dataDir() / "ui.json"; }
    // A page the script dumped into the client's data folder under `name`, read back (its tree
    // discarded when the run left none).
    DumpTree Page(const std::string& name) const {
        std::ifstream in(client.dataDir() / name);
        return DumpTree{nlohmann::json::parse(in, nullptr, false)};
    }
    // The dump as written, or a discarded value when the run left none.
    nlohmann::json ReadDump() const {
        std::ifstream in(Dump());
        return nlohmann::json::parse(in, nullptr, false);
    }
};
