/*
 * Drives the player's character by itself: it walks routes across maps, fights, collects drops,
 * follows the own carriage and drinks or buys potions. Update is the entry for each step and works
 * only while m_bWork is set. Walks start in BeginFindWay, go through SerchMap when the target lies
 * on another map, get their path in SetAutoMoveEndPos and end in StopFindWay, which resets the
 * shared walk flags. Fights, pick-ups and carriage following use that same walk code, so
 * m_autoTarget and the flags describe whichever walk was begun last.
 */
#include "world/auto/AutoRealize.h"

#include "world/auto/AutoHooks.h"
#include "world/auto/AutoPlayDriver.h"

#include <algorithm>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/PaymentShops.h"
#include "core/DebugHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/LocallySaveFile.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/block_21xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/CarriageBase.h"
#include "world/units/MineManager.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"

namespace RoleAutoAction {

namespace {

constexpr float kTourRangeEverywhere = 10000.0f;
constexpr float kCornerReached = 0.4f;
constexpr float kDropSearchRange = 15.0f;
// Seconds after a target's death before the next one is chosen; AutoPickUp lifts the wait by
// zeroing m_TargetDeathTime.
constexpr float kTargetDeathPause = 0.5f;

std::int32_t CurrentMapId() {
    return GameGlobalData::HasInstance() ? GameGlobalData::instance().mapData().m_mapID : 0;
}

// Height is left out, so a target whose y differs from the ground under the role can still be
// reached.
float GroundDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector3::Distance(Engine::Vector3(a.x, 0, a.z), Engine::Vector3(b.x, 0, b.z));
}

MessageCharacterController* Selected() {
    return GameGlobalData::HasInstance() ? GameGlobalData::instance().m_seleteChatacter().Get() : nullptr;
}

void SetSelected(MessageCharacterController* unit) {
    GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(unit));
}

void RaiseSelectionChange(MessageCharacterController* unit) {
    // The head info listens for a reference: a raw pointer would reach no one.
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>(unit));
}

const PortalXmlConfig* PortalsOf(const XmlConfigMap* config) {
    return config ? config->Get<PortalXmlConfig>() : nullptr;
}

// The own carriage when it is in view: on the current map, at its unit's position.
std::optional<AutoTarget> OwnCarriage() {
    // An absent id and an id of 0 both mean that there is no carriage to follow.
    const std::optional<std::int64_t> own = PlayerHooks::OwnCarriageId()();
    if (!own || *own == 0)
        return std::nullopt;
    CarriageBase* carriage = PlayerHooks::FindCarriage()(*own);
    if (!carriage)
        return std::nullopt;
    return AutoTarget(CurrentMapId(), carriage->transform()->position());
}

}  // namespace

// The character may not exist yet at this point; Role() then fetches it on a later call.
AutoRealize::AutoRealize() {
    if (MainCharacter* own = MainCharacter::instance())
        m_mainRole = own->m_control;
}

MainCharacterController* AutoRealize::Role() {
    // The lookup is repeated for as long as the cached reference is empty, so callers must test
    // the result for null each time.
    if (!m_mainRole)
        if (MainCharacter* own = MainCharacter::instance(); own && own->m_control)
            m_mainRole = own->m_control;
    return m_mainRole.Get();
}

void AutoRealize::Update() {
    if (!m_bWork)
        return;
    Role();
    // Arrival is tested before steering, so a role that has reached its target is not sent on
    // another step first. Fighting comes after both and may begin a new walk, which is steered
    // from the next update on.
    AutoMoveCheak();
    UpdateAutoMove();
    AutoFight();
    UpdateAutoMoveToCarriage();
    // Fixed-step lengths, not frame time: one check per second of game time whatever the rate.
    fAutousegoodstime -= Engine::Time::fixedStep();
    if (fAutousegoodstime <= 0) {
        fAutousegoodstime = 1;
        AutoUseDrug();
        // DrinkOrBuy raises this flag during the pass; clearing it here lets the next pass, a
        // second later, run again.
        bAutoUseGoods = false;
    }
}

// Properties.

void AutoRealize::set_AutoFightState(bool v) {
    // The button event is raised even when the value stays the same, so calling this also
    // refreshes the button.
    m_bAutoFight = v;
    UIEM::instance().OnEvent(UIEventEnum::AutoFightBtnState, v);
}

void AutoRealize::set_AutoMoveToCarriageState(bool v) {
    m_bAutoMoveToCarriage = v;
    // Following the carriage and auto fight exclude each other. Only switching the following on
    // touches the fight; switching it off leaves the fight as it was.
    if (v)
        set_AutoFightState(false);
    UIEM::instance().OnEvent(UIEventEnum::EscortCarriageBtnBlack, !v);
}

void AutoRealize::set_ClickMove(bool v) {
    // StopFindWay clears bClickMove, so the new value has to be written after it.
    StopFindWay();
    bClickMove = v;
}

bool AutoRealize::IsPickingUp() const {
    const DropItems::DropItem* drop = m_CurrentDropTarget.Get();
    return drop && !drop->IsSend() && !drop->PickOver();
}

