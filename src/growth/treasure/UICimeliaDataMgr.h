#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/player/CimeliaType.h"

class CimeliaDef;
namespace ProtoNetWorkMessage {
class gs2c_cimelia_cur_status;
class gs2c_cimelia_level_up;
class gs2c_player_property;
}  // namespace ProtoNetWorkMessage

// The treasures of the role in play: the current level row and the owned material of each
// type, the step rows of the player's career for the preview, and the level-up reminders.
class UICimeliaDataMgr : public SingleInstance::SingleInstance<UICimeliaDataMgr> {
public:
    UICimeliaDataMgr();

    // Time of the last accepted level-up tap, milliseconds since 1970.
    std::int64_t m_LvUpCDTime = 0;
    // Levels per step.
    std::int32_t m_StepsStar = 10;
    // A level-up request is on its way.
    bool m_bLevelUpWaiting = false;
    // An activity chose the type the window opens on.
    bool CanNotUseForecast = false;

    // Owned amount per type.
    std::map<eCimeliaType, std::int64_t> MyCimeliaOwn;
    // The current row of each type the role has; rows belong to the treasure table.
    std::map<eCimeliaType, const CimeliaDef*> CurCimeliaData;
    // The step rows (levels 0, 10, 20, ...) of each type for the player's career, in table order.
    std::map<eCimeliaType, std::vector<const CimeliaDef*>> CimeliaStepsDef;
    // Whether each type can level up now.
    std::map<eCimeliaType, bool> CimeliaLvUpRed;
    // Server time of the last level-up request per type.
    std::map<eCimeliaType, DateTime> DicLvUpDataTime;

    std::int32_t CurLvUpId() const { return curLvUpId; }
    void set_CurLvUpId(std::int32_t id) { curLvUpId = id; }
    eCimeliaType CurCimeliaType() const { return curCimeliaType; }
    void set_CurCimeliaType(eCimeliaType type) { curCimeliaType = type; }

    void ReqMyCimeliaData(eCimeliaType type);
    void InitData(const ProtoNetWorkMessage::gs2c_cimelia_cur_status* message);
    void LvUpResult(const ProtoNetWorkMessage::gs2c_cimelia_level_up& message);
    void GetMyCimeliaOwn(const ProtoNetWorkMessage::gs2c_player_property& message);
    void SetMyCimeliaOwn(eCimeliaType type, std::int64_t value);
    void SetCurCimeliaData(eCimeliaType type, const CimeliaDef* def);

    void GetCimeliaStepsId();
    void GetCimeliaLvUpRed();
    void RefCimeliaLvUpRed(eCimeliaType type);

    // The current row of a type, or null.
    const CimeliaDef* CurRow(eCimeliaType type) const;
    // The owned amount of a type, 0 when none was reported.
    std::int64_t Own(eCimeliaType type) const;

    static std::string GetName(eCimeliaType type);
    static std::int32_t CimeliaId(eCimeliaType type);
    static Function_Type GetOpenTips(eCimeliaType type);
    static std::string GetRule(eCimeliaType type);
    static std::string SetStepsName(std::int32_t steps);
    // The enumeration name, as the picture keys spell it.
    static std::string TypeName(eCimeliaType type);
    // The material needed for the next level: the count of the first cost pair, 0 without one.
    static std::int64_t CostCount(const CimeliaDef& def);

    // Attribute id -> value of a row, in display order; empty for a null row.
    static std::vector<std::pair<std::int32_t, std::int32_t>> CimeliaAttribute(const CimeliaDef* def);
    static void GetListBaseAttribute(eCimeliaType type, std::int32_t cimeliaId,
                                     std::vector<std::string>& listData);
    static bool CheckListAssemblyAttribute(std::int32_t attr,
                                           const std::vector<std::pair<std::int32_t, std::int32_t>>& map,
                                           std::string& text);

    void SetDicDatetime() {}
    void SetDicDatetime(int) {}

    // Forgets the current rows of the role.
    void Destroy();

private:
    std::int32_t curLvUpId = 0;
    eCimeliaType curCimeliaType = eCimeliaType::BloodJade;
};
