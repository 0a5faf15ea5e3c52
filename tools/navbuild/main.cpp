// navbuild SCENE_FOLDER OUT_FOLDER
//     Builds the navigation data of every scene file <name>.xml of the folder that has walkable
//     areas (WalkableArea) into OUT_FOLDER/<name>.bytes, which the client makes current when the
//     scene loads. Scenes without walkable areas get none. A scene whose areas give no mesh, or
//     whose file has a fault other than components the tool does not know, fails the run, and
//     nothing of it is written.

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/NavGeometry.h"
#include "platform/NavMesh.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: navbuild SCENE_FOLDER OUT_FOLDER\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Usage();
    const fs::path scenes = argv[1];
    const fs::path out = argv[2];
    std::error_code ec;
    if (!fs::is_directory(scenes, ec)) {
        std::cerr << "navbuild: " << scenes.string() << " is not a folder\n";
        return 1;
    }
    // Scene files name the game's own components too; only the geometry matters here.
    Engine::Log::SetEcho(false);
    Engine::Paths::SetResourceRoot(scenes);

    std::map<std::string, fs::path> files;  // by scene name, in name order
    for (const auto& entry : fs::directory_iterator(scenes, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files[entry.path().stem().string()] = entry.path();

    int errors = 0;
    int built = 0;
    fs::create_directories(out, ec);
    for (const auto& [name, file] : files) {
        auto scene = Engine::Resources::Load<Engine::Prefab>(file.filename().string());
        if (!scene) {
            std::cerr << "navbuild: " << file.string() << ": not a scene file\n";
            ++errors;
            continue;
        }
        std::vector<std::string> problems;
        scene->InstantiateScene(&problems);
        // The game's own components are unknown here and do not matter; anything else wrong in
        // the file may well bend the geometry.
        bool faulty = false;
        for (const std::string& problem : problems)
            if (problem.find("unknown component") == std::string::npos) {
                std::cerr << "navbuild: " << problem << "\n";
                faulty = true;
            }
        Engine::NavBuildInput input = Engine::CollectNavGeometry();
        Engine::detail::World::Get().Reset();
        Engine::Resources::Reset();
        const fs::path target = out / (name + ".bytes");
        if (faulty) {
            fs::remove(target, ec);
            ++errors;
            continue;
        }
        if (input.triangles.empty()) {
            fs::remove(target, ec);
            continue;
        }
        std::string error;
        auto mesh = Engine::NavMesh::Build(input, &error);
        if (!mesh) {
            std::cerr << "navbuild: " << file.string() << ": " << error << "\n";
            ++errors;
            continue;
        }
        const auto bytes = mesh->Save();
        if (!Engine::WriteFileAtomically(
                target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0644,
                &error)) {
            std::cerr << "navbuild: cannot write " << target.string() << ": " << error << "\n";
            ++errors;
            continue;
        }
        ++built;
    }
    if (errors)
        return 1;
    std::cout << "navbuild: " << built << " navigation meshes\n";
    return 0;
}
