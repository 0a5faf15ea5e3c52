#include "world/combat/FocusManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "config/MonsterPropertyDefManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/MonsterManager.h"
#include "world/units/PlayerManager.h"

namespace {

MainCharacterController* OwnUnit() {
    MainCharacter* own = MainCharacter::instance();
    return own ? own->m_control.Get() : nullptr;
}

Engine::Vector3 PlayerPosition() {
    MainCharacterController* own = OwnUnit();
    return own ? own->transform()->localPosition() : Engine::Vector3{};
}

}  // namespace

FocusDatas::FocusDatas(std::int32_t id) : sceneId(id) {
    def = Change_targetDefManagerInstance::instance().GetDataByID(id);
    if (!def)
        return;
    if (!def->m_targetid.empty()) {
        std::size_t start = 0;
        const std::string& text = def->m_targetid;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            const std::string piece = text.substr(start, end - start);
            if (!piece.empty()) {
                // A malformed id is skipped rather than taken as 0.
                try {
                    std::size_t used = 0;
                    const long value = std::stol(piece, &used);
                    if (used == piece.size() && value >= INT32_MIN && value <= INT32_MAX)
                        focusIds.push_back(static_cast<std::int32_t>(value));
                } catch (const std::exception&) {
                }
            }
            start = end + 1;
        }
        showArea = def->m_target_area;
    }
    focusArea = def->m_role_area;
}

FocusManager::FocusManager() {
    if (MainCharacterController* own = OwnUnit())
        m_mainRole = Engine::Ref<MainCharacterController>(own);
}

void FocusManager::Check(std::int32_t mapId) {
    if (!m_mainRole.Get())
        if (MainCharacterController* own = OwnUnit())
            m_mainRole = Engine::Ref<MainCharacterController>(own);
    m_data = FocusDatas(mapId);
}

const std::vector<MessageCharacterController*>& FocusManager::GetFocusList() {
    std::map<MessageCharacterController*, float> found;
    const Engine::Vector3 p = PlayerPosition();
    const int fightType = static_cast<int>(AutoRealize::instance().AutoFightType());
    switch (fightType) {
        case 0:
            PlayerManager::instance().GetAllNearPlayers(&found, p.x, p.y, p.z, focusDistance);
            MonsterManager::instance().GetFocusMonsters(&found, p, focusDistance);
            break;
        case 1:
            PlayerManager::instance().GetAllNearPlayers(&found, p.x, p.y, p.z, focusDistance);
            break;
        case 2:
            MonsterManager::instance().GetFocusMonsters(&found, p, focusDistance);
            break;
        case 3:
        case 4:
        case 5:
            break;
        default:
            throw std::out_of_range("AutoFightType " + std::to_string(fightType));
    }
    m_FocusList.clear();
    for (const auto& [unit, distance] : found)
        m_FocusList.push_back(unit);
    std::sort(m_FocusList.begin(), m_FocusList.end(),
              [](const MessageCharacterController* a, const MessageCharacterController* b) {
                  return compare(a, b) < 0;
              });
    return m_FocusList;
}

std::int32_t FocusManager::GetCompareValue(const CharacterBase* unit) {
    if (unit->Info().m_objType == eObjectType::NTYPE_PLAYER)
        return 0;
    // A monster without a row ranks with the players.
    const MonsterPropertyDef* row =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(unit->Info().m_configID);
    return row ? row->m_monster_type : 0;
}

std::int32_t FocusManager::compare(const CharacterBase* a, const CharacterBase* b) {
    const std::int32_t va = GetCompareValue(a);
    const std::int32_t vb = GetCompareValue(b);
    if (va != vb)
        return va > vb ? -1 : 1;
    const Engine::Vector3 p = PlayerPosition();
    const float da = Engine::Vector3::Distance(a->transform()->position(), p);
    const float db = Engine::Vector3::Distance(b->transform()->position(), p);
    if (da == db)
        return 0;
    return da < db ? -1 : 1;
}

std::int64_t FocusManager::FindMonsterID(std::int32_t conId) {
    for (const auto& [id, unit] : MonsterManager::instance().dic()) {
        const MonsterBase* monster = unit.Get();
        if (monster && monster->Info().m_configID == conId)
            return id;
    }
    return 0;
}

void FocusManager::LeaveWorld() {
    m_FocusList.clear();
    m_seleteChatacterLast = {};
    m_mainRole = {};
    m_data = FocusDatas();
}
