/*
 * Tests the wardrobe from the server's fashion list to the screen, and the separate preview of
 * looks by sex, career and level. Wardrobe tests load NewFashionDef rows, deliver a list through
 * its message processor and then open the page, which draws what fashionMgr kept. Preview tests on
 * FashionDef rows set the rows and the player first and destroy the old FashionManager, so that
 * the next one is built from them. The fixtures build on one another, adding loaders or a way to
 * reach a deeper widget. Countdowns are timed in frames, 30 to a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../titles/TitleFashionTestSupport.h"
#include "config/ItemDefManager.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/fashion/FashionList.h"
#include "growth/fashion/FashionManager.h"
#include "growth/fashion/FashionProcessers.h"
#include "growth/fashion/FashionWnd.h"
#include "growth/fashion/fashionMgr.h"
#include "growth/fashion/guizi.h"
#include "growth/wings/UIWingInfo.h"
#include "helpers/GameHelpers.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_323xx.pb.h"
#include "ui/widgets/Menu.h"
#include "world/units/PlayerModel.h"

namespace {

// Pieces defines which fashions exist, then Owned and Receive say which the player has, and Page
// and Bag show the result. The order matters, because an id without a row is skipped when the list
// arrives.
class FashionTest : public TitleFashionTest {
protected:
    void SetUp() override {
        TitleFashionTest::SetUp();
        Text(1011600, "new {0}");
        Text(1011639, "{0}h{1}m");
        Text(300003007, "expired");
    }
    // Rows: id, part, suit, icon.
    struct Piece {
        int id, part, suit;
        // Two names parted by a semicolon give the fashion two looks, 0 and 1; a single name gives
        // one look, which the page numbers 2.
        std::string icon;
        std::string addition{};
    };
    static void Pieces(const std::vector<Piece>& pieces) {
        TableWriter w;
        for (const Piece& p : pieces) {
            NewFashionDef row;
            row.m_iD = p.id;
            row.m_name = "F" + std::to_string(p.id);
            row.m_tpye = p.part;
            row.m_suitId = p.suit;
            row.m_fashionIcon = p.icon;
            row.m_addition = p.addition;
            row.SavePublicData(w);
        }
        NewFashionDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Part 0 means owned but not worn; another value means worn on that part. A left time of -1
    // marks a fashion that does not run out, otherwise it is in seconds.
    static ProtoNetWorkMessage::fashion_info Owned(int id, int part = 0, int left = -1, int look = 0) {
        ProtoNetWorkMessage::fashion_info f;
        f.set_fashion_id(id);
        f.set_part(part);
        f.set_left_time(left);
        f.set_show_type(look);
        return f;
    }
    // The delivered list replaces the one before it as a whole, so a fashion left out of it is no
    // longer owned.
    static void Receive(const std::vector<ProtoNetWorkMessage::fashion_info>& list) {
        ProtoNetWorkMessage::gs2c_fashion_list msg;
        for (const auto& f : list)
            *msg.add_fashion_lists() = f;
        DeliverTo<NetWorkMessage::Processergs2c_fashion_list>(msg);
    }
    // Builds the page from its prefab without a window around it. A failed load is reported with
    // EXPECT and a null return, since ASSERT cannot be used in a function that returns a value.
    FashionWnd* Page() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/FashionPanel");
        EXPECT_TRUE(prefab);
        if (!prefab)
            return nullptr;
        Engine::SceneObject* root = prefab->Instantiate(nullptr);
        Frames(2);
        return root->GetComponent<FashionWnd>();
    }
    // The bag as (fashion id, look, worn) per filled slot, and the shown slot count.
    static std::vector<std::array<int, 3>> Bag(FashionWnd* page, int* shown = nullptr) {
        std::vector<std::array<int, 3>> out;
        int n = 0;
        for (const auto& slot : page->m_fashionBagList) {
            // Shown and filled are counted apart: thirteen fashions fill 13 slots while 15 are
            // shown. A hidden slot that still held a record would be listed too, so the size of
            // the result also tells whether unused slots were emptied.
            n += slot->sceneObject()->active() ? 1 : 0;
            if (slot->_infoData)
                out.push_back({slot->_infoData->fashion_id(), slot->_infoData->show_type(),
                               slot->_infoData->part() != 0 ? 1 : 0});
        }
        if (shown)
            *shown = n;
        return out;
    }
};

TEST_F(FashionTest, Layout_NamesOnlyWhatExists) {
    std::string text;
    for (const auto& problem :
         Engine::UI::CheckLayout("UIPrefab/FashionPanel.xml", DataFile("UI/UIPrefab/FashionPanel.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

// The list that answers the player's own request is silent; a later one that was not asked for
// announces the ids not held before. In the second list that is 3, while 1 and 2 are known and 77
// has no row, so it stays out of the counts.
TEST_F(FashionTest, Lists_OwnAskIsSilent_PushesAnnounceNewIds_RowlessIdsAreSkippedAndLogged) {
    Pieces({{1, 1, 1, "a"}, {2, 2, 1, "b"}, {3, 2, 2, "c"}});
    fashionMgr& fashions = fashionMgr::instance();
    fashions.ReqFashionInfo();
    Receive({Owned(1), Owned(2, 2)});
    EXPECT_TRUE(messages.empty());
    Receive({Owned(1), Owned(2, 2), Owned(3), Owned(77)});
    EXPECT_EQ(messages, (std::vector<std::string>{"new F3"}));
    EXPECT_TRUE(Engine::Log::Contains("fashion 77 has no NewFashionDef row"));
    ASSERT_EQ(fashions.m_equipedfashionList.size(), 3u);
    EXPECT_EQ(Player().m_fashionList.size(), 3u);
    // Fashion 3 came with part 0, yet it stands under part 2: the grouping uses the part in the
    // table row, and the part in the message says where a fashion is worn.
    ASSERT_EQ(fashions.fashionDic.at(2).size(), 2u);
    EXPECT_EQ(fashions.GetEquipFashionByPart(2)->fashion_id(), 2);
    EXPECT_EQ(fashions.GetHaveCountBySuitId(1), 2);
    EXPECT_EQ(fashions.GetHaveCountBySuitId(9), 0);
    // Both calls return a reference to the same container, refilled each time. After the second
    // call the first pointer sees suit 2 with its one fashion, so a caller must finish with one
    // result, or copy it, before asking for another.
    const auto* first = &fashions.GetFahionCountBySuitId(1);
    const auto& second = fashions.GetFahionCountBySuitId(2);
    EXPECT_EQ(first, &second);
    EXPECT_EQ(second.size(), 1u);
    // An empty list empties everything and still tells the page and the part rebuild.
    int inits = 0, clothes = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::fashionInit, this, nullptr, [&] { ++inits; });
    UIEM::instance().AddEvent<>(UIEventEnum::MainPlayerClotheChange, this, nullptr, [&] { ++clothes; });
    // The counters cover both this request and the empty list, and each event may come just once.
    fashions.ReqEquipFashion(1, 2, 3, 0);
    Receive({});
    EXPECT_TRUE(fashions.fashionDic.empty());
    EXPECT_TRUE(Player().m_fashionList.empty());
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(clothes, 1);
    UIEM::instance().RemoveEvent<>(UIEventEnum::fashionInit, this, nullptr);
    UIEM::instance().RemoveEvent<>(UIEventEnum::MainPlayerClotheChange, this, nullptr);
}

// At least 12 slots, else the entries rounded up to a multiple of three: 13 gives 15, 16 gives 18,
// and 9 stays at the minimum of 12.
TEST_F(FashionTest, SlotCounts_TwelveOrTheEntriesMadeUpToThree) {
    const std::pair<int, int> cases[] = {{0, 12},  {5, 12},  {9, 12},  {12, 12}, {13, 15},
                                         {14, 15}, {15, 15}, {16, 18}, {18, 18}};
    for (const auto& [entries, slots] : cases)
        EXPECT_EQ(FashionWnd::SlotCount(entries), slots) << entries;
}

// Fashions 1 and 2 have two looks and 3 has one, so three records make five bag entries. Filling
// the bag also changes the records held by the manager: fashion 2 arrives with look 1 and ends
// with 0, fashion 3 arrives with 0 and ends with 2. Code that reads show_type after InitFashion
// sees these values, not the server's.
TEST_F(FashionTest, Bag_OneEntryPerLook_WornFirst_AndTheSharedRecordsTakeTheirLook) {
    Pieces({{1, 2, 1, "f;m"}, {2, 2, 1, "f2;m2"}, {3, 2, 1, "single"}});
    Receive({Owned(1, 2, -1, 1), Owned(2, 0, -1, 1), Owned(3, 0, -1, 0)});
    FashionWnd* page = Page();
    ASSERT_NE(page, nullptr);
    // InitFashion fills the bag for the part set here, so the part has to be set first.
    page->m_curPart = 2;
    page->InitFashion();
    // Worn look first; then by id descending: the single look, the other two-look fashion's
    // look 1 then look 0, the worn fashion's other look.
    EXPECT_EQ(Bag(page),
              (std::vector<std::array<int, 3>>{{1, 1, 1}, {3, 2, 0}, {2, 1, 0}, {2, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(fashionMgr::instance().GetEquipFashionById(2)->show_type(), 0);
    EXPECT_EQ(fashionMgr::instance().GetEquipFashionById(3)->show_type(), 2);
    EXPECT_TRUE(page->m_fashionBagList[0]->m_select->active());
    // The other look of the worn fashion puts that look on.
    sent->Clear();
    page->m_fashionBagList[4]->OnClickItem();
    const auto request = sent->Only<ProtoNetWorkMessage::c2gs_equip_fashion>(32342);
    EXPECT_EQ(request.type(), 1);
    EXPECT_EQ(request.fashion_id(), 1);
    EXPECT_EQ(request.show_type(), 0);
}

// The parts are visited in the order 13, 18, 5 entries, so the bag grows to 15 and then 18 slots
// before it falls back to the minimum of 12. The five entries found at the end show that the slots
// filled for part 1 no longer hold its fashions.
TEST_F(FashionTest, Bag_GrowsPastTwelveAndHidesTheExtraSlotsForASmallPart) {
    std::vector<Piece> pieces;
    std::vector<ProtoNetWorkMessage::fashion_info> owned;
    for (int i = 0; i < 18; ++i) {
        pieces.push_back({100 + i, 1, 1, "w"});
        owned.push_back(Owned(100 + i));
    }
    for (int i = 0; i < 13; ++i) {
        pieces.push_back({200 + i, 2, 1, "c"});
        owned.push_back(Owned(200 + i));
    }
    for (int i = 0; i < 5; ++i) {
        pieces.push_back({300 + i, 3, 1, "h"});
        owned.push_back(Owned(300 + i));
    }
    Pieces(pieces);
    Receive(owned);
    FashionWnd* page = Page();
    ASSERT_NE(page, nullptr);
    int shown = 0;
    page->m_curPart = 2;
    page->InitFashion();
    EXPECT_EQ(page->bagInitCount, 15);
    EXPECT_EQ(Bag(page, &shown).size(), 13u);
    EXPECT_EQ(shown, 15);
    page->m_curPart = 1;
    page->InitFashion();
    EXPECT_EQ(page->m_fashionBagList.size(), 18u);
    page->m_curPart = 3;
    page->InitFashion();
    EXPECT_EQ(Bag(page, &shown).size(), 5u);
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(page->bagInitCount, 12);
}

// Ids 6 and 7 are the range that career 1 sees, joined as 10-20. Id 8 must be missing from
// m_allAttrDic itself, not merely from the rows drawn. The career is set before the page is built,
// so the totals are gathered for it.
TEST_F(FashionTest, Attributes_AWarriorSeesOnlyThePhysicalPair) {
    Pieces({{1, 1, 1, "a", "6,10;7,20;8,5;9,6;38,150"}});
    Text(302000017, "phys");
    GameHelpers::playerInfo().m_career = 1;
    Receive({Owned(1)});
    FashionWnd* page = Page();
    ASSERT_NE(page, nullptr);
    page->InitFashion();
    EXPECT_EQ(page->m_attrlist[0]->nameLabel()->text(), "phys:");
    EXPECT_EQ(page->m_attrlist[0]->valueLabel()->text(), "10-20");
    EXPECT_FALSE(page->m_allAttrDic.ContainsKey(8));
    // A drop rate (id 38, hundredths of a per cent), after the default ids, reads as the wardrobe
    // reads it: a per cent with its sign.
    EXPECT_EQ(page->m_attrlist[8]->valueLabel()->text(), "[F9DA2E]-1.5%[-]");
}

// The page opens on the attributes, their tab marked; a part's tap shows its bag and marks the part
// alone; the attributes tab brings them back and marks only itself.
TEST_F(FashionTest, AttributesAndParts_OneMarkedAtATime_ThePageItShows) {
    Pieces({{1, 2, 1, "a"}});
    Receive({Owned(1)});
    FashionWnd* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_attrTab && page->m_attrPanel && page->m_bagPanel);
    // A button without a select child counts as unmarked. The mark's own switch is read, so the
    // answer does not depend on whether its parents are shown.
    const auto marked = [&](Engine::SceneObject* button) {
        Engine::Transform* mark = button->transform()->Find("select");
        return mark && mark->sceneObject()->active();
    };
    Engine::SceneObject* attributes = page->m_attrTab.Get();
    Engine::SceneObject* clothes = page->m_suitList[1]->sceneObject();
    page->Show();
    EXPECT_TRUE(marked(attributes));
    EXPECT_TRUE(page->m_attrPanel->active());
    EXPECT_FALSE(page->m_bagPanel->active());
    page->OnClickPart(clothes);
    EXPECT_TRUE(marked(clothes));
    EXPECT_FALSE(marked(attributes));
    EXPECT_TRUE(page->m_bagPanel->active());
    EXPECT_FALSE(page->m_attrPanel->active());
    page->ShowAttributes();
    EXPECT_TRUE(marked(attributes));
    EXPECT_FALSE(marked(clothes));
    EXPECT_TRUE(page->m_attrPanel->active());
    EXPECT_FALSE(page->m_bagPanel->active());
}

class PieceCountdownTest : public FashionTest {
protected:
    // The first piece of the wardrobe's preview, as the fashion page places it, shown.
    fashionZhanShiItem* Piece() {
        FashionWnd* page = Page();
        fashionZhanShiItem* item =
            page ? page->sceneObject()->GetComponentInChildren<fashionZhanShiItem>(true) : nullptr;
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        // An object is shown only when it and all its parents are switched on, so the whole chain
        // up to the root is activated.
        for (Engine::Transform* t = item->transform(); t; t = t->parent())
            t->sceneObject()->set_active(true);
        EXPECT_TRUE(item->m_timer && item->m_noactive);
        return item;
    }
};

// A piece's take panel: its rows for the player's career, or the word that it adds none to it.
TEST_F(PieceCountdownTest, TakePanel_RowsOfTheCareer_OrSaysThePieceAddsNoneOfThem) {
    // The row carries the physical pair alone, which career 1 uses and career 2 does not. One
    // panel is filled for both careers in turn, so it must also take away the row it showed for
    // the first.
    Pieces({{1, 1, 1, "a", "6,10;7,20"}});
    Text(302000017, "phys");
    Receive({Owned(1)});
    fashionZhanShiItem* item = Piece();
    ASSERT_NE(item, nullptr);
    fashionTakePanel* panel = item->m_takePanel.Get();
    ASSERT_TRUE(panel && panel->m_none);
    item->SetData(NewFashionDefManagerInstance::instance().GetDataByID(1), 1);
    for (const int career : {1, 2}) {
        GameHelpers::playerInfo().m_career = career;
        panel->SetData(item);
        EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
        EXPECT_EQ(panel->m_attrList[0]->sceneObject()->active(), career == 1) << career;
        EXPECT_EQ(panel->m_none->active(), career != 1) << career;
    }
}

TEST_F(PieceCountdownTest, TimeLeftShowsHoursAndMinutes_CountedFromTheListsArrival) {
    Pieces({{1, 2, 1, "a"}, {2, 2, 1, "b"}});
    // 7265 seconds are 2 hours, 1 minute and 5 seconds. The second piece has 60 more, but its text
    // is read about 62 seconds after the list came, which leaves about 7263, again 2h1m. Counted
    // from the moment it was shown, about 7324 would be left and the text would read 2h2m.
    Receive({Owned(1, 0, 7265), Owned(2, 0, 7265 + 60)});
    fashionZhanShiItem* item = Piece();
    ASSERT_NE(item, nullptr);
    item->SetData(NewFashionDefManagerInstance::instance().GetDataByID(1), 1);
    Frames(31);
    EXPECT_EQ(item->m_timer->text(), "2h1m");
    // A piece shown a minute after the list came counts that minute as gone.
    Frames(30 * 60);
    item->SetData(NewFashionDefManagerInstance::instance().GetDataByID(2), 1);
    Frames(31);
    EXPECT_EQ(item->m_timer->text(), "2h1m");
}

// The first half lets a one-second piece run out: after 31 frames it reads as expired, and over 90
// more frames the request still goes out once, not once per tick. The second half replaces a
// two-second piece after 10 frames and then waits 120, well past the point where the old count
// would have ended.
TEST_F(PieceCountdownTest, ExpiryAsksOnce_AndATimerNeverOutlivesItsPiece) {
    Pieces({{1, 2, 1, "a"}, {2, 2, 1, "b"}});
    Receive({Owned(1, 0, 1), Owned(2, 0, -1)});
    fashionZhanShiItem* item = Piece();
    ASSERT_NE(item, nullptr);
    item->SetData(NewFashionDefManagerInstance::instance().GetDataByID(1), 1);
    sent->Clear();
    Frames(31);
    EXPECT_EQ(item->m_timer->text(), "expired");
    EXPECT_TRUE(item->m_noactive->active());
    Frames(90);
    EXPECT_EQ(Sent(32340), 1);
    // A counting piece replaced by a permanent one: the old count never marks it not owned.
    Receive({Owned(1, 0, 2), Owned(2, 0, -1)});
    item->SetData(NewFashionDefManagerInstance::instance().GetDataByID(1), 1);
    Frames(10);
    item->SetData(NewFashionDefManagerInstance::instance().GetDataByID(2), 1);
    sent->Clear();
    Frames(120);
    EXPECT_EQ(Sent(32340), 0);
    EXPECT_FALSE(item->m_noactive->active());
    // A piece that does not run out holds no timer task, so nothing is left to fire on the reused
    // item.
    EXPECT_EQ(item->m_timeTask, nullptr);
}

class FashionPreviewTest : public FashionTest {
protected:
    static void Rows(const std::vector<FashionDef>& rows) {
        TableWriter w;
        for (const FashionDef& r : rows)
            r.SavePublicData(w);
        FashionDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The type decides how the texts are read: 1 is a look, 2 a list of strengthen levels, 3 medal
    // bands written as item, first level, end level. For looks and medals the three texts serve
    // careers 1, 2 and 3 in that order.
    static FashionDef Row(int id, int type, int sex, std::string warrior, std::string master = "",
                          std::string taoist = "") {
        FashionDef r;
        r.m_id = id;
        r.m_type = type;
        r.m_sex = sex;
        r.m_warrior = warrior;
        r.m_master = master;
        r.m_taoist = taoist;
        return r;
    }
};

// The player is sex 0 and career 3, so row 2 is passed over and the medals come from the third
// text. Level 50 is just past 501's band, which excludes its end, and inside 502's, whose quality
// is 5: selectMedal holds a quality, not an item id. The strengthen levels come from the first
// text even for career 3, and the last of them, 7, is chosen.
TEST_F(FashionPreviewTest, LooksOfThePlayersSex_LastStrengthenLevel_MedalBandWithExclusiveTop) {
    TableWriter items;
    for (const auto& [id, quality] : {std::pair{501, 3}, std::pair{502, 5}}) {
        ItemDef row;
        row.m_id = id;
        row.m_quality = quality;
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    Rows({Row(1, 1, 0, "1,2"), Row(2, 1, 1, "3,4"), Row(3, 2, 0, "0,3,7"),
          Row(4, 3, 0, "", "", "501,1,50;502,50,80"), Row(5, 4, 0, "")});
    GamePlayerInfo& player = GameHelpers::playerInfo();
    player.m_sex = 0;
    player.m_career = 3;
    player.m_level = 50;
    // The singleton reads the rows and the player when it is built, so the old one is dropped
    // after both are set and instance() then makes a new one.
    FashionManager::instance().Destroy();
    FashionManager& preview = FashionManager::instance();
    ASSERT_EQ(preview.fashion().size(), 2u);
    EXPECT_EQ(preview.fashion()[0]->def()->m_id, 1);
    EXPECT_EQ(preview.fashion()[1]->type(), 4);
    EXPECT_EQ(preview.selectStrongLevel(), 7);
    EXPECT_EQ(preview.selectMedal(), 5);
    EXPECT_EQ(preview.selectWing(), 0);
    // Out of every band: the medal stays.
    player.m_level = 90;
    preview.UpdateFashionInfo();
    EXPECT_EQ(preview.selectMedal(), 5);
}

}  // namespace

namespace {

class FashionPreviewPanelTest : public FashionPreviewTest {
protected:
    // The preview panel as the make-strong window's layout places it: one entry node, an
    // equipment view of seven slots and a wing view.
    FashionList* Panel() {
        // The layout is written into the test's resources first, so that the Load below can find
        // it by name.
        world.WriteResource("UI/UIStrong.xml", DataFile("UI/UIStrong.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIStrong");
        EXPECT_TRUE(prefab);
        if (!prefab)
            return nullptr;
        Engine::SceneObject* window = prefab->Instantiate(nullptr);
        Engine::Transform* panel = window->transform()->Find("FashionList");
        EXPECT_NE(panel, nullptr);
        if (!panel)
            return nullptr;
        panel->sceneObject()->set_active(true);
        Frames(2);
        return panel->sceneObject()->GetComponent<FashionList>();
    }
};

TEST_F(FashionPreviewPanelTest,
       LevelBandSelectsTheLook_CareerSwitchRedressesIt_AnAbsentMedalLeavesTheSlotEmpty) {
    TableWriter items;
    for (const auto& [id, quality] : {std::pair{11, 1}, std::pair{21, 1}, std::pair{501, 3}}) {
        ItemDef row;
        row.m_id = id;
        row.m_quality = quality;
        row.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    // The look covers levels 10 to 20, so nothing is selected at level 5 and this look is at 15.
    // Its items are 11 for careers 1 and 3 and 21 for career 2, so the item in slot 1 tells which
    // text was used.
    FashionDef look = Row(1, 1, 1, "11,11,11,11,11,11", "21,21,21,21,21,21", "11,11,11,11,11,11");
    look.m_minlv = 10;
    look.m_maxlv = 20;
    Rows({look, Row(2, 3, 0, "501,1,100")});
    GamePlayerInfo& player = GameHelpers::playerInfo();
    player.m_sex = 1;
    player.m_career = 1;
    for (const int level : {5, 15}) {
        SCOPED_TRACE(level);
        player.m_level = level;
        // Rebuilt for each level, so that the selection of one round cannot carry into the next.
        FashionManager::instance().Destroy();
        FashionList* list = Panel();
        ASSERT_NE(list, nullptr);
        list->Ref();
        FashionManager& preview = FashionManager::instance();
        if (level == 5) {
            EXPECT_EQ(preview.selectNode(), nullptr);
            continue;
        }
        ASSERT_NE(preview.selectNode(), nullptr);
        FashionEquipment* view = preview.selectNode()->m_fashionEquipment.Get();
        EXPECT_EQ(view->m_equipment[1]->item()->ItemID(), 11);
        EXPECT_EQ(view->m_equipment[6]->item()->ItemID(), 501);  // the medal of the band
        EXPECT_EQ(view->m_player->m_career, 1);
        list->SetCareer(2);
        EXPECT_EQ(view->m_equipment[1]->item()->ItemID(), 21);
        EXPECT_EQ(view->m_player->m_career, 2);
        // SetMedal takes a quality. The one medal, 501, has quality 3, so 6 matches nothing and
        // the slot is cleared instead of keeping the old medal.
        view->SetMedal(6);
        EXPECT_EQ(view->m_equipment[6]->item(), nullptr);
    }
}

// The strengthen menu opens on the level the look's pieces show (the last offered), and a level
// picked from it is the level they show from then on.
TEST_F(FashionPreviewPanelTest, StrengthenMenu_NamesTheLevelShown_APickedLevelRestrengthensThePieces) {
    TableWriter items;
    ItemDef piece;
    piece.m_id = 11;
    piece.m_quality = 1;
    piece.SavePublicData(items);
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    Text(901111, "+{0} look");
    FashionDef look = Row(1, 1, 1, "11,11,11,11,11,11", "11,11,11,11,11,11", "11,11,11,11,11,11");
    look.m_minlv = 1;
    look.m_maxlv = 20;
    Rows({look, Row(2, 2, 0, "0,3,7")});
    GamePlayerInfo& player = GameHelpers::playerInfo();
    player.m_sex = 1;
    player.m_career = 1;
    player.m_level = 5;
    FashionManager::instance().Destroy();
    FashionList* list = Panel();
    ASSERT_NE(list, nullptr);
    list->Ref();
    Frames(2);
    FashionManager& preview = FashionManager::instance();
    ASSERT_NE(preview.selectNode(), nullptr);
    FashionEquipment* view = preview.selectNode()->m_fashionEquipment.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_strengthenText->text(), "+7 look");
    EXPECT_EQ(view->m_equipment[5]->item()->Level(), 7);
    // Entries are picked by their shown text, so this must equal the template above filled with an
    // offered level. The choice has to reach three places: the label, the manager's
    // selectStrongLevel and the level of the items in the view.
    view->m_strengthenMenu->Select(std::string("+3 look"));
    EXPECT_EQ(view->m_strengthenText->text(), "+3 look");
    EXPECT_EQ(preview.selectStrongLevel(), 3);
    EXPECT_EQ(view->m_equipment[5]->item()->Level(), 3);
}

// The wing look shows the wing of the chosen quality in the wing window's view; a quality no wing
// of the list has leaves the wing shown before.
TEST_F(FashionPreviewPanelTest, WingLook_ShowsTheChosenQualitysWing_AQualityWithoutOneKeepsTheLast) {
    TableWriter w;
    for (const auto& [id, quality] : {std::pair{7, 2}, std::pair{8, 3}}) {
        WingDef row;
        row.m_id = id;
        row.m_quality = quality;
        // The name is a text id: wing 7 gets 900007, which reads Azure.
        row.m_name = 900000 + id;
        row.m_level = 1;
        row.SavePublicData(w);
    }
    WingDefManagerInstance::instance().LoadBytes(w.Take());
    Text(900007, "Azure");
    Text(900008, "Crimson");
    // Bare objects take the place of a layout. The view needs its m_wing, and that in turn its
    // name label, before Show is called, because the wing's name is written through them.
    auto* view = Engine::SceneObject::Create("Wing")->AddComponent<FashionWing>();
    auto* next = Engine::SceneObject::Create("Next")->AddComponent<UIWingRight>();
    auto* name = Engine::SceneObject::Create("Name")->AddComponent<Engine::UI::Label>();
    next->m_name = name;
    view->m_wing = next;
    const std::vector<const WingDef*> wings{WingDefManagerInstance::instance().GetDataByID(7),
                                            WingDefManagerInstance::instance().GetDataByID(8)};
    // The choice is a quality, not a wing id, so 3 picks wing 8.
    FashionManager::instance().set_selectWing(3);
    view->Show(wings);
    EXPECT_EQ(name->text(), "Crimson");
    FashionManager::instance().set_selectWing(5);
    view->Show(wings);
    EXPECT_EQ(name->text(), "Crimson");
    // Going back to 2 shows that the miss before did not stop the view from following the choice.
    FashionManager::instance().set_selectWing(2);
    view->Show(wings);
    EXPECT_EQ(name->text(), "Azure");
}

}  // namespace
