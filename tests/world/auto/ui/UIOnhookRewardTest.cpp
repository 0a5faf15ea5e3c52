/*
 * Runs the on-hook reward window against small config tables: its level rows, the reward cells
 * that grow with time, the exp-book list, and starting, collecting and closing. The window shows
 * what UIOnhookRewardDataMgr holds, so tests set the player's power and the on-hook level and time
 * before opening it. Time then moves through Frames, which drives the world and the task manager
 * together. Results are read from labels, selection marks, sent frames and the collected
 * NewMessage texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/records.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/OnhookProcessers.h"
#include "world/auto/UIOnhookRewardDataMgr.h"
#include "world/auto/ui/ExpBookNode.h"
#include "world/auto/ui/UIOnhookReward.h"
#include "world/player/PlayerData.h"

namespace {

// The two books get consecutive ids, and the order in which they are listed is what the book test
// checks.
constexpr int kBookA = 54000003;
constexpr int kBookB = 54000004;

// The window on its data-pack layout, over two levels (requirements 100 and 5000), a 600 s
// interval and a cap of one hour.
class UIOnhookRewardTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Start({{"UIOnhookReward", DataFile("UI/UIOnhookReward.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        TableWriter consts;
        for (const auto& [id, value] : std::vector<std::pair<eConstDefine, int>>{
                 {eConstDefine::OnhookLimitTime, 1}, {eConstDefine::OnhookEarningsRate, 600}}) {
            ConstDefineDef row;
            row.m_id = static_cast<int>(id);
            row.m_value_int = value;
            row.SavePublicData(consts);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
        TableWriter levels;
        for (const auto& [id, condition] : std::vector<std::pair<int, int>>{{1, 100}, {2, 5000}}) {
            OfflineExpDef row;
            row.m_id = id;
            row.m_name = "level" + std::to_string(id);
            row.m_condition = condition;
            // Level 1 pays 100 experience and 50 coins, level 2 twice that. Experience counts per
            // 300 s and coins per 600 s, so level 1 after 600 s yields 2 x 100 experience and 1 x
            // 50 coins.
            row.m_expreward = 100 * id;
            row.m_coinreward = 50 * id;
            row.SavePublicData(levels);
        }
        OfflineExpDefManagerInstance::instance().LoadBytes(levels.Take());
        TableWriter items;
        for (int id : {kBookA, kBookB}) {
            ItemDef row;
            row.m_id = id;
            row.m_type = 4;
            row.m_detailtype = 7;
            row.m_usetype = 1;
            // Gives the books different parameters, 903 and 904.
            row.m_param1 = id - 54000000 + 900;
            row.m_name = "book" + std::to_string(id);
            row.SavePublicData(items);
        }
        for (int id : {80000005, 80000001}) {
            ItemDef row;
            row.m_id = id;
            row.m_name = "money" + std::to_string(id);
            row.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        // Each text holds its own id, so a label shows which one was used. A "{0}" left in the
        // label means the text was shown unformatted, while "L1013250 100" means the number was
        // filled in.
        for (int id : {304601001, 304601002, 304601003, 304602003, 304602007, 304602002, 1013250, 1013251})
            LanguageManager::instance().m_language.InsertOrAssign(id, "L" + std::to_string(id) + " {0}");
        // Comes after the tables are loaded, so that anything it takes from them is present.
        Data().InitData();
        // The callback captures the fixture and writes to its list, so it can be raised only while
        // the test object is alive.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, &messages, &messages,
                                               [this](std::string text) { messages.push_back(text); });
    }

    static UIOnhookRewardDataMgr& Data() { return UIOnhookRewardDataMgr::instance(); }
    // This is the number measured against a level's m_condition: 50 meets neither level, 6000
    // meets both 100 and 5000.
    static void Power(int power) { GameHelpers::playerInfo().m_fightIngcapacity = power; }
    // A test that starts on hook must fill the data manager first, because the rows, the button
    // text and the cells are set up during opening. The five short frames add up to about 0.17 s,
    // too little to move the on-hook time by a second.
    UIOnhookRewardWindow* Open() {
        auto* w = ui().OpenUI<UIOnhookReward>();
        Frames(5);
        return w->sceneObject()->GetComponentInChildren<UIOnhookRewardWindow>(true);
    }
    // Both updates are needed: the world step advances the clock, and the on-hook counter runs
    // from the task manager. With dt at 1.0 each pass counts one second, so 899 becomes 900 after
    // a single pass.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    static std::string Text(Engine::SceneObject* row, const char* path) {
        Engine::Transform* t = row->transform()->Find(path);
        return t ? t->sceneObject()->GetComponent<Engine::UI::Label>()->text() : "<none>";
    }
    static bool Selected(Engine::SceneObject* row) {
        return row->transform()->Find("Select")->sceneObject()->active();
    }
    // The reward cells whose content shows, with their numbers.
    static std::vector<std::string> Cells(UIOnhookRewardWindow* w) {
        std::vector<std::string> out;
        for (auto& ref : w->m_ListEarningsItem) {
            // The content is the cell's first child. A cell can be active while its content is
            // hidden, so both flags are checked before its number is counted.
            Engine::SceneObject* content = ref->transform()->GetChild(0)->sceneObject();
            if (ref->active() && content->active())
                out.push_back(Text(content, "IconInfos/Num"));
        }
        return out;
    }
    // Counts frames by message id; each comparison adds 0 or 1.
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent.Frames())
            n += f.id == id;
        return n;
    }

    SentFrames sent;
    std::vector<std::string> messages;
};

}  // namespace

// A power of 50 is below the lowest requirement, 100, so no level qualifies and the choice falls
// to the first row. The safe-area flag is set from the start, which leaves the power as the only
// reason for the refusal.
TEST_F(UIOnhookRewardTest, NoLevelQualifies_FirstRowChosen_StartRefusedWithTheMessage) {
    Power(50);
    GameHelpers::playerInfo().m_bInSafeArea = true;
    UIOnhookRewardWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->m_ListOnhookLvInfos.size(), 2u);
    EXPECT_EQ(Text(w->m_ListOnhookLvInfos[0].Get(), "name"), "level1");
    EXPECT_EQ(Text(w->m_ListOnhookLvInfos[0].Get(), "condition"), "L1013250 100");
    EXPECT_TRUE(Selected(w->m_ListOnhookLvInfos[0].Get()));
    EXPECT_FALSE(Selected(w->m_ListOnhookLvInfos[1].Get()));
    EXPECT_EQ(Data().OnhookLevel(), 1);
    EXPECT_EQ(w->m_Label->text(), "L304601001 {0}");
    w->ButtonOnClick();
    EXPECT_EQ(messages, (std::vector<std::string>{"L304602003 {0}"}));
    EXPECT_EQ(Sent(32103), 0);
    // Qualified and in a safe area: the start request names the chosen level.
    Power(6000);
    // The event passes the row object and its zero-based position, so index 1 stands for level 2,
    // the value the request must carry.
    UIEM::instance().OnEvent(UIEventEnum::OnhookLvItemChoose, w->m_ListOnhookLvInfos[1].Get(), 1);
    w->ButtonOnClick();
    const auto frames = sent.Frames();
    // All frames are counted here, not just one id, so this also proves that the refused click
    // sent nothing.
    ASSERT_EQ(frames.size(), 1u);
    ProtoNetWorkMessage::c2gs_onhook_req start;
    ASSERT_TRUE(start.ParseFromString(frames[0].body));
    EXPECT_EQ(start.onhook_level(), 2);
}

TEST_F(UIOnhookRewardTest, OnHook_CellsFromOneInterval_TimeHeldAtTheCap_OtherRowsIgnored) {
    Power(6000);
    Data().set_IsOnhook(true);
    Data().set_OnhookLevel(2);
    // One second short of 900, the next 300 s mark, which is not a whole 600 s interval.
    Data().set_OnhookTime(899);
    UIOnhookRewardWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // The best level the player qualifies for is the one on hook, marked as such.
    EXPECT_TRUE(Selected(w->m_ListOnhookLvInfos[1].Get()));
    EXPECT_EQ(Text(w->m_ListOnhookLvInfos[1].Get(), "TipsLabel"), "L304602007 {0}");
    EXPECT_EQ(Text(w->m_ListOnhookLvInfos[0].Get(), "TipsLabel"), "");
    EXPECT_EQ(w->m_Label->text(), "L304601003 {0}");
    // 899 s: one interval of coins, two 300 s steps of experience; cells: experience, then coins.
    EXPECT_EQ(Cells(w), (std::vector<std::string>{"400", "100"}));
    Frames(1, 1.0f);
    EXPECT_EQ(Data().OnhookTime(), 900);
    // Refreshed only at whole intervals; the next one shows three steps.
    EXPECT_EQ(Cells(w), (std::vector<std::string>{"400", "100"}));
    // One second later the time is 1200, a whole interval. That is four experience steps, 4 x 200
    // = 800, and two coin intervals, 2 x 100 = 200.
    Data().set_OnhookTime(1199);
    Frames(1, 1.0f);
    EXPECT_EQ(Cells(w), (std::vector<std::string>{"800", "200"}));
    // While on hook another row does not react.
    UIEM::instance().OnEvent(UIEventEnum::OnhookLvItemChoose, w->m_ListOnhookLvInfos[0].Get(), 0);
    EXPECT_EQ(Data().OnhookLevel(), 2);
    EXPECT_FALSE(Selected(w->m_ListOnhookLvInfos[0].Get()));
    EXPECT_TRUE(Selected(w->m_ListOnhookLvInfos[1].Get()));
    // Four seconds from 3598 would give 3602, but the counter stops at the one-hour limit of 3600.
    Data().set_OnhookTime(3598);
    Frames(4, 1.0f);
    EXPECT_EQ(Data().OnhookTime(), 3600);
}

// At 599 s the first interval is not complete, so the window shows neither experience nor coins,
// even though one 300 s step has gone by.
TEST_F(UIOnhookRewardTest, BelowOneInterval_NoCells_UntilTheTickThatReachesIt) {
    Power(6000);
    Data().set_IsOnhook(true);
    Data().set_OnhookLevel(1);
    Data().set_OnhookTime(599);
    UIOnhookRewardWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_Label->text(), "L304601002 {0}");
    EXPECT_TRUE(Cells(w).empty());
    Frames(1, 1.0f);
    EXPECT_EQ(w->m_Label->text(), "L304601003 {0}");
    EXPECT_EQ(Cells(w), (std::vector<std::string>{"200", "50"}));
    // Collected: the server's answer ends it and the window follows.
    w->ButtonOnClick();
    EXPECT_EQ(Sent(32105), 1);
    // No field is set, so it is the arrival of the answer that ends the on-hook state and not
    // anything in it.
    ProtoNetWorkMessage::gs2c_get_onhook_exp done;
    const std::string body = done.SerializeAsString();
    MessageBase* h = NetWorkMessage::Processergs2c_get_onhook_exp::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
    // No frame is run between process and this check, so the open window updates within the
    // handler's own call.
    EXPECT_EQ(w->m_Label->text(), "L304601001 {0}");
    EXPECT_TRUE(Cells(w).empty());
}

// Only book B is in the bag, so the data list puts it ahead of book A despite its higher id. The
// window builds its rows from the end of that list, which is why A comes first among the nodes.
// Two copies of B still make one entry.
TEST_F(UIOnhookRewardTest, BookList_BagBooksFirstThenTheRest_ShownInReverse_EmptyShowsTheHint) {
    ProtoNetWorkMessage::item_info record;
    record.set_id(71);
    record.set_item_id(kBookB);
    record.set_count(2);
    ASSERT_TRUE(GameGlobalData::instance().playerData().m_items.AddItem(std::make_shared<Item>(record)));
    UIOnhookRewardWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->GetUseExpBook();
    EXPECT_TRUE(w->m_UIExpBookList->active());
    const auto& list = Data().AllExpTimeBookList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ItemID(), kBookB);
    EXPECT_EQ(list[1]->ItemID(), kBookA);
    ASSERT_EQ(w->m_createNode.size(), 2u);
    EXPECT_EQ(w->m_createNode[0]->item()->ItemID(), kBookA);
    EXPECT_EQ(w->m_createNode[1]->item()->ItemID(), kBookB);
    EXPECT_FALSE(w->m_tishi->active());
    // Passing an empty list directly covers the case that the loaded item table cannot give, since
    // both books are listed even when the bag lacks one.
    w->Refresh({});
    EXPECT_TRUE(w->m_tishi->active());
    // Using a book closes the list through this event, with no call on the window itself.
    UIEM::instance().OnEvent(UIEventEnum::OnhookExpBookUse);
    EXPECT_FALSE(w->m_UIExpBookList->active());
}

// Closing while on hook asks first. The left button must leave everything as it was: still on
// hook, no collect request (32105) sent, and the window still open and active.
TEST_F(UIOnhookRewardTest, CloseWhileOnHook_LeftButtonKeepsItOpenAndOnHook) {
    Power(6000);
    Data().set_IsOnhook(true);
    Data().set_OnhookLevel(1);
    Data().set_OnhookTime(10);
    UIOnhookRewardWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->CloseBtnOnclick();
    // The question is a window of its own and needs these frames to open before it can be looked
    // up.
    Frames(5);
    UICommonHint* hint = ui().GetUI<UICommonHint>();
    ASSERT_NE(hint, nullptr);
    CommonHint* content = hint->sceneObject()->GetComponentInChildren<CommonHint>(true);
    ASSERT_NE(content, nullptr);
    content->OnClickLeft();
    Frames(3);
    EXPECT_TRUE(Data().IsOnhook());
    EXPECT_EQ(Sent(32105), 0);
    EXPECT_NE(ui().GetUI<UIOnhookReward>(), nullptr);
    EXPECT_TRUE(ui().GetUI<UIOnhookReward>()->sceneObject()->active());
}
