/*
 * Feeds server replies straight into the LoginReplies handlers and checks the requests, hints,
 * states and saved data that result. The tests follow the login in order: account login,
 * announcements, registration, server list and choice, then role list, creation, deletion and
 * kick-out. The LoginTest base gives access to sent messages by id and to recorded hints, whose
 * button callbacks the tests call in place of a player's click. Much state sits in singletons, so
 * several tests clear hints, the queued game state or the server model between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/WinMain.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/states/GameState.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "login/ChoiceRoleData.h"
#include "login/LoginData.h"
#include "login/LoginProcessers.h"
#include "login/LoginServerMgr.h"
#include "login/LoginTestSupport.h"
#include "login/NoticeDataManager.h"
#include "login/ServerDataManager.h"
#include "login/UIChoiceServer.h"
#include "login/UILoginBroadcastEvent.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/sdk/Analytics.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

namespace {

using namespace ProtoNetWorkMessage;
using GameSpace::GameEventEnum;
using Zenfold::SDK::SDKLoginInfo;
using Zenfold::SDK::ZSDK;
using Zenfold::SDK::ZSDKManager;

// The publisher channel, logged in.
class LoggedInSdk : public ZSDK {
public:
    // The user id, token and session id are the values that the login message must repeat as
    // account, sign and screen_size.
    LoggedInSdk() { LoginInfo = SDKLoginInfo{"u-364", "token-abc", "", "1700000000", "session-9"}; }
    int channelType() override { return 364; }
};

// Tells which state is queued, without entering it. Init also stands for an empty queue, so tests
// that use it to show that nothing happened first clear the queue with NextState(nullptr).
GameStateEnum Pending() {
    auto next = GameStateMachine::instance().GetNextState();
    return next ? next->Kind() : GameStateEnum::Init;
}

user_player_data Role(std::int64_t id, const char* name, int level = 1) {
    user_player_data r;
    r.set_player_id(id);
    r.set_name(name);
    r.set_level(level);
    r.set_career(1);
    r.set_sex(1);
    return r;
}

// The name follows from the id, so server 5 is S5. A level above zero also puts the server among
// those where the player already has a role.
gameserverinfo Server(int id, const char* region, int isNew = 0, int level = 0) {
    gameserverinfo s;
    s.set_id(id);
    s.set_name("S" + std::to_string(id));
    s.set_region_name(region);
    s.set_is_new(isNew);
    s.set_level(level);
    return s;
}

class LoginRepliesTest : public LoginTest {};

TEST_F(LoginRepliesTest, PasswordSign_DigestsUtf16LeUnits) {
    struct Case {
        const char* password;
        const char* sign;
    };
    // Passwords are given as UTF-8 and digested as two-byte units. "123456" therefore gives 12
    // bytes, and the third case gives 6: one unit for the letter and two for the four-byte
    // character. Digesting the UTF-8 bytes directly would change the signs.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"123456", "ce0bfd15059b68d67688884d7a3d3e8c"},
        {"a\xF0\x9F\x98\x80", "c761c1dc158242c747fcc9fb18556334"},  // a surrogate pair
        {"\xE5\xAF\x86\xE7\xA0\x81", "968f6094c9de25b8f7bee7d57c25cb38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(LoginData::PasswordSign(c.password), c.sign);
    }
}

TEST_F(LoginRepliesTest, AccountLogin_FieldsOfBothRoads) {
    LoginData::SendAccountLogin("player01", "123456");
    ASSERT_EQ(SentOf<c2ls_login_test>(10001).size(), 1u);
    const c2ls_login_test own = SentOf<c2ls_login_test>(10001)[0];
    EXPECT_EQ(own.account(), "player01");
    EXPECT_EQ(own.sign(), "ce0bfd15059b68d67688884d7a3d3e8c");
    EXPECT_EQ(own.device_imei(), "device-1");
    // On the own-account road the platform and channel are fixed at 100 and 1, and the sign is the
    // password's digest from the test above.
    EXPECT_EQ(own.platform_id(), 100);
    EXPECT_EQ(own.channel_id(), 1);
    EXPECT_EQ(own.screen_size(), "");

    // The SDK road repeats the SDK's own login result, never the own-account fields.
    ZSDKManager::instance().SetBridge(std::make_unique<LoggedInSdk>());
    ZSDKManager::instance().Init();
    // The same account and password go in as before, but with an SDK bridge installed they must
    // not reach the message. Sent messages pile up, so the new one is at index 1.
    LoginData::SendRoadLogin("player01", "123456");
    ASSERT_EQ(SentOf<c2ls_login_test>(10001).size(), 2u);
    const c2ls_login_test sdk = SentOf<c2ls_login_test>(10001)[1];
    EXPECT_EQ(sdk.account(), "u-364");
    EXPECT_EQ(sdk.sign(), "token-abc");
    EXPECT_EQ(sdk.screen_size(), "session-9");
    EXPECT_EQ(sdk.platform_id(), 364);
    EXPECT_EQ(sdk.channel_id(), 0);
    EXPECT_EQ(sdk.device_imei(), "device-1");
}

TEST_F(LoginRepliesTest, Announcements_ReplaceTheList_AutoLoginSendsTheRoadsLogin) {
    ls2c_announcement msg;
    // Type, title and text all carry the number i, so an entry that was mixed up or moved would
    // show in the comparisons below.
    for (int i = 0; i < 3; ++i) {
        auto* a = msg.add_announcement_list();
        a->set_type(i);
        a->set_title("t" + std::to_string(i));
        a->set_announcement("c" + std::to_string(i));
    }
    LoginReplies::OnLoginAnnouncement(msg);
    const auto& list = NoticeDataManager::instance().notice();
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].index(), i);
        EXPECT_EQ(list[i].content(), "c" + std::to_string(i));
        EXPECT_EQ(static_cast<int>(list[i].state()), i);
    }
    // Without automatic login the announcements only fill the list and no login is sent.
    EXPECT_EQ(CountOf(10001), 0u);

    // An empty message must clear the list, which shows that the handler replaces the old entries
    // rather than adding to them.
    LoginReplies::OnLoginAnnouncement(ls2c_announcement{});
    EXPECT_TRUE(NoticeDataManager::instance().notice().empty());

    LoginData::instance().set_account("player01");
    LoginData::instance().set_password("123456");
    // From here the same announcement also triggers a login, with the account and password stored
    // in LoginData.
    Game::m_autoLogin = true;
    LoginReplies::OnLoginAnnouncement(msg);
    ASSERT_EQ(CountOf(10001), 1u);
    EXPECT_EQ(SentOf<c2ls_login_test>(10001)[0].account(), "player01");

    // The automatic login flag is still set, so only the bridge differs from the step before and
    // the next login must carry the SDK's account and token.
    ZSDKManager::instance().SetBridge(std::make_unique<LoggedInSdk>());
    ZSDKManager::instance().Init();
    LoginReplies::OnLoginAnnouncement(msg);
    ASSERT_EQ(CountOf(10001), 2u);
    EXPECT_EQ(SentOf<c2ls_login_test>(10001)[1].account(), "u-364");
    EXPECT_EQ(SentOf<c2ls_login_test>(10001)[1].sign(), "token-abc");
}

TEST_F(LoginRepliesTest, LoginSuccess_SetsBothIdentities_AsksForTheList) {
    int successes = 0;
    // The callback refers to a local counter, so it has to be removed before the test returns; a
    // later broadcast would otherwise write to a dead variable.
    UILBE::instance().AddEvent(LoginBroadcast::Login_Success, this, nullptr, [&successes] { ++successes; });
    ls2c_login_ret ok;
    ok.set_user_id(900001);
    // The result is left at its default of zero, which means success. The first-login mark is what
    // sets IsRegisterAccount, which a later server choice uses to report the registration.
    ok.set_first_login(1);
    LoginReplies::OnLoginRet(ok);
    EXPECT_EQ(GameGlobalData::instance().userData().userId(), 900001);
    EXPECT_EQ(WinMain::instance()->userData->userId(), 900001);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(TrackGameSDKManager::instance().IsRegisterAccount());
    EXPECT_EQ(CountOf(10004), 1u);
    EXPECT_EQ(ui.holdOnOpen, 1);
    UILBE::instance().RemoveEvent(LoginBroadcast::Login_Success, this, nullptr);
}

TEST_F(LoginRepliesTest, UserId_FallsBackToTheEntryCopy) {
    EXPECT_EQ(WinMain::instance()->userData->userId(), 0);
    WinMain::instance()->userData->set_userId(77);
    EXPECT_EQ(GameGlobalData::instance().userData().userId(), 77);
    // Read after the getter on purpose: the field itself must now hold 77, not just the value the
    // getter returned.
    EXPECT_EQ(GameGlobalData::instance().userData().m_userId, 77);
}

TEST_F(LoginRepliesTest, LoginRefusals_TextByCode_OkReopensTheLogin) {
    struct Case {
        int result;
        int textId;
        std::string text;
    };
    // The known codes follow 20014 minus the result: -1 gives 20015, -4 gives 20018 and -16 gives
    // 20030. Both -17 and the positive 5 fall outside the known texts and get the common sentence
    // with the code in it.
    const Case cases[] = {
        {-1, 20015, ""},           {-4, 20018, ""}, {-16, 20030, ""}, {-17, 0, "login refused -17"},
        {5, 0, "login refused 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ui.hints.clear();
        ls2c_login_ret msg;
        msg.set_result(c.result);
        LoginReplies::OnLoginRet(msg);
        ASSERT_EQ(ui.hints.size(), 1u);
        EXPECT_EQ(ui.hints[0].type, 36);
        EXPECT_EQ(ui.hints[0].textId, c.textId);
        EXPECT_EQ(ui.hints[0].text, c.text);
        EXPECT_EQ(ui.hints[0].buttonTextId, 70001);
        EXPECT_EQ(CountOf(10004), 0u);
        // Empties the queue, so that a queued Login state can only come from the button pressed
        // next.
        GameStateMachine::instance().NextState(nullptr);
        ui.hints[0].onButton();
        EXPECT_EQ(Pending(), GameStateEnum::Login);
    }

    // -3: the connection-lost hint (its OK logs in again), with the login's own text.
    LanguageManager::instance().m_language.InsertOrAssign(20017, "login failed");
    ui.hints.clear();
    ls2c_login_ret lost;
    lost.set_result(-3);
    LoginReplies::OnLoginRet(lost);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].text, "login failed");
    EXPECT_EQ(ui.hints[0].textId, 0);

    // The automatic login shows nothing and logs in again from the start.
    ui.hints.clear();
    Game::m_autoLogin = true;
    Game::m_autoLoginState = true;
    ls2c_login_ret refused;
    refused.set_result(-4);
    LoginReplies::OnLoginRet(refused);
    EXPECT_TRUE(ui.hints.empty());
    EXPECT_FALSE(Game::m_autoLogin);
    EXPECT_FALSE(Game::m_autoLoginState);
    EXPECT_EQ(ui.leaveWorlds, 1);
}

TEST_F(LoginRepliesTest, Hide_ShowsQuickRegistrationOnlyForOne) {
    std::vector<bool> raised;
    UILBE::instance().AddEvent<bool>(LoginBroadcast::Login_Tourist, this, nullptr,
                                     [&raised](bool v) { raised.push_back(v); });
    // The event is raised for every reply, with false as well as true, so a window already showing
    // the button can hide it again. The value 2 guards against treating any non-zero number as
    // yes.
    for (int hide : {1, 2, 0}) {
        ls2c_hide msg;
        msg.set_hide(hide);
        LoginReplies::OnHide(msg);
        EXPECT_EQ(LoginData::instance().tourist(), hide == 1);
    }
    EXPECT_EQ(raised, (std::vector<bool>{true, false, false}));
    UILBE::instance().RemoveEvent<bool>(LoginBroadcast::Login_Tourist, this, nullptr);
}

TEST_F(LoginRepliesTest, QuickRegistration_PasswordRandomAndShownOnce_OkLogsInWithTheServersSign) {
    const std::string a = LoginData::NewTouristPassword();
    const std::string b = LoginData::NewTouristPassword();
    EXPECT_EQ(a.size(), 12u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Twelve hexadecimal digits allow 2^48 values, so two equal passwords in a row are practically
    // ruled out unless the generator repeats itself.
    EXPECT_NE(a, b);

    // The reply carries an account and a sign but no password, so the hint has to take it from
    // what was kept when the registration was requested.
    LoginData::instance().m_registerPassword = a;
    ls2c_register_ret reply;
    reply.set_account("guest123");
    reply.set_sign("server-sign");
    reply.set_type(1);
    LoginReplies::OnRegisterRet(reply);
    EXPECT_EQ(LoginData::instance().account(), "guest123");
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].text, "account guest123 password " + a);
    EXPECT_EQ(LocallySaveFile::instance().account().value_or(""), "guest123");
    // The password may appear in the hint but must not be written to the log.
    EXPECT_FALSE(Engine::Log::Contains(a));
    // The login waits for the button, which gives the player time to note the password before the
    // hint goes away.
    EXPECT_EQ(CountOf(10001), 0u);
    ui.hints[0].onButton();
    ASSERT_EQ(CountOf(10001), 1u);
    // The sign comes from the reply, not from a digest of the shown password.
    EXPECT_EQ(SentOf<c2ls_login_test>(10001)[0].sign(), "server-sign");
    EXPECT_EQ(SentOf<c2ls_login_test>(10001)[0].account(), "guest123");

    ui.hints.clear();
    ls2c_register_ret taken;
    taken.set_result(1);
    LoginReplies::OnRegisterRet(taken);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 730014);
}

class ServerChoiceTest : public LoginTest {
protected:
    // Clears the queued state before handing over the list, so Pending afterwards tells what this
    // list alone caused. The default id 0 for last matches none of the servers used here.
    void List(std::initializer_list<gameserverinfo> servers, int last) {
        ls2c_gameserverlist_ret msg;
        for (const auto& s : servers)
            *msg.add_game_servers() = s;
        msg.set_last_game_server(last);
        GameStateMachine::instance().NextState(nullptr);
        LoginReplies::OnServerList(msg);
    }
    // Gives -1 when no server is chosen, which is no id used in these tests.
    static int Chosen() {
        const auto& c = ServerDataManager::instance().choiceServer();
        return c ? c->id() : -1;
    }
};

TEST_F(ServerChoiceTest, Choice_LastElseFirstNewElseFirst_ALaterListKeepsIt) {
    int changes = 0;
    ServerDataManager::instance().OnChangeServer = [&changes](const ServerData&) { ++changes; };
    // Servers 2 and 3 are new, yet the last used server 1 wins and the change callback runs once.
    List({Server(1, "1"), Server(2, "1", 1), Server(3, "1", 1)}, 1);
    EXPECT_EQ(Chosen(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Pending(), GameStateEnum::Recent_Server);
    // A fresh object, not the one in its region list.
    EXPECT_NE(ServerDataManager::instance().choiceServer(),
              ServerDataManager::instance().servers()[0].second.back());

    ServerDataManager::instance().Destroy();
    // Server 99 is not in the list, so the first new one is taken. That is 6, which comes before 5
    // in the message although its id is higher.
    List({Server(4, "1"), Server(6, "1", 1), Server(5, "1", 1)}, 99);
    EXPECT_EQ(Chosen(), 6);

    ServerDataManager::instance().Destroy();
    changes = 0;
    // Set again after Destroy, so that a count of zero cannot be explained by a callback lost with
    // the old data.
    ServerDataManager::instance().OnChangeServer = [&changes](const ServerData&) { ++changes; };
    List({Server(8, "1"), Server(9, "1")}, 0);
    EXPECT_EQ(Chosen(), 8);
    // Falling back to the first server of the list chooses it without reporting a change.
    EXPECT_EQ(changes, 0);

    // The new server 10 would win on an empty model, but a choice already made stays. Server 8
    // also remains the last server, although this list does not contain it.
    List({Server(10, "2", 1), Server(11, "2")}, 0);
    EXPECT_EQ(Chosen(), 8);
    EXPECT_EQ(ServerDataManager::instance().LastServer()->id(), 8);

    ServerDataManager::instance().Destroy();
    List({}, 0);
    EXPECT_EQ(Chosen(), -1);
    // With nothing to choose from, the player is sent to the full server list instead of the
    // recent-server window.
    EXPECT_EQ(Pending(), GameStateEnum::Choice_Server);
}

TEST_F(ServerChoiceTest, Model_RegionsByIdHighestFirst_RoleServersApart) {
    // Regions keep the order in which they first appear, so "8" comes before "3". Inside a region
    // the ids run downwards: 3 and 4 become 4, 3. Servers 7 and 5 have levels and so form the list
    // of servers with a role.
    List({Server(3, "8"), Server(7, "3", 0, 35), Server(5, "3", 1, 2), Server(4, "8")}, 0);
    const auto& regions = ServerDataManager::instance().servers();
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].first, "8");
    EXPECT_EQ(regions[0].second[0]->id(), 4);
    EXPECT_EQ(regions[1].second[0]->id(), 7);
    const auto& roles = ServerDataManager::instance().yetRoleServers();
    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles[0]->id(), 7);
    EXPECT_EQ(roles[1]->id(), 5);
    // The role list has objects of its own, while the list of new servers below shares its objects
    // with the regions. Changing an entry through one list is therefore seen in the other only for
    // the new servers.
    EXPECT_NE(roles[0], regions[1].second[0]);
    ASSERT_EQ(ServerDataManager::instance().NewServerList().size(), 1u);
    EXPECT_EQ(ServerDataManager::instance().NewServerList()[0], regions[1].second[1]);
    EXPECT_EQ(ServerDataManager::instance().getServerNameById(5), "S5");
    EXPECT_EQ(ServerDataManager::instance().getServerNameById(50), "");
}

// A later list is written over the servers of the one before only where nothing outside holds one
// of them: a server a window still holds keeps what it said, and a shorter or longer list leaves no
// server of the one before in the model.
TEST_F(ServerChoiceTest, LaterLists_HeldServersKeepTheirData_NoLeftovers) {
    auto named = [](gameserverinfo s, const std::string& name) {
        s.set_name(name);
        return s;
    };
    // The long name needs memory outside the string object, so overwriting a held server would
    // show in its text and not only in its numbers.
    List({named(Server(1, "1", 0, 30), "A server name too long to be kept inline"), Server(2, "1"),
          Server(3, "2", 1, 40)},
         0);
    auto& model = ServerDataManager::instance();
    // Copying the shared pointers makes the test a second owner, as an open window would be. Ids
    // run downwards, so back() is server 1 in both lists.
    const ServerDataPtr held = model.servers()[0].second.back();
    const ServerDataPtr heldRole = model.yetRoleServers().back();
    ASSERT_EQ(held->id(), 1);
    ASSERT_EQ(heldRole->id(), 1);

    List({Server(7, "5", 0, 20), Server(8, "5")}, 0);
    EXPECT_EQ(held->id(), 1);
    EXPECT_EQ(held->name(), "A server name too long to be kept inline");
    EXPECT_EQ(held->level(), 30);
    EXPECT_EQ(heldRole->name(), "A server name too long to be kept inline");
    ASSERT_EQ(model.servers().size(), 1u);
    ASSERT_EQ(model.servers()[0].second.size(), 2u);
    EXPECT_EQ(model.servers()[0].second[0]->name(), "S8");
    ASSERT_EQ(model.yetRoleServers().size(), 1u);
    EXPECT_EQ(model.yetRoleServers()[0]->id(), 7);

    // Nothing holds the list of two now: a list of one, then of four, written over it.
    const ServerData* before = model.servers()[0].second[1].get();
    List({Server(9, "6")}, 0);
    ASSERT_EQ(model.servers().size(), 1u);
    ASSERT_EQ(model.servers()[0].second.size(), 1u);
    EXPECT_EQ(model.servers()[0].second[0].get(), before) << "the block of the list before, filled again";
    EXPECT_EQ(model.servers()[0].second[0]->name(), "S9");
    // The reused block last held server 7 with level 20, so a field not reset would still read 20
    // here.
    EXPECT_EQ(model.servers()[0].second[0]->level(), 0);
    EXPECT_TRUE(model.yetRoleServers().empty());
    EXPECT_TRUE(model.NewServerList().empty());
    // Growing from one server to four mixes reused and new blocks. Region "7" must read 11, 10 and
    // region "8" 13, 12; the servers with a role are 13 and 11, and the new ones 10 and 13.
    List({Server(10, "7", 1), Server(11, "7", 0, 5), Server(12, "8"), Server(13, "8", 1, 6)}, 0);
    ASSERT_EQ(model.servers().size(), 2u);
    EXPECT_EQ(model.servers()[0].second[0]->id(), 11);
    EXPECT_EQ(model.servers()[1].second[0]->id(), 13);
    EXPECT_EQ(model.servers()[1].second[1]->name(), "S12");
    ASSERT_EQ(model.yetRoleServers().size(), 2u);
    EXPECT_EQ(model.yetRoleServers()[0]->id(), 13);
    ASSERT_EQ(model.NewServerList().size(), 2u);
    EXPECT_EQ(model.getServerNameById(9), "");
}
// Regions come back to in a long list, more of them than the list states, and a later list whose
// regions are fewer and named otherwise: each server in its own region, regions in the order they
// first came, none of the list before left.
TEST_F(ServerChoiceTest, ManyRegionsInterleaved_BeyondTheStatedCount_LaterListRenamesThem) {
    ls2c_gameserverlist_ret msg;
    // States two regions while the servers below name forty, so the count can serve as a hint for
    // reserving space at best, not as a limit.
    msg.set_region_cnt(2);
    // The remainder by 40 comes back to a region after forty servers: region "1" gets 1, 41 and
    // 81. Only server 77 is new.
    for (int id = 1; id <= 120; ++id)
        *msg.add_game_servers() = Server(id, std::to_string(id % 40).c_str(), id == 77);
    msg.set_last_game_server(500);
    GameStateMachine::instance().NextState(nullptr);
    LoginReplies::OnServerList(msg);
    auto& model = ServerDataManager::instance();
    ASSERT_EQ(model.servers().size(), 40u);
    for (std::size_t r = 0; r < 40; ++r) {
        // Index 0 is region "1" and index 39 wraps to region "0", because server 40 came last of
        // the first round. Region "1" must start with 1 + 80 = 81 and end with 1; region "0"
        // starts with 120 and ends with 40, hence the extra 40.
        const int region = static_cast<int>(r + 1) % 40;
        EXPECT_EQ(model.servers()[r].first, std::to_string(region));
        ASSERT_EQ(model.servers()[r].second.size(), 3u);
        EXPECT_EQ(model.servers()[r].second[0]->id(), region + 80 + (region == 0 ? 40 : 0));
        EXPECT_EQ(model.servers()[r].second[2]->id(), region + (region == 0 ? 40 : 0));
    }
    EXPECT_EQ(Chosen(), 77) << "no last server in the list: the first new one";

    // Region "b" comes first because its server does; names are not sorted. This time the list
    // names a last server that it contains, so the choice moves from 77 to 1 instead of being
    // kept.
    List({Server(3, "b"), Server(1, "a"), Server(2, "b")}, 1);
    ASSERT_EQ(model.servers().size(), 2u);
    EXPECT_EQ(model.servers()[0].first, "b");
    ASSERT_EQ(model.servers()[0].second.size(), 2u);
    EXPECT_EQ(model.servers()[0].second[0]->id(), 3);
    EXPECT_EQ(model.servers()[1].first, "a");
    ASSERT_EQ(model.servers()[1].second.size(), 1u);
    EXPECT_EQ(model.servers()[1].second[0]->id(), 1);
    EXPECT_EQ(Chosen(), 1);
}

TEST_F(ServerChoiceTest, AutoLogin_ListAsksAtOnceForTheSavedServer_ModelUntouched) {
    List({Server(1, "1")}, 1);
    Game::m_autoLogin = true;
    Game::m_serverID = 42;
    // Without automatic login the last server 3 would be a candidate for the choice. Here the
    // request must go out for the saved id 42, even though the list does not contain it.
    List({Server(2, "1"), Server(3, "1")}, 3);
    EXPECT_EQ(Chosen(), 1);
    ASSERT_EQ(CountOf(10007), 1u);
    EXPECT_EQ(SentOf<c2ls_request_sel_gameserver>(10007)[0].server_id(), 42);
}

TEST_F(ServerChoiceTest, RegionLabels_BlocksOfTen) {
    EXPECT_EQ(ChoiceServer::AreaLabel(7), "1-10服");
    // The upper edge of a block belongs to it: 10 is still in 1-10, while 21 opens 21-30.
    EXPECT_EQ(ChoiceServer::AreaLabel(10), "1-10服");
    EXPECT_EQ(ChoiceServer::AreaLabel(21), "21-30服");
    EXPECT_EQ(ChoiceServer::AreaLabel(3), "1-10服");
}

TEST_F(ServerChoiceTest, ServerEntries_SpriteAndLevelText) {
    ServerData fresh;
    fresh.m_isNew = true;
    // The mark for a new server goes before the state, so this state must not affect the sprite.
    fresh.m_state = 100;
    EXPECT_EQ(ServerItem::StateSprite(fresh), "ui_common_toggle_00");
    ServerData busy;
    busy.m_state = 1;
    EXPECT_EQ(ServerItem::StateSprite(busy), "ui_common_toggle_03");
    ServerData none;
    // Level 0 stands for no role on the server and gives no text at all.
    EXPECT_EQ(ServerItem::LevelText(none), "");
    ServerData reborn;
    reborn.m_level = 35;
    reborn.m_zsLevel = 2;
    EXPECT_EQ(ServerItem::LevelText(reborn), "Lv35 2转");
}

// Lists pushed again and again while the recent-server window shows refill it, once a list; the
// state is not entered again (that closes every window and restarts the music each time).
TEST_F(ServerChoiceTest, ListsPushedInARow_RefillTheShownWindow_NoReentry) {
    // Stands in for the recent-server state and counts its entries; the kind passed to the base is
    // what IsIn compares.
    class Held : public GameState {
    public:
        explicit Held(int& enters) : GameState(GameStateEnum::Recent_Server), m_enters(enters) {}
        void Enter(GameStateData&) override { ++m_enters; }
        void Update(GameStateData&) override {}
        void Release(GameStateData&) override {}
        int& m_enters;
    };
    // A choice must exist before the empty lists arrive, otherwise they would lead to the full
    // server list, as in the choice test above.
    List({Server(1, "1")}, 1);
    ASSERT_EQ(Chosen(), 1);
    int enters = 0;
    GameStateData data;
    GameStateMachine::instance().NextState(std::make_shared<Held>(enters));
    // NextState only queues a state and Update enters it, so this call accounts for the one
    // expected entry.
    GameStateMachine::instance().Update(data);
    ASSERT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::Recent_Server));
    int refills = 0;
    UILBE::instance().AddEvent(LoginBroadcast::RecentServer_Init, this, nullptr, [&refills] { ++refills; });
    for (int i = 0; i < 64; ++i) {
        LoginReplies::OnServerList(ls2c_gameserverlist_ret());
        EXPECT_EQ(GameStateMachine::instance().GetNextState(), nullptr) << i;
        // Run in each round as the game would do it, so that a state queued by mistake would be
        // entered and counted.
        GameStateMachine::instance().Update(data);
    }
    UILBE::instance().RemoveEvent(LoginBroadcast::RecentServer_Init, this, nullptr);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(refills, 64);
    EXPECT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::Recent_Server));
    EXPECT_EQ(Chosen(), 1) << "an empty list keeps the choice";
}

TEST_F(ServerChoiceTest, SelReply_QueueMinutes_SuccessKeptForTheGameLogin) {
    // Code 1 means waiting in the queue. Seconds are cut down to whole minutes: 119 gives 1 and 59
    // gives 0.
    for (auto [seconds, minutes] : {std::pair{119, 1}, std::pair{59, 0}}) {
        ui.hints.clear();
        auto msg = std::make_shared<ls2c_sel_gameserver_ret>();
        msg->set_ret_code(1);
        msg->set_queue_rank(3);
        msg->set_queue_time(seconds);
        LoginReplies::OnSelServer(msg);
        ASSERT_EQ(ui.hints.size(), 1u);
        EXPECT_EQ(ui.hints[0].text, "rank 3 wait " + std::to_string(minutes) + " min");
    }
    int logins = 0;
    UILBE::instance().AddEvent(LoginBroadcast::RecentServer_Login, this, nullptr, [&logins] { ++logins; });
    auto ok = std::make_shared<ls2c_sel_gameserver_ret>();
    ok->set_ip("127.0.0.1");
    ok->set_port(7001);
    ok->set_sign("gs-sign");
    LoginReplies::OnSelServer(ok);
    EXPECT_EQ(logins, 1);
    // Compares pointers, so the manager must keep this very message with its address, port and
    // sign, not a copy.
    EXPECT_EQ(ServerDataManager::instance().ipPort, ok);
    UILBE::instance().RemoveEvent(LoginBroadcast::RecentServer_Login, this, nullptr);

    // A refusal: the connection-lost hint with the code's own text.
    for (auto [id, text] : {std::pair<int, const char*>{70803, "not open"},
                            {70804, "no such server"},
                            {70805, "full"},
                            {70806, "choice failed ({0})"}})
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    // Codes 2 to 4 map to texts 70803 to 70805. Others, negative ones included, take 70806 with
    // the code put in place of {0}.
    for (auto [code, text] : {std::pair<int, std::string>{2, "not open"},
                              {3, "no such server"},
                              {4, "full"},
                              {9, "choice failed (9)"},
                              {-1, "choice failed (-1)"}}) {
        SCOPED_TRACE(code);
        ui.hints.clear();
        auto refused = std::make_shared<ls2c_sel_gameserver_ret>();
        refused->set_ret_code(code);
        LoginReplies::OnSelServer(refused);
        ASSERT_EQ(ui.hints.size(), 1u);
        EXPECT_EQ(ui.hints[0].text, text);
        EXPECT_EQ(ui.hints[0].textId, 0);
    }
}

// The analytics SDK keeping what each registration report said.
class RegisterRecorder : public Engine::Sdk::JsonLinesAnalytics {
public:
    // Holds a reference to the caller's list, because the recorder itself is handed over to
    // Analytics. The list must outlive it, which is why the test calls Reset before returning.
    explicit RegisterRecorder(std::vector<std::string>& lines) : m_lines(lines) {}
    void Game_Register(const std::string& account, int gender, const std::string& age,
                       const std::string& serverId, const std::string& accountType,
                       const std::string& rolename) override {
        m_lines.push_back(account + " " + std::to_string(gender) + " " + age + " " + serverId + " " +
                          accountType + " " + rolename);
    }

private:
    std::vector<std::string>& m_lines;
};

// A successful server choice reports the registration, once for an account registered now.
TEST_F(ServerChoiceTest, SelReplySuccess_ReportsTheRegistrationOnce) {
    std::vector<std::string> reports;
    Engine::Sdk::Analytics::Install(std::make_unique<RegisterRecorder>(reports));
    auto record = std::make_shared<ServerInfo2>();
    record->track = 1;
    LoginServerMgr::instance().set_CurrentServer(record);
    auto server = std::make_shared<ServerData>();
    server->m_name = "Oak";
    ServerDataManager::instance().set_choiceServer(server);
    GameGlobalData::instance().userData().set_userId(4242);
    // This mark allows the report and is cleared by it, so the second reply finds nothing to
    // report.
    TrackGameSDKManager::instance().set_IsRegisterAccount(true);
    auto ok = std::make_shared<ls2c_sel_gameserver_ret>();
    ok->set_ip("127.0.0.1");
    ok->set_port(7001);
    LoginReplies::OnSelServer(ok);
    LoginReplies::OnSelServer(ok);  // the same account again: no second report
    // The account is the user id, and the server is given by its name Oak rather than by a number.
    // The remaining values are fixed placeholders.
    EXPECT_EQ(reports, (std::vector<std::string>{"4242 2 0 Oak unknow unknow"}));
    EXPECT_FALSE(TrackGameSDKManager::instance().IsRegisterAccount());
    Engine::Sdk::Analytics::Reset();
}

class RoleChoiceTest : public LoginTest {};

TEST_F(RoleChoiceTest, Roles_LatestEntryOnThisDeviceFirst_NeverEnteredKeepTheServersOrder) {
    // The entry times are stored on this device under the role id as text; role 3 has none at
    // first.
    auto& times = LocallySaveFile::instance().m_roleList;
    const DateTime today = DateTime::FromParts(2026, 5, 2, 10);
    times["1"].m_roleLoginTime = today.AddDays(-1);  // A
    times["2"].m_roleLoginTime = today;              // B
    gs2c_login_ret msg;
    *msg.add_player_list() = Role(1, "A");
    *msg.add_player_list() = Role(2, "B");
    *msg.add_player_list() = Role(3, "C");
    LoginReplies::OnGameLogin(msg);
    const ChoiceRoleData& roles = ChoiceRoleData::instance();
    ASSERT_EQ(roles.Count(), 3);
    EXPECT_EQ(roles.Get(0)->msg().name(), "B");
    EXPECT_EQ(roles.Get(1)->msg().name(), "A");
    EXPECT_EQ(roles.Get(2)->msg().name(), "C");
    // An index outside the list gives null, at both ends.
    EXPECT_EQ(roles.Get(3), nullptr);
    EXPECT_EQ(roles.Get(-1), nullptr);
    // Handling the role list also creates a local entry for a role not seen before.
    EXPECT_TRUE(times.contains("3"));
    EXPECT_EQ(Pending(), GameStateEnum::Choice_Role);

    gs2c_login_ret fresh;
    *fresh.add_player_list() = Role(8, "X");
    *fresh.add_player_list() = Role(9, "Y");
    // Neither role has an entry time, so nothing may reorder them. The message stays alive until
    // the checks are done, since Init is given a pointer into it.
    ChoiceRoleData::instance().Init(&fresh.player_list());
    EXPECT_EQ(roles.Get(0)->msg().name(), "X");
    EXPECT_EQ(roles.Get(1)->msg().name(), "Y");
}

TEST_F(RoleChoiceTest, GameLogin_RefusalsAndStatusTenAndAutoLogin) {
    // Code 3 has a text of its own, while 9 gets the common sentence with the code in it.
    for (auto [code, textId] : {std::pair{3, 760027}, std::pair{9, 760032}}) {
        ui.hints.clear();
        gs2c_login_ret msg;
        msg.set_ret_code(code);
        LoginReplies::OnGameLogin(msg);
        ASSERT_EQ(ui.hints.size(), 1u);
        EXPECT_EQ(ui.hints[0].text,
                  code == 9 ? std::string("game login refused 9") : GameHelpers::Language(textId));
    }

    ls2c_gameserverlist_ret list;
    auto* s = list.add_game_servers();
    s->set_id(1);
    s->set_status(10);
    // The only server becomes the chosen one, so its status 10 is what the next login reply is
    // judged by.
    ServerDataManager::instance().Init(list);
    ui.hints.clear();
    GameStateMachine::instance().NextState(nullptr);
    LoginReplies::OnGameLogin(gs2c_login_ret{});
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].text, GameHelpers::Language(5500099));
    // Init here means an empty queue: the hint was shown and the role choice was not opened.
    EXPECT_EQ(Pending(), GameStateEnum::Init);

    ChoiceRoleData::instance().set_usePlayerId(555);
    Game::m_autoLogin = true;
    Game::m_autoLoginState = true;
    // The reply holds no roles, yet the automatic login enters at once with the remembered id 555.
    // It then clears its flag, so it happens once, and leaves the role choice out.
    LoginReplies::OnGameLogin(gs2c_login_ret{});
    ASSERT_EQ(CountOf(25005), 1u);
    EXPECT_EQ(SentOf<c2gs_enter_game>(25005)[0].player_id(), 555);
    EXPECT_FALSE(Game::m_autoLogin);
    EXPECT_EQ(Pending(), GameStateEnum::Init);
}

TEST_F(RoleChoiceTest, CreateReply_ZeroEntersWithTheNewRole_RefusalsHint) {
    for (int code = 1; code <= 4; ++code) {
        ui.hints.clear();
        gs2c_create_player_ret msg;
        msg.set_ret_code(code);
        LoginReplies::OnCreatePlayer(msg);
        ASSERT_EQ(ui.hints.size(), 1u);
        // The texts follow the codes, from 760034 for 1 up to 760037 for 4.
        EXPECT_EQ(ui.hints[0].textId, 760033 + code);
    }
    ui.hints.clear();
    // Taken as a base because the refusals above may already have closed the waiting window.
    const int closes = ui.holdOnClose;
    // A code this client does not know: the common failure text with the code.
    gs2c_create_player_ret other;
    other.set_ret_code(5);
    LoginReplies::OnCreatePlayer(other);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].text, "login refused 5");
    EXPECT_EQ(ui.hints[0].textId, 0);
    EXPECT_EQ(ui.holdOnClose, closes + 1);
    ui.hints.clear();
    // None of the five refusals may have tried to enter the game.
    EXPECT_EQ(CountOf(25005), 0u);

    gs2c_create_player_ret ok;
    *ok.mutable_player() = Role(321, "New");
    // Success skips the role list: the new role becomes the one in use, gets a local entry and is
    // entered right away.
    LoginReplies::OnCreatePlayer(ok);
    EXPECT_TRUE(ui.hints.empty());
    EXPECT_TRUE(GameGlobalData::instance().CreatePlayer());
    ASSERT_EQ(CountOf(25005), 1u);
    EXPECT_EQ(SentOf<c2gs_enter_game>(25005)[0].player_id(), 321);
    EXPECT_EQ(ChoiceRoleData::instance().usePlayerId(), 321);
    EXPECT_TRUE(ChoiceRoleData::instance().IsCreate());
    EXPECT_TRUE(LocallySaveFile::instance().m_roleList.contains("321"));

    // A success without the role is logged and changes nothing.
    gs2c_create_player_ret empty;
    LoginReplies::OnCreatePlayer(empty);
    EXPECT_EQ(CountOf(25005), 1u);
}

TEST_F(RoleChoiceTest, Delete_EntryTimeGoesOnlyWithASuccessfulDelete) {
    auto& times = LocallySaveFile::instance().m_roleList;
    times["5"].m_roleLoginTime = DateTime::FromParts(2026, 1, 1);
    ChoiceRoleData::instance().SendDelete(5);
    ASSERT_EQ(CountOf(25008), 1u);
    EXPECT_EQ(SentOf<c2gs_delete_player>(25008)[0].player_id(), 5);
    // Asking for the deletion must not touch the stored entry time; a refusal shows that it is
    // still there afterwards.
    gs2c_delete_player_ret refused;
    refused.set_ret_code(2);
    LoginReplies::OnDeletePlayer(refused);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 70406);
    EXPECT_TRUE(times.contains("5"));

    int inits = 0;
    UILBE::instance().AddEvent(LoginBroadcast::Choie_Init, this, nullptr, [&inits] { ++inits; });
    ChoiceRoleData::instance().SendDelete(5);
    // The reply lists the roles that remain and does not name the deleted one, so the entry to
    // drop has to come from the SendDelete before it.
    gs2c_delete_player_ret ok;
    *ok.add_player_list() = Role(6, "Other");
    LoginReplies::OnDeletePlayer(ok);
    EXPECT_FALSE(times.contains("5"));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(ChoiceRoleData::instance().Count(), 1);
    UILBE::instance().RemoveEvent(LoginBroadcast::Choie_Init, this, nullptr);
}

TEST_F(RoleChoiceTest, KickOut_TextByType_OkReturnsToTheLogin) {
    int returns = 0;
    GEM::instance().AddEvent(GameEventEnum::Return_Login, this, nullptr, [&returns] { ++returns; });
    struct Case {
        int type;
        int textId;
        const char* text;
    };
    // Type 3 lies between known types but has no text of its own, so it falls back to the common
    // sentence with its number.
    for (const Case& c :
         {Case{1, 760038, ""}, Case{2, 760039, ""}, Case{4, 760040, ""}, Case{3, 0, "kicked 3"}}) {
        SCOPED_TRACE(c.type);
        ui.hints.clear();
        gs2c_kick_out msg;
        msg.set_type(c.type);
        LoginReplies::OnKickOut(msg);
        ASSERT_EQ(ui.hints.size(), 1u);
        EXPECT_EQ(ui.hints[0].textId, c.textId);
        EXPECT_EQ(ui.hints[0].text, c.text);
        // Pressed for the unknown type as well, which makes four returns to the login in total.
        ui.hints[0].onButton();
    }
    EXPECT_EQ(returns, 4);
    GEM::instance().RemoveEvent(GameEventEnum::Return_Login, this, nullptr);
}

}  // namespace
