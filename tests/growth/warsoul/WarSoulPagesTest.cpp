/*
 * Opens the war-soul window from its layout and drives the hunt, feed and add pages as a player
 * would, by tab clicks, cell events and server replies. The pages and the tests meet in
 * FightSoulMgr, which holds the bag, the souls selected for feeding and the flag that blocks
 * clicks during the feed effects. A test writes its table rows first, delivers the bag, switches
 * to a tab and runs some frames before it looks at the cells. Timed effects are checked by
 * counting frames of a thirtieth of a second.
 */
#include "SoulsTestSupport.h"
#include "growth/warsoul/AddSoul.h"
#include "growth/warsoul/FightSoul.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/warsoul/FightSoulProcessers.h"
#include "growth/warsoul/ReBirth.h"
#include "growth/warsoul/ShootSoul.h"
#include "growth/warsoul/UIFightSoul.h"
#include "growth/warsoul/fightSoulItem.h"
#include "helpers/UICommonMethod.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using namespace ProtoNetWorkMessage;
using UICommon::UICommonMethod;

class WarSoulPagesTest : public SoulsTest {
protected:
    void SetUp() override {
        SoulsTest::SetUp();
        // The layout and the path list that names it are written before the resource system is
        // initialised.
        world.WriteResource("UI/UIFightSoul.xml", DataFile("UI/UIFightSoul.xml"));
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"UIFightSoul\" value=\"UI/UIFightSoul\" type=\"1\"/></root>");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        Items({{4040001, 2}});
        Consts({Const(82, 4040001)});
        Text(1011666, "no hunt items");
        Text(8808013, "slots full");
    }
    FightSoul* Open() {
        UIFightSoul* window = ui().OpenUI<UIFightSoul>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // Lets the window come up before its content is looked up; a window that did not open
        // gives null.
        Frames(5);
        return window ? UICommonMethod::FindComponent<FightSoul>(window->sceneObject(),
                                                                 "UIFightSoul(Clone)/Content")
                      : nullptr;
    }
    template <class Page>
    Page* PageOf(FightSoul* c, const char* path) {
        return UICommonMethod::FindComponent<Page>(c->sceneObject(), path);
    }
    static void Bag(std::initializer_list<std::pair<int, int>> entries) {
        gs2c_war_soul_info info;
        for (const auto& [id, num] : entries) {
            auto* e = info.add_bag_war_souls();
            e->set_war_soul_data_id(id);
            e->set_num(num);
        }
        DeliverSoul<NetWorkMessage::Processergs2c_war_soul_info>(info);
    }
    // Counts shown cells that hold a soul, or shown cells that are empty, depending on filled.
    // Hidden cells fall into neither group, and neither do the cells of a page whose tab is
    // closed.
    static int Visible(const std::vector<Engine::Ref<fightSoulItem>>& cells, bool filled) {
        int n = 0;
        for (const auto& c : cells)
            if (c.Get() && c->sceneObject()->activeInHierarchy() && (c->_def != nullptr) == filled)
                ++n;
        return n;
    }
};

TEST_F(WarSoulPagesTest, TheLayoutIsSoundAndOpensOnTheHuntTab) {
    // Layout problems are reported one by one before the window is opened, so a broken layout is
    // named and not just seen as a missing component.
    const auto problems = Engine::UI::CheckLayout("UIFightSoul.xml", DataFile("UI/UIFightSoul.xml"));
    for (const auto& p : problems)
        ADD_FAILURE() << p.ToString();
    FightSoul* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->mPanels[0]->activeInHierarchy());
    EXPECT_FALSE(c->mPanels[2]->activeInHierarchy());
    c->OnClickRebirthSoul();
    EXPECT_TRUE(c->mPanels[2]->activeInHierarchy());
    EXPECT_FALSE(c->mPanels[0]->activeInHierarchy());
}

