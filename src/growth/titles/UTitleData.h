#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"

namespace ProtoNetWorkMessage {
class gs2c_open_title;
}  // namespace ProtoNetWorkMessage

// One title the server reports for the player.
struct title_info {
    title_info() = default;
    title_info(std::int32_t value, std::int32_t state, std::int32_t expireTime)
        : value(value), state(state), expire_time(expireTime) {}

    // Progress toward the title's finish value; -1 once complete.
    std::int32_t value = 0;
    // 1 once gained.
    std::int32_t state = 0;
    // Server seconds at which it expires; 0 never.
    std::int32_t expire_time = 0;

    // A complete or gained title can be worn.
    bool CanWear() const { return value == -1 || state == 1; }
};

// The player's titles: what the server reports, the two categories the title page lists, the
// bonus totals, the requests and the automatic wear of the castle-lord title. Made afresh for
// every role.
class UTitleData : public SingleInstance::SingleInstance<UTitleData> {
public:
    // 1: reported titles, 0: the others; a key only with a non-empty list, 1 added before 0.
    OrderedMap<std::int32_t, std::vector<std::int32_t>> LocalTitleDic;
    // In the order of the last title list.
    OrderedMap<std::int32_t, title_info> HaveTitleList;
    // Title ids the server does not report, in table order (key = value).
    OrderedMap<std::int32_t, std::int32_t> NoTitleList;
    // Every title id of the table, in table order (key = value).
    OrderedMap<std::int32_t, std::int32_t> AllTitleList;
    std::int32_t NewHaveTitleID = 0;
    // A title was gained and the title page has not rebuilt since.
    bool isGetNew = false;
    // Expire time (server seconds) of the title the page has selected.
    std::int32_t m_counDownTime = 0;

    // Fills the list of all titles once for the manager's life.
    void InitLocalTitles();
    void ReqTitleData();
    void InitHaveTitleByMsg(const ProtoNetWorkMessage::gs2c_open_title& msg);
    void UpdateTotalAttributes();
    void ShowExpiredTips(std::int32_t titleID);
    // Wears the castle-lord title when it is reported and not worn.
    void AutoEquipShaChengBaZhuTitle();
    // 0 takes the worn title off.
    void EquipTitleById(std::int32_t titleid);

    std::int32_t TotalFight() const { return m_totalFight; }
    std::int32_t TotalHP() const { return m_totalHP; }
    bool Initialised() const { return b_init; }

private:
    void SetNoTitles();
    void SetTitleBtn();

    bool b_init = false;
    std::int32_t m_totalFight = 0;
    std::int32_t m_totalHP = 0;
    std::function<void()> m_closeHint;
};
