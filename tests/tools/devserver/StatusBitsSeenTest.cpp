#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;

// Two roles side by side in town: what the one watching reads of the other's status bits, as its
// team, its VIP and its shield come and go, of its VIP level, weapon, PK value and wing, and what a
// newcomer's look of it carries.
class StatusBitsSeenTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        std::string error;
        ASSERT_TRUE(realm.vip.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(realm.items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(realm.combat.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(realm.wings.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(realm.titleFashion.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        Enter(actor, "actor01", "Actor", &actorId);
        Enter(watcher, "watcher01", "Seer", &watcherId);
        game->SetPayAutoNotify(true);
        now = GameServer::NowMs();
        Tick();
        actor.Drain(200);
        watcher.Drain(200);
    }
    void Enter(ScriptedClient& client, const std::string& account, const std::string& name,
               std::int64_t* id) {
        ASSERT_TRUE(GameLogin(client, Road(account)));
        ASSERT_EQ(Create(client, name, 1, 1, id), kCreateOk);
        P::c2gs_enter_game enter;
        enter.set_player_id(*id);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, P::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    }
    // A second of the world's clock: the team and status sync runs once in it.
    void Tick() {
        for (int i = 0; i < 11; ++i)
            game->TickNow(now += 100);
    }
    // The status values the watcher was told of the actor, in order.
    std::vector<long long> Told(int waitMs = 300) {
        std::vector<long long> out;
        for (const auto& f : watcher.Drain(waitMs)) {
            P::gs2c_player_single_property_sync sync;
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_player_single_property_sync) &&
                sync.ParseFromString(f.body) && sync.player_id() == actorId && sync.type() == 9)
                out.push_back(sync.value());
        }
        return out;
    }

    ScriptedClient actor, watcher;
    std::int64_t actorId = 0, watcherId = 0;
    std::int64_t now = 0;
};

TEST_F(StatusBitsSeenTest, TheLeadTheVipAndTheShield_ReachThoseWhoSeeTheRole) {
    EXPECT_TRUE(Told().empty()) << "a role with no status bits is told none";

    actor.Send(GameCode::cmd_c2gs_team_create, P::c2gs_team_create());
    actor.Drain(300);
    Tick();
    EXPECT_EQ(Told(), (std::vector<long long>{32})) << "the leader of its new team";

    P::c2gs_recharge order;
    order.set_id(7);  // VIP 2
    actor.Send(GameCode::cmd_c2gs_recharge, order);
    actor.Drain(400);
    Tick();
    EXPECT_EQ(Told(), (std::vector<long long>{32 + 8})) << "VIP once recharged";

    P::c2gs_use_skill shield;
    shield.set_skill_id(10051);
    shield.set_targetid(actorId);
    shield.set_time(now);
    actor.Send(GameCode::cmd_c2gs_use_skill, shield);
    EXPECT_EQ(Told(), (std::vector<long long>{32 + 8 + 2048})) << "the shield at once, before any sync";

    // A third role coming into sight reads them all in its look of the actor.
    ScriptedClient newcomer;
    std::int64_t newcomerId = 0;
    Enter(newcomer, "newcomer01", "Comer", &newcomerId);
    game->TickNow(now += 100);
    bool looked = false;
    for (const auto& f : newcomer.Drain(300)) {
        P::gs2c_look_info_player look;
        if (f.id == static_cast<int>(GameCode::cmd_gs2c_look_info_player) && look.ParseFromString(f.body) &&
            look.id() == actorId) {
            looked = true;
            EXPECT_EQ(look.charstate(), 32 + 8 + 2048);
        }
    }
    EXPECT_TRUE(looked) << "the newcomer never saw the actor";

    // The shield ends with its buff; leaving the team ends the lead.
    std::vector<long long> ended;
    for (int i = 0; i < 30 && ended.empty(); ++i) {
        Tick();
        ended = Told(50);
    }
    EXPECT_EQ(ended, (std::vector<long long>{32 + 8})) << "the shield's end";
    actor.Send(GameCode::cmd_c2gs_exit_team, P::c2gs_exit_team());
    actor.Drain(300);
    Tick();
    const std::vector<long long> last = Told();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), 8) << "only the VIP bit is left";
}