// Auto fight.

void AutoRealize::BeginAutoFight(bool bAuto, float ftourRang) {
    set_AutoMoveToCarriageState(false);
    ScenceChangeBeginAutoFight(bAuto, ftourRang);
}

// Unlike BeginAutoFight this leaves the carriage following untouched. The flags and the range are
// set before the role is looked up, so they hold even when there is no character yet.
void AutoRealize::ScenceChangeBeginAutoFight(bool bAuto, float ftourRang) {
    set_AutoFightState(bAuto);
    bAutoPickup = bAuto;
    m_tourRange = ftourRang;
    MainCharacterController* role = Role();
    if (!role)
        return;
    role->SetAutoMove();
    // Switching off halts the role and forgets the drop it was heading for, but m_bAutoMove and
    // the route stay as they are. Switching on ends a running walk instead, so that it does not
    // pull against the fight.
    if (!bAuto) {
        role->Stop();
        m_CurrentDropTarget.Reset();
    } else if (m_bAutoMove) {
        StopFindWay();
        role->Stop();
    }
}

void AutoRealize::SetFightTarget(MessageCharacterController* target) {
    // Passing null clears the selection without telling the listeners.
    SetSelected(target);
    if (target)
        RaiseSelectionChange(target);
}

void AutoRealize::AutoFight() {
    MainCharacterController* role = Role();
    if (!role || bClickMove || !m_bAutoFight)
        return;
    using T = CharacterStateType;
    if (role->IsState(T::DEAD_STATE))
        return;
    // A state change already queued is left to finish before the role gets a new order.
    if (role->m_fsmMachine.GetNextState() && !role->m_fsmMachine.IsNextState(T::DEAD_STATE))
        return;
    // The player's hand on the joystick takes precedence over the automatic fight.
    if (GameHelpers::instance().m_isJoykeyPress)
        return;
    GameGlobalData& global = GameGlobalData::instance();
    const Map_Type mapType = SceneHelper::s_currentMapType;
    MessageCharacterController* selected = Selected();
    // With no living target, loot comes first: a drop already chosen, then the next one within
    // range, and only then a new enemy.
    if (!selected || selected->Info().m_HP <= 0) {
        if (bAutoPickup) {
            if (IsPickingUp()) {
                // While the walk to the drop runs there is nothing to decide. If something ended
                // that walk before the drop was reached, it is begun again from where the role
                // stands now.
                if (m_bAutoMove)
                    return;
                BeginFindWay(AutoTarget(CurrentMapId(), m_CurrentDropTarget->Pos()));
                return;
            }
            if (AutoPickUp())
                return;
            if (SceneHelper::IsFinishDemon)
                CheckDemonStation();
        }
        if (Engine::Time::realTime() - m_TargetDeathTime < kTargetDeathPause)
            return;
        const Engine::Vector3 pos = role->transform()->position();
        MessageCharacterController* target = nullptr;
        // A fight land looks for the nearest player, the world map for a unit within the tour
        // range, and other maps for a unit at practically any distance.
        if (mapType == Map_Type::FightLand)
            target = PlayerManager::HasInstance()
                         ? PlayerManager::instance().GetNear(pos.x, pos.y, pos.z, kTourRangeEverywhere)
                         : nullptr;
        else if (mapType == Map_Type::World_Map)
            target = role->GetNearest(m_tourRange);
        else
            target = role->GetNearest(kTourRangeEverywhere);
        SetSelected(target);
        if (!target)
            return;
        RaiseSelectionChange(target);
    } else if (mapType != Map_Type::FightLand && global.CheckSelectChar()) {
        // m_CheckSelectChar asks for one test of whether the selected unit may be attacked. A unit
        // outside the attack list is refused with a message and replaced by the nearest one; once
        // a target stands, the request is cleared below.
        const std::vector<MessageCharacterController*> list = role->GetAutoAttackList(m_tourRange);
        if (std::find(list.begin(), list.end(), selected) == list.end()) {
            std::string text;
            if (const std::optional<std::int64_t> own = PlayerHooks::OwnCarriageId()();
                own && selected->Info().m_ID == *own) {
                // The refused unit is the player's own carriage: auto fight is switched off and
                // the selection emptied before the message.
                BeginAutoFight(false, 15);
                RaiseSelectionChange(nullptr);
                SetSelected(nullptr);
                text = GameHelpers::Language(301900025);
            } else {
                text = "当前模式下不可攻击该玩家";
            }
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
            MessageCharacterController* target =
                role->GetNearest(mapType == Map_Type::World_Map ? m_tourRange : kTourRangeEverywhere);
            SetSelected(target);
            // With no one else near, the refused unit is let go: the target panel does not go on
            // showing it as the target.
            RaiseSelectionChange(target);
            if (!target)
                return;
        }
        global.set_CheckSelectChar(false);
    }
    // bSkillAuto marks a walk into range for a skill already asked for, so no other skill is cast
    // until that walk ends.
    if (role->CanUseSkill() && skilltime <= 0 && !bSkillAuto)
        AutoUseSkill();
    // The wait runs down only on frames that get this far; it stands still while the role is dead,
    // steered by hand or without a target.
    if (skilltime > 0)
        skilltime -= Engine::Time::delta();
}

