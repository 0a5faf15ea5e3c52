#pragma once

// The release tree's packed resources, beside the benchmark program's own folder, and the UI root
// built in a test world from layouts copied out of them.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "core/resources/ResourceSystem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/TestWorld.h"

namespace BenchResources {

inline std::filesystem::path Packed() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "resources";
}

// Empty for a missing file.
inline std::string Read(const std::string& relative) {
    std::ifstream in(Packed() / relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The layouts `names` ("UIRoot" among them) with their resource list and the common atlas, the
// resource system started and the UI root built. False when a layout is missing or does not load.
inline bool BuildUi(Engine::TestWorld& world, std::initializer_list<const char*> names) {
    std::string list = "<root>";
    for (const char* name : names) {
        const std::string xml = Read(std::string("UI/") + name + ".xml");
        if (xml.empty())
            return false;
        world.WriteResource(std::string("UI/") + name + ".xml", xml);
        list += std::string("<e head=\"") + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
    }
    world.WriteResource("ResourcePathList.xml", list + "</root>");
    world.WriteResource("Common.atlas", Read("Common.atlas"));
    if (!OrrinCommon::ResLoader::ResourceSystem::Init(nullptr))
        return false;
    auto root = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
    if (!root)
        return false;
    root->InstantiateScene();
    return true;
}

}  // namespace BenchResources
