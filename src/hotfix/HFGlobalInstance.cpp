#include "hotfix/HFGlobalInstance.h"

#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "platform/module/Host.h"

namespace HotFix {

void HFGlobalInstance::Register(Engine::Module::Registry& registry) {
    registry.Class("HotFix.HFGlobalInstance")
        .Static("RegistDelegate", 1,
                [](Engine::Module::Args a) { RegistDelegate(a[0].As<Engine::Module::ObjectRef>()); })
        .Static("InitInstance", 0, [](Engine::Module::Args) { return InitInstance(); })
        .Static("Update", 0, [](Engine::Module::Args) { Update(); });
}

void HFGlobalInstance::RegistDelegate(const Engine::Module::ObjectRef& appDomain) {
    // The module calls the client directly; it only checks it was handed the host it runs in.
    if (appDomain.As<Engine::Module::Host>() == nullptr)
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "HotFix: RegistDelegate was not given the module host");
}

std::string HFGlobalInstance::InitInstance() {
    // Message handlers hand their work to the main thread through the action list from socket
    // workers; it is made here, on the main thread, so that no worker races to create it.
    ActionList::instance();
    return HFVersion;
}

void HFGlobalInstance::Update() {
    // Nothing of the module runs per frame yet.
}

}  // namespace HotFix
