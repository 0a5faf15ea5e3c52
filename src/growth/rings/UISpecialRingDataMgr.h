#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "helpers/DateTime.h"

class SpecialRingDef;
class SkillDef;
namespace ProtoNetWorkMessage {
class special_ring_info;
}  // namespace ProtoNetWorkMessage

enum class SpecialRingType : int { NoLvUp = 1, CanLvUp = 2, Transmit = 3 };
enum class OpenTypeSR : int { SROpen = 1, LoginDays = 2, VipLv = 3, GoldConsume = 4 };
enum class StateTypeSR : int { NoOpen = 0, CanOpen = 1, Open = 2 };

// The state of one ring as the server reported it; replaced, never changed in place.
class SpecialRingInfo {
public:
    SpecialRingInfo() = default;
    SpecialRingInfo(std::int32_t id, std::int32_t level) : id(id), level(level) {}
    std::int32_t ID() const { return id; }
    std::int32_t State() const { return state; }
    std::int32_t Level() const { return level; }
    std::int32_t SkillId() const { return skillId; }

private:
    std::int32_t id = 0;
    std::int32_t state = 0;
    std::int32_t level = 0;
    std::int32_t skillId = 0;
};

// The special rings of the player's career: their rows, the levels the server reported, one
// reminder per ring, the teleport right and the cool-down the two ring pages share.
class UISpecialRingDataMgr : public SingleInstance::SingleInstance<UISpecialRingDataMgr> {
public:
    UISpecialRingDataMgr();

    // Seconds between two activation or level-up requests.
    float m_LvUpCDTime = 0.3f;
    // Server time of the last activation or level-up request.
    DateTime m_LvUpDataTime;
    // True while the teleport ring of the career is active; read by the travel features.
    bool HaveTransmit = false;

    OrderedMap<std::int32_t, SpecialRingInfo> SpecialRingInfoDic;
    OrderedMap<std::int32_t, const SpecialRingDef*> SpecialRingDefDic;
    OrderedMap<std::int32_t, bool> SpecialRingRed;

    std::int32_t CurSpecialRingId() const { return curSpecialRingId; }
    void set_CurSpecialRingId(std::int32_t id) { curSpecialRingId = id; }
    bool IsCommand() const { return isCommand; }
    void set_IsCommand(bool v) { isCommand = v; }

    void ReqSRActivateData();
    void InitSpecialRingDef();
    void InitData(const std::vector<SpecialRingInfo>& list);
    void SetDicData(const SpecialRingInfo& info);
    // Forgets every ring's reminder and judges each ring again.
    void SetSpecialRingRed();
    void RefSpecialRingRed(const SpecialRingInfo& info);
    void GetCommandId();

    // Seconds of the shared cool-down still to run; above 0 refuses a request.
    float CoolDownLeft() const;
    // Stamps the shared cool-down with the server time.
    void StampRequest();

    // The row of a ring of this career, or null.
    const SpecialRingDef* Row(std::int32_t id) const;
    // The level of a ring, 0 when unreported.
    std::int32_t Level(std::int32_t id) const;

    static bool CanOpen(std::string_view unlock);
    static bool CanLvUp(std::string_view cost);
    // The skill ids of a ring's skill list.
    static std::vector<std::int32_t> SkillIds(std::string_view skills);
    // The skill of level `level` (from 1; level 0 takes the first), or null.
    static const SkillDef* SkillOfLevel(const SpecialRingDef& row, std::int32_t level);
    // Owned amount and display name of a cost entry's kind.
    static std::int64_t OwnedOf(std::int32_t kind, std::int32_t id);
    static std::string NameOf(std::int32_t kind, std::int32_t id);

    struct UnlockEntry {
        std::int32_t kind = 0;
        std::int32_t value = 0;
    };
    struct CostEntry {
        std::int32_t kind = 0;
        std::int32_t id = 0;
        std::int64_t count = 0;
    };
    static std::vector<UnlockEntry> ParseUnlock(std::string_view unlock);
    static std::vector<CostEntry> ParseCost(std::string_view cost);

    static std::vector<std::pair<std::int32_t, std::int32_t>> SpecialRingAttribute(const SpecialRingDef* row);
    static void GetListBaseAttribute(std::int32_t id, std::vector<std::string>& list);
    static bool CheckListAssemblyAttribute(std::int32_t type,
                                           const std::vector<std::pair<std::int32_t, std::int32_t>>& map,
                                           std::string& text);

private:
    std::int32_t curSpecialRingId = 0;
    bool isCommand = false;
    std::int32_t iCanLvCount = 0;
    std::int32_t iLvNoMaxKey = -1;
    std::int32_t iLvKey = -1;
};
