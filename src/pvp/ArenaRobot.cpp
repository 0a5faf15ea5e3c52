/*
 * Runs the arena mirror on the client: a slow tick picks the next skill, and a faster timer steers
 * the chase when that skill is out of range. UseSkill links the two by setting bSkillMove, which
 * holds the tick back until UpdateSkillMove has brought the mirror into range and tried the cast
 * again. Moves are applied to the local unit and reported to the map server, while casts are only
 * reported. InitFightData must have found both the mirror and the player's character before
 * OnUpdate does anything.
 */
#include "pvp/ArenaRobot.h"

#include <algorithm>
#include <cmath>

#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/NavMesh.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/block_30xxx.pb.h"
#include "pvp/UArenaData.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
#include "world/units/PlayerBase.h"
#include "world/units/UnitHooks.h"

const Engine::ClassInfo<ArenaRobot> ArenaRobot::s_class = Engine::ClassInfo<ArenaRobot>("ArenaRobot");

namespace {

constexpr float kTickPeriod = 0.5f;
constexpr float kChasePeriod = 0.1f;
constexpr std::int64_t kPredictMs = 500;
constexpr double kWire = 100000.0;
// The wander step's draw is 1 to 10 and it wanders only on this: the mirror never wanders.
constexpr std::int32_t kWanderDraw = 15;

// Fixed point with five decimals, cut towards zero: 12.5 becomes 1250000. The result fits an int32
// for coordinates up to about 21474 either way.
std::int32_t Wire(float v) {
    return static_cast<std::int32_t>(static_cast<double>(v) * kWire);
}

MainCharacterController* Own() {
    MainCharacter* main = MainCharacter::instance();
    return main ? main->m_control.Get() : nullptr;
}

std::int32_t MapId() {
    return GameGlobalData::HasInstance() ? GameGlobalData::instance().mapData().m_mapID : 0;
}

}  // namespace

void ArenaRobot::InitFightData() {
    PlayerSkillDic.clear();
    Player = sceneObject()->GetComponent<PlayerBase>();
    MainCharacterController* own = Own();
    // Without an own character the target stays null and OnUpdate idles until InitFightData is
    // called again.
    TrageTrans = own ? own->transform() : nullptr;
    for (std::int32_t id : UArenaData::instance().RobotSkill) {
        const bool known = std::any_of(PlayerSkillDic.begin(), PlayerSkillDic.end(),
                                       [id](const auto& entry) { return entry.first == id; });
        // A repeated id keeps its first place: 7, 9, 7 gives the turn order 7, 9.
        if (!known)
            PlayerSkillDic.emplace_back(id, Skill(id, true));
    }
    transform()->set_localRotation(Engine::Quaternion::Euler(0, 180, 0));
}

void ArenaRobot::OnStart() {
    // Without a mesh the list stays empty and AutoMove falls back to the map's size.
    if (const Engine::NavMesh* mesh = Engine::NavMesh::Current())
        a = mesh->Vertices();
}

void ArenaRobot::OnDestroy() {
    Player = nullptr;
    TrageTrans = nullptr;
    PlayerSkillDic.clear();
}

void ArenaRobot::OnUpdate() {
    const MainCharacterController* own = Own();
    if (!GameHelpers::instance().IsBeginFight || !TrageTrans.Get() || !Player.Get() || !own || own->m_dead)
        return;
    // The timer has to drop below zero before a tick, and the frame that ticks takes nothing off
    // the new period.
    if (pooltime < 0) {
        pooltime = kTickPeriod;
        AutoRobotAI();
    } else {
        pooltime -= Engine::Time::delta();
    }
    // Called every frame, outside the tick, because the chase keeps its own shorter timer.
    UpdateSkillMove();
}

// With no state the three tests below agree that the mirror is free: it is not casting, may cast
// and may move.
bool ArenaRobot::InSkillState() const {
    const PlayerBase* p = Player.Get();
    const auto state = p ? p->GetState() : nullptr;
    return state && state->KindOf(CharacterStateType::SKILL_STATE);
}

bool ArenaRobot::StateAllowsSkill() const {
    const PlayerBase* p = Player.Get();
    const auto state = p ? p->GetState() : nullptr;
    return !state || state->IsCanSkill();
}

bool ArenaRobot::StateAllowsMove() const {
    const PlayerBase* p = Player.Get();
    const auto state = p ? p->GetState() : nullptr;
    return !state || state->IsCanMove();
}

