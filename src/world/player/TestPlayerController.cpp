#include "world/player/TestPlayerController.h"

#include "app/GameDefaultSet.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<TestPlayerController> TestPlayerController::s_class =
    Engine::ClassInfo<TestPlayerController>("TestPlayerController");

TestPlayerController* TestPlayerController::Create(const GamePlayerInfo& info) {
    Engine::SceneObject* object =
        Engine::SceneObject::Create(info.m_modelName.empty() ? "TestPlayer" : info.m_modelName);
    auto* player = object->AddComponent<TestPlayerController>();
    player->Info().SetInfo(info);
    player->Info().m_modelName = info.m_modelName;
    return player;
}

void TestPlayerController::Teleport(Engine::Vector3 pos) {
    m_info->m_pos = pos;
    transform()->set_position(pos);
}

void TestPlayerController::OnStart() {
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Move, this, &TestPlayerController::OnMove);
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Stop, this, &TestPlayerController::OnStop);
}

void TestPlayerController::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Move, this, &TestPlayerController::OnMove);
    UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Stop, this, &TestPlayerController::OnStop);
}

void TestPlayerController::OnMove(const Engine::Vector3& key) {
    // The keys' up is away from the camera on the ground.
    m_dir = (GameDefaultSet::s_controlKeyRotoation * Engine::Vector3(key.x, 0, key.y)).normalized();
    m_moving = true;
}

void TestPlayerController::OnStop() {
    m_moving = false;
}

void TestPlayerController::OnUpdate() {
    if (m_moving)
        transform()->set_position(transform()->position() +
                                  m_dir * (m_info->m_speed * Engine::Time::delta()));
}
