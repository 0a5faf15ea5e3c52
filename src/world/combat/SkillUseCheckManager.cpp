/*
 * Holds back the damage of a cast until its hit is shown, then applies it to the targets. Use
 * opens a record under caster and server time, Effect stores the server's result lists in it, and
 * Show marks the moment of the hit; the last two may come in either order, and whichever completes
 * the pair applies the lists. A timer started with each list shows the record anyway if no hit
 * arrives. Applied records go back to pools along with their map nodes, timers and lists, so a use
 * counter on each record tells old timers from current ones.
 */
#include "world/combat/SkillUseCheckManager.h"

#include <algorithm>
#include <array>

#include "config/SkillDefManager.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/CombatHooks.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/CharacterManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/UnitIndex.h"

namespace {

// In seconds, counted from the arrival of a result list.
constexpr float kReCheckTime = 3.0f;
// A record this much older (server ms) than an applied cast of its caster will never be applied.
constexpr std::int64_t kStaleRecordMs = 10'000;

MainCharacterController* OwnUnit() {
    MainCharacter* own = MainCharacter::instance();
    return own ? own->m_control.Get() : nullptr;
}

bool IsPlayer(const CharacterBase* unit) {
    return unit && unit->Info().m_objType == eObjectType::NTYPE_PLAYER;
}

void Select(CharacterBase* caster) {
    Engine::Ref<MessageCharacterController> selected(dynamic_cast<MessageCharacterController*>(caster));
    // Stored before the event goes out, so a listener that reads the global selection already sees
    // the new one.
    GameGlobalData::instance().set_m_seleteChatacter(selected);
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange, selected);
}

// The player hit by another unit's attack takes it as the target, by the auto-fight rules.
void ChooseAttacker(const SkillDef& row, std::int64_t casterID, std::int64_t targetID) {
    MainCharacterController* own = OwnUnit();
    // Only blows against the player's own unit count, and damage it does to itself is left out.
    if (!own || own->Info().m_ID != targetID || casterID == targetID)
        return;
    if (row.m_type != 1 && row.m_type != 6 && row.m_type != 8 && row.m_type != 9)
        return;
    CharacterBase* caster = CharacterManager::instance().GetCharacter(casterID);
    if (!caster)
        return;
    GameGlobalData& global = GameGlobalData::instance();
    MessageCharacterController* selected = global.m_seleteChatacter().Get();
    // In auto-fight the target changes only when fighting back is on and the attacker is a player.
    // A player already selected is kept.
    if (AutoRealize::instance().AutoFightState()) {
        if (!AutoRealize::instance().AutoFightBack() || !IsPlayer(caster))
            return;
        // Outside the FightLand map a unit in pk state 1 asks the server for state 5 first; the
        // selection below does not wait for the answer.
        if (SceneHelper::s_currentMapType != Map_Type::FightLand && own->Info().m_pkState == 1) {
            ProtoNetWorkMessage::c2gs_change_pk_state msg;
            msg.set_pk_state(5);
            MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_pk_state);
        }
        if (!selected || !IsPlayer(selected)) {
            Select(caster);
            global.set_CheckSelectChar(true);
        }
        return;
    }
    // Under manual control an attacker fills an empty selection, and a player replaces a
    // non-player. A selected player is never replaced.
    if (!selected)
        Select(caster);
    else if (!IsPlayer(selected) && IsPlayer(caster))
        Select(caster);
}

void ReportHp(CharacterBase* target) {
    const GamePlayerInfo& info = target->Info();
    // The own unit and the selected one have separate head displays; a change on some other unit
    // raises no event.
    if (target->mMainCharacter) {
        UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange, info.m_HP, info.m_maxHP);
        return;
    }
    MessageCharacterController* selected = GameGlobalData::instance().m_seleteChatacter().Get();
    if (selected && selected->Info().m_ID == info.m_ID)
        UIEM::instance().OnEvent(UIEventEnum::OtherHeadHpInfoChange, info.m_HP, info.m_maxHP);
}

}  // namespace

