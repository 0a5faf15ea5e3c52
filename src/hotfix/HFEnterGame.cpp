#include "hotfix/HFEnterGame.h"

#include "hotfix/network/HFOfflineExp.h"

namespace HotFix {

void HFEnterGame::Register(Engine::Module::Registry& registry) {
    registry.Class("HotFix.HFEnterGame")
        .Static("BeforeOnEnter", 0, [](Engine::Module::Args) { BeforeOnEnter(); })
        .Static("OnEnter", 0, [](Engine::Module::Args) { OnEnter(); })
        .Static("AfterOnEnter", 0, [](Engine::Module::Args) { AfterOnEnter(); });
}

void HFEnterGame::BeforeOnEnter() {
    // Another role (or a fresh login) must not see the last role's offer.
    HFOfflineExp::Clear();
}

void HFEnterGame::OnEnter() {}

void HFEnterGame::AfterOnEnter() {}

}  // namespace HotFix
