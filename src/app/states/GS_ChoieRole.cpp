#include "app/states/GS_ChoieRole.h"

#include "core/audio/AudioManager.h"
#include "core/states/GameStateMachine.h"
#include "login/UIChoiceRole.h"
#include "social/SMSManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/CacheScene.h"

void GS_ChoieRole::Enter(GameStateData&) {
    m_enabled = true;
    // Chat of the role that left (whispers above all) never reaches the next one.
    if (SMSManager::HasInstance())
        SMSManager::instance().Destroy();
    m_async = CacheScene::Load(CacheSceneFinder::SceneType::Role);
    UIManager::instance().CloseAllUI();
    AudioPlayHelper::PlayAudio(1002, false);
}

void GS_ChoieRole::Update(GameStateData&) {
    // The role window waits for the role scene it stands in front of.
    if (!m_enabled || (m_async && !m_async->isDone()))
        return;
    m_enabled = false;
    UIManager::instance().OpenUI<UIChoiceRole>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void GS_ChoieRole::Release(GameStateData&) {}

ORRIN_REGISTER {
    GameStateMachine::Makers().Set(GameStateEnum::Choice_Role,
                                   [] { return std::make_shared<GS_ChoieRole>(); });
}
