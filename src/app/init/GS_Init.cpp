#include "app/init/GS_Init.h"

#include "app/init/InitSteps.h"
#include "app/init/UISplash.h"
#include "core/GameGlobalData.h"
#include "login/sdk/TrackGame.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/GlobalServer.h"
#include "net/MapServer.h"
#include "net/MessageCreater.h"
#include "net/NetworkCheck.h"
#include "platform/Camera.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace {

constexpr const char* kSplashPath = "Camera/Anchor/Panel/Anchor(Center)/UISplash";

}  // namespace

void GS_Init::Enter(GameStateData&) {
    GameGlobalData::instance();
    MessageCreater::CreateMsgBuilder();
    GlobalServer::instance().Start();
    MapServer::instance().Start();
    // The first scene's own camera is not wanted once the UI takes over.
    if (Engine::SceneObject* camera = Engine::SceneObject::Find("Main Camera"))
        if (camera->GetComponent<Engine::Camera>())
            camera->set_active(false);
    m_machine = std::make_unique<InitStatesMachine>();
    m_machine->NextState(std::make_shared<InitResourceSysytem>());
    m_data = std::make_unique<InitStatesData>();
    m_data->m_machine = m_machine.get();
    if (s_firstSceneMissing) {
        // No window can be shown without the UI tree: the start-up ends here, with a message.
        m_machine.reset();
        m_data->m_machine = nullptr;
        m_data->Stop(kNoUiTree);
        return;
    }
    Engine::SceneObject* root = Engine::SceneObject::Find("UI Root");
    if (!root)
        return;
    if (Engine::Transform* node = root->transform()->Find(kSplashPath)) {
        if (UISplash* splash = node->sceneObject()->GetComponent<UISplash>()) {
            m_data->m_splash = splash;
            node->sceneObject()->set_active(true);
            splash->SetPre(0);
            // Each step takes a frame: behind the splash they follow one another unpaced.
            Engine::Loop::SetUnpaced(true);
        }
    }
    TrackGameSDKManager::instance().AddAction(
        [] { TrackGame::instance().Game_SetEvent("第一次闪屏后的加载界面"); });
}

void GS_Init::Update(GameStateData&) {
    if (m_machine)
        m_machine->Update(*m_data);
}

void GS_Init::Release(GameStateData&) {
    Engine::Loop::SetUnpaced(false);
    NetworkCheck::instance()->InternetReachability();
}
