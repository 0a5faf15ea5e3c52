#include "world/player/MainCharacterMoveState.h"

#include <algorithm>
#include <cmath>

#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "core/audio/AudioManager.h"
#include "net/MapServer.h"
#include "platform/NavMesh.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/GameCode.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/player/Wing.h"
#include "world/scene/MapData.h"

using ProtoNetWorkMessage::GameCode;

namespace {

constexpr int kAllAreas = 255;

bool ChangingMap() {
    return GameGlobalData::instance().mapData().m_isChangingMap();
}

}  // namespace

MainCharacterMoveState::MainCharacterMoveState() : posinfo(move.mutable_pos_infos()) {}

std::int32_t MainCharacterMoveState::ToWire(float v) {
    const float scaled = v * 100000.0f;
    // Out of the int range (or not a number) the cast would be undefined.
    if (!(std::fabs(scaled) < 2147483520.0f))
        return 0;
    return static_cast<std::int32_t>(scaled);
}

bool MainCharacterMoveState::Frozen() const {
    return m_isStop || m_bTeleport;
}

void MainCharacterMoveState::Enter(MainCharacterController* data) {
    data->Play("move", 0, 0);
    if (Wing* wing = data->m_wing.Get())
        wing->SetAnimator("move", true);
    m_counter = TimeCounter();
    SendMoveMessage(data);
}

void MainCharacterMoveState::Update(MainCharacterController* data) {
    if (ChangingMap() || Frozen())
        return;
    if (MainCharacterBuffs::instance().IsStuckBuf()) {
        data->Idle();
        return;
    }
    Engine::Transform* t = data->transform();
    GamePlayerInfo& info = data->Info();
    const float dt = Engine::Time::delta();
    const Engine::Vector3 from = t->position();
    float stride = info.m_speed * dt;
    // A walk's leg ends on its corner: a long frame's stride would carry the player past it, out
    // of the corner's reach, on along the leg's heading to the map's edge.
    if (data->m_walkLeft >= 0) {
        stride = std::clamp(stride, 0.0f, data->m_walkLeft);
        data->m_walkLeft -= stride;
    }
    info.m_pos = from + info.m_dir * stride;

    const Engine::Vector3 step = info.m_pos - from;
    if (step.sqrMagnitude() > 1e-12f) {
        const Engine::Quaternion target = Engine::Quaternion::LookRotation(step);
        t->set_rotation(Engine::Quaternion::Slerp(t->rotation(), target, std::min(1.0f, 10.0f * dt)));
    }

    // A map without navigation data has nothing to keep the unit on.
    if (Engine::NavMesh::Current()) {
        const Engine::NavRayHit hit = Engine::NavMesh::WalkRay(from, info.m_pos, kAllAreas);
        if (hit.blocked)
            info.m_pos = hit.position + hit.normal * kEdgeDistance;
        if (auto edge = Engine::NavMesh::FindClosestEdge(info.m_pos, kAllAreas, kEdgeDistance);
            edge && edge->distance < kEdgeDistance)
            info.m_pos += edge->normal * (kEdgeDistance - edge->distance);
    }
    if (!std::isfinite(info.m_pos.x) || !std::isfinite(info.m_pos.y) || !std::isfinite(info.m_pos.z))
        info.m_pos = from;  // a bad direction or speed from outside must not carry the unit off the map
    t->set_position(info.m_pos);

    if (Engine::Vector3::Angle(m_perDir, info.m_dir) > kTurnAngle) {
        isNeedSend = true;
        m_counter.AddStartTime(kTurnDelay);
    }
    if (m_counter.GetPassTime() > kReportPeriod) {
        isNeedSend = true;
        m_counter.AddStartTime(kReportPeriod);
    }
    data->CheckInSafe(false);
    if (isNeedSend)
        SendMoveMessage(data);
    isNeedSend = false;
}

void MainCharacterMoveState::Release(MainCharacterController* data) {
    data->SetBodyAndWing("move", false);
    SendStopMessage(data);
}

void MainCharacterMoveState::OnEvent(MainCharacterController* controller, const std::string& data) {
    (void)controller;
    if (data.find("Sound") != std::string::npos)
        AudioPlayHelper::PlaySFX(2310);
}

void MainCharacterMoveState::ResetAnimat(MainCharacterController* data) {
    data->SetBodyAndWing("move", true);
}

void MainCharacterMoveState::SendMoveMessage(MainCharacterController* data) {
    if (ChangingMap() || Frozen())
        return;
    GamePlayerInfo& info = data->Info();
    GameGlobalData::instance().playerData().m_info.m_pos = info.m_pos;
    m_perDir = info.m_dir;
    move.set_pos_x(ToWire(info.m_pos.x));
    move.set_pos_y(ToWire(info.m_pos.z));
    move.set_pos_z(0);
    move.set_time(ServerClock::Now());
    // Where the unit will be in a second; the server takes it as the path ahead.
    const Engine::Vector3 ahead = info.m_pos + info.m_dir * info.m_speed;
    auto found = Engine::NavMesh::SampleNearest(ahead, kPredictReach, Engine::kNavAllAreas);
    // Nothing walkable ahead (a wall, the mesh's end): no report rather than one whose path ahead
    // is made up; the next turn or the next period tries again, and the stop report ends the walk.
    if (!found)
        return;
    const Engine::Vector3 predicted = found->position;
    posinfo->set_x(ToWire(predicted.x));
    posinfo->set_y(ToWire(predicted.z));
    posinfo->set_z(0);
    posinfo->set_time(move.time() + 500);
    move.set_map_data_id(GameGlobalData::instance().mapData().m_mapID);
    MapServer::instance().Send(&move, GameCode::cmd_c2gs_player_move);
}

void MainCharacterMoveState::SendStopMessage(MainCharacterController* data) {
    if (ChangingMap() || Frozen())
        return;
    const GamePlayerInfo& info = data->Info();
    stop.set_pos_x(ToWire(info.m_pos.x));
    stop.set_pos_y(ToWire(info.m_pos.z));
    stop.set_pos_z(0);
    stop.set_map_data_id(GameGlobalData::instance().mapData().m_mapID);
    stop.set_time(ServerClock::Now());
    MapServer::instance().Send(&stop, GameCode::cmd_c2gs_player_stop_move);
}
