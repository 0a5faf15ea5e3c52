/*
 * Runs the guild window on its layout files with simulated frames and a recorder for outgoing
 * messages, and checks what is shown and what is requested. The fixture resets the singletons and
 * loads small tables, then a test opens the window, steps frames until the layout is there, and
 * drives it by commands, events or direct calls on its components. Results are read back through
 * node paths, label texts and the recorded frames. The singletons are the shared state: a test
 * sets them before opening the window, or raises the matching event afterwards so that the open
 * view reads them again. The offline-time texts are checked without a window.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "config/KeywordDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "guild/GuildFindInfoManager.h"
#include "guild/GuildInfo.h"
#include "guild/GuildRedPacketManager.h"
#include "guild/UIDonation.h"
#include "guild/UIGuild.h"
#include "guild/UIGuildFind.h"
#include "guild/UIGuildInfo.h"
#include "guild/UIGuildMember.h"
#include "guild/UIGuildRedPacket.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "protocol/block_29xxx.pb.h"
#include "tasks/TaskManager.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

// Writes the rows one after another into a single table and hands the bytes to the manager's own
// loader. A test sets just the columns it needs; the others keep the defaults of Def.
template <class Def, class Manager>
void LoadRows(Manager& manager, const std::vector<Def>& rows) {
    TableWriter w;
    for (const Def& row : rows)
        row.SavePublicData(w);
    manager.LoadBytes(w.Take());
}

// The guild window on the data pack's layout, for a member of a level-1 guild.
class UIGuildTest : public UITest {
protected:
    // The reset has to come first, because the tables, texts and guild values that follow are all
    // stored in singletons.
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        Start({{"UIGuild", DataFile("UI/UIGuild.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        sent.emplace();
        // A fatal failure here makes gtest skip the test body, so no test runs with an unconnected
        // recorder.
        ASSERT_TRUE(sent->connected());
        std::vector<LeagueDef> leagues;
        // The level-1 row supplies two values the tests see again: 3 donations left, and the
        // level-up cost of 100 in texts such as "50/100".
        for (int level : {1, 2}) {
            LeagueDef row;
            row.m_id = level;
            row.m_devote_times = 3;
            row.m_level_up_fund = 100;
            leagues.push_back(row);
        }
        LoadRows(LeagueDefManagerInstance::instance(), leagues);
        VipDef vip;
        vip.m_viplevel = 0;
        LoadRows(VipDefManagerInstance::instance(), std::vector<VipDef>{vip});
        std::vector<DonationDef> donations;
        for (int id : {1, 2, 3}) {
            DonationDef row;
            row.m_iD = id;
            row.m_cost = 100 * id;
            // Donation 1 costs 100 of cost type 1, while 2 and 3 cost 200 and 300 of type 2. The
            // donation test needs this spread: 250 gold covers the second but not the third.
            row.m_costtype = id == 1 ? 1 : 2;
            donations.push_back(row);
        }
        LoadRows(DonationDefManagerInstance::instance(), donations);
        // With the bare placeholder as pattern, a label formatted with either text shows just its
        // argument.
        for (int id : {300606003, 304201002})
            LanguageManager::instance().m_language.InsertOrAssign(id, "{0}");
        GuildInfo& guild = GuildInfo::instance();
        guild.set_Leagueid(5);
        guild.set_LeagueLevel(1);
        // Role 3 is the default without leader rights; tests about leaders set 1 or 2 themselves.
        guild.m_role = 3;
    }
    // Updates the time tasks after each world step, not once at the end, so delayed work falls due
    // between the right frames. At the default step, 30 calls make one second.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    UIGuild* Open() {
        UIGuild* window = ui().OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        return window;
    }
    // Looks the window up anew on each call, so it also works after a test has deleted and
    // reopened it. The result is null while the window or its layout is not there or the path does
    // not exist; callers that dereference it directly rely on a loaded layout.
    Engine::SceneObject* Node(const std::string& path) const {
        UIGuild* window = UIManager::instance().GetUI<UIGuild>();
        Engine::Transform* t = window ? window->transform()->Find("UIGuild(Clone)/" + path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    // Asks for activity in the hierarchy, so a node under a hidden parent counts as hidden. A path
    // that is not found gives false too, which means a negative check says something only about a
    // path that exists.
    bool Active(const std::string& path) const {
        Engine::SceneObject* node = Node(path);
        return node && node->activeInHierarchy();
    }
    // Counts everything recorded since the last Clear, so a test clears the recorder just before
    // the step it wants to measure.
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    // Returns the first active face in this fixed order, or an empty string when none is active,
    // as when the whole Build part is hidden. It does not tell whether a second face is active as
    // well.
    std::string BuildFace() const {
        for (const char* face : {"CopyFace", "GuildMall", "GuildJuanxian", "GuildMembers", "GuildWarehouse",
                                 "GuildFlag", "GuildPurgatory", "GuildRedPacket"})
            if (Active(std::string("Join/Build/") + face))
                return face;
        return "";
    }

    // Optional so that the recorder is built in SetUp after the reset and Start, not together with
    // the fixture.
    std::optional<SentFrames> sent;
};

// What each command shows: the joined-view part, and the build face where there is one.
TEST_F(UIGuildTest, Commands_PickTheTabs) {
    UIGuild* window = Open();
    Frames(6);
    // The joined view is found when the layout loads, so this also confirms that six frames were
    // enough.
    ASSERT_TRUE(window->m_joinface);
    struct Case {
        const char* command;
        const char* part;
        const char* face;
    };
    // An empty face means that the Build part itself is hidden, which makes every face under it
    // inactive. Commands 8 and 9 lead to the same face.
    const std::vector<Case> cases{
        {"1", "Join/Info", ""},
        {"2", "Join/Member", ""},
        {"3", "Join/Build", "CopyFace"},
        {"4", "Join/Sand", ""},
        {"5", "Join/Build", "GuildMembers"},
        {"6", "Join/Build", "GuildMall"},
        {"7", "Join/Task", ""},
        {"8", "Join/Build", "GuildWarehouse"},
        {"9", "Join/Build", "GuildWarehouse"},
        {"10", "Join/Build", "GuildPurgatory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Going back to the info view first gives each command the same starting point, so the
        // part left open by the previous row cannot satisfy the check.
        window->SetCommand("1");
        window->SetCommand(c.command);
        EXPECT_TRUE(Active(c.part));
        // The five parts exclude each other: showing one must hide the other four.
        for (const char* other : {"Join/Info", "Join/Member", "Join/Task", "Join/Sand", "Join/Build"}) {
            if (std::string(other) != c.part) {
                EXPECT_FALSE(Active(other)) << other;
            }
        }
        EXPECT_EQ(BuildFace(), c.face);
    }
    window->SetCommand("1");
    window->SetCommand("11");
    EXPECT_TRUE(Active("Join/Info")) << "an unknown command changes nothing";
}

// The build faces' mark stands beside the chosen face's button, also when the face is chosen while
// the window is still growing from nothing, as it opens on a face.
TEST_F(UIGuildTest, BuildFaceMark_BesideTheChosenButton_AlsoWhileTheWindowOpens) {
    UIGuild* window = Open();
    // One second of frames, so that the first block meets a window that is already open.
    Frames(30);
    const auto markBeside = [&](const std::string& button) {
        Engine::SceneObject* mark = Node("Join/Build/Arrow");
        Engine::SceneObject* buttons = Node("Join/Build/Buttons");
        Engine::SceneObject* chosen = Node("Join/Build/Buttons/" + button);
        // A failed assertion in a lambda leaves only the lambda; the test itself goes on with its
        // next block.
        ASSERT_TRUE(mark && buttons && chosen);
        // Mark and button list share the parent Join/Build, so the mark's local y must equal the
        // list's y plus the button's y within the list. Local positions are compared because they
        // do not change with the window's scale.
        const Engine::Vector3 at = mark->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, -356) << "it keeps its place beside the buttons";
        EXPECT_FLOAT_EQ(at.y,
                        buttons->transform()->localPosition().y + chosen->transform()->localPosition().y);
    };
    {
        SCOPED_TRACE("chosen once it stands");
        window->SetCommand("6");
        EXPECT_EQ(BuildFace(), "GuildMall");
        markBeside("GuildMallBtn");
    }
    {
        SCOPED_TRACE("chosen as the window opens");
        window->SetCommand("1");
        // At scale zero all world positions under the window fall together into one point. A mark
        // placed from world coordinates would lose its offset here, so this holds only if the
        // place is worked out from local positions. The return to command 1 before it makes the
        // face be chosen anew.
        window->transform()->set_localScale(Engine::Vector3::Zero());
        window->SetCommand("5");
        window->transform()->set_localScale(Engine::Vector3::One());
        EXPECT_EQ(BuildFace(), "GuildMembers");
        markBeside("GuildMembersBtn");
    }
}

// A command given before the layout has loaded waits and is applied once it has; the later one wins.
TEST_F(UIGuildTest, CommandBeforeLoad_AppliedOnce_TheLastWins) {
    UIGuild* window = Open();
    // No frame has run since Open, so the layout is not loaded and both commands have to wait.
    window->SetCommand("3");
    window->SetCommand("6");
    // lastJoin has room for one waiting command, which is why the second replaces the first. After
    // it has been applied the value is "0", meaning that nothing waits.
    EXPECT_EQ(window->lastJoin, "6");
    Frames(6);
    EXPECT_EQ(window->lastJoin, "0");
    EXPECT_EQ(BuildFace(), "GuildMall");
}

// Also when the window loads for a finished guild task, the joined view is found, so later
// commands reach it instead of waiting for ever.
TEST_F(UIGuildTest, LoadAfterAGuildTask_StillFindsTheJoinedView) {
    // Set before the window opens, because the case is about the path that loading takes when the
    // flag is already on.
    TaskManager::instance().IsFinishGuildTask = true;
    UIGuild* window = Open();
    Frames(6);
    EXPECT_TRUE(window->m_joinface);
    window->SetCommand("6");
    EXPECT_EQ(BuildFace(), "GuildMall");
}

// Opens the window once for each role and counts request 29023: two for roles 1 and 2, one for
// role 3.
TEST_F(UIGuildTest, CopyRequest_TwiceForLeaders) {
    for (int role : {1, 2, 3}) {
        SCOPED_TRACE(role);
        // The old window is deleted and given two frames to go, so that Open builds a new one and
        // loads it again. Clearing the recorder after that leaves only the new window's requests
        // in the count.
        ui().DelUI<UIGuild>();
        Frames(2);
        sent->Clear();
        // The role must be in place before Open, since the requests counted below are sent while
        // the window loads.
        GuildInfo::instance().m_role = role;
        Open();
        Frames(6);
        EXPECT_EQ(Sent(29023), role <= 2 ? 2 : 1);
    }
}

// The level-up button needs a leader and a fund that reaches the cost.
TEST_F(UIGuildTest, LevelUpButton_OnlyForALeaderWhoseFundPays) {
    Open();
    Frames(6);
    struct Case {
        int fund;
        int role;
        bool shown;
        const char* money;
    };
    // With a cost of 100, a fund of 150 pays and the role decides; with 50 or 0 even role 1 gets
    // no button. The money text does not depend on the role.
    const std::vector<Case> cases{{150, 1, true, "150/100"},
                                  {150, 2, true, "150/100"},
                                  {150, 3, false, "150/100"},
                                  {50, 1, false, "50/100"},
                                  {0, 1, false, "0/100"}};
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: fund 150 and role 3 give
        // 1503.
        SCOPED_TRACE(c.fund * 10 + c.role);
        GuildInfo::instance().m_fund = c.fund;
        GuildInfo::instance().m_role = c.role;
        // The fields are set behind the window's back; this event is what makes the open view read
        // them again.
        UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Info);
        EXPECT_EQ(Active("Join/Info/UpBtn"), c.shown);
        EXPECT_EQ(Node("Join/Info/Money")->GetComponent<Engine::UI::Label>()->text(), c.money);
    }
}

// Two donations within half a second send one; the spending is reported for coin always, for
// gold only when the player has it.
TEST_F(UIGuildTest, Donations_DebouncedAndReported) {
    UIGuild* window = Open();
    Frames(6);
    // None of the commands tested above leads to the donation face. Command 9 brings up the Build
    // part, and the face is then switched by its own method.
    window->SetCommand("9");
    window->m_joinface->m_UIBulidFace->ShowGuildjuanxial();
    auto* donation = Node("Join/Build/GuildJuanxian")->GetComponent<UIDonation>();
    ASSERT_TRUE(donation);
    EXPECT_EQ(Node("Join/Build/GuildJuanxian/Node0/LeftTime")->GetComponent<Engine::UI::Label>()->text(),
              "3");
    std::vector<std::string> spent;
    // Keeps each report as price and asset type, with the price cut to a whole number, so "100/3"
    // is a price of 100 in type 3.
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(
        TrackEventEnum::AssetChange, this, nullptr,
        [&spent](const std::string&, const std::int32_t&, const float& price, const AssetType& type) {
            spent.push_back(std::to_string(static_cast<int>(price)) + "/" +
                            std::to_string(static_cast<int>(type)));
        });
    sent->Clear();
    donation->Give1();
    Frames(14);  // 0.47 s
    // Dropped, as less than half a second has passed since the first donation.
    donation->Give2();
    EXPECT_EQ(Sent(29020), 1);
    // These two frames bring the time since the first donation to 16/30, or 0.53 s. The dropped
    // press was only two frames ago, so the next one passes only if a dropped press does not
    // restart the wait.
    Frames(2);
    // Enough for donation 2 at 200 but not for donation 3 at 300. No server answer arrives in
    // between, so the amount is still 250 at the third donation.
    GameGlobalData::instance().playerData().m_gold = 250;
    donation->Give2();
    EXPECT_EQ(Sent(29020), 2);
    // Another 0.53 s, so that the third donation is judged by the gold and not held back by the
    // wait.
    Frames(16);
    donation->Give3();
    EXPECT_EQ(Sent(29020), 3) << "sent without the gold, only not reported";
    // The coin donation is reported although no coin was given to the player; the missing "300/1"
    // is the gold donation that could not be paid.
    EXPECT_EQ(spent, (std::vector<std::string>{"100/3", "200/1"}));
}

// The red-packet face lists the records largest first with the senders' names escaped, shows the
// arrow from 5 records and the reward owed; the manager keeps arrival order, so the oldest record
// is still the one dropped beyond 20 after the face has sorted its view.
TEST_F(UIGuildTest, RedPacketFace_SortedEscapedRecords_RewardCount_OldestStillDropped) {
    std::vector<ConstDefineDef> rows(2);
    rows[0].m_id = static_cast<std::int32_t>(eConstDefine::GuildRedPacketPrice);
    // The price of one reward is 100 and the reward list gives 10 of item 1001. The counts
    // expected below follow from these two values.
    rows[0].m_value_int = 100;
    rows[1].m_id = static_cast<std::int32_t>(eConstDefine::GuildRedPacketItem);
    rows[1].m_value_list = "1001,10,1";
    LoadRows(ConstDefineDefManagerInstance::instance(), rows);
    LanguageManager::instance().m_language.InsertOrAssign(1011659, "{0} gave {1}: {2}");
    GuildRedPacketManager& packets = GuildRedPacketManager::instance();
    // Player ids are handed out in order of arrival, so an id later tells which record was
    // dropped.
    const auto record = [](int money, std::int64_t who, const std::string& name) {
        ProtoNetWorkMessage::league_redpacket_record r;
        r.set_money(money);
        r.set_player_id(who);
        r.set_name(name);
        r.set_vip_level(3);
        return r;
    };
    packets.AddSMS(record(150, 1, "Ann"));
    packets.AddSMS(record(300, 2, "[ff0000]Bob[-]"));
    packets.AddSMS(record(50, 3, "Cy"));
    packets.AddSMS(record(100, 4, "Di"));
    UIGuild* window = Open();
    Frames(6);
    window->SetCommand("1");
    window->m_joinface->m_UIBulidFace->ShowGuildRedPacket();
    Frames(2);
    ASSERT_EQ(BuildFace(), "GuildRedPacket");
    auto* face = Node("Join/Build/GuildRedPacket")->GetComponent<UIGuildRedPacket>();
    ASSERT_TRUE(face);
    ASSERT_EQ(face->m_items.size(), 4u);
    // Each opening bracket of the name is written as "[[]", which keeps the label from reading the
    // name as colour codes. The last number is the money divided by the price: 300 / 100 is 3.
    EXPECT_EQ(face->m_items[0]->m_smsLabel->text(), "[[]ff0000]Bob[[]-] gave 300: 3");
    // Rewards are rounded down for each record: 150 / 100 gives 1, and 50 / 100 gives 0.
    EXPECT_EQ(face->m_items[1]->m_smsLabel->text(), "Ann gave 150: 1");
    EXPECT_EQ(face->m_items[3]->m_smsLabel->text(), "Cy gave 50: 0");
    EXPECT_EQ(face->m_items[0]->m_vipLevel->text(), "VIP3");
    EXPECT_FALSE(Active("Join/Build/GuildRedPacket/Left/topJiantou")) << "4 records";
    // Rounding is done before adding: records of 300, 150, 100 and 50 give 3 + 1 + 1 + 0 = 5
    // rewards, hence 50 items. Dividing the sum of 600 by the price would give 6 rewards and 60
    // items.
    EXPECT_EQ(Node("Join/Build/GuildRedPacket/Right/Item/Count")->GetComponent<Engine::UI::Label>()->text(),
              "50")
        << "5 packets of 10";

    // No frame is run after this, so the open face has to react within the call itself.
    packets.AddSMS(record(100, 5, "Ed"));
    EXPECT_TRUE(Active("Join/Build/GuildRedPacket/Left/topJiantou")) << "5 records";
    // Sixteen more records make 21, one over the limit, so exactly one is dropped. It must be
    // Ann's, the first to arrive. Had the face sorted the manager's own list, Bob's 300 would
    // stand in front and go instead; dropping the smallest would take one of these zero records.
    for (int i = 6; i <= 21; ++i)
        packets.AddSMS(record(0, i, "X"));
    ASSERT_EQ(packets.RedpacketSMSList().size(), 20u);
    EXPECT_EQ(packets.RedpacketSMSList().front().player_id(), 2) << "the oldest went, not the smallest";
    EXPECT_EQ(face->m_items[0]->m_smsLabel->text(), "[[]ff0000]Bob[[]-] gave 300: 3");
}

// The finder of a player without a guild: the tabs and their requests, the 6-character search
// name, the rows' texts, and the next page asked only while every page came back full.
TEST_F(UIGuildTest, FindFace_TabsNameRowsAndPaging) {
    // Set before Open, because a player without a guild gets the Find view in place of the joined
    // one.
    GuildInfo::instance().set_Leagueid(0);
    // Each text is its own id, so an expected string shows which text the code picked.
    for (int id : {1011212, 1013246, 600055, 70138})
        LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id));
    LanguageManager::instance().m_language.InsertOrAssign(600057, "limit {0}");
    std::vector<std::string> posted;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&posted](const std::string& text) { posted.push_back(text); });
    GuildFindInfoManager& find = GuildFindInfoManager::instance();
    Open();
    Frames(6);
    ASSERT_TRUE(Active("Find"));
    // Decodes the recorded list requests into "page/type/name". An empty name leaves the trailing
    // slash, as in "1/2/".
    const auto requests = [this] {
        std::vector<std::string> out;
        for (const auto& f : sent->Frames())
            if (f.id == 29001) {
                ProtoNetWorkMessage::c2gs_get_league_list r;
                r.ParseFromString(f.body);
                out.push_back(std::to_string(r.page()) + "/" + std::to_string(r.type()) + "/" + r.name());
            }
        return out;
    };
    // The first guild is the special one: full at 30 of 30, limit -1 and markup in its name. The
    // others have 3 of 30 and limit 40. Ids count up from 100.
    const auto fill = [&find](int count) {
        ProtoNetWorkMessage::gs2c_get_league_list list;
        for (int i = 0; i < count; ++i) {
            auto* l = list.add_league_list();
            l->set_id(100 + i);
            l->set_name(i == 0 ? "[ff0000]Reds" : "G" + std::to_string(i));
            l->set_count(i == 0 ? 30 : 3);
            l->set_max_count(30);
            l->set_limit(i == 0 ? -1 : 40);
        }
        find.AddGuildInfo(list);
        // Adding to the manager changes only the data; the event makes the list draw it.
        UIEM::instance().OnEvent(UIEventEnum::Guild_Find_Ref);
    };
    fill(10);
    auto label = [this](const std::string& path) {
        return Node(path)->GetComponent<Engine::UI::Label>()->text();
    };
    EXPECT_EQ(label("Find/List/Scroll/Row/Name"), "[[]ff0000]Reds");
    // A full guild shows a fixed text in red instead of its numbers, and limit -1 shows a text of
    // its own instead of the "limit {0}" pattern.
    EXPECT_EQ(label("Find/List/Scroll/Row/Number"), "1013246");
    EXPECT_EQ(Node("Find/List/Scroll/Row/Number")->GetComponent<Engine::UI::Label>()->color(),
              (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(label("Find/List/Scroll/Row/Limit"), "600055");
    auto* list = Node("Find/List/Scroll")->GetComponent<UIGuildList>();
    ASSERT_TRUE(list);
    // The layout's own row serves the first guild, so ten guilds need nine created rows. Index 0
    // is therefore the second guild, and index 1, clicked below, is the third with id 102.
    ASSERT_EQ(list->m_createNode.size(), 9u);
    EXPECT_EQ(list->m_createNode[0]->m_limit->text(), "limit 40");
    list->m_createNode[1]->Click();
    EXPECT_EQ(find.m_selete, std::optional<std::int64_t>(102));

    // Paging: 20 held after two pages asks for page 3, 19 does not, 21 does (21 / 2 is 10).
    for (auto [held, asks] : {std::pair{19, false}, std::pair{20, true}, std::pair{21, true}}) {
        // fill adds to what is held, so without this the counts of earlier rounds would pile up.
        // The page is then set by hand to 2, the number of pages the held count is compared with.
        find.m_findInfo.Clear();
        fill(held);
        find.m_page = 2;
        Frames(1);
        list->SetDragPos(1.0f);  // the drag ended at the bottom of the list
        // Cleared after the frame and the move, so that only the end of the drag can account for a
        // request.
        sent->Clear();
        list->DragFinish();
        EXPECT_EQ(requests().size(), asks ? 1u : 0u) << held;
    }

    auto* all = Node("Find/Tabs/All")->GetComponent<UIGuildFindTypeButton>();
    auto* recommend = Node("Find/Tabs/Recommend")->GetComponent<UIGuildFindTypeButton>();
    auto* search = Node("Find/Tabs/Search")->GetComponent<UIGuildFindTypeButton>();
    auto* name = Node("Find/NameInput")->GetComponent<GuildNameInput>();
    ASSERT_TRUE(all && recommend && search && name);
    // The window opens with this tab chosen, so the click on it below repeats the current filter
    // and must send nothing.
    EXPECT_TRUE(Active("Find/Tabs/All/Mark"));
    sent->Clear();
    all->Click();
    search->Click();
    EXPECT_TRUE(requests().empty()) << "the shown filter again, and a search without a name";
    // Only the search without a name gives a message; the repeated tab is ignored silently.
    EXPECT_EQ(posted, std::vector<std::string>{"70138"});

    // Seven characters, one more than allowed. Change has to cut the text and write the result
    // both to the label and to the manager, where the search takes its name from.
    Node("Find/NameInput/Label")->GetComponent<Engine::UI::Label>()->set_text("Dragons");
    name->Change();
    EXPECT_EQ(label("Find/NameInput/Label"), "Dragon");
    EXPECT_EQ(find.m_findName, "Dragon");
    search->Click();
    // Each new filter starts again at page 1; the search is type 3 and the recommended list type
    // 2.
    EXPECT_EQ(requests(), std::vector<std::string>{"1/3/Dragon"});
    EXPECT_EQ(find.GetCount(), 0) << "a new filter empties the list";
    EXPECT_FALSE(Active("Find/Tabs/All/Mark")) << "a search unmarks the other tabs";
    EXPECT_TRUE(Active("Find/Tabs/Search/Mark")) << "the search's list is marked as the page shown";

    sent->Clear();
    recommend->Click();
    EXPECT_EQ(requests(), std::vector<std::string>{"1/2/"});
    EXPECT_EQ(find.m_findName, "") << "leaving the search clears its name";
    EXPECT_EQ(label("Find/NameInput/Label"), "");
    EXPECT_TRUE(Active("Find/Tabs/Recommend/Mark"));
    EXPECT_FALSE(Active("Find/Tabs/Search/Mark"));
    // The listener writes into a local vector, so it is removed before that vector goes out of
    // scope.
    UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, this, nullptr);
}

// Has no fixture, so it resets the singletons itself before it puts in the texts. Each pattern
// carries its id, which shows the unit that was chosen.
TEST(GuildMemberTextsTest, OfflineTimesInWholeUnits) {
    Engine::ResetSingletons();
    LanguageManager& language = LanguageManager::instance();
    for (int id : {600059, 600075, 600076, 600077, 600078})
        language.m_language.InsertOrAssign(id, std::to_string(id) + ":{0}");
    struct Case {
        std::int32_t online;
        const char* text;
    };
    // The largest unit that fits at least once is used and the rest is cut off: 90000 / 86400 is 1
    // day, and 59 stays in seconds. Exactly 86400, 3600 and 60 already belong to the larger unit.
    // A value of -1 means online, and that text is returned unformatted with its placeholder still
    // in it.
    for (const Case& c : std::vector<Case>{{90000, "600075:1"},
                                           {86400, "600075:1"},
                                           {7200, "600076:2"},
                                           {3600, "600076:1"},
                                           {60, "600077:1"},
                                           {59, "600078:59"},
                                           {-1, "600059:{0}"}})
        EXPECT_EQ(GuildOnlineText(c.online), c.text) << c.online;
}

// The members face: roles 3 and 4 counted but not listed, leaders first and fight power after;
// each role's menu in order; a leader cannot leave, and the officer checks before any request.
TEST_F(UIGuildTest, MembersFace_ListMenusAndRoleChecks) {
    for (int id : {70153, 70154})
        LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id));
    std::vector<std::string> posted;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&posted](const std::string& text) { posted.push_back(text); });
    GuildInfo& guild = GuildInfo::instance();
    // Makes member 1 the player, which the menu check needs for the case of one's own row.
    GameGlobalData::instance().playerData().m_info.m_ID = 1;
    const auto member = [&guild](std::int64_t id, int role, int fight, int online) {
        GuildMemberInfo m;
        m.m_id = id;
        m.m_name = "M" + std::to_string(id);
        m.m_role = role;
        m.m_fight = fight;
        m.m_online = online;
        m.m_career = 1;
        guild.m_memberInfo.Set(id, m);
    };
    // Stored out of order on purpose of the sort: roles 1 and 2 lead despite their low fight
    // power, then the two of role 6 follow with 900 before 500. Member 3 has the highest power and
    // still gets no row. Members 1, 3 and 4 are online, so the label reads 3 of 5 with role 3
    // included.
    member(4, 6, 500, -1);
    member(5, 6, 900, 120);
    member(2, 2, 100, 7200);
    member(3, 3, 9999, -1);
    member(1, 1, 10, -1);
    guild.m_role = 1;
    UIGuild* window = Open();
    Frames(6);
    window->SetCommand("1");
    window->m_joinface->m_UIBulidFace->ShowGuildMembers();
    Frames(2);
    ASSERT_EQ(BuildFace(), "GuildMembers");
    // A lower bound, because showing the face is not the only step since Open that may ask for the
    // members.
    EXPECT_GE(Sent(29007), 1);
    // The members were stored by hand and no server answer arrives, so the event that refreshes
    // the face is raised here.
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Member);
    auto* face = Node("Join/Build/GuildMembers/Members")->GetComponent<UIMemberFace>();
    ASSERT_TRUE(face);
    std::vector<std::int64_t> order;
    for (const auto& m : face->m_orderedList)
        order.push_back(m.m_id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{1, 2, 5, 4})) << "role 3 gets no row";
    EXPECT_EQ(Node("Join/Build/GuildMembers/Members/Online")->GetComponent<Engine::UI::Label>()->text(),
              "3/5");
    EXPECT_TRUE(Active("Join/Build/GuildMembers/Dissolve"));

    UIMemberNode* row = Node("Join/Build/GuildMembers/Members/Scroll/Row")->GetComponent<UIMemberNode>();
    ASSERT_TRUE(row);
    struct Case {
        int own;
        int rowRole;
        std::int64_t rowId;
        std::vector<int> texts;
    };
    // For role 1 the menu differs by the row's role in one entry: 600071 for role 2, 600066 for
    // role 6. Role 2 facing the leader gets the four common entries and 600064, and roles 5 and 6
    // only the common four. The last row has the player's own id and yields no menu.
    const std::vector<Case> cases{
        {1, 2, 2, {600070, 600069, 600068, 600067, 600065, 600071, 4200006, 600064}},
        {1, 6, 4, {600070, 600069, 600068, 600067, 600065, 600066, 4200006, 600064}},
        {2, 1, 9, {600070, 600069, 600068, 600067, 600064}},
        {5, 1, 9, {600070, 600069, 600068, 600067}},
        {6, 1, 9, {600070, 600069, 600068, 600067}},
        {1, 1, 1, {}},
    };
    for (const Case& c : cases) {
        guild.m_role = c.own;
        // One row node serves all cases: its member is overwritten, and the menu is worked out
        // from the node's current info and the guild's own role.
        row->m_info.m_role = c.rowRole;
        row->m_info.m_id = c.rowId;
        EXPECT_EQ(row->MenuTexts(), c.texts) << c.own << " on " << c.rowRole;
    }

    // The leader cannot leave; an officer below the leader cannot dissolve.
    guild.m_role = 1;
    sent->Clear();
    face->Exit();
    // The two refusals take different ways: leaving is answered with a hint, dissolving with a
    // NewMessage event.
    EXPECT_EQ(CommonHint::g_text, "70154");
    EXPECT_EQ(CommonHint::g_type, HintType::Center | HintType::Text);
    guild.m_role = 2;
    face->Dissolve();
    EXPECT_EQ(posted, std::vector<std::string>{"70153"});
    // Neither refused action may reach the server; the recorder was cleared just before them.
    EXPECT_EQ(Sent(29015), 0);

    // Applications: a role-5 member may not accept one; accept-all asks the server with id 0.
    auto* apply = Node("Join/Build/GuildMembers/Apply")->GetComponent<ApplyFace>();
    ASSERT_TRUE(apply);
    GuildMemberInfo applicant;
    applicant.m_id = 77;
    applicant.m_name = "[ff0000]Asker";
    // Stored before Init, which builds the rows from this map.
    guild.m_applyInfo.Set(77, applicant);
    apply->sceneObject()->set_active(true);
    apply->Init();
    ApplyNode* first = Node("Join/Build/GuildMembers/Apply/Scroll/Row")->GetComponent<ApplyNode>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_name->text(), "[[]ff0000]Asker");
    guild.m_role = 5;
    // Role 5 is stopped on the client: a message is posted and nothing is sent.
    first->Agree();
    EXPECT_EQ(posted.back(), "70153");
    EXPECT_EQ(Sent(29013), 0);
    // The role is still 5, yet this request goes out. It is a single one for the whole list, with
    // type 2 and player id 0 in place of an applicant's.
    apply->AllAgree();
    ASSERT_EQ(Sent(29013), 1);
    for (const auto& f : sent->Frames())
        if (f.id == 29013) {
            ProtoNetWorkMessage::c2gs_apply_op_league r;
            ASSERT_TRUE(r.ParseFromString(f.body));
            EXPECT_EQ(r.type(), 2);
            EXPECT_EQ(r.player_id(), 0);
        }
    // The callback refers to a local vector and must not outlive it.
    UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, this, nullptr);
}

// The announcement: only officers see the notice button, which starts an edit and then sends;
// an unchanged text sends nothing, a long one is cut to 40 characters, forbidden words masked.
TEST_F(UIGuildTest, Announcement_EditCutMaskAndSend) {
    KeywordDef bad;
    bad.m_id = 1;
    bad.m_key = "bad";
    LoadRows(KeywordDefManagerInstance::instance(), std::vector<KeywordDef>{bad});
    LanguageManager::instance().m_language.InsertOrAssign(302400004, "Edit");
    LanguageManager::instance().m_language.InsertOrAssign(302400005, "Save");
    ActivityManager::instance().openServerTime =
        static_cast<std::int32_t>(GameHelpers::serverTime() - 30 * 86400);
    GuildInfo& guild = GuildInfo::instance();
    // Set before the window opens, so that the input field starts with this text.
    guild.set_Announcement("Hello");
    UIGuild* window = Open();
    Frames(6);
    window->SetCommand("1");
    Frames(1);
    EXPECT_FALSE(Active("Join/Info/Notice/NoticeBtn")) << "role 3";
    guild.m_role = 2;
    // Switching the node off and on makes it judge the role again; changing m_role alone does not
    // show the button.
    Node("Join/Info/Notice")->set_active(false);
    Node("Join/Info/Notice")->set_active(true);
    ASSERT_TRUE(Active("Join/Info/Notice/NoticeBtn"));
    auto* notice = Node("Join/Info/Notice")->GetComponent<UIGuildInfo>();
    ASSERT_TRUE(notice);
    auto* input = notice->m_input.Get();
    EXPECT_EQ(input->value(), "Hello");
    sent->Clear();
    // The same button does both steps: the first click starts the edit and turns the label to
    // "Save", the second submits and turns it back. The text still equals the stored one, so no
    // request follows.
    notice->OnClick();
    EXPECT_EQ(notice->m_Lab->text(), "Save");
    notice->OnClick();
    EXPECT_EQ(notice->m_Lab->text(), "Edit");
    EXPECT_EQ(Sent(29019), 0) << "unchanged";

    input->set_value("bad news" + std::string(37, 'x'));  // 45 characters
    notice->Submit();
    ASSERT_EQ(Sent(29019), 1);
    // The cut leaves the 8 characters of "bad news" and 32 of the 37 x, which is 40. The mask puts
    // one star for each letter of the keyword and so keeps the length.
    const std::string expected = "*** news" + std::string(32, 'x');
    for (const auto& f : sent->Frames())
        if (f.id == 29019) {
            ProtoNetWorkMessage::c2gs_announcement_league r;
            ASSERT_TRUE(r.ParseFromString(f.body));
            EXPECT_EQ(r.announcement(), expected);
        }
    // No answer from the server arrives in this test, so the guild and the input field take over
    // the cut and masked text when it is sent.
    EXPECT_EQ(guild.Announcement(), expected);
    EXPECT_EQ(input->value(), expected);
}

}  // namespace
