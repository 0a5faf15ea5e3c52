/*
 * These tests open the real guild window and walk through its pages: copies, purgatory, warehouse,
 * info, flag, mall, donation and tasks. SetUp fills the config tables with small rows and connects
 * a frame recorder, then sets the guild's level, role and funds. A test opens a page by command,
 * feeds the server's answer to the manager or handler concerned, and reads labels, node states and
 * sent message ids. Much of the state sits in singletons, so a page reads a changed value only at
 * its next show or event, and the tests trigger that themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/GuildTaskRewardDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/Instances.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "growth/wings/UIWingMgr.h"
#include "guild/GuildFaceParts.h"
#include "guild/GuildFlag.h"
#include "guild/GuildInfo.h"
#include "guild/GuildPurgatoryManager.h"
#include "guild/GuildTask.h"
#include "guild/GuildWareHouse.h"
#include "guild/GuildWareHouseMgr.h"
#include "guild/UICopyFace.h"
#include "guild/UIGuild.h"
#include "guild/UIGuildMallFace.h"
#include "guild/UIGuildPurgatory.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "helpers/UIHelper.h"
#include "items/store/ItemManager.h"
#include "items/windows/characterWHouseItem.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "shop/MallManager.h"
#include "social/TeamManager.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskProcessers.h"
#include "tasks/model/Task.h"
#include "tasks/npc/TaskRewardItem.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/LanguageText.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

// Writes the rows in the table format and lets the manager load the bytes, so that the test data
// goes through the same reading as real data.
template <class Def, class Manager>
void LoadRows(Manager& manager, const std::vector<Def>& rows) {
    TableWriter w;
    for (const Def& row : rows)
        row.SavePublicData(w);
    manager.LoadBytes(w.Take());
}

// The build faces of the guild window on the data pack's layout: three guild levels (copies), two
// purgatory layers, every language text its own id.
class GuildFacesTest : public UITest {
protected:
    void SetUp() override {
        // Comes first, so that nothing left in the managers by an earlier test reaches the tables
        // and windows set up below.
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        Start({{"UIGuild", DataFile("UI/UIGuild.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        std::vector<LeagueDef> leagues;
        // The figures grow with the level, so a label tells which copy it belongs to: copy 2 shows
        // name 702, monster level 20 and a cost of 200.
        for (int level : {1, 2, 3}) {
            LeagueDef row;
            row.m_id = level;
            row.m_level_up_fund = 100;
            row.m_copy_monster_name = 700 + level;
            row.m_copy_monster_level = 10 * level;
            row.m_copy_needcoin = 100 * level;
            row.m_copy_fight = 1000 * level;
            // The middle entry is malformed on purpose. It gives no prize but still uses up its
            // position, so 9002 goes to the third slot.
            row.m_copy_reward = "9001,2;bad;9002,3";
            leagues.push_back(row);
        }
        LoadRows(LeagueDefManagerInstance::instance(), leagues);
        GlobalVariableDef global;
        global.m_id = 1;
        // Matches the three guild levels above, which makes copy 3 the last one the arrows can
        // reach.
        global.m_guild_max_level = 3;
        LoadRows(GlobalVariableDefManagerInstance::instance(), std::vector<GlobalVariableDef>{global});
        std::vector<ItemDef> items;
        for (int id : {9001, 9002}) {
            ItemDef item;
            item.m_id = id;
            // Type 12 is the wing suit. Item 9002 therefore opens the wing tips, and 9001 does
            // not.
            item.m_type = id == 9002 ? 12 : 1;
            items.push_back(item);
        }
        // Storable violet equipment, 9100 onwards; 9190 onwards for another career.
        for (int id = 9100; id < 9200; ++id) {
            ItemDef item;
            item.m_id = id;
            item.m_type = 3;
            item.m_quality = 4;
            item.m_leaguepoint_in = 5;
            // Career 0 means the item fits everyone. The test player has career 1, so the items
            // from 9190 on, with career 3, are the ones the filter drops.
            item.m_usecareer = id >= 9190 ? 3 : 0;
            items.push_back(item);
        }
        LoadRows(ItemDefManagerInstance::instance(), items);
        std::vector<MonsterPropertyDef> monsters;
        for (int id : {51, 52}) {
            MonsterPropertyDef m;
            m.m_id = id;
            m.m_name = "M" + std::to_string(id);
            m.m_level = id;
            m.m_head = "head" + std::to_string(id);
            monsters.push_back(m);
        }
        LoadRows(MonsterPropertyDefManagerInstance::instance(), monsters);
        std::vector<Guild_purgatoryDef> layers;
        for (int id : {1, 2}) {
            Guild_purgatoryDef row;
            row.m_id = id;
            row.m_fighting = 500 * id;
            // Monster 99 has no row. It stands first in layer 2, in the boss position, so that
            // layer ends up without a boss.
            row.m_monster = id == 1 ? "51,1;52,6" : "99,1;52,2";
            row.m_items = "9001,1;9002,4";
            layers.push_back(row);
        }
        LoadRows(Guild_purgatoryDefManagerInstance::instance(), layers);
        Guild_purgatory_infoDef info;
        info.m_id = 1;
        info.m_copyId = 900;
        // Two steps, parted by semicolons. In each, the first number is the price shown and the
        // second is the plus shown: the first step costs 10 and gives 5, the second costs 20 and
        // gives 8.
        info.m_guild_purgatory_spend = "10,5,0;20,8,0";
        LoadRows(Guild_purgatory_infoDefManagerInstance::instance(),
                 std::vector<Guild_purgatory_infoDef>{info});
        // Every text is its own id followed by {0}. A text that was formatted ends in its
        // argument, as 900252 with 3 gives "9002523", while one used without an argument keeps the
        // {0}.
        for (int id : {60103, 900250, 900228, 900251, 900227, 900231, 900253, 900252, 10029, 10042, 400004006,
                       400004007, 400004013, 400004011, 400004010, 400004019, 70001, 70002})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id) + "{0}");
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& text) { posted.push_back(text); });
        GuildInfo& guild = GuildInfo::instance();
        guild.set_Leagueid(5);
        guild.set_LeagueLevel(2);
        guild.m_role = 1;
        // Lies between the cost of copy 1, 100, and that of copy 2, 200, so the second copy shows
        // its price as too high.
        guild.m_fund = 150;
    }
    void TearDown() override {
        // The handler registered in SetUp refers to this fixture and must be gone before the
        // fixture is destroyed.
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
    }
    // Advances the world and the time tasks together, one frame at a time, so that delayed work
    // such as the arrows' rest runs down at 30 frames a second.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    // Opens the window, gives it six frames to build itself, then sends the command that picks the
    // page. The commands used here are 1 for info, 3 for copies, 6 for the mall, 7 for tasks, 8
    // for the warehouse and 10 for purgatory.
    UIGuild* Open(const char* command) {
        UIGuild* window = ui().OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(6);
        window->SetCommand(command);
        Frames(2);
        return window;
    }
    // Finds a node by its path under the cloned layout, and gives null when the window is not open
    // or the path does not exist.
    Engine::SceneObject* Node(const std::string& path) const {
        UIGuild* window = UIManager::instance().GetUI<UIGuild>();
        Engine::Transform* t = window ? window->transform()->Find("UIGuild(Clone)/" + path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    // A missing node also reads as inactive, so a check for false does not prove that the path
    // exists.
    bool Active(const std::string& path) const {
        Engine::SceneObject* node = Node(path);
        return node && node->activeInHierarchy();
    }
    std::string Text(const std::string& path) const {
        Engine::SceneObject* node = Node(path);
        auto* label = node ? node->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Counts the messages with this id since the recorder was last cleared.
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    // Feeds the copy list to the guild model as the server's answer would. State 0 is a copy not
    // yet opened, 1 an open one and 2 one whose boss is killed.
    void CopyStates(const std::vector<std::pair<int, int>>& states) {
        ProtoNetWorkMessage::gs2c_open_copy_league msg;
        for (const auto& [id, state] : states) {
            auto* copy = msg.add_copys();
            copy->set_id(id);
            copy->set_state(state);
        }
        GuildInfo::instance().OpenCopyLeagueMsgRecaver(msg);
    }

    // Held in an optional because the recorder may only be created once SetUp has started the
    // world.
    std::optional<SentFrames> sent;
    std::vector<std::string> posted;
};

TEST_F(GuildFacesTest, GuildLayout_IsSound) {
    for (const auto& problem : Engine::UI::CheckLayout("UI/UIGuild.xml", DataFile("UI/UIGuild.xml")))
        ADD_FAILURE() << problem.ToString();
}

// The copy face opens on the highest open copy, shows its state's begin text, its prizes (the bad
// entry skipped) and the arrows of the copies around it.
TEST_F(GuildFacesTest, CopyFace_OpensOnHighestOpenCopy_StatesAndPrizes) {
    CopyStates({{1, 2}, {2, 1}});
    Open("3");
    EXPECT_GE(Sent(29023), 1);
    // The page has asked for the states on opening, and this is the answer. The states given
    // before the window opened only prepared the model.
    CopyStates({{1, 2}, {2, 1}});
    const std::string face = "Join/Build/CopyFace/";
    auto* copy = Node("Join/Build/CopyFace")->GetComponent<UICopyFace>();
    ASSERT_TRUE(copy);
    // Copy 1 is already killed and copy 2 is open, so the page starts on copy 2.
    EXPECT_EQ(copy->mCurrentbossid, 2);
    EXPECT_EQ(Text(face + "NameValue"), "702");
    EXPECT_EQ(Text(face + "LevelValue"), "20");
    EXPECT_EQ(Text(face + "BeginBtn/Label"), "900228{0}");
    EXPECT_EQ(Text(face + "Coin/CoinValue"), "200");
    EXPECT_EQ(Node(face + "Coin/CoinValue")->GetComponent<Engine::UI::Label>()->color().g, 0.5f)
        << "150 funds do not reach 200: red";
    EXPECT_FALSE(Active(face + "Kill"));
    ASSERT_EQ(copy->mRewardsItem.size(), 2u);
    EXPECT_EQ(copy->mRewardsItem[1]->ItemID(), 9002);
    EXPECT_EQ(Text(face + "Rewards/Reward_1/Num"), "2");
    EXPECT_EQ(Text(face + "Rewards/Reward_2/Num"), "") << "the bad entry leaves its slot alone";
    EXPECT_EQ(Text(face + "Rewards/Reward_3/Num"), "3");
    EXPECT_TRUE(Active(face + "leftBtn"));
    EXPECT_TRUE(Active(face + "rightBtn"));
    // The second prize is a wing suit: its slot opens the wing tips on it.
    copy->RewardItemCallBack(Node(face + "Rewards/Reward_2"));
    ASSERT_TRUE(UIWingMgr::instance().m_curShowItem);
    EXPECT_EQ(UIWingMgr::instance().m_curShowItem->ItemID(), 9002);
    // Cleared so that the next two clicks can show that they set no item of their own.
    UIWingMgr::instance().m_curShowItem.reset();
    copy->RewardItemCallBack(Node(face + "Rewards/Reward_1"));
    copy->RewardItemCallBack(Node(face + "Rewards/Reward_3"));
    EXPECT_FALSE(UIWingMgr::instance().m_curShowItem)
        << "no wing tips for others or for a slot without a prize";

    copy->LeftBtnOnClick();
    EXPECT_EQ(copy->mCurrentbossid, 1);
    EXPECT_TRUE(Active(face + "Kill"));
    EXPECT_EQ(Text(face + "BeginBtn/Label"), "900251{0}");
    EXPECT_FALSE(Active(face + "leftBtn")) << "copy 1 has no left arrow";
    auto* right = Node(face + "rightBtn")->GetComponent<Engine::BoxCollider>();
    EXPECT_FALSE(right->enabled()) << "the arrows rest for half a second";
    // Ten frames are a third of a second, still within the half second of rest. The eight that
    // follow bring it to 0.6 seconds and the arrow works again.
    Frames(10);
    EXPECT_FALSE(right->enabled());
    Frames(8);
    EXPECT_TRUE(right->enabled());
    // Already on the first copy, so another step to the left changes nothing.
    copy->LeftBtnOnClick();
    EXPECT_EQ(copy->mCurrentbossid, 1);

    copy->RightBtnOnClick();
    // Twenty frames, about 0.67 seconds, let the arrows recover before the second press. The two
    // presses lead from copy 1 over 2 to 3.
    Frames(20);
    copy->RightBtnOnClick();
    EXPECT_EQ(copy->mCurrentbossid, 3);
    EXPECT_FALSE(Active(face + "rightBtn")) << "the last copy has no right arrow";
    EXPECT_TRUE(Active(face + "OpenLevel")) << "level 2 guild: copy 3 not reachable";
    EXPECT_EQ(Text(face + "OpenLevel"), "9002523");
    EXPECT_FALSE(Active(face + "Coin"));
    // Copy 3 needs a level 3 guild and this one is level 2, so the cost is hidden and the begin
    // button is disabled.
    EXPECT_FALSE(Node(face + "BeginBtn")->GetComponent<Engine::UI::Button>()->isEnabled());
}

// The server's answer may come in the very frame the face is shown, before the face's first frame
// starts it: the page is filled all the same.
TEST_F(GuildFacesTest, CopyFace_AnsweredBeforeItsFirstFrame_FillsThePage) {
    // Starts on another page, so that the copy face has not been shown before the command below.
    UIGuild* window = Open("1");
    ASSERT_FALSE(Active("Join/Build/CopyFace"));
    window->SetCommand("3");
    // No frame runs between the command and this answer, which is the point of the test: the data
    // arrives before the face has started. The frames come only afterwards.
    CopyStates({{1, 2}});
    Frames(2);
    const std::string face = "Join/Build/CopyFace/";
    EXPECT_EQ(Text(face + "NameValue"), "701");
    EXPECT_EQ(Text(face + "LevelValue"), "10");
    EXPECT_EQ(Text(face + "BeginBtn/Label"), "900251{0}");
    EXPECT_EQ(Text(face + "Coin/CoinValue"), "100");
}

// The begin button by the copy's state and the player's role.
TEST_F(GuildFacesTest, CopyFace_BeginButton) {
    // One press of the begin button: the copy's state, the player's role, the message expected,
    // and how many open and enter requests should be sent.
    struct Case {
        int state;
        int role;
        const char* posted;
        int opens;
        int enters;
    };
    // An unopened copy can be opened by role 1 but not by role 3, while an open copy lets role 3
    // enter at once. The unknown state 7 is refused with the same text as a killed copy.
    const std::vector<Case> cases{{0, 1, "", 1, 0},
                                  {0, 3, "900227{0}", 0, 0},
                                  {1, 3, "", 0, 1},
                                  {2, 1, "900231{0}", 0, 0},
                                  {7, 1, "900231{0}", 0, 0}};
    Open("3");
    auto* copy = Node("Join/Build/CopyFace")->GetComponent<UICopyFace>();
    ASSERT_TRUE(copy);
    for (const Case& c : cases) {
        // Labels a failure with both values in one number: 21 is state 2 with role 1.
        SCOPED_TRACE(c.state * 10 + c.role);
        GuildInfo::instance().m_role = c.role;
        CopyStates({{1, c.state}});
        // Sets the page back to copy 1 and opens it again, so that the button is judged by the
        // state just given.
        copy->mCurrentbossid = 1;
        copy->Open();
        // Clears what opening the page has sent and posted, so that the counts below belong to the
        // press alone.
        sent->Clear();
        posted.clear();
        copy->BeginCallBack(nullptr);
        Frames(4);
        EXPECT_EQ(posted.empty() ? "" : posted.back(), c.posted);
        if (c.opens) {
            ASSERT_TRUE(UIManager::instance().GetUI<UICommonHint>());
            ASSERT_TRUE(CommonHint::g_rightEvent);
            // Stands for pressing the confirm button of the hint. The open request goes out only
            // after this, whereas entering needs no confirmation.
            CommonHint::g_rightEvent();
            Frames(2);
        }
        EXPECT_EQ(Sent(29025), c.opens) << "the open request after the confirmation";
        EXPECT_EQ(Sent(29027), c.enters);
    }
}

// The copy's boss and kill targets: an unknown monster is skipped, and without the first entry's
// monster the layer has no boss.
TEST_F(GuildFacesTest, PurgatoryLayers_BossAndTargets) {
    GuildPurgatoryManager& manager = GuildPurgatoryManager::instance();
    const GuildPurgatoryData* first = manager.Get(1);
    ASSERT_TRUE(first);
    // Layer 1 is "51,1;52,6". The first entry, monster 51, gives the boss its name, level and
    // head, and the second is a target of six kills.
    EXPECT_EQ(first->bossName(), "M51");
    EXPECT_EQ(first->bossLevel(), 51);
    EXPECT_EQ(first->sprite(), "head51");
    ASSERT_EQ(first->monster().size(), 2u);
    EXPECT_EQ(first->monster().at(1).name(), "M52");
    EXPECT_EQ(first->monster().at(1).targetNumber(), 6);
    const GuildPurgatoryData* second = manager.Get(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->bossName(), "");
    EXPECT_EQ(second->bossLevel(), 0);
    ASSERT_EQ(second->monster().size(), 1u);
    // The key is the entry's position in the list, not a running number. The skipped first entry
    // leaves its place free and monster 52 keeps key 1.
    EXPECT_EQ(second->monster().begin()->first, 1);
}

// The purgatory page: the arrows over the two layers, the last prize in the base slot, the begin
// refusals in their order and the fight-up refusal once every step is bought.
TEST_F(GuildFacesTest, PurgatoryFace_ArrowsPrizeAndRefusals) {
    Open("10");
    const std::string face = "Join/Build/GuildPurgatory/";
    auto* page = Node("Join/Build/GuildPurgatory")->GetComponent<UIGuildPurgatory>();
    ASSERT_TRUE(page);
    EXPECT_GE(Sent(29075), 1) << "the first info is asked for";
    ProtoNetWorkMessage::gs2c_league_guild_purgatory_info info;
    info.set_purgatory_count(0);
    info.set_promote_num(0);
    GuildPurgatoryManager::instance().Init(info);
    // With no step bought, the label shows text 10029 with the first step's plus of 5, and the
    // cost label shows that step's price of 10.
    EXPECT_EQ(Text(face + "FightUpLab"), "100295");
    EXPECT_EQ(Text(face + "YuBaoCostLab"), "10");
    EXPECT_FALSE(Active(face + "LeftBtn"));
    EXPECT_TRUE(Active(face + "RightBtn"));
    ASSERT_TRUE(page->m_BaseRewardsItem);
    EXPECT_EQ(page->m_BaseRewardsItem->ItemID(), 9002) << "the slot ends with the last prize";
    EXPECT_EQ(Text(face + "BaseReward/Reward/Num"), "4");
    page->RightBtnCallBack(nullptr);
    EXPECT_TRUE(Active(face + "LeftBtn"));
    EXPECT_FALSE(Active(face + "RightBtn"));
    // Layer 2 asks for 500 * 2.
    EXPECT_EQ(Text(face + "NeedFightValueLab"), "1000");
    EXPECT_EQ(GuildPurgatoryManager::instance().m_showWave, 2);

    TeamManager& team = TeamManager::instance();
    const std::int64_t self = GameGlobalData::instance().playerData().m_info.m_ID;
    // Presses the begin button and returns the last message it posted, or an empty string. The
    // list is cleared first, so an older refusal cannot pass for the new one.
    const auto begin = [&] {
        posted.clear();
        page->BeginBtnCallBack(nullptr);
        return posted.empty() ? std::string() : posted.back();
    };
    EXPECT_EQ(begin(), "400004007{0}") << "no team";
    // From here each step removes just one reason for refusal, which brings out the next: the
    // team, its leader, its size and the attempts left. That pins the order of the checks.
    team.m_teamID = 8;
    team.m_leaderID = self + 1;
    EXPECT_EQ(begin(), "400004013{0}") << "not its leader";
    team.m_leaderID = self;
    // The player is entered as a member too, so the team's size is one at first and two after the
    // next member.
    ProtoNetWorkMessage::team_member_info member;
    member.set_id(self);
    team.AddMember(member);
    EXPECT_EQ(begin(), "400004011{0}") << "a team of one";
    member.set_id(self + 1);
    team.AddMember(member);
    EXPECT_EQ(begin(), "400004010{0}") << "no attempts left";
    GuildPurgatoryManager::instance().SetSurplus(1);
    EXPECT_EQ(begin(), "");
    // With every condition met nothing is posted, and a confirmation hint opens instead.
    EXPECT_TRUE(UIManager::instance().GetUI<UICommonHint>());

    // Two successes use up both configured steps. The label stays on the last step's plus, 8, and
    // a further purchase is refused with text 10042.
    GuildPurgatoryManager::instance().PlusSuccess();
    GuildPurgatoryManager::instance().PlusSuccess();
    EXPECT_EQ(Text(face + "FightUpLab"), "100298") << "every step bought: the last plus";
    posted.clear();
    page->FightUpBtnCallBack(nullptr);
    EXPECT_EQ(posted, std::vector<std::string>{"10042{0}"});
}

// Counts the direct children that are switched on themselves, whether or not the grid is visible.
// A null grid counts as 0.
int ActiveCells(Engine::SceneObject* grid) {
    int n = 0;
    for (int i = 0; grid && i < grid->transform()->childCount(); ++i)
        n += grid->transform()->GetChild(i)->sceneObject()->active();
    return n;
}

// The bag side has 16 cells up to 16 items, then whole rows of four with a spare row when full; the
// warehouse side never shrinks; the count is of distinct items; the filter keeps items of no career.
TEST_F(GuildFacesTest, Warehouse_CellCountsCountAndFilter) {
    GuildInfo::instance().m_WareHouseNum = 40;
    GameHelpers::playerData().m_info.m_career = 1;
    Open("8");
    EXPECT_GE(Sent(29060), 1) << "the content is asked for";
    const std::string face = "Join/Build/GuildWarehouse/";
    ASSERT_TRUE(Active("Join/Build/GuildWarehouse"));
    Engine::SceneObject* bagGrid = Node(face + "PackageScrollView/grid");
    Engine::SceneObject* whGrid = Node(face + "WHouseScrollView/Grid");
    EXPECT_EQ(ActiveCells(bagGrid), 16) << "no items: 16 empty cells";
    ItemManager& bag = GameHelpers::playerData().m_items;
    int pos = 0;
    // Each pair is items and expected cells. 16 items still fit the fixed 16 cells, 17 are rounded
    // up to 20, and 20 fill their rows exactly and get a spare row, which makes 24.
    for (const auto& [items, cells] : std::vector<std::pair<int, int>>{{16, 16}, {17, 20}, {20, 24}}) {
        SCOPED_TRACE(items);
        // The position carries over from case to case, so each one only adds the missing items,
        // each to a cell of its own.
        while (pos < items) {
            auto item = std::make_shared<Item>(9100 + pos, 1);
            item->set_PackagePos(pos++);
            bag.AddItem(item);
        }
        // The items were put into the bag directly, so the event is raised here to make the grid
        // count them again.
        UIEM::instance().OnEvent(UIEventEnum::RefreshPackage);
        EXPECT_EQ(ActiveCells(bagGrid), cells);
    }
    // Loads a warehouse with a run of consecutive item ids, two of each. The doubled number shows
    // that the label counts entries and not pieces: 17 entries read "17/40".
    const auto load = [](int from, int count) {
        std::vector<ProtoNetWorkMessage::cli_league_item> records;
        for (int i = 0; i < count; ++i) {
            ProtoNetWorkMessage::cli_league_item record;
            record.set_item_data_id(from + i);
            record.set_num(2);
            records.push_back(record);
        }
        GuildWareHouseMgr::instance().InitData(records);
    };
    load(9100, 17);
    EXPECT_EQ(ActiveCells(whGrid), 20);
    EXPECT_EQ(Text(face + "WHouseNum"), "17/40");
    // Items 9188 to 9191, a range that spans the border between items for every career and those
    // for career 3.
    load(9188, 4);
    EXPECT_EQ(ActiveCells(whGrid), 20) << "the grid keeps its size";
    EXPECT_EQ(Text(face + "WHouseNum"), "4/40");
    auto* tab = Node("Join/Build/GuildWarehouse")->GetComponent<GuildWareHouse>();
    ASSERT_TRUE(tab);
    // Counts the cells that hold an item, since the empty ones stay active in the grid.
    const auto shown = [&tab] {
        int n = 0;
        for (const auto& cell : tab->mWareHousItemList)
            n += cell && cell->m_CurrentItem != nullptr;
        return n;
    };
    EXPECT_EQ(shown(), 4);
    tab->showcareer = true;
    // The flag alone does not redraw the list, so the page is filled again. Items 9188 and 9189
    // have career 0 and remain.
    tab->InitWareHouseData();
    EXPECT_EQ(shown(), 2) << "9190 and 9191 are of another career";
}

// Only the leader edits the exchange level; an empty entry becomes level 1; a pushed level is shown.
TEST_F(GuildFacesTest, Warehouse_ExchangeLevel) {
    // Starts as role 2, for whom the level is shown but cannot be edited.
    GuildInfo::instance().m_role = 2;
    GuildInfo::instance().limit_lvl = 3;
    Open("8");
    const std::string face = "Join/Build/GuildWarehouse/";
    auto* input = Node(face + "LevelInput")->GetComponent<Engine::UI::InputField>();
    EXPECT_EQ(input->value(), "3");
    EXPECT_FALSE(Node(face + "LevelInput")->GetComponent<Engine::BoxCollider>()->enabled()) << "role 2";
    GuildInfo::instance().m_role = 1;
    // The right to edit is read when the page is shown, so it is shown again after the role has
    // changed.
    Node("Join/Build/GuildWarehouse")->GetComponent<GuildWareHouse>()->OnShow();
    EXPECT_TRUE(Node(face + "LevelInput")->GetComponent<Engine::BoxCollider>()->enabled());
    auto* tab = Node("Join/Build/GuildWarehouse")->GetComponent<GuildWareHouse>();
    // Returns the level from the last change request sent, or -1 when there was none. Each request
    // must also carry role class 5, the same value the pushed event below uses.
    const auto levelSent = [this] {
        int level = -1;
        for (const auto& f : sent->Frames())
            if (f.id == 29036) {
                ProtoNetWorkMessage::c2gs_change_exchange_equip_level r;
                r.ParseFromString(f.body);
                EXPECT_EQ(r.set_limit().role_class(), 5);
                level = r.set_limit().equip_zhuansheng_lv();
            }
        return level;
    };
    // An empty entry is corrected in the field itself as well as in the request.
    input->set_value("");
    tab->setEquipLevel();
    EXPECT_EQ(input->value(), "1");
    EXPECT_EQ(levelSent(), 1);
    sent->Clear();
    input->set_value("x2");
    tab->setEquipLevel();
    EXPECT_EQ(levelSent(), -1) << "not a number: nothing sent";
    UIEM::instance().OnEvent<std::int32_t, std::int32_t>(UIEventEnum::Guild_SetEquipLevel, 5, 7);
    EXPECT_EQ(input->value(), "7");
    // Leaving the warehouse hands the left side of the package back to the character menu, so that
    // the next window to use it does not start in the warehouse's mode.
    Node("Join/Build/GuildWarehouse")->GetComponent<GuildWareHouse>()->OnHide();
    EXPECT_EQ(GameHelpers::instance().CURRENT_PACKAGELEFT, ePackageLeftMenu::Menu_Character);
}

// The base facts are read when the tab shows (names without their mark-up, no rank as text
// 1010994); the help panel opens on its button and closes on a click.
TEST_F(GuildFacesTest, InfoTab_BaseFactsAndHelp) {
    LanguageManager::instance().m_language.InsertOrAssign(1010994, "none");
    LanguageManager::instance().m_language.InsertOrAssign(302400001, "help");
    GuildInfo& guild = GuildInfo::instance();
    // The name contains a colour tag. The label gets its opening bracket escaped as "[[]", so the
    // tag is shown as plain text and does not colour the name.
    guild.m_name = "[ff0000]Red";
    guild.m_leaderName = "Al";
    guild.m_count = 4;
    guild.m_maxCount = 30;
    guild.m_fight = 1234;
    guild.m_rank = 0;
    Open("1");
    EXPECT_EQ(Text("Join/Info/GuildName"), "[[]ff0000]Red");
    EXPECT_EQ(Text("Join/Info/Member"), "4/30");
    EXPECT_EQ(Text("Join/Info/Fight"), "1234");
    EXPECT_EQ(Text("Join/Info/Ranking"), "none");
    guild.m_rank = 5;
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Info);
    EXPECT_EQ(Text("Join/Info/Ranking"), "none") << "the base facts follow no event";
    UIGuild* window = UIManager::instance().GetUI<UIGuild>();
    // Going to the warehouse and back gives the info page a new show, and only then is the rank of
    // 5 read.
    window->SetCommand("8");
    window->SetCommand("1");
    EXPECT_EQ(Text("Join/Info/Ranking"), "5");
    EXPECT_FALSE(Active("Join/Info/HelpBG"));
    auto* face = Node("Join/Info")->GetComponent<UIGuildInfoFace>();
    ASSERT_TRUE(face->m_ObjHelpBtn);
    face->HelpBtnCallBack();
    EXPECT_TRUE(Active("Join/Info/HelpBG"));
    EXPECT_EQ(Text("Join/Info/HelpBG/HelpLab"), "help");
}

// The flag face shows the level and one label per bonus; showing it again at the same level loads
// no new model, a higher level does and rewrites the bonuses.
TEST_F(GuildFacesTest, FlagFace_LevelBonusesAndReloadOnlyOnANewLevel) {
    LanguageManager::instance().m_language.InsertOrAssign(303701010, "flag {0}");
    ConstDefineDef flags;
    flags.m_id = 54;
    // Two flag models, one per level, and below them the level,buff pairs: level 1 uses buff 700
    // and level 2 buff 701.
    flags.m_value_string = "FlagA;FlagB";
    flags.m_value_list = "1,700;2,701";
    LoadRows(ConstDefineDefManagerInstance::instance(), std::vector<ConstDefineDef>{flags});
    std::vector<BuffDef> buffs;
    for (const auto& [id, powers] :
         std::vector<std::pair<int, const char*>>{{700, "10"}, {701, "20;30;40"}}) {
        BuffDef buff;
        buff.m_id = id;
        // Types and powers are matched by position. Buff 700 has one bonus and buff 701 has three,
        // which is why the label count goes from 1 to 3 with the level.
        buff.m_type = id == 700 ? "1" : "1;2;3";
        buff.m_power = powers;
        buffs.push_back(buff);
    }
    LoadRows(BuffDefManagerInstance::instance(), buffs);
    GuildInfo::instance().m_flag = 1;
    Open("1");
    UIGuild* window = UIManager::instance().GetUI<UIGuild>();
    // The flag page is reached by calling the build page's own methods, after the window was
    // opened on the info page.
    window->m_joinface->ShowBulidFace();
    window->m_joinface->m_UIBulidFace->ShowGuildFlag();
    auto* flag = Node("Join/Build/GuildFlag")->GetComponent<GuildFlag>();
    ASSERT_TRUE(flag);
    EXPECT_TRUE(Active("Join/Build/GuildFlag"));
    EXPECT_EQ(flag->mFlagLevel, 1);
    // A reverse search that may only start at position 0 is a test for the prefix, so the rest of
    // the text is left open.
    EXPECT_EQ(Text("Join/Build/GuildFlag/FlagLab").rfind("flag ", 0), 0u);
    ASSERT_EQ(flag->mFlagAttributeLabList.size(), 1u);
    // The address of the loader tells whether the model was loaded again: it must stay the same on
    // a second show at level 1 and change at level 2.
    const auto* loader = flag->modelPos->m_creater.get();
    ASSERT_TRUE(loader);
    flag->OnShow();
    EXPECT_EQ(flag->modelPos->m_creater.get(), loader) << "same level: no new model";
    GuildInfo::instance().m_flag = 2;
    flag->OnShow();
    EXPECT_EQ(flag->mFlagLevel, 2);
    EXPECT_NE(flag->modelPos->m_creater.get(), loader);
    ASSERT_EQ(flag->mFlagAttributeLabList.size(), 3u);
    // 40 is the third power of buff 701, so the labels were rewritten and not just added to.
    EXPECT_NE(flag->mFlagAttributeLabList[2]->text().find("40"), std::string::npos);
    // Only two flags are configured. Level 9 has neither model nor buff, so the page keeps what it
    // showed for level 2.
    GuildInfo::instance().m_flag = 9;
    flag->OnShow();
    EXPECT_EQ(flag->mFlagLevel, 2) << "beyond the configured flags: the face stays";
}

// The guild mall lists the type-6 goods for the player's career and sex; a sold-out goods refuses
// the click; the buy panel's most is the goods left up to 99, and Max is what the contribution pays.
TEST_F(GuildFacesTest, Mall_ListSoldOutMaxAndBuy) {
    LanguageManager::instance().m_language.InsertOrAssign(300600001, "sold out");
    GameHelpers::playerData().m_info.m_career = 1;
    Open("6");
    EXPECT_EQ(Sent(21002), 1) << "the goods are asked for";
    ProtoNetWorkMessage::gs2c_get_shop_items shop;
    shop.set_shop_type(6);
    // Adds one goods entry at a price of 100; the arguments are its id, career, sex, purchase
    // limit and the number already bought.
    const auto goods = [&shop](int id, int career, int sex, int limit, int bought) {
        auto* g = shop.add_shop_items();
        g->set_shop_id(id);
        g->set_item_data_id(9001);
        g->set_item_type(6);
        g->set_price_type(7);
        g->set_sell_price(100);
        g->set_career(career);
        g->set_sex(sex);
        g->set_limit(limit);
        g->set_buy_times(bought);
    };
    // The player has career 1. Goods 2 is for career 2 and is left out, goods 3 matches, and goods
    // 1 and 4 show that career 4 is listed as well. Goods 1 has used up 5 of 5; a limit of 0, as
    // on goods 4, does not make it sold out.
    goods(1, 4, 2, 5, 5);
    goods(2, 2, 2, 0, 0);
    goods(3, 1, 2, 200, 0);
    goods(4, 4, 2, 0, 0);
    MallManager::instance().Init(shop);
    auto* list = Node("Join/Build/GuildMall/Goods/Scroll")->GetComponent<UIGuildMallGoldNode>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_createNode.size(), 2u) << "three goods shown: the template and two copies";
    // The template node itself shows the first goods, and the copies follow in order: goods 3,
    // then goods 4.
    UIGuildMallNode* soldOut = list->m_node.Get();
    EXPECT_EQ(soldOut->m_data.m_id, 1);
    EXPECT_EQ(soldOut->m_Limit->text(), "0");
    EXPECT_TRUE(soldOut->m_sellOver->active());
    posted.clear();
    soldOut->OnSelete();
    EXPECT_EQ(posted, std::vector<std::string>{"sold out"});
    EXPECT_FALSE(Active("Join/Build/GuildMall/BuyPanel"));

    auto* panel = Node("Join/Build/GuildMall/BuyPanel")->GetComponent<UIGuildMallInfo>();
    UIGuildMallNode* limited = list->m_createNode[0].Get();
    EXPECT_EQ(limited->m_data.m_id, 3);
    limited->OnSelete();
    EXPECT_TRUE(Active("Join/Build/GuildMall/BuyPanel"));
    EXPECT_EQ(panel->m_maxCount, 99) << "200 left, at most 99";
    // More presses than the limit allows, to show that the count stops at 99.
    for (int i = 0; i < 120; ++i)
        panel->AddCount();
    EXPECT_EQ(panel->m_count, 99);

    // Choosing other goods resets the count to 1, so the 99 from the previous choice does not
    // carry over.
    list->m_createNode[1]->OnSelete();
    EXPECT_EQ(panel->m_count, 1);
    GameHelpers::playerData().set_m_league_devote(250);
    panel->MaxBtnCallBack();
    EXPECT_EQ(panel->m_count, 2) << "250 contribution at 100 a piece";
    EXPECT_EQ(Text("Join/Build/GuildMall/BuyPanel/Total"), "200");
    // Each figure says what it is paid in.
    for (const char* word : {"PriceWord", "TotalWord"}) {
        Engine::Transform* node = Node("Join/Build/GuildMall/BuyPanel")->transform()->Find(word);
        ASSERT_NE(node, nullptr) << word;
        const auto* lang = node->sceneObject()->GetComponent<LanguageText>();
        ASSERT_NE(lang, nullptr) << word;
        EXPECT_EQ(lang->m_lang, 80000016) << word;
    }
    sent->Clear();
    panel->Buy();
    ASSERT_EQ(Sent(21006), 1);
    ProtoNetWorkMessage::c2gs_shop_buy buy;
    // The recorder was cleared just before the purchase and holds a single buy request, which is
    // read back here to check the goods and the number.
    buy.ParseFromString(sent->Frames().back().body);
    EXPECT_EQ(buy.shop_id(), 4);
    EXPECT_EQ(buy.num(), 2);
    EXPECT_FALSE(Active("Join/Build/GuildMall/BuyPanel"));
    GameHelpers::playerData().set_m_league_devote(50);
    list->m_createNode[1]->OnSelete();
    sent->Clear();
    panel->MaxBtnCallBack();
    // 50 contribution does not pay for one piece at 100, so the most is 0, and buying with that
    // count sends nothing.
    EXPECT_EQ(panel->m_count, 0);
    panel->Buy();
    EXPECT_EQ(Sent(21006), 0) << "not enough contribution";
}

// The money push carries the player: the mall's contribution and the donation's gold follow it.
TEST_F(GuildFacesTest, MoneyPush_RefreshesMallAndDonation) {
    Open("6");
    GameHelpers::playerData().set_m_league_devote(4321);
    GameGlobalData::instance().playerData().m_gold = 987;
    struct Case {
        const char* face;
        const char* label;
        std::string before;
    };
    std::vector<Case> cases = {{"Join/Build/GuildMall", "Join/Build/GuildMall/Other/Devote", ""},
                               {"Join/Build/GuildJuanxian", "Join/Build/GuildJuanxian/Gold", ""}};
    for (Case& c : cases) {
        // Both pages are switched on together so that one push can reach them both. Their texts
        // are kept beforehand, because a label that happened to be right already would prove
        // nothing.
        Node(c.face)->set_active(true);
        c.before = Text(c.label);
    }
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerMoneyChange, &GameHelpers::playerData());
    EXPECT_EQ(Text(cases[0].label), UIHelper::GetLeagueDevote(false));
    EXPECT_EQ(Text(cases[1].label), UIHelper::GetGold(true));
    for (const Case& c : cases)
        EXPECT_NE(Text(c.label), c.before) << c.label << " ignored the push";
}

// The bar's reward is that of the last threshold reached (equal counts), else the first row's; a
// cell without ";" gives none.
TEST_F(GuildFacesTest, Tasks_ThresholdRewards) {
    // The thresholds are 0, 5, 10 and 20 finished members. The last row's reward has no semicolon,
    // which is the case that gives nothing.
    std::vector<GuildTaskRewardDef> rows;
    for (const auto& [id, person, reward] : std::vector<std::tuple<int, int, const char*>>{
             {0, 0, "9001,1,0;"}, {1, 5, "9002,2,0;9001,3,0"}, {2, 10, "9001,4,0;"}, {3, 20, "9001,9,0"}}) {
        GuildTaskRewardDef row;
        row.m_id = id;
        row.m_finishPerson = person;
        row.m_percent = id * 10;
        row.m_reward = reward;
        rows.push_back(row);
    }
    LoadRows(GuildTaskRewardDefManagerInstance::instance(), rows);
    Open("7");
    auto* tab = Node("Join/Task")->GetComponent<GuildTask>();
    ASSERT_TRUE(tab);
    // Lists the rewards on show, each packed into one number as id * 10 + count: two pieces of
    // 9002 become 90022. Hidden and empty cells are left out.
    const auto shown = [&tab] {
        std::vector<int> out;
        for (const auto& cell : tab->mItem)
            if (cell && cell->sceneObject()->active() && cell->m_data)
                out.push_back(cell->m_data->itemId() * 10 + cell->m_data->number());
        return out;
    };
    struct Case {
        int members;
        std::vector<int> rewards;
    };
    // 3 members have reached only the first row. 5 and 10 meet their thresholds exactly and
    // already get those rows' rewards. 25 is past the last threshold, whose malformed reward
    // leaves the list empty.
    for (const Case& c : std::vector<Case>{{3, {90011}}, {5, {90022, 90013}}, {10, {90014}}, {25, {}}}) {
        SCOPED_TRACE(c.members);
        GuildInfo::instance().m_guildTaskNum = c.members;
        UIEM::instance().OnEvent(UIEventEnum::Guild_TaskInfo);
        EXPECT_EQ(shown(), c.rewards);
        if (c.members == 10) {
            // 10 members out of the last threshold of 20 fill half the bar.
            EXPECT_FLOAT_EQ(Node("Join/Task/ProgressBar/Slider/Foreground")
                                ->GetComponent<Engine::UI::Sprite>()
                                ->fillAmount(),
                            0.5f);
        }
    }
    EXPECT_FLOAT_EQ(
        Node("Join/Task/ProgressBar/Slider/Foreground")->GetComponent<Engine::UI::Sprite>()->fillAmount(),
        1.0f)
        << "25 of 20: a full bar";
}

// Yuanbao completions 34 frames apart: the second is ignored; 35 apart: both are sent.
TEST_F(GuildFacesTest, Tasks_YuanbaoCompletionDebounced) {
    Open("7");
    auto* tab = Node("Join/Task")->GetComponent<GuildTask>();
    ASSERT_TRUE(tab);
    tab->m_SelectTask = std::make_shared<Task>();
    // Marks the confirmation as not to be shown again, so that the completion request goes out
    // directly with the call.
    UIManager::instance().AddKeyToDontShowAgain("GuildTaskRMBFinish");
    // Enough for the price of 50 used below, and too little for the 500 at the end.
    GameHelpers::playerData().m_gold = 100;
    // Lets any initial waiting time run out, so the first completion is not itself held back.
    Frames(40);
    sent->Clear();
    tab->RMBFinish("50");
    Frames(34);
    tab->RMBFinish("50");
    EXPECT_EQ(Sent(19006), 1);
    // One frame after the ignored call the next one goes through, so an ignored call does not
    // start the wait over again. At 30 frames a second the limit lies between 34 and 35 frames, a
    // little over 1.1 seconds.
    Frames(1);
    tab->RMBFinish("50");
    EXPECT_EQ(Sent(19006), 2);
    // Waits past the limit again, so that the lack of yuanbao is the only reason left for
    // refusing.
    Frames(40);
    tab->RMBFinish("500");
    EXPECT_EQ(Sent(19006), 2) << "not enough yuanbao";
}

// A guild task the window shows as takeable is taken by its go button; a refused accept leaves it
// takeable, so the next press asks again.
TEST_F(GuildFacesTest, Tasks_GoButtonTakesATakeableTaskAgainAfterARefusal) {
    TaskDef row;
    row.m_id = 70;
    row.m_type = 4;
    row.m_detailType = 1;
    row.m_minLevel = 1;
    LoadRows(TaskDefManagerInstance::instance(), std::vector<TaskDef>{row});
    GameHelpers::playerData().m_info.m_level = 20;
    ProtoNetWorkMessage::gs2c_init_task_list init;
    // The task has to be in two lists: here as one that can be accepted, which makes it takeable,
    // and in the guild list below, which puts it on the guild's page.
    init.add_can_accepted_list(70);
    TaskManager::instance().Init(init);
    ProtoNetWorkMessage::gs2c_guild_task list;
    list.add_guild_task_list()->set_task_data_id(70);
    TaskManager::instance().InitGuildTask(list);
    GuildInfo::instance().m_haveGuild = true;
    EXPECT_TRUE(TaskManager::instance().GuildTaskCanShowRed());
    // Opens the task page and clicks the go button through its listener. The assertions leave only
    // this lambda, so the counts checked after each call are what confirm that the press had its
    // effect.
    const auto press = [this] {
        Open("7");
        ASSERT_TRUE(Active("Join/Task/Right/Goto"));
        Engine::SceneObject* go = Node("Join/Task/Right/Goto");
        auto* listener = Engine::UI::EventListener::Get(go);
        ASSERT_TRUE(listener->onClick);
        listener->onClick(go);
        Frames(2);
    };
    sent->Clear();
    press();
    EXPECT_EQ(Sent(19003), 1) << "the press takes the task";
    ProtoNetWorkMessage::gs2c_accept_task refused;
    refused.set_task_data_id(70);
    // Any code but 0 would do only if the handler treats it as a refusal; the check after it
    // confirms that code 1 leaves the task in the takeable state.
    refused.set_ret_code(1);
    NetWorkMessage::Processergs2c_accept_task handler;
    handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_accept_task>(refused);
    handler.process();
    EXPECT_EQ(TaskManager::instance().GetGuildTaskState(70)->taskState(), TaskState::TaskCanGet);
    press();
    EXPECT_EQ(Sent(19003), 2) << "taken again after the refusal";
}

}  // namespace
