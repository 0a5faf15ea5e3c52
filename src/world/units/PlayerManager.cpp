#include "world/units/PlayerManager.h"

#include <random>

#include "app/LocallySaveFile.h"
#include "core/resources/GameUnitCreater.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"

PlayerBase* PlayerManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_player& msg) {
    if (m_dic.Contains(id))
        return nullptr;
    PlayerBase* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerBase>();
    unit->Info().SetInfo(msg);
    unit->transform()->set_position(unit->Info().m_pos);
    unit->SwitchStateWhenStart(msg.charstate());
    unit->m_showWing = LocallySaveFile::instance().ShowWing();
    if (msg.posinfos().empty()) {
        static std::mt19937 random{std::random_device{}()};
        std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
        unit->transform()->set_eulerAngles({0, angle(random), 0});
    } else {
        const auto& first = msg.posinfos(0);
        unit->Move(unit->Info().m_pos, GameCharacterInfo::WirePosition(first.x(), first.y(), 0), 0, 0);
    }
    m_dic.Add(id, unit);
    m_fashionInfosDic[id].assign(msg.fashions().begin(), msg.fashions().end());
    return unit;
}

bool PlayerManager::Del(std::int64_t id) {
    if (!m_dic.Contains(id))
        return false;
    if (PlayerBase* unit = m_dic.Find(id))
        unit->Destroy();
    m_dic.Remove(id);
    m_fashionInfosDic.erase(id);
    return true;
}

void PlayerManager::Clear() {
    for (const auto& [id, unit] : m_dic)
        if (PlayerBase* p = unit.Get())
            p->Destroy();
    m_dic.Clear();
    m_fashionInfosDic.clear();
}

std::optional<ProtoNetWorkMessage::fashion_info> PlayerManager::GetFashionInfoByPart(
    std::int64_t id, std::int32_t part) const {
    const auto it = m_fashionInfosDic.find(id);
    if (it == m_fashionInfosDic.end())
        return std::nullopt;
    for (const auto& f : it->second)
        if (f.part() == part)
            return f;
    return std::nullopt;
}

void PlayerManager::PlayerOnChangeWingShow(bool show) {
    for (const auto& [id, player] : m_dic)
        if (PlayerBase* unit = player.Get())
            unit->ShowHideWing(show);
}