void AutoRealize::CheckDemonStation() {
    // The stop callback clears m_bAutoMove alone. StopFindWay would also zero m_useId, which the
    // first callback has just stored.
    AutoHooks::DemonStationHandIn()([this](std::int32_t taskId) { m_useId = taskId; },
                                    [this] {
                                        m_bAutoMove = false;
                                        UIEM::instance().OnEvent(UIEventEnum::FindWayShow, true);
                                    });
}

DropItems::DropItem* AutoRealize::CheckDropItems(bool OnlyCheck) {
    // Starting just above the search range lets a drop at exactly 15 still count as nearer.
    tempDistance = kDropSearchRange + 0.1f;
    m_DropItemTargetsPos.clear();
    MainCharacterController* role = Role();
    if (!role || !DropItemManager::HasInstance() || DropItemManager::instance().Dic().size() == 0)
        return nullptr;
    const Engine::Vector3 pos = role->transform()->position();
    DropItems::DropItem* best = nullptr;
    for (const auto& [id, ref] : DropItemManager::instance().Dic()) {
        DropItems::DropItem* drop = ref.Get();
        if (!drop)
            continue;
        const float d = Engine::Vector3::Distance(pos, drop->Pos());
        // A drop given up on (its walk failed, or it was reached) is not walked to again.
        if (d > kDropSearchRange || d < kSelfPickDistance || !drop->CanPick() || drop->IsSend() ||
            drop->PickOver() || !GameHelpers::CanItemPickUp(drop->ItemID()) || !drop->CanAutoPick())
            continue;
        // A mere check returns the first drop that qualifies, not the nearest, and leaves the
        // target list empty.
        if (OnlyCheck)
            return drop;
        // With drops at 9, 4 and 12, the first two each become the best in turn and the third only
        // joins the list, so the one at 4 is returned. Equal distances keep the earlier drop.
        if (d < tempDistance) {
            best = drop;
            tempDistance = d;
        }
        m_DropItemTargetsPos.push_back(drop);
    }
    return best;
}

bool AutoRealize::AutoPickUp() {
    DropItems::DropItem* drop = CheckDropItems(false);
    if (!drop) {
        // Nothing is left to collect, so the time stamp is zeroed and AutoFight need not sit out
        // its pause before choosing an enemy.
        m_TargetDeathTime = 0;
        if (m_bAutoMove) {
            StopFindWay();
            if (MainCharacterController* role = Role())
                role->Stop();
        }
        return false;
    }
    // The drop is stored before the walk begins, because a walk that finds no path fails inside
    // BeginFindWay and marks m_CurrentDropTarget as done.
    m_CurrentDropTarget = drop;
    BeginFindWay(AutoTarget(CurrentMapId(), drop->Pos()));
    return true;
}

// Takes the current drop out of the running, both on arrival and when no path leads to it.
// CheckDropItems skips it from then on; otherwise an unreachable drop would be chosen again and
// again and the fight would never resume.
void AutoRealize::MarkDropDone() {
    if (DropItems::DropItem* drop = m_CurrentDropTarget.Get())
        drop->set_PickOver(true);
}

