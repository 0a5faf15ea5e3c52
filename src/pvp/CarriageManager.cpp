/*
 * Keeps the registry of carriage units and plugs it into the rest of the world code. Create adds a
 * unit to m_dic, while Del and Clear destroy units and drop their entries. The two registration
 * blocks hand these operations to the player and unit hooks as lambdas, so a caller needs the hook
 * and not this manager. Del stores the own carriage's last position, which FindMyCarriagePos falls
 * back on.
 */
#include "pvp/CarriageManager.h"

#include "core/resources/GameUnitCreater.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "pvp/UICarriage.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerHooks.h"
#include "world/units/UnitHooks.h"

CarriageBase* CarriageManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
                                      const MonsterPropertyDef* def) {
    if (m_dic.Contains(id))
        return nullptr;
    CarriageBase* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<CarriageBase>();
    // An own id of 0 means no escort, so the first test keeps a carriage with id 0 from being
    // marked as the player's own.
    unit->Info().SetInfo(msg, eObjectType::NTYPE_CARRIAGE, m_CarriageId != 0 && id == m_CarriageId, def);
    unit->transform()->set_position(unit->Info().m_pos);
    unit->SwitchState(msg.charstate());
    {
        std::lock_guard lock(m_lock);
        m_dic.Add(id, unit);
    }
    // Only the first path point is used: the unit starts walking from its own position towards it.
    // Without points it stays where it was placed.
    if (!msg.posinfos().empty()) {
        const auto& first = msg.posinfos(0);
        unit->Move(unit->Info().m_pos, GameCharacterInfo::WirePosition(first.x(), first.y(), 0), 0, 0);
    }
    return unit;
}

// False only for an unknown id. An entry whose unit is already gone is still removed and reported
// as true.
bool CarriageManager::Del(std::int64_t id) {
    std::lock_guard lock(m_lock);
    if (!m_dic.Contains(id))
        return false;
    if (CarriageBase* unit = m_dic.Find(id)) {
        // The own carriage leaving view is still followed to where it was last seen.
        if (m_CarriageId != 0 && m_CarriageId == id)
            m_TempCarriagePos = unit->transform()->localPosition();
        unit->Destroy();
    }
    m_dic.Remove(id);
    return true;
}

// Leaves m_CarriageId and m_TempCarriagePos as they are, so the own carriage's last stored
// position outlives the units.
void CarriageManager::Clear() {
    for (const auto& [id, ref] : m_dic)
        if (CarriageBase* c = ref.Get())
            c->Destroy();
    m_dic.Clear();
    mCallback = nullptr;
}

void CarriageManager::OpenCarriage() {
    UIManager::instance().OpenUI<UICarriage>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

Engine::Vector3 CarriageManager::FindMyCarriagePos() const {
    if (const CarriageBase* own = Find(m_CarriageId))
        return own->transform()->localPosition();
    return m_TempCarriagePos;
}

ORRIN_REGISTER {
    PlayerHooks::OwnCarriageId().Set([]() -> std::optional<std::int64_t> {
        // Without a manager the answer is "no value", which callers can tell from 0, the id for no
        // own carriage.
        if (!CarriageManager::HasInstance())
            return std::nullopt;
        return CarriageManager::instance().m_CarriageId;
    });
    PlayerHooks::FindCarriage().Set([](std::int64_t id) { return CarriageManager::instance().Find(id); });
    PlayerHooks::NearCarriages().Set([](UnitDistanceList* found, Engine::Vector3 pos, float range) {
        CarriageManager::instance().GetNearList(found, pos, range);
    });
}

ORRIN_REGISTER {
    UnitHooks::CreateCarriage().Set(
        [](std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
           const MonsterPropertyDef* def) { return CarriageManager::instance().Create(id, msg, def); });
    UnitHooks::Carriages().Set([]() -> const UnitMap<CarriageBase>* {
        return CarriageManager::HasInstance() ? &CarriageManager::instance().m_dic : nullptr;
    });
    UnitHooks::DeleteCarriage().Set([](std::int64_t id) { return CarriageManager::instance().Del(id); });
    UnitHooks::ClearCarriages().Set([] { CarriageManager::instance().Clear(); });
    UnitHooks::NpcServiceById().Set(CarriageManager::kStartNpc, [] { CarriageManager::OpenCarriage(); });
}