SkillUseCheckManager::SkillUseInfo::SkillUseInfo() = default;
SkillUseCheckManager::SkillUseInfo::~SkillUseInfo() = default;

bool SkillUseCheckManager::SkillUseInfo::Effect(const EffectList& effects, std::int64_t casterID) {
    // A kept list takes the copy into the messages it already holds.
    if (m_listCount < m_effectList.size())
        m_effectList[m_listCount].CopyFrom(effects);
    else
        m_effectList.push_back(effects);
    // The count, not the vector's size, says how many lists are valid; those beyond it are kept
    // only for their storage.
    ++m_listCount;
    for (const auto& entry : effects) {
        m_dead = false;
        for (const auto& effect : entry.effects()) {
            if (effect.effect_type() != static_cast<int>(Effect_Type::Dead))
                continue;
            m_dead = true;
            // The unit learns of its death as soon as the list arrives, while the death animation
            // waits for Check.
            if (CharacterBase* unit = CharacterManager::instance().GetCharacter(entry.targetid()))
                unit->OnDead(casterID);
            break;
        }
    }
    // Applies at once if the hit was shown before this list came; otherwise the list waits in the
    // record.
    return Check();
}

void SkillUseCheckManager::SkillUseInfo::PrefetchTargets(const std::vector<EffectList>& lists,
                                                         std::size_t count) {
    // In a crowd the targets lie far apart: the steps of their look-ups, each needing the one
    // before, are taken for all of them together, so that their lines are fetched side by side
    // instead of one target's after another's.
    // The stored lists are as old as the cast's wait for its hit, and their entries' effects
    // (read next, one small message each) are fetched beside the targets' lines.
    std::array<std::int64_t, 8> ids;
    std::array<const ProtoNetWorkMessage::skill_effect*, 8> entries;
    // At most eight entries are gathered. The rest lose nothing but the head start, as Check looks
    // every target up itself.
    std::size_t n = 0;
    for (std::size_t i = 0; i < count && n < ids.size(); ++i)
        for (const auto& entry : lists[i])
            if (n < ids.size()) {
                entries[n] = &entry;
                ids[n++] = entry.targetid();
                __builtin_prefetch(entry.effects().data());
            }
    // With a single target there is nothing to fetch side by side.
    if (n < 2)
        return;
    const UnitIndex& index = UnitIndex::Get();
    for (std::size_t k = 0; k < n; ++k)
        index.Prefetch(ids[k], 0);
    // Runs as a second pass because it reads the pointer arrays requested in the first one.
    for (std::size_t k = 0; k < n; ++k)
        for (const auto& effect : entries[k]->effects())
            __builtin_prefetch(&effect);
    for (std::size_t k = 0; k < n; ++k)
        index.Prefetch(ids[k], 1);
    for (std::size_t k = 0; k < n; ++k)
        if (const CharacterBase* target = CharacterManager::instance().GetCharacter(ids[k])) {
            const char* at = reinterpret_cast<const char*>(target);
            // Four steps of 64 bytes cover the first 256 bytes of the unit.
            for (int line = 0; line < 4; ++line)
                __builtin_prefetch(at + line * 64);
            __builtin_prefetch(target->transform());
        }
}