void AutoRealize::AutoUseSkill() {
    MainCharacterController* role = Role();
    if (!role)
        return;
    MainCharacterSkills& skills = MainCharacterSkills::instance();
    const std::int32_t slots = GameDefaultSet::s_skillSlotNumber;
    // The count is the divisor below, so it must be above 0. The double remainder there also
    // brings a negative index into range: -1 with 4 slots gives 3.
    if (slots <= 0)
        return;
    // Every slot once, starting at the start slot; with nothing cast the next search starts one
    // slot further.
    const std::int32_t start = ((UseSkillIndex % slots) + slots) % slots;
    bool stopped = false;
    // With 4 slots and a start of 2 the order is 2, 3, 0, 1. UseSkillIndex moves along with the
    // search and therefore names the slot of the skill being tried.
    for (std::int32_t i = 0; i < slots && !stopped; ++i) {
        UseSkillIndex = (start + i) % slots;
        autoskill = skills.GetSlotSkill(UseSkillIndex);
        if (!autoskill)
            continue;
        const SkillDef& def = autoskill->GetInfo();
        // A skill needs enough MP, a finished cooldown and a saved auto-use setting of 1 for its
        // id.
        if (def.m_mp > role->Info().m_MP || autoskill->GetCD() != 0 ||
            LocallySaveFile::instance().AutoSkills(std::to_string(def.m_id)) != 1)
            continue;
        // A heal (aimed at the role or a team mate) waits until the role has lost half its HP:
        // cast sooner it takes the turn of a blow for little.
        constexpr std::int32_t kFriendlyTarget = 4;
        // With a maximum of 1000 HP, 501 still skips the heal and 500 allows it.
        if (def.m_targetType == kFriendlyTarget && role->Info().m_HP * 2 > role->Info().m_maxHP)
            continue;
        // For type 2, m_autoJudge is a buff id: the skill is passed over while that buff is still
        // on the role, so it is not cast just to renew it.
        if (def.m_type == 2) {
            if (MainCharacterBuffs::instance().HaveBuff(def.m_autoJudge))
                continue;
        } else if (def.m_type == 4) {
            // For type 4, m_autoJudge is a rank. A skill of rank 1 gives way as soon as any slot
            // holds one of rank 2, even if that one is still cooling down.
            if (def.m_autoJudge == 1) {
                bool strongerSummon = false;
                for (std::int32_t s = 0; s < slots; ++s)
                    if (const Skill* other = skills.GetSlotSkill(s))
                        if (other->GetInfo().m_type == 4 && other->GetInfo().m_autoJudge == 2)
                            strongerSummon = true;
                if (strongerSummon) {
                    // This ends the whole search without a cast, not just this slot. The index
                    // stays here and moves on by one below, so the next search begins right after
                    // this slot.
                    stopped = true;
                    break;
                }
            }
            if (PetManager::HasInstance() &&
                (PetManager::instance().HavePet(1) || PetManager::instance().HavePet(2)))
                continue;
        }
        role->Skill(autoskill, UseSkillIndex);
        // The factor 0.001 turns milliseconds into the seconds that AutoFight counts down. An
        // m_animatingCD of 800 with an m_attackSpeedPer of 1.5 gives 1.2 seconds until the next
        // cast.
        skilltime = static_cast<float>(def.m_animatingCD) *
                    GameHelpers::playerData().m_info.m_attackSpeedPer * 0.001f;
        stopped = true;
        break;
    }
    // A search that found nothing goes back to its start slot, then one further, wrapping to 0
    // after the last. With 4 slots, a fruitless search from 3 leads to 0, while a cast from slot 1
    // leads to 2.
    if (!stopped)
        UseSkillIndex = start;
    UseSkillIndex = UseSkillIndex < slots - 1 ? UseSkillIndex + 1 : 0;
}

// Walks up to the selected unit for a skill of reach `dis`. AutoMoveCheak ends the walk 1.5 short
// of that reach and raises Auto_Attack, so a reach of 8 stops it within 6.5.
void AutoRealize::AutoAttackBySkill(std::int32_t dis) {
    bSkillAuto = true;
    cm_Distance = dis;
    Autoattack();
}

void AutoRealize::Autoattack() {
    if (!bClickMove && bSkillAuto)
        m_navPath.corners.clear();
    MessageCharacterController* selected = Selected();
    // Without a selected unit there is nothing to walk to, and leaving the flag up would keep
    // AutoFight from casting.
    if (!selected) {
        bSkillAuto = false;
        return;
    }
    const Engine::Vector3 pos = selected->transform()->position();
    // The unit's position is taken once per call; if it moves away, the walk still ends at the old
    // spot until this is called again.
    m_autoTarget = AutoTarget(CurrentMapId(), pos);
    SetAutoMoveEndPos(pos);
}

// Walks and routes.

void AutoRealize::BeginFindWay(std::optional<AutoTarget> target) {
    // An ordinary walk ends the carriage following. The following itself must use
    // CarriageBeginFindWay, or its first step would switch it off.
    set_AutoMoveToCarriageState(false);
    CarriageBeginFindWay(std::move(target));
}

void AutoRealize::BeginFindWayAndReachTargetAutoFight(std::optional<AutoTarget> target) {
    // Set before the walk begins: if no route is found, StopFindWay runs within the next call and
    // already starts the fight where the role stands.
    bReachTargetAutoFight = true;
    BeginFindWay(std::move(target));
}

void AutoRealize::CarriageBeginFindWay(std::optional<AutoTarget> target) {
    if (!target)
        return;
    if (MainCharacterController* role = Role())
        role->SetAutoMove();
    m_autoTarget = target;
    m_navPath.corners.clear();
    // targetUUID holds a map id. On the same map the path leads straight to the point; otherwise a
    // chain of portals is searched first.
    if (target->targetUUID != CurrentMapId()) {
        SelectWay.clear();
        SerchMap();
    } else {
        SetAutoMoveEndPos(target->targetPos);
    }
}

void AutoRealize::SerchMap() {
    if (!m_autoTarget)
        return;
    const std::int32_t current = CurrentMapId();
    if (m_autoTarget->targetUUID == current) {
        SetAutoMoveEndPos(m_autoTarget->targetPos);
        return;
    }
    // The results of an earlier search must go: a leftover bFindWay would end the new search at
    // its first portal, and old dead ends were found for another target.
    bFindWay = false;
    m_findMap = true;
    m_deadEnds.clear();
    // The loaded map's own data is preferred; the configuration is looked up by id only when there
    // is none.
    const XmlConfigMap* config = GameGlobalData::instance().mapData().m_mapData;
    if (!config)
        config = XmlConfigMapDataInstance::instance().GetMapXml(std::to_string(current));
    if (const PortalXmlConfig* portals = PortalsOf(config))
        SerchMapNode(*portals, {current}, Legs{});
    // Only the first portal is walked to now. FindNextWay takes up the later legs.
    if (SelectWay.size() > 0)
        SetAutoMoveEndPos(SelectWay.begin()->second);
    else
        StopFindWay();
}

