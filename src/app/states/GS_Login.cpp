/*
 * Returns the client to the login window, first removing what an earlier session may have left:
 * effects, chat, pooled objects and windows. The login scene is requested after the window opens,
 * and nothing waits for it.
 */
#include "app/states/GS_Login.h"

#include "core/PoolManager.h"
#include "core/audio/AudioManager.h"
#include "core/states/GameStateMachine.h"
#include "login/UILogin.h"
#include "social/SMSManager.h"
#include "ui/framework/UIManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/scene/CacheScene.h"

void GS_Login::Enter(GameStateData&) {
    EffectManager::instance().Remove();
    // Chat of the role that left (whispers above all) never reaches the next one.
    if (SMSManager::HasInstance())
        SMSManager::instance().Destroy();
    Common::Pool::Orrin::PoolManager::instance().Clear();
    UIManager& ui = UIManager::instance();
    // Unlike the server and role states, this one also calls DelAllUI. Both calls must precede
    // OpenUI, or they would take the login window as well.
    ui.CloseAllUI();
    ui.DelAllUI();
    ui.OpenUI<UILogin>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    CacheScene::Load(CacheSceneFinder::SceneType::Login);
    AudioPlayHelper::PlayAudio(1000, true);
}

void GS_Login::Update(GameStateData&) {}
void GS_Login::Release(GameStateData&) {}

ORRIN_REGISTER {
    GameStateMachine::Makers().Set(GameStateEnum::Login, [] { return std::make_shared<GS_Login>(); });
}
