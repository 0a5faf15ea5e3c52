/*
 * Stateless helpers for the activity pages: they test dates, look up progress, pick awards, build
 * the date text and start a claim. Definitions come in from the caller, while periods and stored
 * progress are settled by OperateActivityMgr, so both follow the same rules.
 */
#include "activity/operate/OperatePageRules.h"

#include <cstdio>

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "pay/UIVipPrepaid.h"
#include "ui/framework/UIManager.h"

namespace OperatePageRules {

bool IsOpen(const std::vector<ProtoNetWorkMessage::operate_activity>& list) {
    for (const auto& act : list)
        if (OperateActivityMgr::instance().CheckInTime(&act, false))
            return true;
    return false;
}

// Returns a copy, so later list changes cannot touch it. An activity without stored progress gets
// a record with its id and no prizes, which spares callers a null test.
ProtoNetWorkMessage::operate_activity_data ProgressRecord(const ProtoNetWorkMessage::operate_activity& act) {
    if (const auto* data = OperateActivityMgr::instance().GetActivityDataById(act.activity_id()))
        return *data;
    ProtoNetWorkMessage::operate_activity_data empty;
    empty.set_activity_id(act.activity_id());
    return empty;
}

std::vector<ProtoNetWorkMessage::activity_item> FilterAwards(
    const ProtoNetWorkMessage::operate_activity_prize& prize) {
    std::vector<ProtoNetWorkMessage::activity_item> awards;
    const std::int32_t sex = GameHelpers::Sex();
    for (const auto& item : prize.award_items())
        if (item.item_sex() == 2 || item.item_sex() == sex)
            awards.push_back(item);
    return awards;
}

std::string DateRangeText(const ProtoNetWorkMessage::operate_activity& act) {
    const DateTime start = OperateActivityMgr::GetDateTimeByInt(act.start_time());
    // The text shows end_time, while CheckInTime runs to receive_time, so an activity can still be
    // open after the printed range.
    const DateTime end = OperateActivityMgr::GetDateTimeByInt(act.end_time());
    // Two dates take 21 characters, as in 2024.03.01-2024.03.10, plus the terminator, which fits
    // in 32.
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d-%04d.%02d.%02d", start.Year(), start.Month(),
                  start.Day(), end.Year(), end.Month(), end.Day());
    return text;
}

void RechargeShortcut() {
    UIManager& ui = UIManager::instance();
    ui.ClearState();
    ui.CloseUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

// May send nothing: ReqTakeReward first applies the level, VIP and date gates.
void Claim(std::int32_t activityId, std::int32_t prizeId, std::int32_t count) {
    OperateActivityMgr::instance().ReqTakeReward(activityId, prizeId, count);
}

}  // namespace OperatePageRules
