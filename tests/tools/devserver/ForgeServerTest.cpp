/*
 * Calls ForgeServer directly with serialized requests and reads its answers from the send
 * callback, with no connection between them. The first fixture writes small tables in memory, so
 * that costs and attempts are easy to follow; the second loads the sample tables. In both, the
 * test and the server work on the same ItemStore, so the bag, the purses and the worn piece show
 * what a request really changed. Tables are filled in SetUp, before the first request.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ForgeServer.h"
#include "ItemStore.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace {

using DevServer::ForgeServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

// Nothing creates this role: the first call to Of already finds a weapon in worn slot 5.
constexpr std::int64_t kRole = 7;

class ForgeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GodCastDef row;
        // The row is keyed by the start weapon because that is the piece the role wears.
        row.m_itemID = ItemStore::kStartWeapon;
        // One entry for each level, as item and count: 2, then 3, then 4 pieces. That makes three
        // levels and 9 pieces in all, the numbers the cast and revert tests count on.
        row.m_cost = "8308056,2;8308056,3;8308056,4";
        TableWriter w;
        row.SavePublicData(w);
        data.godCast->LoadBytes(w.Take());
        // Part 3: two levels, a must-success of 2 attempts at level 0, 1 at level 1; 4 pieces each.
        TurnintogoldDef gild;
        gild.m_part = 3;
        gild.m_attribValue = "10;20";
        gild.m_turnTimes = "0,2;0,1";
        gild.m_cost = "40000034,4,0";
        TableWriter gw;
        gild.SavePublicData(gw);
        data.gilding->LoadBytes(gw.Take());
        weapon = items.Of(kRole).worn.at(5).id();
    }
    // The answer code of one request; the other frames it sent are kept in `pushes`.
    template <class Request, class Reply>
    int Ask(GameCode request, GameCode answer, std::int64_t uid) {
        Request ask;
        ask.set_index(2);
        ask.set_equip_id(uid);
        // Cleared for each request, so the list holds the frames of the latest one only.
        pushes.clear();
        // Stays at -1 when no answer comes, which keeps a missing answer apart from the 0 of
        // success.
        int code = -1;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id != static_cast<int>(answer)) {
                                          pushes.push_back(id);
                                          return;
                                      }
                                      // The callback sees only the base Message, so the answer is
                                      // copied into its real type by serializing and parsing it.
                                      // The callback has to run before Handle returns, as the code
                                      // is read straight afterwards.
                                      Reply r;
                                      r.ParseFromString(m.SerializeAsString());
                                      code = r.ret_code();
                                  }));
        return code;
    }
    int Cast(std::int64_t uid) {
        return Ask<ProtoNetWorkMessage::c2gs_equip_godcast, ProtoNetWorkMessage::gs2c_equip_godcast>(
            GameCode::cmd_c2gs_equip_godcast, GameCode::cmd_gs2c_equip_godcast, uid);
    }
    int Revert(std::int64_t uid) {
        return Ask<ProtoNetWorkMessage::c2gs_equip_godcast_revert,
                   ProtoNetWorkMessage::gs2c_equip_godcast_revert>(
            GameCode::cmd_c2gs_equip_godcast_revert, GameCode::cmd_gs2c_equip_godcast_revert, uid);
    }
    // Read from the store and not from the reply, so the tests see the level that was kept.
    int Level() { return items.Of(kRole).worn.at(5).god_cast(); }
    int Material() { return items.BagCount(kRole, ForgeServer::kGodCastMaterial); }

    ItemStore items;
    DevServer::ForgeData data;
    // Members are built in the order they are declared, so the server has to stay below the tables
    // and the store it is given.
    ForgeServer server{data, items};
    std::int64_t weapon = 0;
    std::vector<int> pushes;
};

TEST_F(ForgeServerTest, GodCastSpendsTheLevelsCostFromTheBag) {
    // The bag has no material yet; a refused cast must leave the level alone.
    EXPECT_EQ(Cast(weapon), ForgeServer::kShort);
    EXPECT_EQ(Level(), 0);
    // Five pieces pay the first cast, 5 - 2 = 3, and the second, 3 - 3 = 0. The third asks for 4
    // and is refused, with the level staying at 2.
    ASSERT_TRUE(items.Gain(kRole, ForgeServer::kGodCastMaterial, 5, [](int, const auto&) {}));
    EXPECT_EQ(Cast(weapon), 0);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Material(), 3);
    EXPECT_FALSE(pushes.empty());  // the bag says what was taken
    EXPECT_EQ(Cast(weapon), 0);
    EXPECT_EQ(Material(), 0);
    EXPECT_EQ(Cast(weapon), ForgeServer::kShort);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Cast(12345), ForgeServer::kNoItem);
}

TEST_F(ForgeServerTest, RevertGivesTheMaterialBackAndStopsAtTheTop) {
    ASSERT_TRUE(items.Gain(kRole, ForgeServer::kGodCastMaterial, 9, [](int, const auto&) {}));
    // The same code marks both ends: a revert at level 0, and a cast at the top level below.
    EXPECT_EQ(Revert(weapon), ForgeServer::kAtLimit);
    // The three casts use 2 + 3 + 4 = 9, the whole bag.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Cast(weapon), 0);
    EXPECT_EQ(Cast(weapon), ForgeServer::kAtLimit);
    EXPECT_EQ(Material(), 0);
    // One revert goes from level 3 straight to 0 and returns all 9 pieces, not just those of the
    // last level.
    EXPECT_EQ(Revert(weapon), 0);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Material(), 9);
}

TEST_F(ForgeServerTest, GildingCountsFailedAttemptsUntilTheCertainOne) {
    // Returns code, part, level and failed attempts. Without an answer it would be four zeros,
    // which matches none of the tuples expected below, as they all carry a part.
    const auto gild = [&](int part) {
        ProtoNetWorkMessage::c2gs_turn_into_gold ask;
        ask.set_part(part);
        ProtoNetWorkMessage::gs2c_turn_into_gold reply;
        server.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_turn_into_gold), ask.SerializeAsString(),
                      [&](int id, const google::protobuf::Message& m) {
                          if (id == static_cast<int>(GameCode::cmd_gs2c_turn_into_gold))
                              reply.ParseFromString(m.SerializeAsString());
                      });
        return std::tuple(reply.ret_code(), reply.info().part(), reply.info().level(), reply.info().times());
    };
    // An attempt that cannot be paid for is not counted: the last number stays 0.
    EXPECT_EQ(gild(3), std::tuple(ForgeServer::kGildShort, 3, 0, 0));
    // Twelve pieces pay for three attempts at 4 each. The first fails and is counted, the second
    // is the certain one for level 0 and sets the count back to 0, and the third is certain at
    // once at level 1.
    ASSERT_TRUE(items.Gain(kRole, 40000034, 12, [](int, const auto&) {}));
    EXPECT_EQ(gild(3), std::tuple(ForgeServer::kGildFailed, 3, 0, 1));
    EXPECT_EQ(gild(3), std::tuple(0, 3, 1, 0));
    EXPECT_EQ(gild(3), std::tuple(0, 3, 2, 0));
    EXPECT_EQ(items.BagCount(kRole, 40000034), 0);
    // Past the last of the two levels the answer has the same code as for a part without a row;
    // the level tells them apart, 2 here and 0 for part 9.
    EXPECT_EQ(gild(3), std::tuple(ForgeServer::kGildNoPart, 3, 2, 0));
    EXPECT_EQ(gild(9), std::tuple(ForgeServer::kGildNoPart, 9, 0, 0));

    ProtoNetWorkMessage::gs2c_turn_into_gold_infos pushed;
    // The level reached above must also appear in the message pushed after a role's entry, where
    // any other message id fails the test.
    server.PushAfterEntry(kRole, [&](int id, const google::protobuf::Message& m) {
        EXPECT_EQ(id, static_cast<int>(GameCode::cmd_gs2c_turn_into_gold_infos));
        pushed.ParseFromString(m.SerializeAsString());
    });
    ASSERT_GE(pushed.infos_size(), 1);
    EXPECT_EQ(pushed.infos(0).part(), 3);
    EXPECT_EQ(pushed.infos(0).level(), 2);
}

// The sample tables: the bronze sword (quality 2, use level 10, highest cap 10) costs 500 coin to
// level 1 and 20000 to level 2, both certain; its revert from level 1 costs 250 bound coin.
class ForgeStrengthenTest : public ::testing::Test {
protected:
    static constexpr int kBronzeSword = 10010002;
    void SetUp() override {
        std::string error;
        const std::string resources = std::string(ORRIN_BINARY_DIR) + "/resources";
        ASSERT_TRUE(items.Load(resources, &error)) << error;
        ASSERT_TRUE(data.Load(resources, &error)) << error;
        // Has to be set before the first call to Of for this role, since that call is where the
        // worn weapon comes from.
        items.m_startWeapon = kBronzeSword;
        weapon = items.Of(kRole).worn.at(5).id();
    }
    // Returns a reference into the store, so a test can set the cap on the piece itself and the
    // server's next request meets it.
    ProtoNetWorkMessage::item_info& Piece() { return items.Of(kRole).worn.at(5); }
    // The answer to one request; the money pushes it sent are counted.
    template <class Reply, class Request>
    Reply Ask(GameCode request, GameCode answer, const Request& ask) {
        // The reply type comes first among the template parameters, so callers name it and the
        // request type is deduced. If no answer came, its fields would keep their defaults, with
        // ret_code 0.
        Reply reply;
        moneyPushes = 0;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == static_cast<int>(answer))
                                          reply.ParseFromString(m.SerializeAsString());
                                      else if (id == static_cast<int>(GameCode::cmd_gs2c_money_changed))
                                          ++moneyPushes;
                                  }));
        return reply;
    }
    ProtoNetWorkMessage::gs2c_equip_intensify Strengthen(std::int64_t uid) {
        ProtoNetWorkMessage::c2gs_equip_intensify ask;
        ask.set_index(2);
        ask.set_equip_id(uid);
        return Ask<ProtoNetWorkMessage::gs2c_equip_intensify>(GameCode::cmd_c2gs_equip_intensify,
                                                              GameCode::cmd_gs2c_equip_intensify, ask);
    }
    ProtoNetWorkMessage::gs2c_equip_stars_up StarsUp(std::int64_t uid) {
        ProtoNetWorkMessage::c2gs_equip_stars_up ask;
        ask.set_index(2);
        ask.set_equip_id(uid);
        return Ask<ProtoNetWorkMessage::gs2c_equip_stars_up>(GameCode::cmd_c2gs_equip_stars_up,
                                                             GameCode::cmd_gs2c_equip_stars_up, ask);
    }
    int Revert(std::int64_t uid) {
        ProtoNetWorkMessage::c2gs_equip_revert ask;
        ask.set_index(2);
        ask.set_equip_id(uid);
        return Ask<ProtoNetWorkMessage::gs2c_equip_revert>(GameCode::cmd_c2gs_equip_revert,
                                                           GameCode::cmd_gs2c_equip_revert, ask)
            .ret_code();
    }
    std::int64_t Coins() { return items.Money(kRole, ItemStore::kCoins); }

    ItemStore items;
    DevServer::ForgeData data;
    ForgeServer server{data, items};
    std::int64_t weapon = 0;
    int moneyPushes = 0;
};

TEST_F(ForgeStrengthenTest, StrengthenChargesEitherPurseAloneAndAnswersTheNewLevel) {
    // A new piece starts at the first cap the star-up table raises, below its row's 10.
    EXPECT_EQ(Piece().stars_limit(), 1);
    auto reply = Strengthen(weapon);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.strong_level(), 1);
    EXPECT_EQ(reply.stars_limit(), 1);
    ASSERT_EQ(reply.base_strong_size(), 2);
    EXPECT_EQ(reply.base_strong(1).id(), 7);
    EXPECT_EQ(reply.base_strong(1).value(), 3);
    EXPECT_EQ(Piece().strong_level(), 1);
    // The 500 comes out of the coin purse, and the single charge sends a single money push.
    EXPECT_EQ(Coins(), ItemStore::kStartCoins - 500);
    EXPECT_EQ(moneyPushes, 1);
    EXPECT_EQ(Strengthen(weapon).ret_code(), ForgeServer::kAtCap) << "at its cap until the cap is raised";
    // With the cap out of the way, only the price can refuse the next request.
    Piece().set_stars_limit(10);
    // 20000 is more than the coin and the bound coin, though not more than both together.
    items.SetMoney(kRole, ItemStore::kBindCoins, 15000);
    reply = Strengthen(weapon);
    EXPECT_EQ(reply.ret_code(), ForgeServer::kCoinShort);
    EXPECT_EQ(reply.strong_level(), 1);
    EXPECT_EQ(Piece().strong_level(), 1);
    // A refused request charges nothing and so sends no money push.
    EXPECT_EQ(moneyPushes, 0);
    // A purse holding exactly the price is enough. The bound coin drops to 0 and the coin purse is
    // not touched.
    items.SetMoney(kRole, ItemStore::kBindCoins, 20000);
    EXPECT_EQ(Strengthen(weapon).ret_code(), 0);
    EXPECT_EQ(items.Money(kRole, ItemStore::kBindCoins), 0);
    EXPECT_EQ(Coins(), ItemStore::kStartCoins - 500);
    // At the cap; an unknown piece.
    Piece().set_stars_limit(2);
    // The piece is at level 2 by now, after two paid steps and one refusal, so a cap of 2 stops
    // it.
    reply = Strengthen(weapon);
    EXPECT_EQ(reply.ret_code(), ForgeServer::kAtCap);
    EXPECT_EQ(reply.stars_limit(), 2);
    EXPECT_EQ(Strengthen(4242).ret_code(), ForgeServer::kNoPiece);
}

TEST_F(ForgeStrengthenTest, StarsUpRaisesTheCapToTheRowsTopAndRevertResetsIt) {
    Piece().set_stars_limit(3);
    auto raised = StarsUp(weapon);  // 4000 coin
    EXPECT_EQ(raised.ret_code(), 0);
    EXPECT_EQ(raised.stars_limit(), 4);
    EXPECT_EQ(Coins(), ItemStore::kStartCoins - 4000);
    // Less than the next star-up costs, so this refusal is about the coin; the one after it is
    // about the cap, set to the row's top of 10.
    items.SetMoney(kRole, ItemStore::kCoins, 100);
    EXPECT_EQ(StarsUp(weapon).ret_code(), ForgeServer::kStarCoin);
    Piece().set_stars_limit(10);
    EXPECT_EQ(StarsUp(weapon).ret_code(), ForgeServer::kStarTop);
    EXPECT_EQ(StarsUp(4242).ret_code(), ForgeServer::kStarNoPiece);

    EXPECT_EQ(Revert(weapon), ForgeServer::kRevertRefused);  // level 0
    // Enough for the 500 of level 1, with 500 coin left over. The revert is still refused below,
    // so ordinary coin does not stand in for the 250 bound coin.
    items.SetMoney(kRole, ItemStore::kCoins, 1000);
    ASSERT_EQ(Strengthen(weapon).ret_code(), 0);
    Piece().set_stars_limit(5);
    EXPECT_EQ(Revert(weapon), ForgeServer::kRevertRefused);  // 250 bound coin short
    items.SetMoney(kRole, ItemStore::kBindCoins, 250);
    EXPECT_EQ(Revert(weapon), 0);
    EXPECT_EQ(Piece().strong_level(), 0);
    // The cap goes to the row's top of 10, neither staying at the 5 set above nor returning to the
    // 1 of a new piece.
    EXPECT_EQ(Piece().stars_limit(), 10);
    // The strengthening attributes go away together with the level.
    EXPECT_EQ(Piece().base_strong_size(), 0);
}

}  // namespace