bool SkillUseCheckManager::SkillUseInfo::Check() {
    // Needs both halves, the shown hit and at least one list. False tells the caller to leave the
    // record in place.
    if (!m_show || m_listCount == 0)
        return false;
    const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(m_skillID);
    // Raised once per application, however many targets were hit.
    if (row && row->m_shake == 1)
        SEM::instance().OnEvent(Scene::SceneEventEnum::Camera_Shake, row->m_shakeTime, row->m_shakeRange);
    // Applying may raise events that reach this record again; work on what was stored, and take
    // its storage back afterwards unless a list came in meanwhile.
    std::vector<EffectList> lists;
    lists.swap(m_effectList);
    const std::size_t count = m_listCount;
    // Reset along with the swap, so a list arriving during the events below starts at position 0
    // of the emptied vector.
    m_listCount = 0;
    PrefetchTargets(lists, count);
    for (std::size_t i = 0; i < count; ++i) {
        const EffectList& list = lists[i];
        for (const auto& entry : list) {
            CharacterBase* target = CharacterManager::instance().GetCharacter(entry.targetid());
            if (!target)
                continue;
            if (row)
                ChooseAttacker(*row, m_casterID, entry.targetid());
            // A unit removed by the attacker choice's events is not touched again.
            target = CharacterManager::instance().GetCharacter(entry.targetid());
            if (!target)
                continue;
            std::array<const ProtoNetWorkMessage::role_effect_info*,
                       static_cast<std::size_t>(Effect_Type::EffectLength)>
                slots{};
            // Sorts the effects by type so that the steps below run in a fixed order, whatever
            // order the server sent. A type outside the table is skipped, and of two with the same
            // type the later one stays.
            for (const auto& effect : entry.effects()) {
                const int type = effect.effect_type();
                if (type >= 0 && type < static_cast<int>(Effect_Type::EffectLength))
                    slots[static_cast<std::size_t>(type)] = &effect;
            }
            auto has = [&](Effect_Type t) { return slots[static_cast<std::size_t>(t)]; };
            // An attack that was eluded does not count as a blow to the own unit.
            if (target->mMainCharacter && !has(Effect_Type::Elude))
                CombatHooks::OwnUnitStruck()();
            // A dying target plays only its death, never the hit animation as well.
            if (has(Effect_Type::Dead))
                target->OnAnimationDead(m_casterID);
            else if (!m_dead && has(Effect_Type::HitAni))
                target->OnHit(m_casterID);
            if (const auto* hit = has(Effect_Type::Hit)) {
                target->OnShowDamage(hit->data(), target->mMainCharacter, m_casterID);
                ReportHp(target);
            }
            if (has(Effect_Type::RecoverLife)) {
                target->Alive();
                ReportHp(target);
            }
            if (!has(Effect_Type::Suck_Blood) && !has(Effect_Type::Rebound))
                target->OnShowHitEffect(row);
            if (const auto* boom = has(Effect_Type::Boom_Hit)) {
                target->OtherEffect(*boom, m_casterID, m_skillID);
                target->PlayHurt();
                ReportHp(target);
            }
            if (const auto* suck = has(Effect_Type::Suck_Blood)) {
                target->OtherEffect(*suck, m_casterID, m_skillID);
                ReportHp(target);
            }
            if (const auto* elude = has(Effect_Type::Elude))
                target->OtherEffect(*elude, m_casterID, m_skillID);
            if (const auto* rebound = has(Effect_Type::Rebound)) {
                target->OtherEffect(*rebound, m_casterID, m_skillID);
                ReportHp(target);
            }
        }
    }
    // Handing the vector back keeps its messages allocated, which lets the next Effect copy into
    // them.
    if (m_listCount == 0 && m_effectList.empty())
        m_effectList.swap(lists);
    m_show = false;
    return true;
}

SkillUseCheckManager::~SkillUseCheckManager() {
    Clear();
}

SkillUseCheckManager::SkillUseInfo* SkillUseCheckManager::Find(std::int64_t casterID,
                                                               std::int64_t time) const {
    auto caster = m_dic.find(casterID);
    if (caster == m_dic.end())
        return nullptr;
    auto record = caster->second.find(time);
    return record == caster->second.end() ? nullptr : record->second.get();
}

