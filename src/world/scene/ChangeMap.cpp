/*
 * Runs a map change as a state machine owned by a scene object that survives scene loads. OnCreate
 * queues the first step, OnUpdate advances the machine, and OnFixedUpdate destroys the object once
 * a step marks the shared data as over. The data can outlive the object, so its pointer to the
 * machine is cleared on destruction.
 */
#include "world/scene/ChangeMap.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneServices.h"
#include "world/scene/SceneSteps.h"

namespace Scene {

const Engine::ClassInfo<ChangeMap> ChangeMap::s_class = Engine::ClassInfo<ChangeMap>("ChangeMap");

namespace {

std::vector<Engine::Ref<ChangeMap>>& Live() {
    static std::vector<Engine::Ref<ChangeMap>> live;
    return live;
}

}  // namespace

void ChangeMap::OnCreate() {
    m_fsm = std::make_unique<SceneFSM>();
    m_data = std::make_shared<SceneStateData>();
    m_data->m_fsm = m_fsm.get();
    m_fsm->NextState(std::make_shared<OpenLoading>());
    if (const auto& autoFight = SceneServices::instance().autoPlay.scenceChangeBeginAutoFight)
        autoFight(false, 15);
    sceneObject()->set_persistent(true);
    auto& live = Live();
    std::erase_if(live, [](const Engine::Ref<ChangeMap>& c) { return !c; });
    live.emplace_back(this);
    SEM::instance().OnEvent(SceneEventEnum::SceneChange);
}

// Needs the data made in OnCreate, and must be called before the commit step reads the kind.
void ChangeMap::CreateMapType(ChangeMapTypeEnum kind) {
    m_data->m_changeMapType = kind;
}

void ChangeMap::OnUpdate() {
    if (m_fsm)
        m_fsm->Update(m_data);
}

void ChangeMap::OnFixedUpdate() {
    if (m_data && m_data->m_operationOver)
        Engine::Destroy(sceneObject());
}

void ChangeMap::OnDestroy() {
    // The arrival routines may still hold the data; the machine goes with this object.
    if (m_data)
        m_data->m_fsm = nullptr;
    m_fsm.reset();
}

std::vector<ChangeMap*> ChangeMap::Running() {
    std::vector<ChangeMap*> running;
    for (const auto& c : Live())
        if (ChangeMap* change = c.Get())
            running.push_back(change);
    return running;
}

void ChangeMap::EndAll() {
    // Running returns a separate list, so destroying objects here cannot disturb the loop. The
    // data is marked over first, for holders that outlive the object.
    for (ChangeMap* change : Running()) {
        if (change->m_data)
            change->m_data->m_operationOver = true;
        Engine::DestroyNow(change->sceneObject());
    }
    Live().clear();
}

}  // namespace Scene