// A newcomer's look of the actor carries its VIP level, title and gear; then the watcher hears the
// actor's new VIP level and its sword taken off.
TEST_F(StatusBitsSeenTest, TheVipLevelAndTheWeapon_RideInTheLookAndReachThoseWhoSeeTheRole) {
    ScriptedClient newcomer;
    std::int64_t newcomerId = 0;
    Enter(newcomer, "newcomer02", "Comer", &newcomerId);
    game->TickNow(now += 100);
    bool looked = false;
    for (const auto& f : newcomer.Drain(300)) {
        P::gs2c_look_info_player look;
        if (f.id == static_cast<int>(GameCode::cmd_gs2c_look_info_player) && look.ParseFromString(f.body) &&
            look.id() == actorId) {
            looked = true;
            EXPECT_EQ(look.viplevel(), 0);
            EXPECT_EQ(look.titleid(), 0);
            EXPECT_EQ(look.weapon(), ItemStore::kStartWeapon) << "the wooden sword a new role wears";
        }
    }
    EXPECT_TRUE(looked) << "the newcomer never saw the actor";
    watcher.Drain(100);

    P::c2gs_recharge order;
    order.set_id(7);  // VIP 2
    actor.Send(GameCode::cmd_c2gs_recharge, order);
    actor.Drain(400);
    P::c2gs_unequip_item off;
    off.set_part(5);
    actor.Send(GameCode::cmd_c2gs_unequip_item, off);
    actor.Drain(300);
    Tick();
    std::vector<long long> vip;
    std::vector<std::pair<int, int>> weapon;  // (part, item) told
    for (const auto& f : watcher.Drain(300)) {
        P::gs2c_player_single_property_sync sync;
        if (f.id == static_cast<int>(GameCode::cmd_gs2c_player_single_property_sync) &&
            sync.ParseFromString(f.body) && sync.player_id() == actorId && sync.type() == 18)
            vip.push_back(sync.value());
        P::gs2c_sync_equip_event equip;
        if (f.id == static_cast<int>(GameCode::cmd_gs2c_sync_equip_event) && equip.ParseFromString(f.body) &&
            equip.player_id() == actorId)
            weapon.emplace_back(equip.part(), equip.equip_data_id());
    }
    EXPECT_EQ(vip, (std::vector<long long>{2}));
    EXPECT_EQ(weapon, (std::vector<std::pair<int, int>>{{5, 0}})) << "the sword taken off, once";
    Tick();
    for (const auto& f : watcher.Drain(300)) {
        P::gs2c_player_single_property_sync sync;
        EXPECT_NE(f.id, static_cast<int>(GameCode::cmd_gs2c_sync_equip_event)) << "told again, unchanged";
        EXPECT_FALSE(f.id == static_cast<int>(GameCode::cmd_gs2c_player_single_property_sync) &&
                     sync.ParseFromString(f.body) && sync.type() == 18)
            << "told again, unchanged";
    }
}

// A role outside a guild comes into a newcomer's view with no guild line; once it founds one, the
// next newcomer's look of it carries the guild's name.
TEST_F(StatusBitsSeenTest, TheGuildName_RidesInTheLookOfThoseWhoComeLater) {
    const auto lookOf = [&](const std::string& account, const std::string& name) {
        ScriptedClient newcomer;
        std::int64_t newcomerId = 0;
        Enter(newcomer, account, name, &newcomerId);
        game->TickNow(now += 100);
        std::vector<std::string> guilds;
        for (const auto& f : newcomer.Drain(300)) {
            P::gs2c_look_info_player look;
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_look_info_player) &&
                look.ParseFromString(f.body) && look.id() == actorId)
                guilds.push_back(look.leaguename());
        }
        return guilds;
    };
    EXPECT_EQ(lookOf("newcomer03", "First"), (std::vector<std::string>{""}));
    P::c2gs_create_league create;
    create.set_name("Lanterns");
    actor.Send(GameCode::cmd_c2gs_create_league, create);
    P::gs2c_create_league created;
    ASSERT_TRUE(actor.Receive(GameCode::cmd_gs2c_create_league, created));
    Tick();
    EXPECT_EQ(lookOf("newcomer04", "Second"), (std::vector<std::string>{"Lanterns"}));
}

