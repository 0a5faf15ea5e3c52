/*
 * Sets up role creation in a single Enter call. It loads the same scene type as GS_ChoieRole, but
 * opens its window at once where that state waits for the load.
 */
#include "app/states/GS_CreateRole.h"

#include "core/audio/AudioManager.h"
#include "core/states/GameStateMachine.h"
#include "login/UICreateRole.h"
#include "ui/framework/UIManager.h"
#include "world/scene/CacheScene.h"

void GS_CreateRole::Enter(GameStateData&) {
    CacheScene::Load(CacheSceneFinder::SceneType::Role);
    UIManager& ui = UIManager::instance();
    // Must precede OpenUI, or the new window would be closed too.
    ui.CloseAllUI();
    ui.OpenUI<UICreateRole>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlayAudio(1002, false);
}

void GS_CreateRole::Update(GameStateData&) {}
void GS_CreateRole::Release(GameStateData&) {}

ORRIN_REGISTER {
    GameStateMachine::Makers().Set(GameStateEnum::Create_Role,
                                   [] { return std::make_shared<GS_CreateRole>(); });
}
