#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/block_322xx.pb.h"
#include "protocol/records.pb.h"

// The rules the operate recharge pages share.
namespace OperatePageRules {

// Whether some activity of the list is inside its claim period. The module polls this to
// decide about its tabs, so it asks silently: a notice per poll would flood the screen.
bool IsOpen(const std::vector<ProtoNetWorkMessage::operate_activity>& list);
// The player's progress in the activity, or an empty record of that activity.
ProtoNetWorkMessage::operate_activity_data ProgressRecord(const ProtoNetWorkMessage::operate_activity& act);
// The award items of the player's sex, in order.
std::vector<ProtoNetWorkMessage::activity_item> FilterAwards(
    const ProtoNetWorkMessage::operate_activity_prize& prize);
// "yyyy.MM.dd-yyyy.MM.dd" of the activity's first and last day.
std::string DateRangeText(const ProtoNetWorkMessage::operate_activity& act);
// Leaves the time-limited window for the recharge page.
void RechargeShortcut();
// A claim of one prize; the result comes back through the module.
void Claim(std::int32_t activityId, std::int32_t prizeId, std::int32_t count = 1);

}  // namespace OperatePageRules
