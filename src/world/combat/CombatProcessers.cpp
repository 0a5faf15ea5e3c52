#include "world/combat/CombatProcessers.h"

#include "config/SkillDefManager.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/units/CharacterManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/UnitIndex.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_buffer_attach);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_buffer_remove);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_role_effect);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_use_skill);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_skill_effect);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_level_up_skill);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_add_skill_proficiency);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_open_skill);

namespace NetWorkMessage {

namespace {

MainCharacterController* OwnUnit() {
    MainCharacter* own = MainCharacter::instance();
    return own ? own->m_control.Get() : nullptr;
}

void Hint(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

}  // namespace

void Processergs2c_buffer_attach::process() {
    MainCharacterBuffs::instance().Add(m_ProtoObj->buff_id(),
                                       static_cast<float>(m_ProtoObj->duration()) / 1000.0f,
                                       static_cast<float>(m_ProtoObj->total_time()) / 1000.0f);
}

void Processergs2c_buffer_remove::process() {
    MainCharacterBuffs::instance().Remove(m_ProtoObj->buff_id());
}

void Processergs2c_role_effect::process() {
    if (m_ProtoObj->effectlist().empty())
        return;
    SkillUseCheckManager& casts = SkillUseCheckManager::instance();
    casts.Use(0, 0, 0);
    casts.Effect(0, 0, 0, m_ProtoObj->effectlist());
    casts.Show(0, 0, 0);
}

void Processergs2c_use_skill::LookAhead(int step) const {
    UnitIndex::Get().Prefetch(m_ProtoObj->casterid(), step);
    // The cast's state faces its target when it starts, later in the frame.
    if (m_ProtoObj->targetid() != 0)
        UnitIndex::Get().Prefetch(m_ProtoObj->targetid(), step);
}

void Processergs2c_skill_effect::LookAhead(int step) const {
    UnitIndex::Get().Prefetch(m_ProtoObj->casterid(), step);
}

void Processergs2c_use_skill::process() {
    // The cast's state faces its target when it starts, later in the frame, and would wait there
    // on the target's lines one after another: the target's look-up was started ahead, its first
    // lines come while the caster takes the cast, and then its transform is asked for.
    const std::int64_t targetID = m_ProtoObj->targetid();
    CharacterManager& units = CharacterManager::instance();
    if (targetID != 0)
        if (const CharacterBase* target = units.GetCharacter(targetID)) {
            __builtin_prefetch(target);
            __builtin_prefetch(reinterpret_cast<const char*>(target) + 63);
        }
    // The player's own casts were started here; their echo changes nothing.
    CharacterBase* caster = units.GetCharacter(m_ProtoObj->casterid());
    if (MessageCharacterController* unit = caster ? caster->AsDriven() : nullptr) {
        unit->Skill(*m_ProtoObj);
        // The caster's record lies apart: its kind is read by the cast's effects, next, and its
        // place and speed by the state's start.
        const GamePlayerInfo& info = unit->Info();
        __builtin_prefetch(&info.m_objType);
        __builtin_prefetch(&info.m_pos);
        __builtin_prefetch(&info.m_attackSpeedPer);
    }
    if (targetID != 0)
        if (const CharacterBase* target = units.GetCharacter(targetID)) {
            // Its parent and position follow the component's own fields, on its second line.
            const char* transform = reinterpret_cast<const char*>(target->transform());
            __builtin_prefetch(transform);
            __builtin_prefetch(transform + 64);
        }
}

void Processergs2c_skill_effect::process() {
    const auto& msg = *m_ProtoObj;
    SkillUseCheckManager& casts = SkillUseCheckManager::instance();
    // The caster's look-up was started ahead: the line of it read below (whether it is the player's
    // own, and its record) is fetched while the cast's record is filled.
    if (const CharacterBase* caster = CharacterManager::instance().GetCharacter(msg.casterid()))
        __builtin_prefetch(&caster->mMainCharacter);
    MainCharacterController* own = OwnUnit();
    if (own && msg.casterid() != own->Info().m_ID)
        casts.Use(msg.casterid(), msg.skillid(), msg.time());
    casts.Effect(msg.casterid(), msg.skillid(), msg.time(), msg.effectlist());
    CharacterBase* caster = CharacterManager::instance().GetCharacter(msg.casterid());
    // A hidden player model plays no animation that would report the hit.
    if (caster && !caster->mMainCharacter && caster->Info().m_objType == eObjectType::NTYPE_PLAYER &&
        GameGlobalData::HasInstance() && !GameGlobalData::instance().m_isShowPlayerMesh)
        casts.Show(msg.casterid(), msg.skillid(), msg.time());
}

void Processergs2c_level_up_skill::process() {
    const auto& msg = *m_ProtoObj;
    const std::int32_t code = msg.ret_code();
    UIEventManager& hub = UIEM::instance();
    MainCharacterSkills& skills = MainCharacterSkills::instance();
    // A refused level-up leaves the skill as it was.
    if (code == 1)
        skills.LearnSkill(msg.new_skill_id());
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        std::vector<RedDot::ZRedDotEnum>{RedDot::ZRedDotEnum::Skill, RedDot::ZRedDotEnum::RoleSkill});
    hub.OnEvent(UIEventEnum::Skill_ActivityStudyUp);
    hub.OnEvent(UIEventEnum::Skill_PassivityStudyUp);
    if (code != 1)
        return;
    const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(msg.new_skill_id());
    if (!row)
        return;
    Hint(Format(GameHelpers::Language(302302001), row->m_name));
    if (row->m_passitive != 0)
        return;
    // A raised skill keeps the slot it stands in, at its new level: a second button for it would
    // take an empty slot.
    for (std::size_t slot = 0; slot < MainCharacterSkills::kSlotCount; ++slot) {
        const std::int32_t held = skills.m_slot[slot];
        if (held / 10 == 0 || held / 10 != msg.new_skill_id() / 10)
            continue;
        ProtoNetWorkMessage::c2gs_set_skill set;
        set.set_skill_id(msg.new_skill_id());
        set.set_position(static_cast<std::int32_t>(slot));
        MapServer::instance().Send(&set, ProtoNetWorkMessage::GameCode::cmd_c2gs_set_skill);
        skills.SetSlot(static_cast<std::int32_t>(slot), msg.new_skill_id());
        return;
    }
    for (std::size_t slot = 0; slot < MainCharacterSkills::kSlotCount; ++slot) {
        if (skills.m_slot[slot] != 0)
            continue;
        const auto position = static_cast<std::int32_t>(slot);
        ProtoNetWorkMessage::c2gs_set_skill set;
        set.set_skill_id(msg.new_skill_id());
        set.set_position(position);
        MapServer::instance().Send(&set, ProtoNetWorkMessage::GameCode::cmd_c2gs_set_skill);
        hub.OnEvent(UIEventEnum::GuideSkillSlot, true);
        skills.SetSlot(position, msg.new_skill_id());
        Hint(Format(GameHelpers::Language(302302002), row->m_name));
        const PlayerData& player = GameHelpers::playerData();
        TrackEM::instance().OnEvent(TrackEventEnum::QuickSkill, player.m_info.m_ID, player.m_info.m_career,
                                    msg.new_skill_id(), std::string("技能立即设置"));
        break;
    }
}

void Processergs2c_add_skill_proficiency::process() {
    if (m_ProtoObj->ret_code() == 2)
        Hint("使用失败");
    else if (m_ProtoObj->ret_code() == 1)
        MainCharacterSkills::instance().RefreshSkillList(*m_ProtoObj);
}

void Processergs2c_open_skill::process() {
    MainCharacterSkills& skills = MainCharacterSkills::instance();
    for (const auto& info : m_ProtoObj->skill_info())
        skills.SetSkillExp(info.skill_id(), info.proficiency());
    UIEventManager& hub = UIEM::instance();
    hub.OnEvent(UIEventEnum::Refresh_SkillInfo);
    hub.OnEvent(UIEventEnum::Skill_ActivityStudyUp);
    hub.OnEvent(UIEventEnum::Skill_PassivityStudyUp);
}

}  // namespace NetWorkMessage
