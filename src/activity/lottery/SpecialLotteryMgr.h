#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

// What a special dragon lottery's configuration strings say: libraries 1 to 3 at positions 0 to 2.
// Parts the operator left out stay empty and are logged once, when read.
struct SpecialLotteryConfig {
    std::string choiceDesc;
    std::array<std::string, 3> libraryDesc;
    std::array<std::vector<std::int32_t>, 3> libraryItems;
    std::array<std::string, 3> titles;
    // The prices as written, and as numbers (0 when unreadable).
    std::array<std::string, 3> priceTexts;
    std::array<std::int32_t, 3> prices{};
    std::int32_t freeCount = 0;

    static SpecialLotteryConfig Parse(const ProtoNetWorkMessage::operate_activity& act);
};

// The special dragon lottery: its activities, the draw and take-out requests and the last draw.
class SpecialLotteryMgr : public SingleInstance::SingleInstance<SpecialLotteryMgr> {
public:
    using Activity = ProtoNetWorkMessage::operate_activity;

    // An ingot spend waiting for the server's yes before it is reported.
    struct PendingSpend {
        std::string name;
        std::int32_t amount = 0;
    };

    std::vector<Activity> SpecialLotteryActDefList();
    // Polled by the HUD and the window: the time test posts no notices.
    bool IsOpen();
    // `length` distinct indexes below `allLength`, ascending (all of them when there are no more).
    std::vector<std::int32_t> RandomIndexList(std::int32_t allLength, std::int32_t length);
    void ReqSpecialLottery(std::int32_t type, std::int32_t actId, std::int32_t librayId);
    void RecSpecialLottery(const ProtoNetWorkMessage::gs2c_special_dragon& rec);
    void ReqOneKeyOut(const std::vector<std::int32_t>& m_indexs);
    bool CanShowRedDot() const { return false; }
    bool OneActShowRedDot(const ProtoNetWorkMessage::operate_activity_data&) const { return false; }

    // The progress record of the activity on show, which lives in the operate-activity manager;
    // none while no draw view was set up.
    ProtoNetWorkMessage::operate_activity_data* activityData() const;
    void set_activityData(std::int32_t activityId) { m_activityId = activityId; }

    std::vector<Activity> m_specialLotteryActDefList;
    std::optional<ProtoNetWorkMessage::gs2c_special_dragon> _drawRec;
    std::optional<PendingSpend> m_pendingSpend;
    // Draws are refused by the server with a code: the view lifts its mask on this.
    std::int32_t m_lastRefusal = 0;

private:
    std::optional<std::int32_t> m_activityId;
    std::mt19937 m_random{std::random_device{}()};
};
