/*
 * Sets up the server choice in a single Enter call: login scene, server window and audio. The
 * result of Load is not kept, so the window does not wait for the scene.
 */
#include "app/states/GS_ChoieServer.h"

#include "core/audio/AudioManager.h"
#include "core/states/GameStateMachine.h"
#include "login/UIChoiceServer.h"
#include "ui/framework/UIManager.h"
#include "world/scene/CacheScene.h"

void GS_ChoieServer::Enter(GameStateData&) {
    CacheScene::Load(CacheSceneFinder::SceneType::Login);
    UIManager& ui = UIManager::instance();
    // Must precede OpenUI, or the new window would be closed with the old ones.
    ui.CloseAllUI();
    ui.OpenUI<UIChoiceServer>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlayAudio(1000, true);
}

void GS_ChoieServer::Update(GameStateData&) {}
void GS_ChoieServer::Release(GameStateData&) {}

ORRIN_REGISTER {
    GameStateMachine::Makers().Set(GameStateEnum::Choice_Server,
                                   [] { return std::make_shared<GS_ChoieServer>(); });
}
