/*
 * Runs god casting without its page: requests are sent through GodCastMgr, server replies are
 * handed to their processers, and item levels, messages and the result event are then read back.
 * The fixture loads small item, cost and opening-day tables and sets the server clock, because the
 * manager's answers depend on these three. The replies built here name no item, so the tests pin
 * down how a reply finds its piece: casts and reverts each answer their own earliest waiting
 * request. GodCastMgr, the tables and the player data are shared state, which the tests change
 * directly between checks.
 */
#include <memory>
#include <string>
#include <vector>

#include "../EquipTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/godcast/GodCastProcessers.h"
#include "items/model/Item.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kSword = 10010001, kMedal = 10090001, kRing = 10020001;

class GodCastMgrTest : public EquipTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        EquipTest::SetUp();
        Text(1011662, "cast failed");
        Text(70094, "revert failed");
        // Sword (flag 1), a medal (item type 9, flag 1), a ring (flag 2), the material.
        TableWriter iw;
        for (auto [id, type, flag] : {std::tuple{kSword, 3, 1}, std::tuple{kMedal, 9, 1},
                                      std::tuple{kRing, 3, 2}, std::tuple{GodCastMgr::kMaterialItem, 1, 0}}) {
            ItemDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_godCast = flag;
            row.m_overlaycnt = 999;
            row.SavePublicData(iw);
        }
        ItemDefManagerInstance::instance().LoadBytes(iw.Take());
        TableWriter gw;
        // One cost entry per level step: a piece at level 0 pays 5, at level 1 pays 10, at level 2
        // pays 20. There is no fourth entry, so level 3 is the top.
        for (int id : {kSword, kMedal, kRing}) {
            GodCastDef row;
            row.m_itemID = id;
            row.m_attribute = "1,10;2,20;3,30";
            row.m_cost = "8308056,5;8308056,10;8308056,20";
            row.SavePublicData(gw);
        }
        GodCastDefManagerInstance::instance().LoadBytes(gw.Take());
        // Server day 0, god casting open from it.
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow);
        SetServerSeconds(kNow);
        OpenDay(1);
        UIEM::instance().AddEvent(UIEventEnum::GodCastResult, this, nullptr, [this] { ++results; });
    }
    void TearDown() override {
        // The handler captures this fixture while the event manager lives on, so it has to be gone
        // before the fixture is destroyed.
        UIEM::instance().RemoveEvent(UIEventEnum::GodCastResult, this, nullptr);
        EquipTest::TearDown();
    }
    // Loads a table holding just the opening-day row. Tests call it again halfway through to move
    // the day, as with OpenDay(100), which closes god casting.
    static void OpenDay(int day) {
        ConstDefineDef row;
        row.m_id = GodCastMgr::kOpenDayRow;
        row.m_value_int = day;
        TableWriter w;
        row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static ProtoNetWorkMessage::item_info At(std::int64_t uid, int itemId, int slot, int count, int level) {
        auto r = Record(uid, itemId, slot, count);
        r.set_god_cast(level);
        return r;
    }
    // The slot is the bag position, so pieces that must exist side by side need different slots as
    // well as different uids.
    static std::shared_ptr<Item> Bag(std::int64_t uid, int itemId, int slot, int count = 1, int level = 0) {
        return EquipTest::Bag(At(uid, itemId, slot, count, level));
    }
    // Here the slot picks the equipment position; the record's own index stays 0.
    static std::shared_ptr<Item> Worn(std::size_t slot, std::int64_t uid, int itemId, int level = 0) {
        return EquipTest::Worn(slot, At(uid, itemId, 0, 1, level));
    }

    // Counts GodCastResult events, which lets a test tell a refused reply from an accepted one.
    int results = 0;
};

