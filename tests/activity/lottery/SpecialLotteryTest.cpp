/*
 * Runs the special dragon lottery from its text-coded config up to its window, draws, result panel
 * and prize house. An activity from OperateActivityMgr sets the libraries, prices and free draws,
 * and the player's value1 counts the draws made. A click on the draw page passes a debounce and
 * its checks and may ask first, then sends 32308. The answer, fed in through Reply, raises the
 * count, reports the spend and opens the result, or lifts the mask on a refusal. The house shows
 * the player's stored prizes, and 32310 asks to move them to the bag.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "activity/lottery/DrawDataProcessers.h"
#include "activity/lottery/SpecialLottery.h"
#include "activity/lottery/SpecialLotteryCangKu.h"
#include "activity/lottery/SpecialLotteryDraw.h"
#include "activity/lottery/SpecialLotteryMgr.h"
#include "activity/lottery/UISpecialLotteryPanel.h"
#include "activity/lottery/characterSpecialLotteryHouseItem.h"
#include "activity/operate/OperateActivityMgr.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/TrackEventManager.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "items/windows/characterWHouseItem.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kAct = 2101;

// The special dragon lottery's window from the data pack, one activity of type 211 within its
// dates priced "50;450;880;3", a house of 200 slots and analytics spends recorded.
class SpecialLotteryTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UISpecialLotteryPanel"});
        TableWriter consts;
        ConstDefineDef row;
        // This row gives the house its size; the 200 is the second number in "0/200".
        row.m_id = 170;
        row.m_value_int = 200;
        row.SavePublicData(consts);
        ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
        TableWriter items;
        // Ids 1 to 20 cover the libraries' ids (1 to 13), the ids House puts in the slots, and the
        // prizes Reply hands out.
        for (int id = 1; id <= 20; ++id) {
            ItemDef item;
            item.m_id = id;
            item.m_type = 1;
            item.m_quality = 1;
            item.m_uselevel = 1;
            item.m_usesex = 2;
            item.m_overlaycnt = 99;
            item.m_name = "item" + std::to_string(id);
            item.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        Text(1011378, "free {0}");
        Text(311040001, "refused {0}");
        Text(70094, "bag full");
        Text(70001, "ok");
        Text(70002, "cancel");
        // Registered under this fixture and the address of spent, the pair that TearDown uses to
        // remove it. The lambda writes into the fixture, so it must be gone before the fixture is.
        TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
            TrackEventEnum::AssetChange, this, &spent,
            [this](const std::string& name, int, float value, AssetType) {
                spent.emplace_back(name, value);
            });
        OperateActivityMgr::instance().ActivityDefList().push_back(Activity(kAct, 20231101, 20231130));
    }
    void TearDown() override {
        TrackEM::instance().RemoveEvent(TrackEventEnum::AssetChange, this, &spent);
        GrowthPageTest::TearDown();
    }

    // desc1 holds the choice text and then one text per library. desc2 holds three lists of ids
    // and then three titles. param1 holds the prices of one, ten and twenty draws and then the
    // number of free draws.
    static P::operate_activity Activity(int id, int start, int end,
                                        const std::string& param1 = "50;450;880;3") {
        P::operate_activity act;
        act.set_activity_id(id);
        act.set_activity_type(211);
        act.set_start_time(start);
        act.set_end_time(end);
        act.set_receive_time(end);
        act.set_desc1("choose;lib one;lib two;lib three");
        act.set_desc2("1,2,3,4,5,6,7,8,9,10,11,12,13;1,2;3,4,5,6;Gold;Jade;Iron");
        act.set_param1(param1);
        return act;
    }
    // Replaces all progress with one record. value1 is the number of draws made: of the three free
    // ones, 1 leaves two and 3 leaves none.
    static void Progress(int value1) {
        auto& data = OperateActivityMgr::instance().ActivityData();
        data.clear();
        P::operate_activity_data d;
        d.set_activity_id(kAct);
        d.set_value1(value1);
        data.push_back(d);
    }
    // Fills consecutive slots, with unique ids that rise along with them: House(41) takes slots 0
    // to 40 with ids 5000 to 5040. The item ids start again at 1 after 20.
    static void House(int count, int firstSlot = 0) {
        ItemManager& items = Player().m_items;
        for (int i = 0; i < count; ++i) {
            P::item_info r;
            r.set_id(5000 + firstSlot + i);
            r.set_item_id(1 + i % 20);
            r.set_count(1);
            r.set_index(firstSlot + i);
            items.AddSpecialLotteryItem(std::make_shared<Item>(r));
        }
    }
    // Runs the answer's handler directly. Code 0 is a success, and prizes is the number of items
    // in the answer, with ids from 1 upwards.
    static void Reply(int code, int prizes) {
        NetWorkMessage::Processergs2c_special_dragon handler;
        handler.m_ProtoObj = std::make_shared<P::gs2c_special_dragon>();
        handler.m_ProtoObj->set_ret_code(code);
        for (int i = 0; i < prizes; ++i)
            handler.m_ProtoObj->add_dragon_items()->set_item_data_id(1 + i);
        handler.process();
    }
    // Lists the type of each draw request in the order sent, 1 for one draw and 2 for ten. It also
    // checks that each request names this activity, so a wrong id fails whichever test calls it.
    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        for (const auto& f : sent->Frames())
            if (f.id == 32308) {
                P::c2gs_special_dragon m;
                m.ParseFromString(f.body);
                EXPECT_EQ(m.activity_id(), kAct);
                kinds.push_back(m.type());
            }
        return kinds;
    }
    SpecialLottery* Open() {
        EXPECT_NE(ui().OpenUI<UISpecialLotteryPanel>(), nullptr);
        // The page may take some frames to appear inside the window. If it has not come after 30,
        // the engine's log lines are added as failures to show why, and null is returned.
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            UISpecialLotteryPanel* window = ui().GetUI<UISpecialLotteryPanel>();
            if (SpecialLottery* page =
                    window ? window->sceneObject()->GetComponentInChildren<SpecialLottery>(true) : nullptr)
                return page;
        }
        for (const auto& line : Engine::Log::Lines())
            ADD_FAILURE() << line.text;
        return nullptr;
    }
    // The draw view of library `k`, past the click debounce.
    SpecialLotteryDraw* Library(int k) {
        SpecialLottery* page = Open();
        if (!page)
            return nullptr;
        page->OnClickLibrary(k);
        // Clicks up to 14 frames apart count as one, so 16 frames make sure that a test's first
        // draw click is taken.
        Frames(16);
        return page->m_drawView.Get();
    }
    bool HintOpen() {
        auto* hint = ui().GetUI<UICommonHint>();
        // A closed hint may still exist as a hidden object, so both its presence and its
        // visibility are checked.
        return hint && hint->sceneObject()->activeInHierarchy();
    }
    // Finds a child by its path below the component and returns null if there is none, so that a
    // caller can tell a missing part from a hidden one.
    static Engine::SceneObject* Part(Engine::Component* of, const std::string& path) {
        Engine::Transform* t = of->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }

    // Each reported spend by name and value, in the order reported.
    std::vector<std::pair<std::string, float>> spent;
};

TEST_F(SpecialLotteryTest, Layout_NamesOnlyWhatExists) {
    // The problems are gathered into one text, so a single failure lists them all.
    std::string text;
    for (const auto& problem :
         Engine::UI::CheckLayout("UI/UISpecialLotteryPanel.xml", DataFile("UI/UISpecialLotteryPanel.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

TEST_F(SpecialLotteryTest, Config_ReadsItsParts_MissingPartsLeftEmpty) {
    const SpecialLotteryConfig c = SpecialLotteryConfig::Parse(Activity(kAct, 1, 2));
    EXPECT_EQ(c.choiceDesc, "choose");
    // Library texts count from 0 although desc1 starts with the choice text, so index 2 is the
    // fourth part of desc1.
    EXPECT_EQ(c.libraryDesc[2], "lib three");
    EXPECT_EQ(c.libraryItems[1], (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(c.titles[0], "Gold");
    EXPECT_EQ(c.priceTexts[1], "450");
    EXPECT_EQ(c.prices[2], 880);
    EXPECT_EQ(c.freeCount, 3);
    // Short strings, as an operator's typo leaves them: no read past the end.
    P::operate_activity shortAct = Activity(kAct, 1, 2, "50");
    shortAct.set_desc1("");
    // Only the first id list is present and its middle entry is not a number. That entry is
    // dropped, which gives 1 and 3, and the lists and titles that are absent stay empty.
    shortAct.set_desc2("1,x,3");
    const SpecialLotteryConfig s = SpecialLotteryConfig::Parse(shortAct);
    EXPECT_EQ(s.libraryItems[0], (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(s.libraryItems[2].empty());
    EXPECT_EQ(s.titles[2], "");
    EXPECT_EQ(s.prices[0], 50);
    // param1 "50" has a first price only; the other prices and the free count fall back to 0.
    EXPECT_EQ(s.prices[1], 0);
    EXPECT_EQ(s.freeCount, 0);
}

TEST_F(SpecialLotteryTest, RandomIndexList_DistinctAscending_AllWhenFewer) {
    SpecialLotteryMgr& mgr = SpecialLotteryMgr::instance();
    // The picks are random, so twenty rounds check the rules and not fixed values. Strictly rising
    // numbers are also distinct, and with the lowest at least 0 and the highest below 9, all three
    // are in range.
    for (int round = 0; round < 20; ++round) {
        const auto list = mgr.RandomIndexList(9, 3);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_LT(list[0], list[1]);
        EXPECT_LT(list[1], list[2]);
        EXPECT_LT(list[2], 9);
        EXPECT_GE(list[0], 0);
    }
    // When more are asked for than there are, the whole range comes back: four out of two gives 0
    // and 1.
    EXPECT_EQ(mgr.RandomIndexList(2, 4), (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(mgr.RandomIndexList(0, 3).empty());
}

TEST_F(SpecialLotteryTest, IsOpen_TheSecondInItsDates_SilentPoll) {
    auto& defs = OperateActivityMgr::instance().ActivityDefList();
    // Drops the fixture's own activity, which is within its dates and would make the first check
    // true.
    defs.clear();
    defs.push_back(Activity(1, 20200101, 20200201));
    EXPECT_FALSE(SpecialLotteryMgr::instance().IsOpen());
    defs.push_back(Activity(2, 20231101, 20231130));
    EXPECT_TRUE(SpecialLotteryMgr::instance().IsOpen());
    // The list keeps both activities of this type, the ended one as well; the dates decide only
    // whether the lottery is open.
    EXPECT_EQ(SpecialLotteryMgr::instance().m_specialLotteryActDefList.size(), 2u);
    // The first message is read only if the check fails, and then there is at least one.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SpecialLotteryTest, FreeDraws_PricesAndConfirms) {
    // One of the three free draws is used, so the label offers two more. The price of a single
    // draw stays hidden while a free one is left.
    Progress(1);
    SpecialLotteryDraw* draw = Library(1);
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(Shown(draw->m_freelbl));
    EXPECT_EQ(TextOf(draw->m_freelbl), "免费寻龙2次");
    EXPECT_FALSE(Shown(draw->m_oneCoin));
    EXPECT_EQ(TextOf(draw->m_twolbl), "450");
    EXPECT_EQ(TextOf(draw->m_threelbl), "880");
    EXPECT_EQ(TextOf(draw->m_des), "lib one");
    // A free one-draw: no confirm, no ingots needed.
    draw->OnClickOne();
    EXPECT_FALSE(HintOpen());
    EXPECT_EQ(Kinds(), (std::vector<int>{1}));
    EXPECT_TRUE(Shown(draw->m_mask));
    sent->Clear();
    Frames(16);
    // A ten-draw asks first, at its price; nothing goes out before the yes.
    Player().m_gold = 1000;
    // The player can afford the 450, so nothing but the unanswered question holds the request
    // back.
    draw->OnClickTen();
    Frames(2);
    EXPECT_TRUE(HintOpen());
    EXPECT_EQ(draw->costcoin, 450);
    EXPECT_TRUE(Kinds().empty());
    // Once the free draws are spent a one-draw costs 50 and asks too.
    ui().CloseUI<UICommonHint>();
    Progress(3);
    // The page is filled again with the same showcase items, so that it takes up the new progress:
    // three draws made and no free one left.
    draw->Init(draw->m_showStrs, 1);
    EXPECT_TRUE(Shown(draw->m_oneCoin));
    EXPECT_FALSE(Shown(draw->m_freelbl));
    Frames(16);
    draw->OnClickOne();
    Frames(2);
    EXPECT_TRUE(HintOpen());
    EXPECT_EQ(draw->costcoin, 50);
    EXPECT_TRUE(Kinds().empty());
}

TEST_F(SpecialLotteryTest, PaidChecks_Gold_HouseSpace_Debounce) {
    Progress(3);
    // Switches the question off beforehand, so that a click that passes the checks sends its
    // request at once.
    ui().AddKeyToDontShowAgain(SpecialLotteryDraw::m_dontShowName);
    // 185 of the 200 slots are taken, which leaves 15: enough for ten prizes but not for twenty.
    House(185);
    SpecialLotteryDraw* draw = Library(2);
    ASSERT_NE(draw, nullptr);
    Player().m_gold = 10;
    draw->OnClickTen();
    EXPECT_TRUE(Kinds().empty());
    Frames(2);
    EXPECT_TRUE(HintOpen()) << "the not-enough-ingots hint";
    ui().CloseUI<UICommonHint>();
    Player().m_gold = 5000;
    Frames(16);
    // Cleared so that the comparison below also shows that the refusal gives exactly one message.
    messages.clear();
    draw->OnClickTwenty();
    EXPECT_EQ(messages, (std::vector<std::string>{"仓库空间不足"}));
    EXPECT_TRUE(Kinds().empty());
    Frames(16);
    // Three clicks within 14 frames: one request.
    draw->OnClickTen();
    Frames(7);
    draw->OnClickTen();
    Frames(7);
    draw->OnClickTen();
    EXPECT_EQ(Kinds(), (std::vector<int>{2}));
    // A question would need a moment to open, so the check waits two frames before it says there
    // is none.
    Frames(2);
    EXPECT_FALSE(HintOpen()) << "switched off for this login";
}

TEST_F(SpecialLotteryTest, Reply_SuccessCountsOneDrawAndReports_RefusalLiftsTheMask) {
    Progress(3);
    ui().AddKeyToDontShowAgain(SpecialLotteryDraw::m_dontShowName);
    Player().m_gold = 5000;
    SpecialLotteryDraw* draw = Library(1);
    ASSERT_NE(draw, nullptr);
    // The analytics name is built from this title and the kind of draw, so setting it by hand
    // makes the reported text known.
    draw->m_eventName = "Gold";
    draw->OnClickTen();
    ASSERT_TRUE(Shown(draw->m_mask));
    EXPECT_TRUE(spent.empty()) << "nothing reported before the server says yes";
    // After a refusal no draw is pending, which -1 in m_curType stands for. The count stays at 3
    // and no spend is reported, as both wait for a success.
    Reply(4, 0);
    EXPECT_FALSE(Shown(draw->m_mask));
    EXPECT_EQ(draw->m_curType, -1);
    EXPECT_EQ(messages.back(), "refused 4");
    EXPECT_TRUE(spent.empty());
    EXPECT_EQ(OperateActivityMgr::instance().GetActivityDataById(kAct)->value1(), 3);

    // Lets the debounce of the refused click run out, or the next click would be ignored.
    Frames(16);
    draw->OnClickTen();
    Reply(0, 10);
    EXPECT_EQ(OperateActivityMgr::instance().GetActivityDataById(kAct)->value1(), 4)
        << "a ten-draw counts one";
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0], (std::pair<std::string, float>{"Gold寻龙10次", 450.f}));
    // The result panel opens after the effect's second.
    Frames(10);
    EXPECT_FALSE(Shown(draw->m_zhanshi));
    Frames(30);
    ASSERT_TRUE(Shown(draw->m_zhanshi));
    SpecialLotteryZhanShi* result = draw->m_zhanshi.Get();
    int shown = 0;
    for (const auto& cell : result->m_zhanshiList)
        shown += Shown(cell);
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(TextOf(result->m_cost), "450");
    result->OnClickOk();
    EXPECT_FALSE(Shown(draw->m_zhanshi));
    EXPECT_FALSE(Shown(draw->m_mask));
}

TEST_F(SpecialLotteryTest, ResultAfterAFreeDraw_ShowsTheFreeCountOrThePrice) {
    struct Case {
        int value1;
        bool freeText;
        std::string text;
    };
    // The answer adds one to value1 before the result shows. From 0 it becomes 1, and two free
    // draws are left; from 2 it becomes 3, so the next draw costs 50.
    for (const Case& c : {Case{0, true, "free 2"}, Case{2, false, "50"}}) {
        Progress(c.value1);
        SpecialLotteryDraw* draw = Library(1);
        ASSERT_NE(draw, nullptr);
        draw->OnClickOne();
        Reply(0, 1);
        Frames(40);
        SpecialLotteryZhanShi* result = draw->m_zhanshi.Get();
        ASSERT_TRUE(Shown(draw->m_zhanshi)) << c.value1;
        EXPECT_EQ(Shown(result->m_freelbl), c.freeText) << c.value1;
        EXPECT_EQ(c.freeText ? TextOf(result->m_freelbl) : TextOf(result->m_cost), c.text) << c.value1;
        result->OnClickOk();
        // Closes the window so that the next case opens it with its own progress.
        ui().CloseUI<UISpecialLotteryPanel>();
        Frames(2);
    }
}

TEST_F(SpecialLotteryTest, Showcases_ChoiceFillsWhatALibraryHas_PreviewPlacedByCount) {
    SpecialLottery* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_title_2), "Jade");
    EXPECT_EQ(TextOf(page->m_alltime), GameHelpers::Language(730007) + "2023.11.01-2023.11.30")
        << "after 活动时间:";
    EXPECT_EQ(TextOf(page->m_cangkulbl), "0/200");
    // Library 2 holds 2 ids: its first two slots show them.
    ASSERT_EQ(page->m_secondPropList.size(), 4u);
    page->OnClickLibrary(1);
    SpecialLotteryDraw* draw = page->m_drawView.Get();
    ASSERT_NE(draw, nullptr);
    SpecialLotteryViewWnd* view = draw->m_viewWnd.Get();
    ASSERT_NE(view, nullptr);
    struct Case {
        std::vector<std::int32_t> ids;
        Engine::Vector3 at;
    };
    // Thirteen ids and twelve lie on either side of the point where the preview's grid moves: its
    // y is 135 for thirteen and 78 for twelve.
    std::vector<std::int32_t> thirteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::vector<std::int32_t> twelve(thirteen.begin(), thirteen.end() - 1);
    for (const Case& c : {Case{thirteen, {-312, 135, 0}}, Case{twelve, {-312, 78, 0}}}) {
        view->Show(c.ids);
        EXPECT_EQ(view->m_grid->transform()->localPosition(), c.at) << c.ids.size();
        EXPECT_EQ(view->showCount, static_cast<int>(c.ids.size()));
        // The list may be longer than the number shown, since cells made for thirteen ids can
        // remain when twelve follow. showCount is the number in use.
        EXPECT_GE(view->m_showList.size(), c.ids.size());
    }
}

// The preview and a draw's result open over the draw page: while one shows, nothing of the page
// shows beneath it nor answers a tap where it lay; the window's close stays in reach; closing the
// panel brings the page back as it was, its price where it was.
TEST_F(SpecialLotteryTest, PreviewAndResult_ShowAlone_ThePageBackOnClose) {
    Progress(0);
    SpecialLotteryDraw* draw = Library(1);
    ASSERT_NE(draw, nullptr);
    // The parts of the draw page, by their names in the layout, that have to vanish and return
    // together.
    const std::vector<std::string> page{"Des",    "Showcase", "One",        "Ten",
                                        "Twenty", "Prices",   "PreviewBtn", "Back"};
    const auto pageShown = [&] {
        std::string shown;
        for (const std::string& part : page) {
            Engine::SceneObject* o = Part(draw, part);
            if (!o)
                return "<no " + part + ">";
            if (o->activeInHierarchy())
                shown += part + " ";
        }
        return shown;
    };
    // Follows the order of the list above, with a space after each name, because the texts are
    // compared as a whole.
    const std::string whole = "Des Showcase One Ten Twenty Prices PreviewBtn Back ";
    ASSERT_EQ(pageShown(), whole);
    ASSERT_TRUE(Shown(draw->m_freelbl));

    Tap(Part(draw, "PreviewBtn"));
    ASSERT_TRUE(Shown(draw->m_viewWnd));
    EXPECT_EQ(pageShown(), "") << "beneath the preview";
    Tap(Part(draw, "One"));
    EXPECT_TRUE(Kinds().empty()) << "a tap on the preview where 寻龙1次 lay";
    Tap(Part(draw, "Preview/Ok"));
    EXPECT_FALSE(Shown(draw->m_viewWnd));
    EXPECT_EQ(pageShown(), whole);

    // The earlier taps may have started the debounce, so it is left to run out before the real
    // draw. That draw is free and sends its request without asking.
    Frames(16);
    Tap(Part(draw, "One"));
    ASSERT_EQ(Kinds(), (std::vector<int>{1}));
    Reply(0, 1);
    Frames(40);
    ASSERT_TRUE(Shown(draw->m_zhanshi));
    EXPECT_EQ(pageShown(), "") << "beneath the result";
    EXPECT_FALSE(Shown(draw->m_mask)) << "the draw's mask over the window's close";
    // Past the debounce, a tap that did reach a button beneath would send a request. Without the
    // wait, the debounce could hide such a leak.
    Frames(16);
    Tap(Part(draw, "Twenty"));
    Tap(Part(draw, "Back"));
    // The sent requests were not cleared, so the single 1 is the earlier draw and the taps have
    // added nothing.
    EXPECT_EQ(Kinds(), (std::vector<int>{1})) << "taps on the result where the page's buttons lay";
    EXPECT_TRUE(Shown(draw->m_zhanshi));
    Tap(Part(draw, "Result/Ok"));
    EXPECT_FALSE(Shown(draw->m_zhanshi));
    EXPECT_EQ(pageShown(), whole);
    EXPECT_TRUE(Shown(draw->m_freelbl)) << "two free draws left";
    EXPECT_FALSE(Shown(draw->m_oneCoin));

    // Closed from the window's close while the result shows, the page comes back whole next time.
    Frames(16);
    draw->OnClickOne();
    Reply(0, 1);
    Frames(40);
    ASSERT_TRUE(Shown(draw->m_zhanshi));
    // The close button belongs to the window's frame beside the draw page, so the search starts
    // from the page's parent.
    Engine::Transform* close = draw->transform()->parent()->Find("PanelFrame/BtnClose");
    ASSERT_NE(close, nullptr);
    Tap(close->sceneObject());
    Frames(2);
    UISpecialLotteryPanel* window = ui().GetUI<UISpecialLotteryPanel>();
    // Closing may remove the window or only hide it, and either will do.
    EXPECT_TRUE(!window || !window->sceneObject()->activeInHierarchy()) << "the close takes its tap";
    // Opens the window again after it was closed with a result showing. Neither the result nor the
    // hidden parts may carry over.
    draw = Library(1);
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(Shown(draw->m_zhanshi));
    EXPECT_EQ(pageShown(), whole);
}

TEST_F(SpecialLotteryTest, House_AtLeastFortyCells_GrowsByRows_TakeAllUpToTheFreeBagSlots) {
    SpecialLottery* page = Open();
    ASSERT_NE(page, nullptr);
    page->OnClickCangKu();
    SpecialLotteryCangKu* house = page->m_cangKu.Get();
    ASSERT_NE(house, nullptr);
    // Counts the cells that are shown and those among them that hold an item. It goes through the
    // list anew at each call, so it can be used before and after the house changes.
    const auto counts = [house] {
        int active = 0, filled = 0;
        for (const auto& cell : house->m_cangKuList) {
            active += Shown(cell);
            filled += Shown(cell) && cell->m_CurrentItem != nullptr;
        }
        return std::pair{active, filled};
    };
    EXPECT_EQ(counts(), (std::pair{40, 0}));
    EXPECT_EQ(TextOf(house->m_leftCount), GameHelpers::Language(1090049) + " 0/200");
    House(41);
    // 41 items are more than the 40 cells shown at least, and the grid grows to 48, the end of the
    // next row.
    EXPECT_EQ(counts(), (std::pair{48, 41})) << "the house event rebuilds the grid";
    EXPECT_EQ(TextOf(house->m_leftCount), GameHelpers::Language(1090049) + " 41/200");
    // A number that already fills its last row gets no extra one.
    EXPECT_EQ(SpecialLotteryCangKu::CellsToShow(48), 48);

    // Take all: as many as the bag has room for, in the house's own order.
    ItemManager& items = Player().m_items;
    // The grid size is set from the items already held, so exactly three slots are free whatever
    // the bag contains.
    items.set_CurGridNum(items.ItemCount() + 3);
    house->OnClickCangKuTiQuBtn();
    std::vector<std::int32_t> slots;
    for (const auto& f : sent->Frames())
        if (f.id == 32310) {
            P::c2gs_special_dragon_out m;
            m.ParseFromString(f.body);
            slots.assign(m.indexes().begin(), m.indexes().end());
        }
    // Three free bag slots mean that the first three house slots are asked for, although 41 are
    // filled.
    EXPECT_EQ(slots, (std::vector<std::int32_t>{0, 1, 2}));
    sent->Clear();
    // Now the bag has no free slot at all, so the click must give the message and send nothing.
    items.set_CurGridNum(items.ItemCount());
    house->OnClickCangKuTiQuBtn();
    EXPECT_EQ(Sent(32310), 0);
    EXPECT_EQ(messages.back(), "bag full");

    // The server's answer: a refusal keeps everything, a yes empties the slots it names.
    for (int code : {3, 0}) {
        NetWorkMessage::Processergs2c_special_dragon_out out;
        out.m_ProtoObj = std::make_shared<P::gs2c_special_dragon_out>();
        out.m_ProtoObj->set_ret_code(code);
        // Slots 4 and 7 are filled, while 300 lies beyond the 200 of the house and has to be
        // passed over without harm.
        for (int slot : {4, 7, 300})
            out.m_ProtoObj->add_indexes(slot);
        out.process();
    }
    // Looks through all the messages, since the yes that follows the refusal may add one of its
    // own.
    EXPECT_EQ(std::find(messages.begin(), messages.end(), "背包空间不足") != messages.end(), true);
    // 41 items less the two taken out leave 39. The grid keeps its 48 cells, although 39 items
    // would fit into 40.
    EXPECT_EQ(counts(), (std::pair{48, 39}));
}

}  // namespace