TEST_F(WarSoulPagesTest, HuntNeedsItemsAndDropsClicksWithinOneAndAHalfSeconds) {
    FightSoul* c = Open();
    ASSERT_NE(c, nullptr);
    ShootSoul* hunt = PageOf<ShootSoul>(c, "Hunt");
    ASSERT_NE(hunt, nullptr);
    Put(4040001, 1, 9);
    Frames(1);
    EXPECT_EQ(hunt->m_currentOwn->text(), "9");
    WatchMessages();
    sent.Clear();
    hunt->OnClickTen();
    // 45 frames are 1.5 s: longer than the 1.2 s effect, so a request sent late would still be
    // caught.
    Frames(45);
    EXPECT_EQ(Sent(32198), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"no hunt items"}) << "nine items are not enough for ten";

    // A second stack brings the total to 9 + 1 = 10, so the count must be summed over stacks.
    Put(4040001, 2, 1);
    Frames(1);
    hunt->OnClickTen();
    // 40 frames are about 1.33 s, just past the effect's end.
    Frames(40);
    ASSERT_EQ(Sent(32198), 1) << "sent after the 1.2 s effect";
    // The request type tells the hunts apart: 2 for ten, 1 for a single one.
    EXPECT_EQ(SentAs<c2gs_war_soul_find>(32198)[0].type(), 2);

    sent.Clear();
    hunt->OnClickOne();
    Frames(30);  // one second later
    hunt->OnClickOne();
    // Two more seconds outlast the effect of either click, so two accepted clicks would show up as
    // two requests.
    Frames(60);
    EXPECT_EQ(Sent(32198), 1) << "the second click came within 1.5 s";
    EXPECT_EQ(SentAs<c2gs_war_soul_find>(32198)[0].type(), 1);
}

TEST_F(WarSoulPagesTest, HuntResultShowsEachFoundSoulAndHidesTheRest) {
    Souls({{.id = 5}, {.id = 7}});
    FightSoul* c = Open();
    ShootSoul* hunt = PageOf<ShootSoul>(c, "Hunt");
    ASSERT_NE(hunt, nullptr);
    // Calls the manager directly, without a message. Repeated ids get a cell each.
    FightSoulMgr::instance().GetServerBuyCallback({5, 5, 7, 7, 5});
    EXPECT_TRUE(hunt->m_resultObj->activeInHierarchy());
    EXPECT_EQ(Visible(hunt->m_itemList, true), 5);
    FightSoulMgr::instance().GetServerBuyCallback({7, 5, 5});
    EXPECT_EQ(Visible(hunt->m_itemList, true), 3);
    // The two cells left over from the longer result are hidden, not shown empty.
    EXPECT_EQ(Visible(hunt->m_itemList, false), 0);
}

TEST_F(WarSoulPagesTest, FeedSlotsTakeTwelveAndTheBagGridOnlyGrows) {
    std::vector<Soul> rows;
    TableWriter w;
    for (int id = 1; id <= 25; ++id) {
        WarSoulDef row;
        row.m_id = id;
        row.m_type = 1;
        row.m_level = 1;
        row.m_renascence = 1;
        row.m_next_id = id + 100;
        row.SavePublicData(w);
    }
    WarSoulDefManagerInstance::instance().LoadBytes(w.Take());
    gs2c_war_soul_info info;
    for (int id = 1; id <= 25; ++id) {
        auto* e = info.add_bag_war_souls();
        e->set_war_soul_data_id(id);
        e->set_num(1);
    }
    DeliverSoul<NetWorkMessage::Processergs2c_war_soul_info>(info);
    FightSoul* c = Open();
    c->OnClickRebirthSoul();
    Frames(2);
    ReBirth* feed = PageOf<ReBirth>(c, "Feed");
    ASSERT_NE(feed, nullptr);
    // 25 souls are given 28 cells, so three are shown empty.
    EXPECT_EQ(feed->m_BagEquips.size(), 28u);
    EXPECT_EQ(Visible(feed->m_BagEquips, true), 25);

    WatchMessages();
    // The event is what a click on a bag cell amounts to here. Twelve souls are taken with one
    // copy each, leaving 25 - 12 = 13 filled cells.
    for (int id = 1; id <= 13; ++id)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::FightSoul_EquipGet, id);
    EXPECT_EQ(FightSoulMgr::instance().m_currentSelectIdList.size(), 12u);
    EXPECT_EQ(messages, std::vector<std::string>{"slots full"}) << "the 13th soul is refused";
    EXPECT_EQ(Visible(feed->m_BagEquips, true), 13) << "selected souls leave the bag";

    c->OnClickAddSoul();
    // The bag changes while the feed page is closed, so the page has to read it again on return.
    // Souls 1 to 5 had all been selected, and all five are filled below, so the old selection is
    // gone by then.
    Bag({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    c->OnClickRebirthSoul();
    Frames(2);
    EXPECT_EQ(feed->m_BagEquips.size(), 28u);
    EXPECT_EQ(Visible(feed->m_BagEquips, true), 5);
    // The 28 cells stay in place and in view: 5 filled and 23 empty.
    EXPECT_EQ(Visible(feed->m_BagEquips, false), 23);
}

TEST_F(WarSoulPagesTest, OneKeyFillsTheFirstTwelveOfTheFeedOrder) {
    TableWriter w;
    for (int id = 1; id <= 15; ++id) {
        WarSoulDef row;
        row.m_id = id;
        // Souls 1 to 5 are one level higher, which puts them at the end of the feed order.
        row.m_level = id <= 5 ? 2 : 1;
        row.m_renascence = 1;
        row.SavePublicData(w);
    }
    WarSoulDefManagerInstance::instance().LoadBytes(w.Take());
    gs2c_war_soul_info info;
    for (int id = 1; id <= 15; ++id) {
        auto* e = info.add_bag_war_souls();
        e->set_war_soul_data_id(id);
        e->set_num(1);
    }
    DeliverSoul<NetWorkMessage::Processergs2c_war_soul_info>(info);
    FightSoul* c = Open();
    c->OnClickRebirthSoul();
    Frames(2);
    ReBirth* feed = PageOf<ReBirth>(c, "Feed");
    feed->OnClickOneKey();
    // Level 1 first (15 down to 6), then level 2 (5, 4).
    EXPECT_EQ(FightSoulMgr::instance().m_currentSelectIdList,
              (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}));
    // Souls 3, 2 and 1 are what the twelve slots leave in the bag.
    EXPECT_EQ(Visible(feed->m_BagEquips, true), 3);
}