// Searches depth first and keeps the first chain that reaches the target, which depends on portal
// order and need not be the shortest. `havefind` holds the maps of the current branch, so a chain
// never returns to one of them.
void AutoRealize::SerchMapNode(const PortalXmlConfig& protal, const std::vector<std::int32_t>& havefind,
                               const Legs& findlist) {
    for (const std::int32_t id : protal.Order()) {
        if (bFindWay)
            return;
        // A portal counts only with both its place on the map and its table row, which names the
        // map it leads to.
        const PortalInfo* portal = protal.Get(id);
        const TransdoorsDef* row = TransdoorsDefManagerInstance::instance().GetDataByID(id);
        if (!portal || !row)
            continue;
        const std::int32_t dest = row->m_desMapId;
        if (std::find(havefind.begin(), havefind.end(), dest) != havefind.end() || m_deadEnds.count(dest))
            continue;
        // Each leg pairs the map led to with the portal's position on the map before it. A route
        // from map 1 over 2 to 3 is stored as 2 with a portal on map 1, then 3 with a portal on
        // map 2.
        Legs legs = findlist;
        legs.emplace_back(dest, portal->position);
        if (dest == m_autoTarget->targetUUID) {
            SelectWay = std::move(legs);
            bFindWay = true;
            return;
        }
        const PortalXmlConfig* next =
            PortalsOf(XmlConfigMapDataInstance::instance().GetMapXml(std::to_string(dest)));
        // The target test comes before this one, so a target map without portals of its own is
        // still found.
        if (!next || next->Order().empty()) {
            m_deadEnds.insert(dest);
            continue;
        }
        std::vector<std::int32_t> visited = havefind;
        visited.push_back(dest);
        SerchMapNode(*next, visited, legs);
        // A map searched in full without reaching the target cannot reach it from any later
        // branch either (every way out of it leads into a map of that branch, all of them
        // searched in full by then), so skipping it keeps the same first chain and keeps the
        // search linear in the portals.
        if (!bFindWay)
            m_deadEnds.insert(dest);
    }
}

bool AutoRealize::SetAutoMoveEndPos(Engine::Vector3 v) {
    MainCharacterController* role = Role();
    if (!role)
        return false;
    // The old corners are dropped first, so a failure leaves no earlier path to follow.
    m_navPath.corners.clear();
    const Engine::Vector3 from = role->transform()->localPosition();
    Engine::NavPath path = Engine::NavMesh::CalculatePath(from, v);
    // The second try keeps the target's x and z but takes the role's own height, for targets whose
    // y does not lie on the walkable ground.
    if (path.status == Engine::NavPathStatus::Invalid || path.corners.empty())
        path = Engine::NavMesh::CalculatePath(from, Engine::Vector3(v.x, from.y, v.z));
    if (path.status == Engine::NavPathStatus::Invalid || path.corners.empty()) {
        // Both flags are read before StopFindWay, which clears bSkillAuto and may switch auto
        // pick-up on by starting a fight.
        if (bSkillAuto)
            role->Stop();
        if (bAutoPickup)
            MarkDropDone();
        StopFindWay();
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::Task,
                                  Format("请检查配置，如果是任务，请确认玩家坐标:{0}  任务坐标:{1}    "
                                         "的y坐标是否和玩家坐标一致",
                                         Engine::ToString(from), Engine::ToString(v)));
        return false;
    }
    m_navPath = std::move(path);
    m_bAutoMove = true;
    m_nextPos = 0;
    m_endPos = v;
    NextPoint();
    // The route display is for walks of the player's own; short walks for a skill, a drop or the
    // carriage do not show it.
    if (!bSkillAuto && !bAutoPickup && !m_bAutoMoveToCarriage)
        UIEM::instance().OnEvent(UIEventEnum::FindWayShow, true);
    return true;
}

void AutoRealize::NextPoint() {
    // m_nextPos may run past the corners while the role waits at the end, and every such index
    // yields m_endPos. With 3 corners, 0 to 2 are corners and 3 onwards is the end.
    if (m_nextPos >= 0 && static_cast<std::size_t>(m_nextPos) < m_navPath.corners.size())
        m_currentPos = m_navPath.corners[static_cast<std::size_t>(m_nextPos)];
    else
        m_currentPos = m_endPos;
}