// Finds the caster's casts or makes an empty set, reusing a spare map node where there is one.
// Spare nodes always hold an empty set, because casters are extracted only after their last
// record.
SkillUseCheckManager::CastMap& SkillUseCheckManager::Casts(std::int64_t casterID) {
    auto caster = m_dic.find(casterID);
    if (caster != m_dic.end())
        return caster->second;
    if (m_spareCasters.empty())
        return m_dic[casterID];
    auto node = std::move(m_spareCasters.back());
    m_spareCasters.pop_back();
    // A map key can be changed only while its node is outside the map.
    node.key() = casterID;
    return m_dic.insert(std::move(node)).position->second;
}

SkillUseCheckManager::SkillUseInfo& SkillUseCheckManager::Open(CastMap& casts, std::int64_t time) {
    if (m_spareRecords.empty()) {
        auto record = std::make_shared<SkillUseInfo>();
        // The index is the record's fixed place in m_records for good; timers name the record by
        // it and not by pointer.
        record->m_index = static_cast<std::uint32_t>(m_records.size());
        m_records.push_back(record);
        return *casts.emplace(time, std::move(record)).first->second;
    }
    auto node = std::move(m_spareRecords.back());
    m_spareRecords.pop_back();
    node.key() = time;
    return *casts.insert(std::move(node)).position->second;
}

