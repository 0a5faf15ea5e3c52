#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "platform/Ref.h"
#include "protocol/records.pb.h"
#include "world/units/NPCBase.h"

namespace ProtoNetWorkMessage {
class gs2c_pre_mine;
class gs2c_mine;
class gs2c_mine_change;
class gs2c_mine_action;
}  // namespace ProtoNetWorkMessage

enum class MineState : int { pre = 0, mining = 1, stop = 2 };

// The mines of the current map and the player's digging exchange with the server: a pre-mine
// request, a 10 s bar, a mine request, and straight on to the next round.
class MineManager : public SingleInstance::SingleInstance<MineManager> {
public:
    static constexpr std::int32_t normalToolsId = 40000022;
    static constexpr std::int32_t goldToolsId = 40000023;
    static constexpr std::int32_t diamondToolsId = 40000024;
    static constexpr float perMineTime = 10.0f;
    // Rounds of "mine busy" answers in a row before the player gives up.
    static constexpr int kMaxBusyRetries = 3;
    static constexpr std::int32_t PreMineLanguageidAry[4] = {302200001, 302200002, 302200003, 302200011};

    float AutoMineDis() const { return autoMineDis; }
    int TiredThreshold() const { return tiredThreshold; }
    void set_TiredThreshold(int v) { tiredThreshold = v; }
    MineState State() const { return state; }
    NPCMine* CurMine() const { return curMine.Get(); }
    void set_CurMine(NPCMine* mine) { curMine = mine; }
    const std::vector<ProtoNetWorkMessage::mine>& SpecialMineList() const { return specialMineList; }

    void AddMine(NPCMine* mine);
    // Forgets the mine of that unit id; whether it held one.
    bool Del(std::int64_t id);
    void UpdateMineList(std::int32_t mineId, std::int32_t mineHp);
    NPCMine* GetMineById(std::int32_t npcid) const;

    // After 0.1 s: the road of a player who walked to the mine.
    void PreMine();
    void PreMineNow();
    void Process(const ProtoNetWorkMessage::gs2c_pre_mine& message);
    void ProcessGs2cMine(const ProtoNetWorkMessage::gs2c_mine& message);
    void StopMine();
    void InterruptMine();
    void SendInterruptMsg(std::int32_t npcId);
    // With no digging under way there is no next answer to end: a stop asked then would eat the
    // first answer of the player's next dig.
    void SetStop(bool stop) { shouldStop = stop && state != MineState::stop; }
    void set_TiredValue(int value);

    void AddSpecialMine(std::vector<ProtoNetWorkMessage::mine> list);
    void ChangeSpecialMine(const ProtoNetWorkMessage::gs2c_mine_change& message);
    void OtherPlayMine(const ProtoNetWorkMessage::gs2c_mine_action& message);
    bool HasTools() {
        curUseTool = normalToolsId;
        return true;
    }

    std::vector<Engine::Ref<NPCMine>> MineList;

private:
    void StartRound();
    bool RoundBroken() const;
    void ShowOnOwnHead();

    float autoMineDis = 2;
    int tiredThreshold = 40;
    MineState state = MineState::stop;
    Engine::Ref<NPCMine> curMine;
    std::int32_t curUseTool = 0;
    std::vector<ProtoNetWorkMessage::mine> specialMineList;
    bool shouldStop = false;
    int busyRetries = 0;
    TimeTaskManager::TaskPtr preMineTask;
};