std::int64_t ArenaRobot::MirrorId() const {
    const PlayerBase* p = Player.Get();
    return p ? p->Info().m_ID : 0;
}

Engine::Vector3 ArenaRobot::MirrorPos() const {
    const PlayerBase* p = Player.Get();
    return p ? p->transform()->localPosition() : Engine::Vector3{};
}

void ArenaRobot::AutoRobotAI() {
    // A running chase blocks the tick, otherwise the next skill in turn would replace the one
    // being chased for.
    const PlayerBase* p = Player.Get();
    if (!p || p->m_bDead || InSkillState() || bSkillMove)
        return;
    if (AutoMove())
        return;
    if (PlayerSkillDic.empty())
        return;
    // InitFightData can rebuild a shorter list without touching the index, so it is checked before
    // use.
    if (outIndex < 0 || static_cast<std::size_t>(outIndex) >= PlayerSkillDic.size())
        outIndex = 0;
    Skill& skill = PlayerSkillDic[static_cast<std::size_t>(outIndex)].second;
    if (skill.ID() != 0 && skill.GetCD() == 0)
        UseSkill(&skill);
    // The turn passes on whether or not the skill was cast: three skills are tried as 0, 1, 2, 0.
    // One that was out of range is remembered in currentSkillId instead.
    if (++outIndex >= static_cast<std::int32_t>(PlayerSkillDic.size()))
        outIndex = 0;
}

// False also covers the case where a chase was started, so it does not mean that nothing happened.
bool ArenaRobot::UseSkill(Skill* skill) {
    const PlayerBase* p = Player.Get();
    const Engine::Transform* target = TrageTrans.Get();
    if (!skill || !p || !target || InSkillState() || !StateAllowsSkill())
        return false;
    const SkillDef& def = skill->GetInfo();
    if (p->Info().m_MP < def.m_mp || skill->GetCD() != 0)
        return false;
    // At least 1, so a skill with no distance in its table can still come into range.
    SkillRange = std::max(1, def.m_distance);
    const float distance = Engine::Vector3::Distance(MirrorPos(), target->localPosition());
    if (distance > static_cast<float>(SkillRange)) {
        bSkillMove = true;
        currentSkillId = def.m_id;
        return false;
    }
    bSkillMove = false;
    SendUseSkillMsg(*skill);
    return true;
}

void ArenaRobot::UpdateSkillMove() {
    if (!bSkillMove)
        return;
    if (skillMovejudge > 0) {
        skillMovejudge -= Engine::Time::delta();
        return;
    }
    skillMovejudge = kChasePeriod;
    const Engine::Transform* target = TrageTrans.Get();
    PlayerBase* p = Player.Get();
    if (!target || !p)
        return;
    const Engine::Vector3 at = target->localPosition();
    const float distance = Engine::Vector3::Distance(at, MirrorPos());
    // Still too far: aim again at where the target stands now, since it may have moved since the
    // last step.
    if (distance > static_cast<float>(SkillRange) && distance > 1) {
        set_TragetVec(at);
        return;
    }
    const Engine::Vector3 here = MirrorPos();
    const std::int64_t now = ServerClock::Now();
    // Start and end are the same point and the same time, so the unit halts where it stands.
    p->Stop(here, here, now, now);
    SendStopMoveMsg();
    // Cleared before the cast is tried again: UseSkill sets it anew if the target has slipped out
    // of range, and clearing it afterwards would drop that chase.
    bSkillMove = false;
    if (currentSkillId != 0)
        if (Skill* chased = GetPlayerSkill(currentSkillId))
            UseSkill(chased);
}

bool ArenaRobot::AutoMove() {
    RangNum = std::uniform_int_distribution<std::int32_t>(1, 10)(m_random);
    if (RangNum != kWanderDraw)
        return false;
    PlayerBase* p = Player.Get();
    if (!p || !StateAllowsMove() || InSkillState() || bSkillMove)
        return false;
    const MapData* map = GameGlobalData::HasInstance() ? &GameGlobalData::instance().mapData() : nullptr;
    const Engine::Vector3 here = MirrorPos();
    for (int tries = 0; tries < 16; ++tries) {
        float x = 0, z = 0;
        if (a.size() >= 2) {
            // The bounds are inclusive and unsigned; the size check above keeps the subtraction
            // from wrapping. x and z are drawn separately, so the point need not be a vertex.
            std::uniform_int_distribution<std::size_t> pick(0, a.size() - 2);
            x = a[pick(m_random)].x;
            z = a[pick(m_random)].z;
        } else if (map && map->SceneHeight > 26 && map->SceneWidth > 26) {
            // The limit of 26 keeps the upper bound above the lower one: a size of 27 draws from 5
            // to 6.
            x = static_cast<float>(std::uniform_int_distribution<int>(5, map->SceneHeight - 21)(m_random));
            z = static_cast<float>(std::uniform_int_distribution<int>(5, map->SceneWidth - 21)(m_random));
        } else {
            return false;
        }
        const float d = Engine::Vector3::Distance(here, {x, 0, z});
        // Points nearer than 2 or farther than 15 are drawn again, and after 16 misses the step
        // gives up.
        if (d < 2 || d > 15)
            continue;
        set_TragetVec({x, here.y, z});
        return true;
    }
    return false;
}

