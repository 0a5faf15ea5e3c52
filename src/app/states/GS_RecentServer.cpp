/*
 * Puts the recent-server panel over the login scene and registers a maker, so the state can also
 * be built from its kind.
 */
#include "app/states/GS_RecentServer.h"

#include "core/audio/AudioManager.h"
#include "core/states/GameStateMachine.h"
#include "login/UIRecentServer.h"
#include "ui/framework/UIManager.h"
#include "world/scene/CacheScene.h"

void GS_RecentServer::Enter(GameStateData&) {
    CacheScene::Load(CacheSceneFinder::SceneType::Login);
    UIManager& ui = UIManager::instance();
    // Closing comes first, because the other order would close the panel opened on the next line
    // as well.
    ui.CloseAllUI();
    ui.OpenUI<UIRecentServer>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlayAudio(1000, true);
}

void GS_RecentServer::Update(GameStateData&) {}
void GS_RecentServer::Release(GameStateData&) {}

ORRIN_REGISTER {
    GameStateMachine::Makers().Set(GameStateEnum::Recent_Server,
                                   [] { return std::make_shared<GS_RecentServer>(); });
}
