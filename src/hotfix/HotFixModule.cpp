// The hot-update module's entry point: declares the classes the client calls by name.
#include "hotfix/HFConfigure.h"
#include "hotfix/HFEnterGame.h"
#include "hotfix/HFGlobalInstance.h"
#include "hotfix/HFOperateActivityMgr.h"
#include "hotfix/HFSceneChangeOver.h"
#include "hotfix/HFTopRightBtns.h"
#include "hotfix/network/ProcessHelper.h"
#include "platform/module/ModuleEntry.h"

// Passes one registry through seven Register calls in turn; ProcessHelper's, for example, adds its
// static ProcessMsg and builds its handler table up front. extern "C" leaves the symbol unmangled,
// so it can be looked up by this exact name.
extern "C" void OrrinModuleRegister(Engine::Module::Registry& registry) {
    HotFix::HFGlobalInstance::Register(registry);
    HotFix::HFConfigure::Register(registry);
    HotFix::Network::ProcessHelper::Register(registry);
    HotFix::HFEnterGame::Register(registry);
    HotFix::HFSceneChangeOver::Register(registry);
    HotFix::HFOperateActivityMgr::Register(registry);
    HotFix::HFTopRightBtns::Register(registry);
}
