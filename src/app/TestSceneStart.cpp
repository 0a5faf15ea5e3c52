#include "app/TestSceneStart.h"

#include "config/Configure.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/Vector.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/scene/SceneGroup.h"

ORRIN_CLASS(TestSceneStart, "TestSceneStart")
    .Field("RoleType", &TestSceneStart::RoleType)
    .Field("PostionSize", &TestSceneStart::PostionSize)
    .Field("MoveSpeed", &TestSceneStart::MoveSpeed);

void TestSceneStart::OnStart() {
    isAwake = true;
    OrrinCommon::ResLoader::ResourceSystem::Init([this, alive = std::weak_ptr<bool>(m_alive)](bool ok) {
        if (alive.lock())
            Suc(ok);
    });
}

void TestSceneStart::Suc(bool state) {
    if (!state)
        return;
    Configure::LoadConfigure("ConfigFiles/");
    SceneGroupInstance::instance().LoadFile("Xml/");
    UIRootInstrance::instance()->ShieldAllUI(true);
    GameGlobalData::instance().playerData().m_info.m_career = static_cast<int>(RoleType);
}

void TestSceneStart::inputUpdate() {
    const float h = Engine::Input::GetAxis("Horizontal");
    const float v = Engine::Input::GetAxis("Vertical");
    if (h * h + v * v > 0)
        UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3(h, v, 0));
    else
        UIEM::instance().OnEvent(UIEventEnum::ControlKey_Stop);
}

void TestSceneStart::OnFixedUpdate() {
    TimeTaskManager::instance().Update();
}
