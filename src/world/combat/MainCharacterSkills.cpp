#include "world/combat/MainCharacterSkills.h"

#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

void Skill::UseSucceed(float attackSpeedPer) {
    const float ms = m_info.m_cd != 0 ? static_cast<float>(m_info.m_cd) : 1000.0f;
    std::weak_ptr<Skill*> self = m_self;
    m_time = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (auto alive = self.lock())
                (*alive)->m_time.reset();
        },
        ms / 1000.0f * attackSpeedPer);
}

std::vector<Skill*> MainCharacterSkills::GetSkills(SkillType type) {
    std::vector<Skill*> skills;
    for (auto& [id, skill] : Myskills)
        if ((type == SkillType::Actively) != skill.IsPassivitySkill())
            skills.push_back(&skill);
    return skills;
}

bool MainCharacterSkills::CanUseSkillBookOrLevelUp() const {
    for (const SkillUpgrade& skill : m_upgrades) {
        if (skill.m_atMax)
            continue;
        if (skill.m_proficiencyFull || (GameHelpers::level() >= skill.m_needLevel && BagCovers(skill.m_cost)))
            return true;
        if (skill.m_bookItemId != 0 &&
            GameHelpers::playerData().m_items.GetPackageIDItemNum(skill.m_bookItemId) > 0)
            return true;
    }
    return false;
}

void MainCharacterSkills::SetSlot(std::int32_t slot, std::int32_t id) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < kSlotCount) {
        auto find = [this](std::int32_t rowId) -> Skill* {
            auto it = Myskills.find(rowId / 10);
            return it == Myskills.end() ? nullptr : &it->second;
        };
        std::int32_t& target = m_slot[static_cast<std::size_t>(slot)];
        if (id == -1) {
            if (Skill* old = find(target))
                old->m_slotIndex = -1;
            target = 0;
        } else {
            for (std::size_t i = 0; i < kSlotCount; ++i)
                if (i != static_cast<std::size_t>(slot) && m_slot[i] == id)
                    m_slot[i] = 0;
            Skill* moved = find(id);
            const std::int32_t from = moved ? moved->m_slotIndex : -1;
            if (target != 0 && target != id) {
                if (Skill* occupant = find(target)) {
                    occupant->m_slotIndex = from;
                    if (from >= 0 && static_cast<std::size_t>(from) < kSlotCount && from != slot)
                        m_slot[static_cast<std::size_t>(from)] = target;
                }
            }
            target = id;
            if (moved)
                moved->m_slotIndex = slot;
        }
    }
    SendSlotData();
}

void MainCharacterSkills::SendSlotData() {
    UIEM::instance().OnEvent(UIEventEnum::SkillSlotData,
                             std::vector<std::int32_t>(m_slot.begin(), m_slot.end()));
}

void MainCharacterSkills::CanStudyOrUpPassivitySkill(bool& can, const Skill& skill) const {
    if (!skill.IsOnlyPassivitySkill() || skill.IsMaxLevel())
        return;
    const SkillDef& row = skill.GetInfo();
    if (GameHelpers::level() >= (skill.IsLearn() ? row.m_limit_level : row.m_study_level))
        can = true;
}