TEST_F(GodCastMgrTest, OpensOnTheDayBeforeTheTabledOne) {
    OpenDay(5);
    // Days passed must reach the tabled day minus one. With 5 in the table, 3 days are too few,
    // while 4 are enough and 9 remain open.
    for (auto [days, open] : {std::pair{3, false}, std::pair{4, true}, std::pair{9, true}}) {
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - days * 86400);
        SetServerSeconds(kNow);
        EXPECT_EQ(GodCastMgr::instance().IsOpen(), open) << days;
    }
    // A second tabled value shows the limit follows the row: 7 opens after 6 days, not after 5.
    OpenDay(7);
    for (auto [days, open] : {std::pair{5, false}, std::pair{6, true}}) {
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - days * 86400);
        SetServerSeconds(kNow);
        EXPECT_EQ(GodCastMgr::instance().IsOpen(), open) << days;
    }
}

TEST_F(GodCastMgrTest, RedDotNeedsTheCostOfTheCurrentLevel) {
    GodCastMgr& mgr = GodCastMgr::instance();
    // Level 1 asks the second entry: 10 pieces.
    Bag(1, kSword, 0, 1, 1);
    // Nine pieces are one short of level 1's price. They would cover level 0's price of 5, so a
    // check against the wrong entry would show here.
    Bag(2, GodCastMgr::kMaterialItem, 1, 9);
    EXPECT_FALSE(mgr.CheckCanGodCast());
    // The tenth piece lies in another slot, so the count has to be summed over stacks.
    Bag(3, GodCastMgr::kMaterialItem, 2, 1);
    EXPECT_TRUE(mgr.CheckCanGodCast());
    // Closed: nothing counts.
    OpenDay(100);
    EXPECT_FALSE(mgr.CheckCanGodCast());
}

TEST_F(GodCastMgrTest, CandidatesSkipMedalsTopLevelAndBagFlagTwo) {
    // A hundred pieces cover even the dearest entry, which leaves the kind, place and level of the
    // item to decide each case.
    Bag(9, GodCastMgr::kMaterialItem, 5, 100);
    // A flag 2 piece counts when worn but not from the bag, a flag 1 piece counts from the bag
    // too, and a medal is left out although its flag is 1.
    const struct {
        const char* what;
        bool worn;
        int itemId;
        int level;
        bool dot;
    } cases[] = {
        {"worn medal", true, kMedal, 0, false},      {"worn flag 2", true, kRing, 0, true},
        {"bag flag 2", false, kRing, 0, false},      {"bag flag 1", false, kSword, 0, true},
        {"worn at level 3", true, kSword, 3, false},
    };
    for (const auto& c : cases) {
        // Empties worn slot 0 and bag slot 0, the two places a case fills. Without this the sword
        // of the fourth case would still light the dot in the fifth. The material in slot 5 stays.
        Player().m_equips.m_equips[0].m_Item.reset();
        Player().m_items.RemoveItem(0);
        if (c.worn)
            Worn(0, 50, c.itemId, c.level);
        else
            Bag(50, c.itemId, 0, 1, c.level);
        EXPECT_EQ(GodCastMgr::instance().CheckCanGodCast(), c.dot) << c.what;
    }
}

TEST_F(GodCastMgrTest, RequestsCarryIndexAndUid) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    GodCastMgr::instance().RequestGodCast(2, 77);
    const auto cast = sent.Only<ProtoNetWorkMessage::c2gs_equip_godcast>(17080);
    EXPECT_EQ(cast.index(), 2);
    EXPECT_EQ(cast.equip_id(), 77);
    // Only() expects a single frame, so the cast request is cleared away before the revert is
    // sent.
    sent.Clear();
    GodCastMgr::instance().RequestGodCastRevert(1, 78);
    const auto revert = sent.Only<ProtoNetWorkMessage::c2gs_equip_godcast_revert>(17082);
    EXPECT_EQ(revert.index(), 1);
    EXPECT_EQ(revert.equip_id(), 78);
    // The manager's current id follows the latest request, here the revert for 78 and no longer
    // the cast for 77.
    EXPECT_EQ(GodCastMgr::instance().m_curId, 78);
}

