/*
 * Channel code reaches the game here in three ways: a prompt that ends in a logout event, a switch
 * to the login scene that also clears the UI, and a payment result passed on through the pay hooks
 * and a broadcast.
 */
#include "login/sdk/SdkHints.h"

#include "core/GameEventManager.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/SdkPayHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/CacheScene.h"

namespace Zenfold::SDK {

void ShowReLoginHint() {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::High);
    // Without a hint window there is no button, so no logout is raised.
    if (!hint)
        return;
    hint->SetHint(HintType::Center | HintType::Text, "重新登录游戏", GameHelpers::Language(70001), [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        GEM::instance().OnEvent(GameSpace::GameEventEnum::Game_Logout);
    });
}

void BackToLoginScene() {
    CacheScene::Load(CacheSceneFinder::SceneType::Login);
    UIManager::instance().CloseAllUI();
    UIManager::instance().DelAllUI();
}

void EndPayWait(bool paid) {
    // Every answer re-opens ordering, also for orders placed while the recharge page is closed.
    if (!paid)
        SdkPayHooks::OrderNotPaid()();
    // OrderNotPaid runs first on the unpaid path, so its handler finishes before ordering reopens.
    SdkPayHooks::OrderAnswered()();
    UIVIPBE::instance().OnEvent(VIPBroadcast::PayHoldOn, false);
}

}  // namespace Zenfold::SDK
