#pragma once

#include "activity/hub/ActivityDataBase.h"

// The new castle war's entry in the activity hub: hands its row to the war and its days and hours
// to the schedule; it has no page in the reward-activity window.
class NewShaBaKeActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};
