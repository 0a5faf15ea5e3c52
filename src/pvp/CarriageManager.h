#pragma once

#include <string>

#include <cstdint>
#include <map>
#include <mutex>

#include "core/SingleInstance.h"
#include "world/units/CarriageBase.h"
#include "world/units/UnitDistanceList.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_monster;
}
class MonsterPropertyDef;

// The player's escort.
enum class eCarriageState : int { None = 0, EscortCarriage = 1, EscortCarriageEnd = 2, End = 3 };
// The escort carriage kind chosen.
enum class yabiao_Type : int {
    yabiao_None = 0,
    yabiao_Normal = 1,
    yabiao_Senior = 2,
    yabiao_double_Normal = 3,
    yabiao_double_Senior = 4
};

// The escort carriages in view.
class CarriageManager : public SingleInstance::SingleInstance<CarriageManager> {
public:
    // The new unit, or null when the id is known already.
    CarriageBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
                         const MonsterPropertyDef* def);
    CarriageBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    bool Del(std::int64_t id);
    void Clear();
    // Adds every live carriage within `range` of `pos`, with its distance.
    void GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 pos, float range);
    // The same search, appended in registry order.
    void GetNearList(UnitDistanceList* list, Engine::Vector3 pos, float range);

    // The id of the player's own carriage, 0 for none.
    std::int64_t m_myCarriageId = 0;
    std::int32_t TodayEscortCarriageTimes = 0;
    eCarriageState m_CarriageState = eCarriageState::None;
    yabiao_Type chooseCarriageType = yabiao_Type::yabiao_None;
    // The double escort reward is on.
    bool isOpenDobule = false;
    // The escort button: after an escort, routes to the escort NPC; during one, follows the own
    // carriage. Nothing while teleporting is restricted.
    void EscortCarriageOnClick();
    // Opens the carriage escort window.
    static void OpenCarriage();
    // Asks the server for the reward of the escort that ended.
    void OpenEndCarriage();
    // Takes the player to the escort NPC, whose dialogue then opens with `command` (kept in
    // m_npcCommand for it); `idx` picks the escort line.
    void GoToNpcWithUICarriage(int idx, int npcid, const std::string& command);
    int m_npcLine = 0;
    std::string m_npcCommand;
    UnitMap<CarriageBase> m_dic;

private:
    // Re-entrant: a scan may call back into the registry. Main thread only, never held with another lock.
    std::recursive_mutex m_lock;
};
