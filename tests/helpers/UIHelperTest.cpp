#include "HelpersTestSupport.h"

#include "core/GameGlobalData.h"
#include "helpers/UIHelper.h"

namespace {

class UIHelperTest : public HelpersTest {};

TEST_F(UIHelperTest, CostColoursAndCompactNumbers) {
    EXPECT_EQ(UIHelper::GetEnoughMoney(1500, 1500), "[09E127]1500/1500[-]");
    EXPECT_EQ(UIHelper::GetEnoughMoney(20000, 15000), "[ff0000]2万/1.5万[-]");
    EXPECT_EQ(UIHelper::GetCost(3, 5), "[ff0000]3/5[-]");
    EXPECT_EQ(UIHelper::GetCost(5, 5), "[09E127]5/5[-]");
    GameGlobalData::instance().playerData().m_bindCoin = 123456;
    EXPECT_EQ(UIHelper::GetBindCoin(true), "12.34万");
    EXPECT_EQ(UIHelper::GetBindCoin(false), "123456");
    EXPECT_EQ(UIHelper::GetEnoughCoin(100), "[09E127]100/12.34万[-]");
    EXPECT_EQ(UIHelper::GetItem(77, 1), "");
}

TEST_F(UIHelperTest, WordsAndDurations) {
    Text(1011176, "h");
    Text(1011526, "m");
    Text(1011377, "s");
    Text(70128, "d");
    EXPECT_EQ(UIHelper::GetServerState(1, true), "[00ff00]5500010[-]");
    EXPECT_EQ(UIHelper::GetServerState(1000, false), "[cccccc]5500012[-]");
    EXPECT_EQ(UIHelper::GetServerState(7, false), "[00A7FF]1010707[-]");
    EXPECT_EQ(UIHelper::ChangeTime(std::int64_t{3661}, false), "1h1m1s");
    EXPECT_EQ(UIHelper::ChangeTime(std::int64_t{90061000}, true), "1d1h1m1s");
    EXPECT_EQ(UIHelper::ChangeTime(0.0f, false), "0h0m0s");
}

}  // namespace
