#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "world/scene/MiniPosInfo.h"
#include "world/units/CarriageBase.h"
#include "world/units/UnitDistanceList.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_monster;
class gs2c_yabiaoinfo_ret;
class gs2c_req_yabiao_ret;
}  // namespace ProtoNetWorkMessage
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

// The escort carriages in view, and the player's own escort: its state and kind, the own carriage,
// the escorts done today, the three requests and their replies, the queue countdown and the walks
// to the start NPC, the end NPC or the own carriage.
class CarriageManager : public SingleInstance::SingleInstance<CarriageManager> {
public:
    static constexpr std::int32_t kStartNpc = 103201;
    static constexpr std::int32_t kEndNpc = 103202;
    // The task list's id of the escort's own entry.
    static constexpr std::int32_t kEscortTaskId = 789846513;
    // Escort points are world x and z without the wire scale, at this height.
    static constexpr float kPointHeight = 5.0f;
    static constexpr float kQueueSeconds = 2.0f;

    // The new unit, or null when the id is known already.
    CarriageBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
                         const MonsterPropertyDef* def);
    CarriageBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    bool Del(std::int64_t id);
    void Clear();
    // The nearest live carriage within `range` of `v` and nearer than 20.
    CarriageBase* GetNear(Engine::Vector3 v, float range) const;
    // Adds every live carriage but the own within `range` of `pos`, with its distance.
    void GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 pos, float range);
    // The same search, appended in registry order.
    void GetNearList(UnitDistanceList* list, Engine::Vector3 pos, float range);
    // Carriages whose monster row is of a focus kind (2, 3, 6, 11, 12), the own included.
    void GetFocuscarriages(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 v, float range);
    // Radar dots of the carriages strictly nearer than `distance` to the own unit.
    std::vector<MiniPosInfo> GetcarriagePos(float distance);

    void RequestCarriageInfo(std::function<void(std::int32_t)> callback);
    void RequestEscortCarriage(yabiao_Type type);
    void RequestGetCarriageReward();
    void SetEscortCarriageTimes(const ProtoNetWorkMessage::gs2c_yabiaoinfo_ret& msg);
    void ReceiveEscortCarriage(const ProtoNetWorkMessage::gs2c_req_yabiao_ret& msg);
    void ReceiveCarriageRewardResult(std::int32_t result);
    // The queue countdown's step.
    void EscortCarriageInLine();
    // The escort button: after an escort, routes to the end NPC; during one, follows the own
    // carriage. Nothing where travel items are forbidden.
    void EscortCarriageOnClick();
    // Opens the carriage escort window.
    static void OpenCarriage();
    // Asks the server for the reward of the escort that ended.
    void OpenEndCarriage() { RequestGetCarriageReward(); }
    // Walks to escort point `idx` (0 start, 1 end), then talks to `npcid`.
    void GoToNpc(int idx, int npcid);
    // Walks to escort point `idx`, then opens the escort window with `command`.
    void GoToNpcWithUICarriage(int idx, int npcid, const std::string& command);
    // Transfer shoes to the start point, then the start NPC's click.
    void CanFly();
    Engine::Vector3 FindMyCarriagePos() const;
    std::int32_t GetCarriageMapID();
    // The cost of a kind: its currency's name and its amount, red when the player has too little.
    static void GetUseName(int id, std::string& name, std::string& num);
    // Escort point `idx` of the constants table, or the origin when the row is short.
    static Engine::Vector3 EscortPoint(int idx);
    // Escorts still available today: the base count plus the VIP bonus, less those done.
    std::int32_t EscortsLeft() const;
    static std::int32_t EscortsTotal();

    std::int64_t mCarriageId() const { return m_CarriageId; }

    // The id of the player's own carriage, 0 for none.
    std::int64_t m_CarriageId = 0;
    std::int32_t TodayEscortCarriageTimes = 0;
    eCarriageState m_CarriageState = eCarriageState::None;
    yabiao_Type chooseCarriageType = yabiao_Type::yabiao_Normal;
    // The double escort reward is on (as the escort window last worked it out).
    bool isOpenDobule = false;
    Engine::Vector3 m_TempCarriagePos{};
    std::int32_t m_TempCarriageMapID = 0;
    TimeTaskManager::TaskPtr m_Task;
    std::int32_t m_WaitNum = 0;
    std::function<void(std::int32_t)> mCallback;
    UnitMap<CarriageBase> m_dic{UnitIndex::Kind::Carriage};

private:
    // Re-entrant: a scan may call back into the registry. Main thread only, never held with another lock.
    std::recursive_mutex m_lock;
};
