/*
 * Brings up a playable character without a login: OnStart starts the resource system, whose
 * callback Suc loads the tables, fills in the shared player data and calls CreatePlayer. A
 * TestChangeModel event changes the model name in that same data and builds the character again
 * from it. Updates turn the input axes into move or stop events, and fixed updates step the task
 * timers.
 */
#include "app/TestSceneStart.h"

#include <string>

#include "app/InitSkillResource.h"
#include "config/Configure.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/player/PlayerData.h"
#include "world/player/TestPlayerController.h"
#include "world/scene/CameraFollow.h"
#include "world/scene/SceneGroup.h"

ORRIN_CLASS(TestSceneStart, "TestSceneStart")
    .Field("RoleType", &TestSceneStart::RoleType)
    .Field("PostionSize", &TestSceneStart::PostionSize)
    .Field("MoveSpeed", &TestSceneStart::MoveSpeed);

namespace {

// The scene's main camera; a plain one is made when the scene has none.
Engine::SceneObject* MainCamera() {
    if (Engine::SceneObject* found = Engine::SceneObject::Find("Main Camera"))
        return found;
    Engine::SceneObject* made = Engine::SceneObject::Create("Main Camera");
    made->AddComponent<Engine::Camera>()->set_isMain(true);
    return made;
}

}  // namespace

void TestSceneStart::OnStart() {
    isAwake = true;
    // The callback may run after this component is gone, so it holds only a weak_ptr to m_alive.
    // Once that member is destroyed, lock() gives null and the captured this is not used.
    OrrinCommon::ResLoader::ResourceSystem::Init([this, alive = std::weak_ptr<bool>(m_alive)](bool ok) {
        if (alive.lock())
            Suc(ok);
    });
    UIEM::instance().AddEvent(UIEventEnum::TestChangeModel, this, &TestSceneStart::OnTestChangeModel);
}

void TestSceneStart::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::TestChangeModel, this, &TestSceneStart::OnTestChangeModel);
}

void TestSceneStart::Suc(bool state) {
    if (!state)
        return;
    Configure::LoadConfigure("ConfigFiles/");
    SceneGroupInstance::instance().LoadFile("Xml/");
    UIRootInstrance::instance()->ShieldAllUI(true);
    // This is a reference, so career and speed go into the shared player data from which
    // CreatePlayer builds the character; they must be set before that call.
    GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    info.m_career = static_cast<int>(RoleType);
    info.m_speed = MoveSpeed;
    CreatePlayer();
}

void TestSceneStart::OnTestChangeModel(std::string name) {
    GameGlobalData::instance().playerData().m_info.m_modelName = std::move(name);
    CreatePlayer();
}

void TestSceneStart::CreatePlayer() {
    if (TestPlayerController* old = currentPlayer.Get())
        Engine::Destroy(old->sceneObject());
    currentPlayer = TestPlayerController::Create(GameGlobalData::instance().playerData().m_info);
    currentPlayer->transform()->set_position(transform()->position());
    const Engine::Vector3 at = currentPlayer->transform()->position();
    Engine::Log::Message("test scene: a character of career " + std::to_string(static_cast<int>(RoleType)) +
                         " stands at " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                         std::to_string(at.z));
    if (!InitSkillResource::instance().Init()) {
        InitSkillResource::instance().LoadResource();
        TimeTaskManager::instance().AddTask(&TestSceneStart::Over, 2.0f);
    }
    // The follower is made once and kept when the character changes. Its target is set each time,
    // because the old transform belonged to the destroyed character.
    if (!m_camera)
        m_camera = MainCamera()->AddComponent<CameraFollow>();
    m_camera->SetTag(currentPlayer->transform());
    const Engine::Vector3 dir = GameDefaultSet::s_cameraDir;
    // The height part is dropped so that only the heading counts: a camera looking along z is 90
    // degrees from the x axis, which gives 0, and one looking along x gives -90.
    GameDefaultSet::s_cameraAngle = Engine::Vector3::Angle({1, 0, 0}, {dir.x, 0, dir.z}) - 90;
    GameDefaultSet::s_controlKeyRotoation =
        Engine::Quaternion::AngleAxis(GameDefaultSet::s_cameraAngle, Engine::Vector3::Up());
}

void TestSceneStart::inputUpdate() {
    const float h = Engine::Input::GetAxis("Horizontal");
    const float v = Engine::Input::GetAxis("Vertical");
    // The squares cannot cancel each other out, so any tilt counts as movement. Without input the
    // stop event is sent on every update, not just once on release.
    if (h * h + v * v > 0)
        UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3(h, v, 0));
    else
        UIEM::instance().OnEvent(UIEventEnum::ControlKey_Stop);
}

void TestSceneStart::OnFixedUpdate() {
    TimeTaskManager::instance().Update();
}
