// The resource path list as a damaged pack or a hostile download could hold it: the packed list
// (form byte even) or the override file of the data folder laid over the packed one (form byte
// odd), read as the start-up reads them. A list that does not read is refused as a whole, an
// override entry may only name a file inside the data folder, and nothing may crash or leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/DebugHelper.h"
#include "core/resources/ResourcePathHelper.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/TableWebRequest.h"
#include "platform/TestWorld.h"

namespace {

using OrrinCommon::ResLoader::ResourcePathHelper;

constexpr const char* kPacked = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <entry head="UIRoot" value="UI/UIRoot" type="1"/>
  <entry head="UILogin" value="UI/UILogin" type="1"/>
  <entry head="Patch" value="patch/main.bin" type="3"/>
</root>)";

struct World {
    Engine::TestWorld world;
    Engine::TableWebRequest* web = nullptr;
    std::string overrideUrl;

    World() {
        auto table = std::make_unique<Engine::TableWebRequest>();
        web = table.get();
        Engine::WebRequest::Install(std::move(table));
        world.WriteData("patch/main.bin", "x");
        world.WriteData("patch/new.bin", "y");
        overrideUrl = "file:///" + Engine::Paths::PersistentData().string() + "/ResourcePathList.xml";
        DebugHelper::m_debug = false;
        DebugHelper::m_debugWarn = false;
        DebugHelper::m_debugError = false;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World w;
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool overrideFile = (data[0] & 1) != 0;
    w.world.WriteResource("ResourcePathList.xml", overrideFile ? std::string(kPacked) : text);
    int calls = 0;
    ResourcePathHelper::m_callback = [&](bool) { ++calls; };
    ResourcePathHelper::Clear();
    const bool read = ResourcePathHelper::InitResource();
    if (overrideFile && read) {
        Engine::WebAnswer answer;
        answer.body = text;
        w.web->Answer(w.overrideUrl, answer);
        ResourcePathHelper::InitStream();
        w.world.Step(5);
    }
    for (const char* name : {"UIRoot", "UILogin", "Patch", "New", ""}) {
        if (const auto info = ResourcePathHelper::GetPath(name)) {
            volatile std::size_t seen = info->Path().size() + static_cast<std::size_t>(info->Type());
            (void)seen;
        }
    }
    ResourcePathHelper::m_callback = nullptr;
    Engine::Log::Clear();
    return 0;
}