// The point is recorded even when the mirror's state forbids the move; then nothing is moved or
// sent.
void ArenaRobot::set_TragetVec(Engine::Vector3 p) {
    tragetvec = p;
    PlayerBase* unit = Player.Get();
    if (!unit || !StateAllowsMove() || InSkillState())
        return;
    const Engine::Vector3 from = MirrorPos();
    const float d = Engine::Vector3::Distance(from, p);
    const float speed = unit->Info().m_speed;
    const std::int64_t now = ServerClock::Now();
    // Travel time in milliseconds: 10 units at speed 4 take 2500. A speed of zero or less would
    // make the division meaningless, so arrival is set to now.
    const std::int64_t takes = speed > 0 ? static_cast<std::int64_t>(d / speed * 1000) : 0;
    unit->Move(from, p, now, now + takes);
    SendTouchMoveMsg(p);
}

void ArenaRobot::SendTouchMoveMsg(Engine::Vector3 pos) {
    const PlayerBase* p = Player.Get();
    if (!p)
        return;
    const Engine::Vector3 here = MirrorPos();
    const Engine::Vector3 next = here + (pos - here).normalized() * p->Info().m_speed;
    ProtoNetWorkMessage::c2gs_mirror_move msg;
    msg.set_map_data_id(MapId());
    msg.set_pos_x(Wire(pos.x));
    // The ground plane is x and z here but x and y on the wire, so the world's z goes into pos_y
    // and the height is not sent.
    msg.set_pos_y(Wire(pos.z));
    msg.set_pos_z(0);
    msg.set_time(ServerClock::Now());
    auto* info = msg.mutable_pos_infos();
    info->set_x(Wire(next.x));
    info->set_y(Wire(next.z));
    info->set_z(0);
    // Built on the time already in the message, not a second clock reading, so the gap is exactly
    // 500 ms.
    info->set_time(msg.time() + kPredictMs);
    msg.set_mirror_id(MirrorId());
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_mirror_move);
}

void ArenaRobot::SendStopMoveMsg() {
    const Engine::Vector3 here = MirrorPos();
    ProtoNetWorkMessage::c2gs_mirror_stop_move msg;
    msg.set_map_data_id(MapId());
    msg.set_pos_x(Wire(here.x));
    msg.set_pos_y(Wire(here.z));
    msg.set_pos_z(0);
    msg.set_time(ServerClock::Now());
    msg.set_mirror_id(MirrorId());
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_mirror_stop_move);
}

void ArenaRobot::SendUseSkillMsg(const Skill& skill) {
    const MainCharacterController* own = Own();
    ProtoNetWorkMessage::c2gs_mirror_use_skill msg;
    msg.set_skill_id(skill.GetInfo().m_id);
    msg.set_targetid(own ? own->Info().m_ID : 0);
    // Casts are stamped with the delayed clock, unlike the moves and stops, which use Now.
    msg.set_time(ServerClock::Delayed());
    msg.set_mirror_id(MirrorId());
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_mirror_use_skill);
}

// The pointer goes into the vector, so it is good only until InitFightData or OnDestroy clears the
// list.
Skill* ArenaRobot::GetPlayerSkill(std::int32_t sID) {
    for (auto& [id, skill] : PlayerSkillDic)
        if (id == sID)
            return &skill;
    return nullptr;
}

// Gives a shown arena opponent its robot, set up from the skill list that UArenaData holds at that
// moment.
ORRIN_REGISTER {
    UnitHooks::ArenaOpponentShown().Set(
        [](PlayerBase& unit) { unit.sceneObject()->AddComponent<ArenaRobot>()->InitFightData(); });
}
