#pragma once

// The headless start shared by the start benchmarks: a fresh engine on the packed sample data (or
// a copy of it whose every table is a generated file, 64 MB in all, as the full data of the
// shipped client is) with the server list answered in memory, so that no network is involved.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BenchResources.h"
#include "TableSetGenerator.h"
#include "config/TableCatalogue.h"
#include "config/TableSizes.h"
#include "core/states/GameStateEnum.h"
#include "core/states/GameStateMachine.h"
#include "login/sdk/PublisherAndroidSDK.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TableWebRequest.h"
#include "platform/TestWorld.h"

namespace StartBench {

inline constexpr const char* kListUrl = "http://127.0.0.1:1/world/worldInfo.php";
inline constexpr const char* kIpUrl = "http://127.0.0.1:1/service/getIpInfo.php?ip=myip";
inline constexpr int kMaxFrames = 3000;

// The sample resources with every declared table replaced by a generated file: 64 MB of tables in
// all, made once per run in a folder of its own and removed at exit.
inline const std::filesystem::path& FullSizeResources() {
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder = [] {
        namespace fs = std::filesystem;
        Folder f{fs::temp_directory_path() / ("orrin-bench-startup-" + std::to_string(::getpid()))};
        fs::remove_all(f.path);
        fs::copy(BenchResources::Packed(), f.path, fs::copy_options::recursive);
        std::vector<const TableInfo*> tables;
        for (const TableInfo& t : TableCatalogue::All())
            if (t.declared())
                tables.push_back(&t);
        // Rows per table from a first, small pass, so that the set comes near 64 MB.
        std::mt19937 rng(7);
        std::size_t sample = 0;
        for (std::size_t n = 0; n < tables.size(); ++n)
            sample += BenchTables::MakeFile(tables[n], n, 100, rng).bytes.size();
        const std::size_t rows = std::max<std::size_t>(1, (std::size_t{64} << 20) * 100 / sample);
        std::size_t bytes = 0;
        // The list of sizes says what the packer would have: the start checks each file against it.
        const fs::path listPath = f.path / "ConfigFiles" / std::string(TableSizes::kFileName);
        std::ostringstream listText;
        listText << std::ifstream(listPath, std::ios::binary).rdbuf();
        TableSizes::List sizes = TableSizes::Read(listText.str());
        for (std::size_t n = 0; n < tables.size(); ++n) {
            const auto file = BenchTables::MakeFile(tables[n], n, rows, rng);
            bytes += file.bytes.size();
            std::ofstream(f.path / "ConfigFiles" / std::string(tables[n]->name), std::ios::binary)
                .write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
            sizes[std::string(tables[n]->name)] =
                TableSizes::Size{file.bytes.size(), file.rows, TableSizes::Digest(file.bytes)};
        }
        std::ofstream(listPath, std::ios::binary) << TableSizes::Write(sizes);
        std::fprintf(stderr, "full-size tables: %zu files of %zu rows, %.1f MB\n", tables.size(), rows,
                     static_cast<double>(bytes) / (1 << 20));
        return f;
    }();
    return folder.path;
}

// "1.2.3" read as 1002003, the number the client sends as its version.
inline long long VersionNumber(const std::string& text) {
    long long a = 0, b = 0, c = 0;
    return std::sscanf(text.c_str(), "%lld.%lld.%lld", &a, &b, &c) == 3 ? a * 1000000 + b * 1000 + c : 0;
}

// A fresh engine on the resources with the server list answered in memory.
struct StartWorld {
    explicit StartWorld(const std::filesystem::path& resources) {
        Engine::Log::SetEcho(false);
        Engine::Paths::SetResourceRoot(resources);
        Engine::Settings::LoadFile(resources / Engine::Settings::kFileName);
        Engine::Settings::Override("serverListUrl", kListUrl);
        Engine::Settings::Override("getOutIpAddr", kIpUrl);
        auto web = std::make_unique<Engine::TableWebRequest>();
        const std::string version =
            "?ver=" + std::to_string(VersionNumber(Engine::Settings::GetString("version")));
        Engine::WebAnswer list;
        list.body =
            R"({"code":0,"id":"1","info":"Local","ip":"127.0.0.1","port":"1","status":"1","bulletin":"",)"
            R"("review":0,"track":0,"payurl":"","paystyle":0,"ui_review":{}})";
        // The list is asked for the channel SDK's channel once the bridge is up, else for the
        // default platform: both are answered.
        const long long channels[] = {Engine::Settings::GetInt("default_platform_id", 100),
                                      Zenfold::SDK::PublisherAndroidSDK::SharedInstance()->channelType()};
        for (const long long channel : channels)
            web->Answer(std::string(kListUrl) + version + "&channel=" + std::to_string(channel), list);
        Engine::WebAnswer ip;
        ip.body = R"({"code":0,"data":{"ip":"127.0.0.1"}})";
        web->Answer(kIpUrl, ip);
        Engine::WebRequest::Install(std::move(web));
    }
    Engine::TestWorld world;
};

// Empty when the resources hold packed tables; else why a start on them would time nothing real.
inline std::string MissingTables(const std::filesystem::path& data) {
    for (const TableInfo& t : TableCatalogue::All())
        if (t.declared() && std::filesystem::exists(data / "ConfigFiles" / std::string(t.name)))
            return {};
    return "no packed tables in " + (data / "ConfigFiles").string() +
           ": build the resources (target orrin_data) first";
}

inline bool In(GameStateEnum state) {
    return GameStateMachine::HasInstance() && GameStateMachine::instance().IsIn(state);
}

// Frames until the state is current; the frames it took, or -1.
inline int RunUntil(GameStateEnum state, int frames = 0) {
    for (; frames < kMaxFrames; ++frames) {
        if (In(state))
            return frames;
        Engine::Loop::RunFrame(1.0f / 30.0f);
    }
    return -1;
}

}  // namespace StartBench