TEST_F(WarSoulPagesTest, FeedResultEmptiesTheFailedSlotAndTurnsTheOthersIntoTheirNextSouls) {
    // Each fed soul names a next soul that has a row of its own, so the slot has something to turn
    // into.
    Souls({{.id = 1, .renascence = 1, .next = 11},
           {.id = 2, .renascence = 1, .next = 12},
           {.id = 3, .renascence = 1, .next = 13},
           {.id = 11},
           {.id = 12},
           {.id = 13}});
    Bag({{1, 1}, {2, 1}, {3, 1}});
    FightSoul* c = Open();
    c->OnClickRebirthSoul();
    Frames(2);
    ReBirth* feed = PageOf<ReBirth>(c, "Feed");
    // The selection order fixes the slots: souls 1, 2 and 3 go to slots 0, 1 and 2, and the reply
    // counts these positions from 1.
    for (int id : {1, 2, 3})
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::FightSoul_EquipGet, id);
    sent.Clear();
    feed->OnClickReBirth();
    ASSERT_EQ(Sent(32200), 1);
    EXPECT_EQ(SentAs<c2gs_war_soul_level>(32200)[0].ids_size(), 3);

    gs2c_war_soul_level reply;
    // Position 2 failed; 0 and 9 name no fed soul and are only logged.
    for (int p : {0, 2, 9})
        reply.add_fail_list(p);
    DeliverSoul<NetWorkMessage::Processerggs2c_war_soul_level>(reply);
    EXPECT_TRUE(FightSoulMgr::instance().isRebirth);
    EXPECT_TRUE(Logged("9"));
    // Position 2 is slot(1) below. The positions out of range are dropped before the effects
    // start.
    EXPECT_EQ(feed->m_failIndexList, std::vector<int>{2});
    auto slot = [&](int i) { return feed->m_SelectedEquips[static_cast<std::size_t>(i)].Get(); };
    Frames(2);
    EXPECT_TRUE(slot(0)->m_sucEffect->activeInHierarchy());
    // The slots play in turn. After 27 frames in total, slot 0 has become its next soul and the
    // failure effect of slot 1 is showing; slot 2 follows about a second later.
    Frames(25);
    ASSERT_NE(slot(0)->_def, nullptr);
    EXPECT_EQ(slot(0)->_def->m_id, 11);
    EXPECT_EQ(slot(1)->_def, nullptr) << "the failed soul is emptied";
    EXPECT_TRUE(slot(1)->m_failEffect->activeInHierarchy());
    Frames(30);
    EXPECT_TRUE(slot(2)->m_sucEffect->activeInHierarchy()) << "the third soul plays after the second";
    EXPECT_EQ(slot(0)->_def->m_id, 11);
    slot(0)->OnClick();
    // The failed soul still counts in the selection, which is cleared in one go once the last
    // effect is over.
    EXPECT_EQ(FightSoulMgr::instance().m_currentSelectIdList.size(), 3u) << "cells ignore clicks meanwhile";
    // 97 frames after the reply the run is finished: the flag drops and the slots are emptied,
    // including those that showed a new soul.
    Frames(40);
    EXPECT_FALSE(FightSoulMgr::instance().isRebirth);
    EXPECT_TRUE(FightSoulMgr::instance().m_currentSelectIdList.empty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slot(i)->_def, nullptr);
}

