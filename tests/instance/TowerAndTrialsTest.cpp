/*
 * Tests two managers that follow server messages. The tower cases check promotion, attempts,
 * floors and the daily gift against a small global row; the trial cases check how a damage ranking
 * is ordered and updated. Messages go through DeliverCopy to their handlers, which change the
 * manager singletons, and the tests then read the managers' state and the count of raised UI
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InstanceTestSupport.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "instance/BraveTrailManager.h"
#include "instance/BraveTrailProcessers.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/EndlessPurgatoryProcessers.h"
#include "instance/UIEndlessPurgatory.h"
#include "platform/SceneObject.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/UITestWorld.h"
#include "world/player/PlayerData.h"

namespace {

class TowerTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Start({{"UIEndlessPurgatory", Layout("UIEndlessPurgatory")}});
        GlobalVariableDef global;
        global.m_id = 1;
        // Each promotion entry starts with its price and the total bonus reached, so the second
        // step adds 12 - 5 = 7 for 300.
        global.m_kilo_tower = "100,5,0;300,12,0";
        // Prices are picked by the number of attempts already bought, and purchase limits by VIP
        // level, both counted from 0.
        global.m_kilo_tower_buyprice = "10;20;50";
        global.m_kilo_tower_vipbuycount = "1;2;3";
        TableWriter w;
        global.SavePublicData(w);
        GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
    }
};

// Promotion: each step's bonus, what the next adds and its price, until the last step.
TEST_F(TowerTest, PromotionPricesAndAttempts) {
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    struct Step {
        int plus, delta, cost;
    };
    // Begins with no step taken. After the second success the bonus is 12 and no entry follows, so
    // the added bonus and the price both read 0.
    tower.Plus(0);
    for (const Step s : {Step{0, 5, 100}, Step{5, 7, 300}, Step{12, 0, 0}}) {
        EXPECT_EQ(tower.m_plus, s.plus);
        EXPECT_EQ(tower.m_deltaPlus, s.delta);
        EXPECT_EQ(tower.m_cost, s.cost);
        tower.PlusSuccess();
    }
    // Two bought means the third price, 50; three bought is past the end of the list and costs 0.
    for (auto [bought, price] : {std::pair{0, 10}, std::pair{2, 50}, std::pair{3, 0}}) {
        tower.SetBuyTime(bought);
        EXPECT_EQ(tower.currentBuySpend(), price) << bought;
    }
    EXPECT_EQ(tower.VipBuyCount(2), 3);
    // Level 5 lies beyond the three entries and gives 0 instead of the last limit.
    EXPECT_EQ(tower.VipBuyCount(5), 0);
    tower.ChallengeFail();
    EXPECT_EQ(tower.surplus, 0);
    EXPECT_EQ(tower.m_promote, 0);
}

// The server's floor, then wins: the reached floor follows one win behind.
TEST_F(TowerTest, FloorsFollowTheWins) {
    ProtoNetWorkMessage::gs2c_tower_info info;
    info.set_cur_layer(5);
    info.set_is_receive(1);
    DeliverCopy<NetWorkMessage::Processergs2c_tower_info>(info);
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    EXPECT_TRUE(tower.m_isInit);
    EXPECT_TRUE(tower.hasReceiveFlg);
    // The floor just won becomes the reached one and the current floor moves on: winning 5 gives 6
    // and 5, winning 6 gives 7 and 6.
    tower.ChallengeSuccess();
    EXPECT_EQ(tower.m_currentLayer, 6);
    EXPECT_EQ(tower.m_maxLayer, 5);
    tower.ChallengeSuccess();
    EXPECT_EQ(tower.m_currentLayer, 7);
    EXPECT_EQ(tower.m_maxLayer, 6);
}

// The daily gift: only code 1 takes it; while the window is closed nothing changes.
TEST_F(TowerTest, OnlyASuccessfulGiftIsTaken) {
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    EventCounter events({UIEventEnum::PurgatoryPlusSuccess, UIEventEnum::PurgatoryPlusFail});
    const auto gift = [](int code) {
        ProtoNetWorkMessage::gs2c_tower_promote msg;
        msg.set_ret_code(code);
        // The handler is named explicitly and the message type deduced, so the get-gift handler
        // reads the body of a promote message here.
        DeliverCopy<NetWorkMessage::Processergs2c_get_gift>(msg);
    };
    gift(1);
    EXPECT_FALSE(tower.hasReceiveFlg) << "window closed";
    ui().OpenUI<UIEndlessPurgatory>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // A few frames let the window finish opening before the next answer arrives.
    world.Step(3, 1.0f / 30);
    gift(0);
    EXPECT_FALSE(tower.hasReceiveFlg);
    EXPECT_EQ(events[UIEventEnum::PurgatoryPlusFail], 1);
    gift(1);
    EXPECT_TRUE(tower.hasReceiveFlg);
    // Two answers carried code 1, yet the total is 1: the one delivered before the window was open
    // raised nothing.
    EXPECT_EQ(events[UIEventEnum::PurgatoryPlusSuccess], 1);
}

class BraveTrailTest : public HelpersTest {
protected:
    static ProtoNetWorkMessage::brave_damage Damage(std::int64_t id, int damage) {
        ProtoNetWorkMessage::brave_damage d;
        d.set_player_id(id);
        d.set_player_name("p" + std::to_string(id));
        d.set_damage(damage);
        return d;
    }
    // Reduces the ranking to player ids, so an expectation can state the whole order in one line.
    static std::vector<std::int64_t> Order() {
        std::vector<std::int64_t> ids;
        for (const auto& e : BraveTrailManager::instance().OrderedList())
            ids.push_back(e->player_id());
        return ids;
    }
};

// Highest damage first; ties keep the order of arrival; an update replaces in place or adds;
// the own place is counted from 1, 0 when not ranked.
TEST_F(BraveTrailTest, RankingTiesUpdatesAndTheOwnPlace) {
    // Makes player 5 the own player, whose 10 damage is the lowest and so gives place 5.
    GameGlobalData::instance().playerData().m_info.m_ID = 5;
    ProtoNetWorkMessage::gs2c_brave_damage_infos all;
    for (auto [id, damage] :
         {std::pair{1, 50}, std::pair{2, 80}, std::pair{3, 50}, std::pair{4, 90}, std::pair{5, 10}})
        *all.add_brave_damage_infos() = Damage(id, damage);
    EventCounter events({UIEventEnum::UpdateBraveTrailRanking});
    DeliverCopy<NetWorkMessage::Processergs2c_brave_damage_infos>(all);
    // Players 1 and 3 both have 50, and 1 arrived first, so it stays ahead.
    EXPECT_EQ(Order(), (std::vector<std::int64_t>{4, 2, 1, 3, 5}));
    EXPECT_EQ(BraveTrailManager::instance().GetMyRanking(), 5);

    ProtoNetWorkMessage::gs2c_brave_update_damage up;
    *up.mutable_brave_damage_info() = Damage(3, 85);
    DeliverCopy<NetWorkMessage::Processergs2c_brave_update_damage>(up);
    // With 85 player 3 moves between 90 and 80, and its old entry must not remain.
    EXPECT_EQ(Order(), (std::vector<std::int64_t>{4, 3, 2, 1, 5}));
    *up.mutable_brave_damage_info() = Damage(9, 85);
    DeliverCopy<NetWorkMessage::Processergs2c_brave_update_damage>(up);
    EXPECT_EQ(Order(), (std::vector<std::int64_t>{4, 3, 9, 2, 1, 5})) << "a tie stays behind the earlier";
    // One raise for the full list and one for each of the two updates.
    EXPECT_EQ(events[UIEventEnum::UpdateBraveTrailRanking], 3);

    GameGlobalData::instance().playerData().m_info.m_ID = 77;
    EXPECT_EQ(BraveTrailManager::instance().GetMyRanking(), 0);
    // A full list replaces the ranking, so an empty one must clear it.
    DeliverCopy<NetWorkMessage::Processergs2c_brave_damage_infos>(
        ProtoNetWorkMessage::gs2c_brave_damage_infos{});
    EXPECT_TRUE(Order().empty());
}

}  // namespace