void SkillUseCheckManager::Recycle(CastMap::node_type node) {
    // The node keeps its record while it is pooled, so later casts reuse the record and its list
    // storage.
    SkillUseInfo& record = *node.mapped();
    if (record.m_timeTask) {
        if (TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(record.m_timeTask);
        // Kept for reuse even though it was just removed; ArmReCheck waits until the timer lists
        // have let go of it.
        m_spareTasks.push_back(std::move(record.m_timeTask));
        record.m_timeTask = nullptr;
    }
    // Makes every timer armed for the former cast miss, including those of earlier lists that are
    // still running. A timer holding use 4 finds 5 and does nothing.
    ++record.m_use;
    record.m_show = false;
    record.m_dead = false;
    record.m_listCount = 0;
    record.m_casterID = 0;
    record.m_skillID = 0;
    record.m_time = 0;
    m_spareRecords.push_back(std::move(node));
}

void SkillUseCheckManager::ArmReCheck(SkillUseInfo& record) {
    // Small enough to live inside the function object.
    TimeTask::TimeTaskFun fun = [index = record.m_index, use = record.m_use](const std::any&) {
        SkillUseCheckManager::instance().OnReCheck(index, use);
    };
    TimeTaskManager& timers = TimeTaskManager::instance();
    // A task removed in this step is still in the timer lists until the next one.
    const auto spare = std::find_if(m_spareTasks.begin(), m_spareTasks.end(),
                                    [](const std::shared_ptr<TimeTask>& t) { return !t->m_queued; });
    if (spare != m_spareTasks.end()) {
        std::shared_ptr<TimeTask> task = std::move(*spare);
        *spare = std::move(m_spareTasks.back());
        // Pool order has no meaning, so the last task fills the gap and nothing needs shifting.
        m_spareTasks.pop_back();
        task->Restart(std::move(fun), kReCheckTime, kReCheckTime);
        if (timers.AddTask(task))
            record.m_timeTask = std::move(task);
        return;
    }
    record.m_timeTask = timers.AddTask(std::move(fun), kReCheckTime);
}

void SkillUseCheckManager::OnReCheck(std::uint32_t index, std::uint32_t use) {
    // The use number must match as well as the index, since the record may serve a different cast
    // by now.
    if (index < m_records.size() && m_records[index]->m_use == use)
        ReCheck(m_records[index]);
}

// Has to come before Effect and Show, which ignore a cast without a record. A repeated call for
// the same skill and time makes the record wait for its hit again.
void SkillUseCheckManager::Use(std::int64_t casterID, std::int32_t skillID, std::int64_t time) {
    CastMap& casts = Casts(casterID);
    auto it = casts.find(time);
    if (it == casts.end()) {
        SkillUseInfo& record = Open(casts, time);
        record.m_casterID = casterID;
        record.m_skillID = skillID;
        record.m_time = time;
        // Casts with caster 0 count as shown from the start, so their lists are applied on
        // arrival.
        record.m_show = casterID == 0;
        return;
    }
    if (it->second->m_skillID == skillID)
        it->second->m_show = false;
}

void SkillUseCheckManager::Effect(std::int64_t casterID, std::int32_t skillID, std::int64_t time,
                                  const std::vector<ProtoNetWorkMessage::skill_effect>& effects) {
    Effect(casterID, skillID, time, EffectList(effects.begin(), effects.end()));
}

void SkillUseCheckManager::Effect(std::int64_t casterID, std::int32_t skillID, std::int64_t time,
                                  const EffectList& effects) {
    (void)skillID;
    auto caster = m_dic.find(casterID);
    if (caster == m_dic.end())
        return;
    auto it = caster->second.find(time);
    if (it == caster->second.end())
        return;
    // Holds its own share, so the record stays valid if events raised while applying it take it
    // out of the map.
    std::shared_ptr<SkillUseInfo> record = it->second;
    // An earlier list's re-check keeps running; only the last one is kept with the record.
    if (record->m_timeTask)
        m_spareTasks.push_back(std::move(record->m_timeTask));
    // Armed before the list is applied, so that Applied can find the timer in the record and
    // cancel it.
    ArmReCheck(*record);
    if (record->Effect(effects, casterID)) {
        LogShown(casterID, record->m_skillID, "at its hit");
        Applied(casterID, time);
    }
}

void SkillUseCheckManager::Show(std::int64_t casterID, std::int32_t skillID, std::int64_t time) {
    (void)skillID;
    ShowRecord(casterID, time, "at its hit");
}

void SkillUseCheckManager::ReCheck(const std::shared_ptr<SkillUseInfo>& record) {
    // Takes the same path as a real hit, so a late record is applied and recycled in the same way.
    ShowRecord(record->m_casterID, record->m_time, "by the re-check");
}

void SkillUseCheckManager::ShowRecord(std::int64_t casterID, std::int64_t time, const char* how) {
    SkillUseInfo* record = Find(casterID, time);
    if (!record)
        return;
    // Stays set when no list has come yet; the next Effect then applies its list at once.
    record->m_show = true;
    // Copied beforehand because events inside Check may recycle the record, which zeroes its skill
    // id.
    const std::int32_t skill = record->m_skillID;
    if (!record->Check())
        return;
    LogShown(casterID, skill, how);
    Applied(casterID, time);
}

void SkillUseCheckManager::LogShown(std::int64_t casterID, std::int32_t skillID, const char* how) {
    // Tells a cast's damage shown with its hit from one the re-check had to show, 3 s late.
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::Skill, "cast of skill " + std::to_string(skillID) + " by " +
                                                   std::to_string(casterID) + " shown " + how);
}

void SkillUseCheckManager::Applied(std::int64_t casterID, std::int64_t time) {
    auto caster = m_dic.find(casterID);
    if (caster == m_dic.end())
        return;
    CastMap& casts = caster->second;
    auto it = casts.find(time);
    if (it == casts.end())
        return;
    Recycle(casts.extract(it));
    // Relies on the casts being in time order, oldest first. After a cast at 50000 is applied,
    // records before 40000 go and one at exactly 40000 stays.
    while (!casts.empty() && casts.begin()->first < time - kStaleRecordMs)
        Recycle(casts.extract(casts.begin()));
    if (casts.empty())
        m_spareCasters.push_back(m_dic.extract(caster));
}

// Empties each caster through Recycle, so timers are cancelled and late callbacks miss. Pending
// damage is dropped without being shown.
void SkillUseCheckManager::Clear() {
    while (!m_dic.empty()) {
        auto caster = m_dic.begin();
        CastMap& casts = caster->second;
        while (!casts.empty())
            Recycle(casts.extract(casts.begin()));
        m_spareCasters.push_back(m_dic.extract(caster));
    }
}