void AutoRealize::UpdateAutoMove() {
    if (!m_bAutoMove)
        return;
    MainCharacterController* role = Role();
    if (!role)
        return;
    const Engine::Vector3 pos = role->transform()->localPosition();
    const auto state = role->m_fsmMachine.GetState();
    // In a state that forbids moving the walk is only held up; m_bAutoMove stays set and it goes
    // on afterwards.
    if (!state || !state->IsCanMove())
        return;
    if (Engine::Vector3::Distance(pos, m_currentPos) >= kCornerReached) {
        // Its leg walked and the corner still out of reach (a skill turned the player, a wall
        // held it): it sets out for the corner again.
        const Engine::Vector3 back = m_currentPos - pos;
        if (role->m_walkLeft == 0 && back.magnitude() > 1e-5f)
            role->WalkTo(back / back.magnitude(), back.magnitude());
        return;
    }
    // Close enough to this corner: the next one, or the end point, becomes the aim.
    ++m_nextPos;
    NextPoint();
    Engine::Vector3 dir = m_currentPos - pos;
    // On the last point (a portal waiting for its map change) the player stands: steering at a
    // point it is already on would walk it back and forth across it, a move report each frame.
    if (static_cast<std::size_t>(m_nextPos) >= m_navPath.corners.size() && dir.magnitude() < kCornerReached) {
        role->Idle();
        return;
    }
    // A direction cannot be made from a length of practically 0. The next update finds this point
    // reached and goes on to the one after it.
    if (dir.magnitude() < 1e-5f)
        return;
    // The offset is split into a unit direction and a length: (3, 0, 4) becomes (0.6, 0, 0.8) and
    // 5.
    role->WalkTo(dir / dir.magnitude(), dir.magnitude());
}

void AutoRealize::AutoMoveCheak() {
    if (!m_bAutoMove || !m_autoTarget)
        return;
    MainCharacterController* role = Role();
    if (!role)
        return;
    // How near counts as arrived: 1.5 for an ordinary target, 0.5 for a drop or a clicked point,
    // and the mine manager's own distance for digging, which comes before both.
    float arrive = 1.5f;
    if (bDigMine)
        arrive = MineManager::instance().AutoMineDis();
    else if (bAutoPickup || bClickMove)
        arrive = 0.5f;
    const bool onMap = m_autoTarget->targetUUID == CurrentMapId();
    const Engine::Vector3 pos = role->transform()->position();
    if (!bClickMove && bSkillAuto && onMap &&
        Engine::Vector3::Distance(pos, m_autoTarget->targetPos) <= static_cast<float>(cm_Distance) - 1.5f) {
        GEM::instance().OnEvent(GameSpace::GameEventEnum::Auto_Attack);
        // Only the skill walk's flag is cleared here; the walk itself is not ended, and the
        // listeners of Auto_Attack take over.
        bSkillAuto = false;
        return;
    }
    // On the way to another map no distance counts as arrival, since the target's coordinates
    // belong to that other map.
    if (!onMap || GroundDistance(pos, m_autoTarget->targetPos) > arrive)
        return;
    // The arrival has to be reported first, because StopFindWay raises TaskRouteBroken and zeroes
    // m_useId even after a walk that succeeded.
    AutoHooks::TaskRouteArrived()();
    if (bAutoPickup)
        MarkDropDone();
    bClickMove = false;
    // StopFindWay clears bDigMine, so its value is kept for the check below.
    const bool dig = bDigMine;
    StopFindWay();
    role->Stop();
    if (dig) {
        MineManager::instance().PreMine();
        bDigMine = false;
    }
}

// Continues a route on the map just entered. Each call with two or more legs drops the front one,
// so calling it twice on one map would skip a portal.
void AutoRealize::FindNextWay() {
    if (SelectWay.size() > 0) {
        // Legs are still to be walked, so the walk is switched on again even if something has
        // cleared the flag since.
        m_bAutoMove = true;
    } else if (!m_bAutoMove) {
        StopFindWay();
        if (bAutoPickup)
            MarkDropDone();
        return;
    }
    if (!m_autoTarget)
        return;
    Engine::Vector3 end = m_autoTarget->targetPos;
    // For a route over map 2 to target map 3, two legs remain on entering map 2: the first is
    // dropped and the role heads for the portal to 3. On map 3 the single leg left is ignored and
    // the walk goes to the target itself.
    if (SelectWay.size() >= 2) {
        m_findMap = true;
        SelectWay.erase(SelectWay.begin());
        end = SelectWay.begin()->second;
    } else if (SelectWay.size() == 0) {
        m_findMap = false;
    } else if (m_autoTarget->targetUUID == CurrentMapId()) {
        m_findMap = false;
    } else {
        // One leg is left but this is not the target map yet, so the role still heads for that
        // last portal.
        end = SelectWay.begin()->second;
    }
    SetAutoMoveEndPos(end);
}