TEST_F(GodCastMgrTest, EachReplyActsOnItsOwnRequestsItem) {
    SentFrames sent;
    const auto worn = Worn(0, 11, kSword, 1);
    const auto carried = Bag(12, kSword, 0, 1, 2);
    GodCastMgr& mgr = GodCastMgr::instance();
    // Index 2 goes with a worn piece and 1 with a carried one, matching where the two swords were
    // placed.
    mgr.RequestGodCast(2, 11);
    mgr.RequestGodCastRevert(1, 12);
    // Both replies arrive after the second request left.
    ProtoNetWorkMessage::gs2c_equip_godcast ok;
    Deliver<NetWorkMessage::Processergs2c_equip_godcast>(ok);
    // The cast reply must raise item 11 although the latest request named 12. Going by the latest
    // id would have taken the carried sword from 2 to 3.
    EXPECT_EQ(worn->GodCastLevel(), 2);
    EXPECT_EQ(carried->GodCastLevel(), 2);
    ProtoNetWorkMessage::gs2c_equip_godcast_revert back;
    Deliver<NetWorkMessage::Processergs2c_equip_godcast_revert>(back);
    // A revert drops the piece from level 2 straight to 0, not down by one step.
    EXPECT_EQ(carried->GodCastLevel(), 0);
    EXPECT_EQ(worn->GodCastLevel(), 2);
    EXPECT_EQ(results, 2);
    EXPECT_TRUE(mgr.Pending().empty());
}

TEST_F(GodCastMgrTest, RefusalsChangeNothingAndStillTakeTheirTurn) {
    SentFrames sent;
    const auto a = Bag(21, kSword, 0, 1, 1);
    const auto b = Bag(22, kSword, 1, 1, 1);
    GodCastMgr& mgr = GodCastMgr::instance();
    // Four requests wait: cast 21, revert 22, revert 21, cast 22. The refused cast uses up the
    // first, and the two refused reverts use up the middle two.
    mgr.RequestGodCast(1, 21);
    mgr.RequestGodCastRevert(1, 22);
    mgr.RequestGodCastRevert(1, 21);
    mgr.RequestGodCast(1, 22);
    ProtoNetWorkMessage::gs2c_equip_godcast failed;
    failed.set_ret_code(3);
    Deliver<NetWorkMessage::Processergs2c_equip_godcast>(failed);
    ProtoNetWorkMessage::gs2c_equip_godcast_revert code1, code2;
    code1.set_ret_code(1);
    code2.set_ret_code(2);
    Deliver<NetWorkMessage::Processergs2c_equip_godcast_revert>(code1);
    Deliver<NetWorkMessage::Processergs2c_equip_godcast_revert>(code2);
    // Three refusals leave two messages, so one of the two revert codes is silent. None of them
    // raises the result event.
    EXPECT_EQ(messages, (std::vector<std::string>{"cast failed", "revert failed"}));
    EXPECT_EQ(results, 0);
    EXPECT_EQ(a->GodCastLevel(), 1);
    EXPECT_EQ(b->GodCastLevel(), 1);
    // The last reply belongs to the fourth request, for b.
    Deliver<NetWorkMessage::Processergs2c_equip_godcast>(ProtoNetWorkMessage::gs2c_equip_godcast{});
    EXPECT_EQ(b->GodCastLevel(), 2);
    EXPECT_EQ(a->GodCastLevel(), 1);
}

TEST_F(GodCastMgrTest, ReplyForAGoneItemOrWithoutRequestStillRaises) {
    SentFrames sent;
    // No piece with uid 999 is held, so the first reply finds its request but no item. The second
    // reply finds no request at all. Both must still raise the event.
    GodCastMgr::instance().RequestGodCast(1, 999);
    Deliver<NetWorkMessage::Processergs2c_equip_godcast>(ProtoNetWorkMessage::gs2c_equip_godcast{});
    Deliver<NetWorkMessage::Processergs2c_equip_godcast>(ProtoNetWorkMessage::gs2c_equip_godcast{});
    EXPECT_EQ(results, 2);
}

}  // namespace
