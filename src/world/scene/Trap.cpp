#include "world/scene/Trap.h"

#include <string>
#include <string_view>

#include "config/tables/MapsWorld.h"
#include "platform/ClassRegistry.h"
#include "platform/NavAgent.h"
#include "platform/SceneObject.h"
#include "platform/UnitMarker.h"

ORRIN_CLASS(Trap, "Trap");

void Trap::SetInfo(Engine::Vector3 pos, std::int32_t id) {
    m_id = id;
    transform()->set_position(pos);
}

void Trap::OnStart() {
    // Without a row the trap stays registered but shows nothing.
    const TrapDef* row = TrapDefManagerInstance::instance().GetDataByID(m_id);
    // What a drawn world view shows of it.
    auto* marker = sceneObject()->GetComponent<Engine::UnitMarker>();
    if (!marker)
        marker = sceneObject()->AddComponent<Engine::UnitMarker>();
    marker->kind = Engine::UnitMarker::Kind::Trap;
    marker->name = row && !std::string_view(row->m_name).empty() ? std::string(row->m_name)
                                                                 : "trap " + std::to_string(m_id);
    marker->radius = kShownRadius;
    if (!row)
        return;
    m_resourceName = std::string(row->m_resId);
    InitResource(m_resourceName, {});
}

void Trap::MeshSetOver() {
    // A standing agent: the trap holds its place on the mesh and never steers.
    Engine::NavAgent* agent = sceneObject()->AddComponent<Engine::NavAgent>();
    agent->set_speed(0);
    agent->set_radius(0);
    agent->set_obstacleAvoidance(false);
    GameUnitBase<MeshControllerBase>::MeshSetOver();
}
