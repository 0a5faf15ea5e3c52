// A window layout or prefab through the layout checker, then the loader: parsed, and when it
// parses, built into live objects and destroyed again, with the toolkit's own classes
// registered. Problems are logged; nothing may crash, overrun or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/TestWorld.h"
#include "platform/ui/LayoutChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::TestWorld* world = [] {
        auto* w = new Engine::TestWorld;
        Engine::Log::SetEcho(false);
        return w;
    }();
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    (void)Engine::UI::CheckLayout("fuzz.xml", xml);
    std::string error;
    if (auto prefab = Engine::Prefab::Parse("UI/Fuzz", "fuzz.xml", xml, error)) {
        if (prefab->isScene())
            prefab->InstantiateScene();
        else
            prefab->Instantiate();
    }
    // Destroys what was built and forgets the log, so neither grows across inputs.
    Engine::TestWorld::ResetEngine();
    Engine::Log::Clear();
    (void)world;
    return 0;
}