// The common end of every walk, finished, failed or replaced. It clears the route and its flags
// but does not halt the role, so callers that want it to stand also call Stop on it. m_autoTarget
// keeps its value.
void AutoRealize::StopFindWay() {
    UIEM::instance().OnEvent(UIEventEnum::FindWayShow, false);
    m_bAutoMove = false;
    bDigMine = false;
    bClickMove = false;
    m_findMap = false;
    bSkillAuto = false;
    SelectWay.clear();
    m_navPath.corners.clear();
    m_currentPos = Engine::Vector3::Zero();
    m_useId = 0;
    AutoHooks::TaskRouteBroken()();
    if (bReachTargetAutoFight) {
        // Cleared before the fight starts, so that a StopFindWay reached from there cannot start
        // it a second time.
        bReachTargetAutoFight = false;
        BeginAutoFight(true, 15);
    }
}

void AutoRealize::UpdateAutoMoveToCarriage() {
    if (!m_bAutoMoveToCarriage)
        return;
    CarriageCheckTime += Engine::Time::fixedStep();
    // Looks for the carriage about once a second, and not while a route over several maps still
    // has legs, which a new walk would upset.
    if (CarriageCheckTime <= 1 || SelectWay.size() > 0)
        return;
    CarriageCheckTime = 0;
    const std::optional<AutoTarget> carriage = OwnCarriage();
    if (!carriage)
        return;
    m_autoTarget = carriage;
    MainCharacterController* role = Role();
    if (!role)
        return;
    if (carriage->targetUUID != CurrentMapId()) {
        CarriageBeginFindWay(carriage);
        return;
    }
    const float d = Engine::Vector3::Distance(role->transform()->position(), carriage->targetPos);
    // Between 3 and 5 nothing changes, so the role does not start and stop at a single border. At
    // 6 it sets out, at 4 it keeps walking, and below 3 it stands.
    if (d > 5) {
        CarriageBeginFindWay(carriage);
    } else if (d < 3) {
        StopFindWay();
        role->Stop();
    }
}

// Potions.

bool AutoRealize::DrinkOrBuy(bool below, std::int32_t itemId, bool mayBuy, bool endWithoutRow) {
    // The result tells AutoUseDrug whether to go on with its next check. It is false only when a
    // purchase was wanted, the item has no supplement row and `endWithoutRow` is set.
    MainCharacterController* role = Role();
    if (!below || !role || role->IsState(CharacterStateType::DEAD_STATE))
        return true;
    if (const std::shared_ptr<Item> item = GameHelpers::playerData().m_items.GetPackageItemByConID(itemId)) {
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
        const std::int32_t buff = def ? def->m_param1 : 0;
        // While the potion's buff still runs none is drunk, and none is bought either, since the
        // bag holds one.
        if (!MainCharacterBuffs::instance().HaveBuff(buff)) {
            bAutoUseGoods = true;
            UseGoods(*item);
        }
        return true;
    }
    if (!mayBuy)
        return true;
    bAutoUseGoods = true;
    const SupplementDef* supplement = SupplementDefManagerInstance::instance().GetDataByID(itemId);
    if (!supplement)
        return !endWithoutRow;
    // The row's type decides the seller: 2 buys from an NPC, 1 from the shop, and other types buy
    // nothing.
    if (supplement->m_type == 2)
        NpcBuy(*supplement);
    else if (supplement->m_type == 1)
        ShopBuy(*supplement);
    return true;
}

void AutoRealize::AutoUseDrug() {
    if (bAutoUseGoods)
        return;
    MainCharacterController* role = Role();
    if (!role || !GameGlobalData::HasInstance())
        return;
    const SettingData& setting = GameGlobalData::instance().settingData();
    const bool buyMedicine = LocallySaveFile::HasInstance() && LocallySaveFile::instance().AutoBuyMedicine();
    const bool buySun = LocallySaveFile::HasInstance() && LocallySaveFile::instance().AutoBuySunPotion();
    const GamePlayerInfo& info = role->Info();
    const auto below = [](std::int32_t value, std::int32_t line, std::int32_t max) {
        // Reckoned in doubles so that the line is not rounded: 50 percent of 333 is 166.5, so 166
        // lies below it, while whole numbers would give 166 and miss it.
        return static_cast<double>(value) < static_cast<double>(line) / 100.0 * static_cast<double>(max);
    };
    if (!DrinkOrBuy(below(info.m_HP, setting.HpLine(), info.m_maxHP), setting.DrinkHpId(), buyMedicine, true))
        return;
    if (!DrinkOrBuy(below(info.m_MP, setting.MpLine(), info.m_maxMP), setting.DrinkMpId(), buyMedicine, true))
        return;
    // This third check also measures HP, against a line and an item of its own. As the last one
    // its result is not needed.
    DrinkOrBuy(below(info.m_HP, setting.SpLine(), info.m_maxHP), setting.DrinkSpId(), buySun, false);
}

void AutoRealize::UseGoods(const Item& item) {
    // Counted when the request is sent, without waiting for the server's answer.
    ++AutoPlayTally::instance().potions;
    GameHelpers::SendUseItemMsg(item, 1, 0, false);
}