TEST_F(WarSoulPagesTest, AddPageGridAndAttributeSums) {
    TableWriter w;
    for (int id = 1; id <= 21; ++id) {
        WarSoulDef row;
        row.m_id = id;
        row.m_type = id == 2 ? 3 : 1;
        row.m_level = 1;
        // The worn souls 1 and 2 give 150 + 275 = 425, shown as "4.25%", so the sum is in
        // hundredths of a percent.
        row.m_hp = id == 1 ? 150 : id == 2 ? 275 : 0;
        row.SavePublicData(w);
    }
    WarSoulDefManagerInstance::instance().LoadBytes(w.Take());
    gs2c_war_soul_info info;
    info.add_equip_war_souls(1);
    info.add_equip_war_souls(2);
    for (int id = 1; id <= 21; ++id) {
        auto* e = info.add_bag_war_souls();
        e->set_war_soul_data_id(id);
        e->set_num(1);
    }
    DeliverSoul<NetWorkMessage::Processergs2c_war_soul_info>(info);
    FightSoul* c = Open();
    c->OnClickAddSoul();
    Frames(2);
    AddSoul* add = PageOf<AddSoul>(c, "Add");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->m_Life->text(), "4.25%");
    // A body slot is found by soul type less one: types 1 and 3 fill slots 0 and 2, and slot 1
    // stays empty.
    ASSERT_NE(add->m_BodyItems[0]->_def, nullptr);
    EXPECT_NE(add->m_BodyItems[2]->_def, nullptr);
    EXPECT_EQ(add->m_BodyItems[1]->_def, nullptr);
    EXPECT_EQ(Visible(add->m_BagItems, true), 21);
    // 21 souls round up to 24 cells, the next multiple of four.
    EXPECT_EQ(Visible(add->m_BagItems, false), 3);
    c->OnClickShootSoul();
    Bag({{1, 1}, {2, 1}, {3, 1}});
    c->OnClickAddSoul();
    Frames(2);
    EXPECT_EQ(Visible(add->m_BagItems, true), 3);
    // Unlike the feed page, this grid falls back to a floor of 20 shown cells: 3 filled and 17
    // empty. The other four still exist but are hidden.
    EXPECT_EQ(Visible(add->m_BagItems, false), 17) << "cells beyond 20 are hidden";
}

// A soul the bag holds offers equip and hunt; a soul shown from elsewhere (a compose row's product,
// which the player may not have) offers neither. The feed page says so when nothing can be fed.
TEST_F(WarSoulPagesTest, TipsOfferEquipOnlyForABagSoul_FeedPageSaysWhenItsBagIsEmpty) {
    TableWriter w;
    WarSoulDef row;
    row.m_id = 101;
    row.m_type = 1;
    row.m_level = 1;
    row.m_renascence = 1;
    row.m_next_id = 201;
    row.SavePublicData(w);
    WarSoulDefManagerInstance::instance().LoadBytes(w.Take());
    FightSoul* c = Open();
    ASSERT_NE(c, nullptr);
    const WarSoulDef* soul = WarSoulDefManagerInstance::instance().GetDataByID(101);
    ASSERT_NE(soul, nullptr);
    FightSoulTips* tips = c->m_Tips.Get();
    ASSERT_NE(tips, nullptr);
    // The flag says whether the soul is shown from the bag. The same soul is used for both calls,
    // so the flag alone makes the difference.
    c->ShwoTips(soul, true);
    EXPECT_TRUE(tips->m_BtnObj->active());
    c->ShwoTips(soul, false);
    EXPECT_FALSE(tips->m_BtnObj->active());
    EXPECT_FALSE(tips->m_BtnTR->active());
    tips->OnClose();

    c->OnClickRebirthSoul();
    Frames(2);
    ReBirth* feed = PageOf<ReBirth>(c, "Feed");
    ASSERT_NE(feed, nullptr);
    ASSERT_NE(feed->m_Empty.Get(), nullptr) << "the layout places the word";
    // No bag has been delivered yet, so the feed list is empty.
    EXPECT_TRUE(feed->m_Empty->active()) << "no soul to feed";
    c->OnClickAddSoul();
    Bag({{101, 2}});
    c->OnClickRebirthSoul();
    Frames(2);
    EXPECT_FALSE(feed->m_Empty->active());
    // Two copies of one soul share a cell.
    EXPECT_EQ(Visible(feed->m_BagEquips, true), 1);
}

}  // namespace
