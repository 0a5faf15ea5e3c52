/*
 * Makes LoadConfigure callable by name through the module registry; a call loads the tables listed
 * by HotFixTables from ConfigFiles/.
 */
#include "hotfix/HFConfigure.h"

#include "config/Configure.h"

namespace HotFix {

void HFConfigure::Register(Engine::Module::Registry& registry) {
    registry.Class("HotFix.HFConfigure").Static("LoadConfigure", 0, [](Engine::Module::Args) {
        LoadConfigure();
    });
}

void HFConfigure::LoadConfigure() {
    Configure::LoadTables(Configure::HotFixTables(), "ConfigFiles/");
}

}  // namespace HotFix
