#pragma once

#include "activity/hub/ActivityDataBase.h"

// The boss home's row of the activity table: a daily activity shown on the plain daily page.
class BossHomeActivityData : public DailyActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
};
