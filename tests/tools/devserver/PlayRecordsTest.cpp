/*
 * Checks that what a role gained through play outlives the server that recorded it. Two tests run
 * the servers inside the test process, stop them and start them again on the same folder; another
 * runs the server as a separate process and kills it at random moments; the last opens database
 * files of other schema versions. Player drives a session and fences each request with a
 * heartbeat, so that a request's frames can be told from the next one's. The Features table gives
 * the restart and the kill tests the same list of changes, each with the reading that shows it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AccountStore.h"
#include "GameServer.h"
#include "LoginServer.h"
#include "Realm.h"
#include "ScriptedClient.h"
#include "integration/DevServerProcess.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace play_records {
namespace {

using DevServer::ScriptedClient;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The process id keeps test processes running at the same time apart, and the removal first clears
// what an earlier process with the same id may have left. Within one process the tests use
// different names.
std::filesystem::path TempDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A player's session on the servers at two ports: logs in, makes its role or enters the one it
// has, and asks, each answer taken up to the heartbeat's echo that follows it.
struct Player {
    ScriptedClient game;
    std::int64_t hero = 0;

    // The login road yields the user id and sign that the game server's login asks for, so it
    // comes first. An account with roles enters the first one listed; the name is used only when a
    // role has to be created, so a second Enter on the same folder gives back the same hero.
    bool Enter(int loginPort, int gamePort, const std::string& account, const std::string& name = "Keeper") {
        const auto choice = ScriptedClient::LoginRoad(loginPort, account, "secret");
        if (choice.retCode != 0 || !game.Connect(gamePort))
            return Fail("login road " + std::to_string(choice.retCode));
        ProtoNetWorkMessage::c2gs_login login;
        login.set_account_id(choice.userId);
        login.set_sign(choice.sign);
        game.Send(GameCode::cmd_c2gs_login, login);
        ProtoNetWorkMessage::gs2c_login_ret roles;
        if (!game.Receive(GameCode::cmd_gs2c_login_ret, roles) || roles.ret_code() != 0)
            return Fail("game login");
        hero = roles.player_list_size() > 0 ? roles.player_list(0).player_id() : 0;
        if (hero == 0) {
            ProtoNetWorkMessage::c2gs_create_player create;
            create.set_name(name);
            create.set_career(1);
            create.set_sex(1);
            game.Send(GameCode::cmd_c2gs_create_player, create);
            ProtoNetWorkMessage::gs2c_create_player_ret created;
            if (!game.Receive(GameCode::cmd_gs2c_create_player_ret, created) || created.ret_code() != 0)
                return Fail("creation " + std::to_string(created.ret_code()));
            hero = created.player().player_id();
        }
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        game.Send(GameCode::cmd_c2gs_enter_game, enter);
        game.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        // Entering the game and the map are sent without waiting between them; the map change
        // shows that both went through. The fence then takes in the rest of the entry, so the
        // first Ask does not find its frames.
        if (!game.Take(Id(GameCode::cmd_gs2c_change_map)))
            return Fail("no map");
        return Fence() || Fail("no fence");
    }
    // It returns false so that a step can be written as a condition or Fail: the reason is
    // recorded and the caller gets its false in one expression.
    static bool Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }
    // The echo of a heartbeat sent last shows that the requests before it were handled, as long as
    // the server answers a session in order.
    bool Fence() {
        game.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        return game.Take(Id(GameCode::cmd_gs2c_servertime), 5000).has_value();
    }
    // The frames that answered, in order; none when the session is gone.
    std::vector<ScriptedClient::Frame> Ask(GameCode code, const google::protobuf::Message& request) {
        game.Send(code, request);
        game.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        std::vector<ScriptedClient::Frame> out;
        // Frames are gathered over at most 200 drains until the echo arrives. The echo is looked
        // for before the closed check, so a complete answer counts even if the session ended right
        // after it. A session closed without the echo gives an empty list, even if some frames had
        // come: a partial answer is no acknowledgement. A request answered by the echo alone is
        // empty too, so callers look at game.closed() to tell the two apart.
        for (int i = 0; i < 200; ++i) {
            const auto frames = game.Drain(50);
            for (const auto& f : frames) {
                if (f.id == Id(GameCode::cmd_gs2c_servertime))
                    return out;
                out.push_back(f);
            }
            if (game.closed())
                return {};
        }
        return {};
    }
    // The latest frame of that id that parses wins; without one the result is empty.
    template <class M>
    static std::optional<M> Last(const std::vector<ScriptedClient::Frame>& frames, GameCode id) {
        std::optional<M> out;
        for (const auto& f : frames)
            if (f.id == Id(id)) {
                M m;
                if (m.ParseFromString(f.body))
                    out = m;
            }
        return out;
    }
};

// What a player can read of its role's play: its purses, its bag, the recharge's first bonus spent,
// its guild and its friends.
struct Seen {
    std::map<int, std::int64_t> money;
    std::map<int, std::pair<int, int>> bag;  // cell -> item, count
    // Texts made from the answers; each stays empty when its request is not answered.
    std::string payList, guild, friends;
    bool operator==(const Seen&) const = default;
};
// Purses and bag are copied straight from the realm, which works only when the servers run in this
// process; the kill test uses Entered instead. The offers, the guild and the friends are asked for
// over the session, as a client would.
Seen Read(Player& p, DevServer::Realm& realm) {
    Seen s;
    auto& store = realm.items.Of(p.hero);
    for (const auto& [cell, item] : store.bag)
        s.bag[cell] = {item.item_id(), item.count()};
    s.money = store.money;
    if (const auto list = Player::Last<ProtoNetWorkMessage::gs2c_get_pay_list>(
            p.Ask(GameCode::cmd_c2gs_get_pay_list, ProtoNetWorkMessage::c2gs_get_pay_list()),
            GameCode::cmd_gs2c_get_pay_list))
        s.payList = list->ShortDebugString();
    if (const auto info = Player::Last<ProtoNetWorkMessage::gs2c_get_league_info>(
            p.Ask(GameCode::cmd_c2gs_get_league_info, ProtoNetWorkMessage::c2gs_get_league_info()),
            GameCode::cmd_gs2c_get_league_info))
        s.guild = info->league().name() + " " + std::to_string(info->league().level());
    if (const auto list = Player::Last<ProtoNetWorkMessage::gs2c_friend_list>(
            p.Ask(GameCode::cmd_c2gs_friend_list, ProtoNetWorkMessage::c2gs_friend_list()),
            GameCode::cmd_gs2c_friend_list))
        for (const auto& f : list->friend_list())
            s.friends += std::to_string(f.player_id()) + ";";
    return s;
}

// A feature a role's play changes beyond its purses: the request that changes it and what its
// reading requests answer of it afterwards (empty while they answer nothing).
using State = std::function<std::string(Player&)>;
// The body is a maker rather than a message because the features' request types differ and the
// kill test sends the same change again in each round.
struct Feature {
    std::string name;
    GameCode change;
    std::function<std::unique_ptr<google::protobuf::Message>()> body;
    State state;
};
// With no fill given, the request goes out with its default fields.
template <class M>
std::function<std::unique_ptr<google::protobuf::Message>()> Body(std::function<void(M&)> fill = {}) {
    return [fill] {
        auto m = std::make_unique<M>();
        if (fill)
            fill(*m);
        return m;
    };
}
// What the answer to the reading request `read` (whose body is empty) shows, or `pick` of it.
template <class M>
State Shown(GameCode read, GameCode answer, std::function<std::string(const M&)> pick = {}) {
    // Everything is captured by value, since the returned function is kept in the static table
    // long after this call. No answer gives an empty text, which callers take as not read.
    return [=](Player& p) {
        const auto m = Player::Last<M>(p.Ask(read, ProtoNetWorkMessage::c2gs_team_info()), answer);
        return !m ? std::string() : pick ? pick(*m) : m->ShortDebugString();
    };
}
// The list is built once, so the iterators and references that callers take from separate calls
// belong to the same vector. Its order is part of the kill test's schedule, which sends entry i as
// step 3 + i; an entry added here is picked up by both tests.
const std::vector<Feature>& Features() {
    namespace P = ProtoNetWorkMessage;
    static const std::vector<Feature> features{
        {"team", GameCode::cmd_c2gs_team_create, Body<P::c2gs_team_create>(),
         Shown<P::gs2c_team_info>(GameCode::cmd_c2gs_team_info, GameCode::cmd_gs2c_team_info)},
        {"arena", GameCode::cmd_c2gs_buy_challenge_arena, Body<P::c2gs_buy_challenge_arena>(),
         Shown<P::gs2c_open_arena>(GameCode::cmd_c2gs_open_arena, GameCode::cmd_gs2c_open_arena,
                                   [](const P::gs2c_open_arena& a) {
                                       // Only these four values are compared: 4 challenges left, 1
                                       // bought, rank 20 and no fights read as "4/1 rank 20 fights
                                       // 0". The opponents and other fields of the answer may
                                       // change over a restart without failing the test.
                                       return std::to_string(a.challenges()) + "/" +
                                              std::to_string(a.buy_challenges()) + " rank " +
                                              std::to_string(a.my_rank()) + " fights " +
                                              std::to_string(a.msg_size());
                                   })},
        {"pray", GameCode::cmd_c2gs_pray_rewards, Body<P::c2gs_pray_rewards>([](auto& m) { m.set_type(1); }),
         Shown<P::gs2c_pray_data>(GameCode::cmd_c2gs_pray_data, GameCode::cmd_gs2c_pray_data)},
        {"boss energy", GameCode::cmd_c2gs_buy_energy, Body<P::c2gs_buy_energy>(),
         Shown<P::gs2c_talent_boss_info>(GameCode::cmd_c2gs_talent_boss_info,
                                         GameCode::cmd_gs2c_talent_boss_info)},
        // The lottery's warehouse, and its draws as the dragon hunt's progress.
        {"lottery", GameCode::cmd_c2gs_lucky_lottery,
         Body<P::c2gs_lucky_lottery>([](auto& m) { m.set_type(2); }),
         [](Player& p) {
             const std::string bag = Shown<P::gs2c_get_lottery_bag>(GameCode::cmd_c2gs_get_lottery_bag,
                                                                    GameCode::cmd_gs2c_get_lottery_bag)(p);
             const std::string hunts = Shown<P::gs2c_search_dragon_info>(
                 GameCode::cmd_c2gs_search_dragon_info, GameCode::cmd_gs2c_search_dragon_info)(p);
             // Both readings are needed. If the server dies between them, the half that came must
             // not pass for the whole state.
             return bag.empty() || hunts.empty() ? std::string() : bag + " | " + hunts;
         }},
        {"castle war", GameCode::cmd_c2gs_apply_shabake_war, Body<P::c2gs_apply_shabake_war>(),
         Shown<P::gs2c_shabake_war_apply_list>(GameCode::cmd_c2gs_shabake_war_apply_list,
                                               GameCode::cmd_gs2c_shabake_war_apply_list)},
    };
    return features;
}
std::string StateOf(Player& p, const Feature& f) {
    return f.state(p);
}

// The servers of one run on a data folder, in the test's process.
struct Servers {
    // Each step runs only if those before it succeeded. The records are restored before the game
    // server starts, so no session can meet a role without them, and the login server comes last
    // because it needs the port the game server was given. The Start calls report no text, so a
    // failure there shows as ok being false alone.
    explicit Servers(const std::filesystem::path& folder) {
        std::string error;
        ok = realm->data.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error);
        std::ostringstream warnings;
        DevServer::LoadRealmRules(*realm, std::string(ORRIN_BINARY_DIR) + "/resources", warnings);
        realm->signKey = "test-key";
        realm->startLevel = 60;
        ok = ok && realm->store.Open((folder / "accounts.sqlite").string(), &error);
        DevServer::GameServer::Options options;
        options.tickMs = 0;
        game = std::make_unique<DevServer::GameServer>(*realm, options, nullptr, nullptr);
        login = std::make_unique<DevServer::LoginServer>(*realm, nullptr, nullptr);
        ok = ok && game->RestoreRecords(&error) && game->Start(0) && login->Start(0, game->frames().port());
        this->error = error;
    }
    // The login server, started last, stops first, so no new player is sent to a game server that
    // is already stopping.
    ~Servers() {
        login->frames().Stop();
        game->Stop();
    }
    // Declared before the servers, which hold a reference to it, so it is destroyed after them.
    std::unique_ptr<DevServer::Realm> realm = std::make_unique<DevServer::Realm>();
    std::unique_ptr<DevServer::GameServer> game;
    std::unique_ptr<DevServer::LoginServer> login;
    bool ok = false;
    std::string error;
};

// The play of one role: a recharge, its first-recharge award claimed, a purchase in the shop, a
// guild founded and a friend made. True when every step was answered as a success.
bool Play(Player& p, const std::function<void(bool)>& directPay) {
    // Direct payment is on for this one request only. Ask returns after the echo, so the payment
    // has been handled by the time the setting is turned off again. The recharge has to come
    // first, as the award claimed next is the one for a first recharge.
    ProtoNetWorkMessage::c2gs_pay_buy pay;
    pay.set_id(7);
    directPay(true);
    const auto paid = p.Ask(GameCode::cmd_c2gs_pay_buy, pay);
    directPay(false);
    ProtoNetWorkMessage::c2gs_get_first_pay_award award;
    award.set_id(1);
    const auto claimed = p.Ask(GameCode::cmd_c2gs_get_first_pay_award, award);
    ProtoNetWorkMessage::c2gs_shop_buy buy;
    buy.set_shop_id(9);
    buy.set_num(1);
    const auto bought = p.Ask(GameCode::cmd_c2gs_shop_buy, buy);
    ProtoNetWorkMessage::c2gs_create_league found;
    found.set_name("Keepers" + std::to_string(p.hero % 1000));
    const auto founded = Player::Last<ProtoNetWorkMessage::gs2c_create_league>(
        p.Ask(GameCode::cmd_c2gs_create_league, found), GameCode::cmd_gs2c_create_league);
    ProtoNetWorkMessage::c2gs_add_friend befriend;
    // No session in this test answers for this id, yet the role's friend list is expected to hold
    // it afterwards.
    befriend.set_player_id(900000005);
    const auto friended = p.Ask(GameCode::cmd_c2gs_add_friend, befriend);
    const auto has = [](const std::vector<ScriptedClient::Frame>& frames, GameCode id) {
        return std::any_of(frames.begin(), frames.end(), [&](const auto& f) { return f.id == Id(id); });
    };
    // Each step is judged by a frame that a success brings, such as a purse change or a new bag
    // item, and the guild by an id other than 0.
    return has(paid, GameCode::cmd_gs2c_money_changed) && has(claimed, GameCode::cmd_gs2c_bag_add_item) &&
           has(bought, GameCode::cmd_gs2c_money_changed) && founded && founded->league().league_id() != 0 &&
           has(friended, GameCode::cmd_gs2c_add_friend);
}

// A role recharges, claims the first-recharge award, buys, founds a guild and makes a friend; the
// servers stop and start again on the same folder: the role reads each back as it was, and the
// claim, made again, gives nothing more.
TEST(PlayRecordsTest, ARestartOnTheSameFolder_GivesTheRoleBackAsItWas) {
    const auto folder = TempDir("play-records");
    Seen before;
    std::map<std::string, std::string> states;
    std::int64_t hero = 0;
    {
        // The session is declared after the servers and so closes before they stop. The end of
        // this block finishes the first run before the folder is opened again.
        Servers run(folder);
        ASSERT_TRUE(run.ok) << run.error;
        Player p;
        ASSERT_TRUE(p.Enter(run.login->frames().port(), run.game->frames().port(), "keeper01"));
        hero = p.hero;
        ASSERT_TRUE(Play(p, [&](bool on) { run.game->SetPayDirectBuy(on); }));
        for (const Feature& f : Features()) {
            p.Ask(f.change, *f.body());
            // Each state is noted right after its own change, so a later request in this test must
            // not alter it, or the comparison after the restart fails.
            states[f.name] = StateOf(p, f);
            // An empty state here would equal an empty one after the restart and prove nothing.
            EXPECT_FALSE(states[f.name].empty()) << f.name;
        }
        // One escort brought home and its prize taken, a second one on its way.
        ProtoNetWorkMessage::c2gs_req_yabiao escort;
        escort.set_type(1);
        p.Ask(GameCode::cmd_c2gs_req_yabiao, escort);
        // Brings the escort home at once instead of waiting for its journey; only then is there a
        // prize to ask for.
        ASSERT_TRUE(run.game->EscortArrive(hero));
        p.Ask(GameCode::cmd_c2gs_req_yabiao_prize, ProtoNetWorkMessage::c2gs_req_yabiao_prize());
        p.Ask(GameCode::cmd_c2gs_req_yabiao, escort);
        const auto running = Player::Last<ProtoNetWorkMessage::gs2c_yabiaoinfo_ret>(
            p.Ask(GameCode::cmd_c2gs_yabiaoinfo, ProtoNetWorkMessage::c2gs_yabiaoinfo()),
            GameCode::cmd_gs2c_yabiaoinfo_ret);
        ASSERT_TRUE(running);
        EXPECT_EQ(running->state(), 1);
        EXPECT_EQ(running->finishnum(), 1);
        // Read after the last change, since the lottery, the escorts and the other features may
        // move purses or bag as well.
        before = Read(p, *run.realm);
        EXPECT_FALSE(before.guild.empty());
        EXPECT_NE(before.friends.find("900000005;"), std::string::npos) << before.friends;
        EXPECT_GT(run.game->records().transactions(), 0);
    }
    Servers again(folder);
    ASSERT_TRUE(again.ok) << again.error;
    Player p;
    ASSERT_TRUE(p.Enter(again.login->frames().port(), again.game->frames().port(), "keeper01"));
    // The same id shows that the role was found again and not created anew under the same account.
    ASSERT_EQ(p.hero, hero);
    const Seen after = Read(p, *again.realm);
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(after.bag, before.bag);
    EXPECT_EQ(after.payList, before.payList) << "the recharge's first bonus is spent";
    EXPECT_EQ(after.guild, before.guild);
    EXPECT_EQ(after.friends, before.friends);
    for (const Feature& f : Features())
        EXPECT_EQ(StateOf(p, f), states[f.name]) << f.name;
    // The carriage is gone with the server: the escort on its way is called off, the day's count kept.
    const auto escort = Player::Last<ProtoNetWorkMessage::gs2c_yabiaoinfo_ret>(
        p.Ask(GameCode::cmd_c2gs_yabiaoinfo, ProtoNetWorkMessage::c2gs_yabiaoinfo()),
        GameCode::cmd_gs2c_yabiaoinfo_ret);
    ASSERT_TRUE(escort);
    EXPECT_EQ(escort->state(), 0);
    EXPECT_EQ(escort->finishnum(), 1);
    ProtoNetWorkMessage::c2gs_get_first_pay_award award;
    award.set_id(1);
    p.Ask(GameCode::cmd_c2gs_get_first_pay_award, award);
    // Only the bag is compared, as that is where Play saw the award arrive.
    EXPECT_EQ(Read(p, *again.realm).bag, before.bag) << "the claim is not made twice";
    std::filesystem::remove_all(folder);
}

// One role's consent makes both friends: the asker's side is written with the consent, so a stop
// right after it (the asker asking nothing more) loses neither side.
TEST(PlayRecordsTest, AFriendsConsent_IsKeptForBothRolesWithTheRequestThatMadeIt) {
    const auto folder = TempDir("play-records-two");
    std::int64_t asker = 0, consenter = 0;
    {
        // Both sessions are open at once, because the consent changes a role that did not send it.
        Servers run(folder);
        ASSERT_TRUE(run.ok) << run.error;
        Player a, b;
        ASSERT_TRUE(a.Enter(run.login->frames().port(), run.game->frames().port(), "asker01", "Asker"));
        ASSERT_TRUE(b.Enter(run.login->frames().port(), run.game->frames().port(), "consent01", "Agree"));
        asker = a.hero, consenter = b.hero;
        ProtoNetWorkMessage::c2gs_add_friend ask;
        ask.set_player_id(consenter);
        a.Ask(GameCode::cmd_c2gs_add_friend, ask);
        ProtoNetWorkMessage::c2gs_respond_add_friend agree;
        agree.set_player_id(asker);
        agree.set_respond(1);
        const auto answer = Player::Last<ProtoNetWorkMessage::gs2c_respond_add_friend>(
            b.Ask(GameCode::cmd_c2gs_respond_add_friend, agree), GameCode::cmd_gs2c_respond_add_friend);
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->ret_code(), 0);
    }
    Servers again(folder);
    ASSERT_TRUE(again.ok) << again.error;
    Player a;
    ASSERT_TRUE(a.Enter(again.login->frames().port(), again.game->frames().port(), "asker01", "Asker"));
    ASSERT_EQ(a.hero, asker);
    // The asker's list is the one read back: it changed through the other role's request, and its
    // own session sent nothing afterwards that could have caused a write.
    const Seen seen = Read(a, *again.realm);
    EXPECT_NE(seen.friends.find(std::to_string(consenter) + ";"), std::string::npos) << seen.friends;
    std::filesystem::remove_all(folder);
}

// What a role holds as its entry tells it: the purses and the bag.
struct Holding {
    std::map<int, std::int64_t> money;  // by the money pushes' types
    std::map<int, int> items;           // item id -> count in the bag
};
// The server runs in another process here, so the holding is rebuilt from the frames of the entry.
// The property's four purses are put under types 1 to 4, so they can be compared with the money
// pushes. Counts are summed over cells: stacks of 3 and 2 of one item give 5.
Holding Entered(Player& p, const std::vector<ScriptedClient::Frame>& frames) {
    Holding h;
    for (const auto& f : frames) {
        if (f.id == Id(GameCode::cmd_gs2c_player_property)) {
            ProtoNetWorkMessage::gs2c_player_property property;
            property.ParseFromString(f.body);
            h.money = {{1, property.coin()},
                       {2, property.gold()},
                       {3, property.bind_coin()},
                       {4, property.bind_gold()}};
        }
        if (f.id == Id(GameCode::cmd_gs2c_bag_items)) {
            ProtoNetWorkMessage::gs2c_bag_items bag;
            bag.ParseFromString(f.body);
            if (bag.type() == 1)
                for (const auto& item : bag.items())
                    h.items[item.item_id()] += item.count();
        }
    }
    (void)p;
    return h;
}

// The server killed (kill -9) at a random moment, ten times, under a role that recharges, buys in
// the shop, claims the first-recharge award and founds a guild: after each restart on the same
// folder, every change the server acknowledged (its answer came) is there, and the one in flight
// at the kill is there whole or not at all.
TEST(PlayRecordsTest, KilledAtRandomPoints_EveryAcknowledgedChangeIsFound) {
    // A write to the killed server (its input, a socket) is refused, not a signal to this process.
    ::signal(SIGPIPE, SIG_IGN);
    const auto folder = TempDir("play-records-kill");
    // A fixed seed gives the same delays on each run of one build; which request a kill meets
    // still depends on the machine's speed.
    std::mt19937 random(147);
    std::map<int, std::int64_t> acked;  // purses as the last acknowledged answers left them
    std::set<int> inFlightTypes;        // purses the request in flight at the kill may change
    bool inFlightUnknown = false;
    bool claimed = false, founded = false;
    int acknowledged = 0, checks = 0, found = 0;
    std::map<std::string, std::set<int>> touches;  // request -> purses it was seen to change
    // Each feature's state as its reading request last answered after an acknowledged change, and
    // the features whose change (or its reading) was in flight at the kill.
    std::map<std::string, std::string> featureSeen;
    std::set<std::string> featureMayDiffer;
    std::map<std::string, int> featureChecks;
    // A round starts the server on the folder, compares what it finds with what was acknowledged
    // before, then plays until the kill. The checks come at the start, so the first round has
    // nothing to compare and the last one's play is not read back.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        DevServerProcess server({"--data", folder.string(), "--start-level", "60"});
        ASSERT_GT(server.gamePort(), 0);
        // The setting is given to each new process, and its confirmation awaited, before the first
        // payment is sent.
        server.Command("pay-direct on");
        ASSERT_FALSE(server.WaitFor("ok pay-direct", 3000).empty());
        Player p;
        // The entry is written out here instead of using Player::Enter, because its frames are
        // needed to learn what the role holds.
        const auto choice = ScriptedClient::LoginRoad(server.loginPort(), "killed01", "secret");
        ASSERT_EQ(choice.retCode, 0);
        ASSERT_TRUE(p.game.Connect(server.gamePort()));
        ProtoNetWorkMessage::c2gs_login login;
        login.set_account_id(choice.userId);
        login.set_sign(choice.sign);
        p.game.Send(GameCode::cmd_c2gs_login, login);
        ProtoNetWorkMessage::gs2c_login_ret roles;
        ASSERT_TRUE(p.game.Receive(GameCode::cmd_gs2c_login_ret, roles));
        if (roles.player_list_size() == 0) {
            ProtoNetWorkMessage::c2gs_create_player create;
            create.set_name("Tough");
            create.set_career(1);
            create.set_sex(1);
            p.game.Send(GameCode::cmd_c2gs_create_player, create);
            ProtoNetWorkMessage::gs2c_create_player_ret created;
            ASSERT_TRUE(p.game.Receive(GameCode::cmd_gs2c_create_player_ret, created));
            p.hero = created.player().player_id();
        } else {
            p.hero = roles.player_list(0).player_id();
        }
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(p.hero);
        p.game.Send(GameCode::cmd_c2gs_enter_game, enter);
        p.game.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        std::vector<ScriptedClient::Frame> entry;
        // Sent after both entry requests, so the frames up to its echo include the role's
        // properties and bag.
        p.game.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        for (int i = 0; i < 100; ++i) {
            bool fenced = false;
            for (auto& f : p.game.Drain(50)) {
                fenced = fenced || f.id == Id(GameCode::cmd_gs2c_servertime);
                entry.push_back(std::move(f));
            }
            if (fenced)
                break;
        }
        const Holding held = Entered(p, entry);
        // What the last run acknowledged is here; the request in flight at its kill, whole or not.
        for (const auto& [type, value] : acked) {
            // A purse that the request in flight was seen to change in earlier play is accepted at
            // whatever value it has; the others must match exactly. If a recharge had so far moved
            // only type 2, a kill during a recharge excuses type 2 alone.
            const bool mayDiffer = inFlightUnknown || inFlightTypes.count(type);
            EXPECT_TRUE(held.money.at(type) == value || mayDiffer)
                << "purse " << type << ": acknowledged " << value << ", found " << held.money.at(type);
            ++checks;
            if (held.money.at(type) == value || mayDiffer)
                ++found;
            // What was found becomes the new baseline, so a change in flight that did land is
            // demanded from the next round on. The key exists already, so assigning it does not
            // disturb the loop.
            acked[type] = held.money.at(type);
        }
        if (claimed) {
            EXPECT_GE(held.items.count(20100001), 1u) << "the claimed award is gone";
            ++checks;
            found += held.items.count(20100001) ? 1 : 0;
        }
        if (founded) {
            const auto info = Player::Last<ProtoNetWorkMessage::gs2c_get_league_info>(
                p.Ask(GameCode::cmd_c2gs_get_league_info, ProtoNetWorkMessage::c2gs_get_league_info()),
                GameCode::cmd_gs2c_get_league_info);
            EXPECT_TRUE(info && info->league().league_id() != 0) << "the founded guild is gone";
            ++checks;
            found += info && info->league().league_id() != 0 ? 1 : 0;
        }
        for (auto& [name, seen] : featureSeen) {
            // The names in featureSeen come from this same list, so the search finds an entry and
            // can be dereferenced directly.
            const Feature& f = *std::find_if(Features().begin(), Features().end(),
                                             [&, name = name](const Feature& e) { return e.name == name; });
            const std::string now = StateOf(p, f);
            const bool mayDiffer = featureMayDiffer.count(name) > 0;
            EXPECT_TRUE(now == seen || mayDiffer) << name << ": acknowledged " << seen << ", found " << now;
            ++checks;
            ++featureChecks[name];
            if (now == seen || mayDiffer)
                ++found;
            // Writes through the reference into featureSeen: the next round compares with the
            // state found now, whichever way the change in flight went.
            seen = now;
        }
        featureMayDiffer.clear();
        if (round == 0)
            acked = held.money;

        // Play until the kill: each answered request is acknowledged, with the purses its pushes
        // left.
        std::thread killer([&server, delay = std::uniform_int_distribution<int>(20, 900)(random)] {
            // The delay was drawn on the test's own thread when the lambda was made, so the
            // generator is not shared between threads.
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            server.Kill();
        });
        // Cleared only now, after the checks above have used what the previous kill left.
        inFlightTypes.clear();
        inFlightUnknown = false;
        // Step 0 recharges, step 1 claims the award, step 2 founds the guild, steps 3 to 8 go
        // through the six features, and from step 9 on purchases (odd) and recharges (even)
        // alternate. Once the claim or the guild is acknowledged, its step falls to the same
        // alternation. The loop has no limit of its own: it runs until the kill closes the session
        // or a request brings no frames.
        for (int step = 0;; ++step) {
            std::string kind;
            std::unique_ptr<google::protobuf::Message> request;
            GameCode code{};
            if (!claimed && acked.size() && step == 1) {
                auto award = std::make_unique<ProtoNetWorkMessage::c2gs_get_first_pay_award>();
                award->set_id(1);
                kind = "claim", code = GameCode::cmd_c2gs_get_first_pay_award, request = std::move(award);
            } else if (!founded && step == 2) {
                auto found = std::make_unique<ProtoNetWorkMessage::c2gs_create_league>();
                found->set_name("Stayers");
                kind = "found", code = GameCode::cmd_c2gs_create_league, request = std::move(found);
            } else if (step >= 3 && step < 3 + static_cast<int>(Features().size())) {
                const Feature& f = Features()[static_cast<std::size_t>(step - 3)];
                kind = f.name, code = f.change, request = f.body();
            } else if (step % 2 == 0) {
                auto pay = std::make_unique<ProtoNetWorkMessage::c2gs_pay_buy>();
                pay->set_id(7);
                kind = "recharge", code = GameCode::cmd_c2gs_pay_buy, request = std::move(pay);
            } else {
                auto buy = std::make_unique<ProtoNetWorkMessage::c2gs_shop_buy>();
                buy->set_shop_id(9);
                buy->set_num(1);
                kind = "buy", code = GameCode::cmd_c2gs_shop_buy, request = std::move(buy);
            }
            const auto frames = p.Ask(code, *request);
            // For a recharge, purchase, claim or founding this is end(), so a feature must not be
            // given one of those kinds' names.
            const auto feature = std::find_if(Features().begin(), Features().end(),
                                              [&](const Feature& f) { return f.name == kind; });
            if (frames.empty() && p.game.closed()) {
                // Killed in flight: what it would change may or may not be there.
                if (feature != Features().end())
                    featureMayDiffer.insert(kind);
                // A kind already seen to move purses excuses just those. One never seen yet
                // excuses all of them, except a claim or a founding, which leaves the purse check
                // strict.
                if (touches.count(kind))
                    inFlightTypes = touches[kind];
                else
                    inFlightUnknown = kind != "claim" && kind != "found";
                break;
            }
            // The session is still open but nothing except the echo came: play ends for this
            // round, and the join below waits for the kill.
            if (frames.empty())
                break;
            ++acknowledged;
            for (const auto& f : frames)
                if (f.id == Id(GameCode::cmd_gs2c_money_changed)) {
                    ProtoNetWorkMessage::gs2c_money_changed money;
                    money.ParseFromString(f.body);
                    // Later pushes overwrite earlier ones, so the map holds the values the client
                    // was last told.
                    acked[money.money_type()] = money.money_value();
                    touches[kind].insert(money.money_type());
                }
            // Any answer will do, even a refusal. If an earlier claim was in flight at a kill but
            // did land, claimed is still false and the claim is sent again; the award is in the
            // bag either way when the next round looks for it. The guild below works alike.
            if (kind == "claim")
                claimed = true;
            if (kind == "found")
                founded = true;
            if (feature != Features().end()) {
                // Read back at once; a kill during the reading leaves the change unread.
                const std::string now = StateOf(p, *feature);
                // The change itself was answered, but its new state was never read, so the state
                // kept from earlier may rightly be out of date. An empty reading from a living
                // session is stored as it is.
                if (now.empty() && p.game.closed()) {
                    featureMayDiffer.insert(kind);
                    break;
                }
                featureSeen[kind] = now;
            }
        }
        // The thread holds a reference to server, so it must end before the round's objects are
        // destroyed. Nothing between its start and this line may leave the function early, such as
        // an ASSERT: destroying a thread that was not joined ends the whole process.
        killer.join();
    }
    std::cout << "kill test: " << acknowledged << " requests acknowledged over 10 kills; after the restarts "
              << found << " of " << checks << " acknowledged states were found (features:";
    for (const auto& [name, count] : featureChecks)
        std::cout << " " << name << " " << count;
    std::cout << ")\n";
    // A feature is counted once its state was read in one round and compared in a later one, so
    // this fails if the kills kept coming too early to reach some of them.
    EXPECT_EQ(featureChecks.size(), Features().size()) << "every feature is read back after a kill";
    EXPECT_EQ(found, checks);
    // Guards against a run in which the server died before much was played and the checks above
    // had little to compare.
    EXPECT_GT(acknowledged, 10);
    std::filesystem::remove_all(folder);
}

// A folder of an older server (accounts and roles alone) opens and keeps them; one of a newer
// schema is refused, with the version named.
TEST(PlayRecordsTest, AnOlderFolderOpens_ANewerOneIsRefusedByName) {
    const auto folder = TempDir("play-records-schema");
    const std::string path = (folder / "accounts.sqlite").string();
    {
        // The older folder is made with SQLite directly: an accounts table with one row, and no
        // user_version set, which SQLite then reports as 0.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(db,
                         "CREATE TABLE accounts (user_id INTEGER PRIMARY KEY AUTOINCREMENT,"
                         " name TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, sign_hash TEXT NOT NULL,"
                         " created INTEGER NOT NULL, last_server INTEGER NOT NULL DEFAULT 0);"
                         "INSERT INTO accounts (name, salt, sign_hash, created) VALUES ('old', 's', 'h', 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    {
        DevServer::AccountStore store;
        std::string error;
        ASSERT_TRUE(store.Open(path, &error)) << error;
        EXPECT_TRUE(store.AccountExists("old"));
        // A second connection reads the version while the store is still open, so the upgrade must
        // already be committed when Open returns.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* version = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(version, 0), DevServer::AccountStore::kSchemaVersion);
        // A statement left unfinalized would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(version);
        sqlite3_close(db);
        // The older file had no place for records; a write and a read show that opening it added
        // one.
        EXPECT_TRUE(store.WriteRecords({{7, "items", "x"}}));
        EXPECT_EQ(store.Records().size(), 1u);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Any version above kSchemaVersion serves here; should the schema itself reach 9, this
        // number and the text looked for below have to move up.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 9;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    DevServer::AccountStore store;
    std::string error;
    EXPECT_FALSE(store.Open(path, &error));
    EXPECT_NE(error.find("schema version 9"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace play_records