// The PK value that reddens a name, the PK mode, the wing and the wing look a role wears: each rides in
// a newcomer's look of it, and each change reaches those who already see it, once.
TEST_F(StatusBitsSeenTest, ThePkValueModeAndWing_RideInTheLookAndReachThoseWhoSeeTheRole) {
    const auto lookOf = [&](const std::string& account, const std::string& name) {
        ScriptedClient newcomer;
        std::int64_t newcomerId = 0;
        Enter(newcomer, account, name, &newcomerId);
        game->TickNow(now += 100);
        std::vector<std::vector<int>> looks;  // pk, wing, wing look
        for (const auto& f : newcomer.Drain(300)) {
            P::gs2c_look_info_player look;
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_look_info_player) &&
                look.ParseFromString(f.body) && look.id() == actorId)
                looks.push_back({look.pk(), look.wing(), look.wing_view_id()});
        }
        return looks;
    };
    const auto toldOf = [&](int type) {
        std::vector<long long> out;
        for (const auto& f : watcher.Drain(300)) {
            P::gs2c_player_single_property_sync sync;
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_player_single_property_sync) &&
                sync.ParseFromString(f.body) && sync.player_id() == actorId && sync.type() == type)
                out.push_back(sync.value());
        }
        return out;
    };
    constexpr int kFirstWing = 1001;  // the wing row a new role starts on
    EXPECT_EQ(lookOf("newcomer05", "Early"), (std::vector<std::vector<int>>{{0, kFirstWing, 0}}));

    struct Case {
        const char* what;
        std::function<void()> act;
        int type;  // the property the watcher hears
        long long value;
    };
    const std::vector<Case> cases{
        {"a red PK value",
         [&] {
             ASSERT_TRUE(game->SetPkValue(150, actorId));
             P::gs2c_player_single_property own;
             EXPECT_TRUE(actor.Receive(GameCode::cmd_gs2c_player_single_property, own));
             EXPECT_EQ(own.type(), 10);
             EXPECT_EQ(own.value(), 150);
         },
         10, 150},
        {"the PK mode chosen",
         [&] {
             P::c2gs_change_pk_state mode;
             mode.set_pk_state(4);
             actor.Send(GameCode::cmd_c2gs_change_pk_state, mode);
             actor.Drain(300);
         },
         15, 4},
        {"a wing look worn",
         [&] {
             P::c2gs_add_wing_view wear;
             wear.set_wing_view_id(2);
             actor.Send(GameCode::cmd_c2gs_add_wing_view, wear);
             actor.Drain(300);
         },
         40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        watcher.Drain(50);
        c.act();
        Tick();
        EXPECT_EQ(toldOf(c.type), (std::vector<long long>{c.value}));
        Tick();
        EXPECT_TRUE(toldOf(c.type).empty()) << "told again, unchanged";
    }
    EXPECT_EQ(lookOf("newcomer06", "Later"), (std::vector<std::vector<int>>{{150, kFirstWing, 2}}));
}

}  // namespace

namespace {

// A fashion a role wears (its wing, here) rides in a newcomer's look of it, so that the newcomer
// dresses it as it dresses itself; the looks used to carry no fashion at all.
TEST_F(StatusBitsSeenTest, AWornFashion_RidesInANewcomersLook) {
    const auto fashionsOf = [&](const std::string& account, const std::string& name) {
        ScriptedClient newcomer;
        std::int64_t newcomerId = 0;
        Enter(newcomer, account, name, &newcomerId);
        game->TickNow(now += 100);
        std::vector<std::vector<int>> worn;  // fashion id, part, show type
        for (const auto& f : newcomer.Drain(300)) {
            P::gs2c_look_info_player look;
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_look_info_player) &&
                look.ParseFromString(f.body) && look.id() == actorId)
                for (const auto& fashion : look.fashions())
                    worn.push_back({fashion.fashion_id(), fashion.part(), fashion.show_type()});
        }
        return worn;
    };
    EXPECT_EQ(fashionsOf("newcomer07", "Plain"), std::vector<std::vector<int>>{});
    constexpr int kWingFashion = 1004, kWingPart = 4;  // 龙吟翼 of the sample suit
    P::c2gs_equip_fashion wear;
    wear.set_type(1);
    wear.set_fashion_id(kWingFashion);
    wear.set_show_type(2);
    actor.Send(GameCode::cmd_c2gs_equip_fashion, wear);
    P::gs2c_equip_fashion worn;
    ASSERT_TRUE(actor.Receive(GameCode::cmd_gs2c_equip_fashion, worn));
    ASSERT_EQ(worn.ret_code(), 0);
    Tick();
    EXPECT_EQ(fashionsOf("newcomer08", "Worn"),
              (std::vector<std::vector<int>>{{kWingFashion, kWingPart, 2}}));
}

}  // namespace
