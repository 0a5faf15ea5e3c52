#include "ActivityHubTestSupport.h"
#include "activity/hub/ActivityPanelBase.h"

namespace {

class PrizeRowTest : public ActivityHubTest {};

// The row's claim road is tested on the reward window's shipped rows (RewardPanelsTest).
TEST_F(PrizeRowTest, OnlineCaption_CountsDownToZero) {
    Text(80035, "{0}m{1}s");
    EXPECT_EQ(ActivityPrizeItem::OnlineCaption(125), "2m5s");
    EXPECT_EQ(ActivityPrizeItem::OnlineCaption(-30), "0m0s");
}

}  // namespace