namespace {

// How many a purchase may buy with `money` at `price`; a price of 0 buys nothing.
std::int64_t Affordable(std::int64_t money, std::int32_t price, std::int32_t cap) {
    if (price <= 0)
        return 0;
    // With 250 in hand, a price of 100 and a cap of 10 the result is 2; with 5000 the cap makes it
    // 10.
    return std::min<std::int64_t>(money / price, cap);
}

bool BagHasRoom() {
    // Asks for a whole free slot, even if the bought item could join an existing stack.
    return GameHelpers::playerData().m_items.CurGridNum() - GameHelpers::playerData().m_items.ItemCount() >=
           1;
}

}  // namespace

void AutoRealize::ShopBuy(const SupplementDef& def) {
    const ShopDef* shop = ShopDefManagerInstance::instance().GetDataByID(def.m_shopID);
    if (!shop)
        return;
    const PlayerData& player = GameHelpers::playerData();
    // Price types other than 1, 2 and 3 are paid with bound gold.
    std::int64_t money = player.m_bindGold;
    switch (shop->m_price_type) {
        case 1:
            money = player.m_coin;
            break;
        case 2:
            money = player.m_gold;
            break;
        case 3:
            money = player.m_bindCoin;
            break;
        default:
            break;
    }
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    const bool coins = shop->m_price_type == 1 || shop->m_price_type == 3;
    // Each kind of currency has its own purchase cap. Without the global table the cap is 0, so
    // the count comes out as 0 and nothing is sent.
    const std::int32_t cap =
        global ? (coins ? global->m_self_buy_medicine : global->m_self_buy_special_medicine) : 0;
    const std::int64_t count = Affordable(money, shop->m_price, cap);
    if (count < 1 || !BagHasRoom())
        return;
    ProtoNetWorkMessage::c2gs_shop_buy msg;
    msg.set_shop_id(def.m_shopID);
    // The count never exceeds the 32-bit cap, so the narrowing loses nothing.
    msg.set_num(static_cast<std::int32_t>(count));
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_shop_buy);
    DebugHelper::Log(DebugTypeEnum::RunningLog, "商城自动买药m_shopID:" + std::to_string(def.m_shopID) +
                                                    " m_itemID:" + std::to_string(def.m_itemID));
}

void AutoRealize::NpcBuy(const SupplementDef& def) {
    const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(def.m_itemID);
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    if (!item || !global)
        return;
    const PlayerData& player = GameHelpers::playerData();
    // Bound and unbound coins are added up in 64 bits, so two large balances do not overflow.
    const std::int64_t money = static_cast<std::int64_t>(player.m_coin) + player.m_bindCoin;
    const std::int64_t count = Affordable(money, item->m_buyprice, global->m_self_buy_medicine);
    if (count < 1 || !BagHasRoom())
        return;
    ProtoNetWorkMessage::c2gs_npc_buy msg;
    // For an NPC purchase m_shopID carries the NPC's data id, and the price comes from the item
    // table instead of a shop row.
    msg.set_npc_data_id(def.m_shopID);
    msg.set_item_data_id(def.m_itemID);
    msg.set_num(static_cast<std::int32_t>(count));
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_npc_buy);
    DebugHelper::Log(DebugTypeEnum::RunningLog, "NPC自动买药m_shopID:" + std::to_string(def.m_shopID) +
                                                    " m_itemID:" + std::to_string(def.m_itemID));
}

void AutoRealize::ResetForNewRole() {
    // Must come before StopFindWay, which would otherwise start an auto fight for the role being
    // left.
    bReachTargetAutoFight = false;
    StopFindWay();
    // Written directly and not through the setters, so these resets raise no button events.
    m_bAutoFight = false;
    m_bAutoMoveToCarriage = false;
    bAutoPickup = false;
    // Update does nothing from here on until m_bWork is set again.
    m_bWork = false;
    // The cached character belongs to the old role; Role() looks up the new one when next asked.
    m_mainRole = nullptr;
    m_autoTarget.reset();
    m_endPos = Engine::Vector3::Zero();
    m_nextPos = 0;
    m_useType = eShoesUseType::None;
    m_isWuHunTask = false;
    m_useId = 0;
    m_tourRange = 10;
    cm_Distance = 0;
    UseSkillIndex = 0;
    skilltime = 1;
    autoskill = nullptr;
    bAutoUseGoods = false;
    fAutousegoodstime = 1;
    firstClick = 0;
    firstClickSet = false;
    m_AutoFightType = eObjectType::NTYPE_ALL;
    m_TargetDeathTime = 0;
    // Starting at 1 makes the first carriage check due on the very next update.
    CarriageCheckTime = 1;
    bFindWay = false;
    m_DropItemTargetsPos.clear();
    tempDistance = kDropSearchRange + 0.1f;
    m_CurrentDropTarget.Reset();
}

}  // namespace RoleAutoAction

// Lets the helpers read the current use type and id without depending on this class. Both are read
// at the time of each call, so StopFindWay's reset of the id shows at once.
ORRIN_REGISTER {
    HelperHooks::AutoPlayUse().Set([] {
        const AutoRealize& a = AutoRealize::instance();
        return std::pair<std::int32_t, std::int32_t>{static_cast<std::int32_t>(a.m_useType), a.m_useId};
    });
}
