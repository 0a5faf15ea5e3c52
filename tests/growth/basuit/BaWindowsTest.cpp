/*
 * Checks the suit's pages by what a player would see: label texts, active objects and the frames a
 * click sends. Pages come either from the shipped layouts, instantiated through the resource
 * loader, or from small objects built by hand where one component is enough. Tables, player data
 * and activities are written first, then the page is shown or fed a server message and its widgets
 * are read. Page and manager share state such as the current suit type and the compose filter, so
 * some tests check both sides.
 */
#include "BaTestSupport.h"
#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityManager.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/basuit/BaEquipRoadMgr.h"
#include "growth/basuit/BaProcessers.h"
#include "growth/basuit/PlayerBaEquipInfo.h"
#include "growth/basuit/UIBaEquipPopList.h"
#include "growth/basuit/UIBaEquipWnd.h"
#include "growth/basuit/UIbaEquipRoad.h"
#include "growth/basuit/UiBaEquipDecompouseWnd.h"
#include "growth/character/CharacterPages.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIRootInstrance.h"

namespace {

// An attribute row with its "value" child, as the layouts make them.
BaAttrItem* AttrRow(Engine::Transform* parent, int i) {
    Engine::SceneObject* row = Engine::SceneObject::Create("Row" + std::to_string(i));
    row->transform()->SetParent(parent, false);
    row->AddComponent<Engine::UI::Label>();
    Engine::SceneObject* value = Engine::SceneObject::Create("value");
    value->transform()->SetParent(row->transform(), false);
    value->AddComponent<Engine::UI::Label>();
    // Added last, when the row's own label and its value child are already in place.
    return row->AddComponent<BaAttrItem>();
}

// A missing, inactive or label-less row gives "<hidden>", so a failed comparison says what
// happened instead of crashing on a null pointer.
std::string Value(const Engine::Ref<BaAttrItem>& row) {
    const BaAttrItem* r = row.Get();
    return r && r->sceneObject()->active() && r->valueLabel() ? r->valueLabel()->text() : "<hidden>";
}

// Unlike the value, the name is read even from an inactive row, so callers filter on the active
// state themselves.
std::string Name(const Engine::Ref<BaAttrItem>& row) {
    const BaAttrItem* r = row.Get();
    return r && r->nameLabel() ? r->nameLabel()->text() : "";
}

// The short texts for the attack names let a test tell by the first row which career the page was
// built for.
class BaWindowsTest : public BaTest {
protected:
    void SetUp() override {
        BaTest::SetUp();
        Text(302000017, "phy");
        Text(1011372, "mag");
        Text(1011566, "tao");
        // The placeholders are filled in order; the second is the level sum of the worn pieces, as
        // in "L1 3/1" for a sum of 3.
        Text(1011318, "L{0} {1}/{2}");
    }
    // The 'ba' road window's page from its shipped layout, under the UI root.
    BaEquipRoad* RoadPage() {
        world.WriteResource("UI/UIBaEquipRoad.xml", DataFile("UI/UIBaEquipRoad.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIBaEquipRoad");
        // A fatal assertion needs a function returning void, so the helpers only record the
        // failure and hand back null; the caller asserts on the result.
        EXPECT_TRUE(prefab);
        Engine::SceneObject* window = prefab ? prefab->Instantiate(root->Center->transform()) : nullptr;
        auto* page = window ? window->GetComponentInChildren<BaEquipRoad>(true) : nullptr;
        EXPECT_NE(page, nullptr);
        Frames(1);
        return page;
    }
};

TEST_F(BaWindowsTest, Layouts_AreSound) {
    for (const char* name : {"UI/UIPrefab/BaEquipPanel.xml", "UI/UIBaEquipRoad.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << name << ": " << problem.ToString();
}

// Goes the way the character window does: the hook is created by page name, given the loaded
// object as its root and then shown. The root has to be set before Show, which works on that
// object.
TEST_F(BaWindowsTest, TheCharacterWindowLoadsThePageByName) {
    world.WriteResource("UI/UIPrefab/BaEquipPanel.xml", DataFile("UI/UIPrefab/BaEquipPanel.xml"));
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/BaEquipPanel");
    ASSERT_TRUE(prefab);
    Engine::SceneObject* obj = prefab->Instantiate(nullptr);
    ASSERT_TRUE(obj);
    std::unique_ptr<CharacterPage> hook = CharacterPages::Create(CharacterPages::kBaEquip);
    ASSERT_TRUE(hook);
    hook->m_root = obj;
    hook->Show();
    auto* page = obj->GetComponent<UIBaEquipWnd>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_curBaType, 1);
    EXPECT_EQ(page->m_Goods.size(), 10u);
    ASSERT_TRUE(page->m_hcRed.Get());
    // The hook must hand out the very object the page holds, not another one, or the two would
    // switch different dots.
    EXPECT_EQ(hook->HostedRedDot(), page->m_hcRed.Get());
}

// Signed values are in hundredths of a percent, plain ones are shown as they are. A top of -1
// means a single value instead of a range.
TEST_F(BaWindowsTest, AttributeRowValues) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("rows");
    BaAttrItem* row = AttrRow(holder->transform(), 0);
    struct Case {
        int bottom, top;
        const char* sign;
        const char* want;
    };
    // 1250 / 100 gives 12.5%, and 100 gives 1% without trailing zeros. "+" and "-" put the sign in
    // front and wrap the text in a colour tag, while "!" adds only the percent sign. The last
    // case, 1234567.89, comes out rounded to seven digits.
    const Case cases[] = {{5, -1, "", "5"},
                          {5, 9, "", "5-9"},
                          {100, -1, "!", "1%"},
                          {1250, -1, "!", "12.5%"},
                          {250, -1, "-", "[F9DA2E]-2.5%[-]"},
                          {1250, -1, "+", "[F9DA2E]+12.5%[-]"},
                          {123456789, -1, "!", "1234568%"}};
    for (const Case& c : cases) {
        row->InitAttr("n", c.bottom, c.top, c.sign);
        EXPECT_EQ(row->valueLabel()->text(), c.want) << c.bottom << c.sign;
    }
}

// The character window's 'ba' page from its shipped layout, placed under the UI root hidden
// until the test shows it, as the window does.
class BaPageTest : public BaWindowsTest {
protected:
    void SetUp() override {
        BaWindowsTest::SetUp();
        world.WriteResource("UI/UIPrefab/BaEquipPanel.xml", DataFile("UI/UIPrefab/BaEquipPanel.xml"));
    }
    // Every call makes a new page, so a test that loops starts each case with fresh page state.
    UIBaEquipWnd* MakePage() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/BaEquipPanel");
        EXPECT_TRUE(prefab);
        Engine::SceneObject* obj = prefab ? prefab->Instantiate(root->Center->transform()) : nullptr;
        if (!obj)
            return nullptr;
        // Hidden before the test touches it, so that the first Show is really the one that brings
        // the page up.
        obj->set_active(false);
        auto* page = obj->GetComponent<UIBaEquipWnd>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Lists the active rows only, in list order, as name=value. A row the page has hidden is
    // simply absent, so the size of the result counts the visible rows.
    static std::vector<std::string> Shown(const UIBaEquipWnd::Rows& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows)
            if (r.Get() && r.Get()->sceneObject()->active())
                out.push_back(Name(r) + "=" + Value(r));
        return out;
    }
};

// With nothing worn the page still lists seven rows at zero, while the combo list stays empty.
TEST_F(BaPageTest, AWarriorWithNothingWornSeesTheDefaultRows) {
    Player().m_info.m_career = 1;
    UIBaEquipWnd* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->Show();
    EXPECT_EQ(page->m_curBaType, 1);
    EXPECT_EQ(BaEquipMgr::instance().m_curBaEquipType, 1);
    const auto rows = Shown(page->m_allAttrList);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "phy:=0-0");
    // Only the part from "=" on is compared, because the fixture sets no text for this row's name.
    // The two percent rows keep their signs and colour even at zero.
    EXPECT_EQ(rows[5].substr(rows[5].find('=')), "=[F9DA2E]+0%[-]");
    EXPECT_EQ(rows[6].substr(rows[6].find('=')), "=[F9DA2E]-0%[-]");
    EXPECT_TRUE(Shown(page->m_curCommboAttrList).empty());
}

// With no ba equipment in the bag the decompose panel says so under its empty cells.
TEST_F(BaPageTest, DecomposeWithAnEmptyBag_SaysSo) {
    UIBaEquipWnd* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->Show();
    page->OnClickDecompouseBtn();
    // The panel is reached through the page, which must have opened it in answer to the click.
    UiBaEquipDecompouseWnd* decompose = page->m_decompouseWnd.Get();
    ASSERT_NE(decompose, nullptr);
    ASSERT_NE(decompose->m_empty.Get(), nullptr) << "the layout places the word";
    EXPECT_TRUE(decompose->m_empty->active());
}

TEST_F(BaPageTest, TheComboBonusAddsToTheSumsOnlyForIdsThePiecesHave) {
    Player().m_info.m_career = 2;
    // The addition is pairs of attribute id and value. Ids 8 and 9 form one range and show as
    // 10-20 for career 2. The piece's level 3 is also the level sum that reaches combo row 1003.
    Pieces({{7000, 3, 1, 3, "8,10;9,20;2,100"}});
    Combos({{1003, 0, 1, "2,50;17,7"}});
    WearBa(1, 7000, 3);
    UIBaEquipWnd* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->Show();
    const auto all = Shown(page->m_allAttrList);
    EXPECT_EQ(all[0], "mag:=10-20");
    // Attribute 2 is on the piece and in the bonus, so the sums show 100 + 50 = 150.
    EXPECT_EQ(all[1].substr(all[1].find('=')), "=150");
    // 17 is the bonus's alone: in its own list, not in the sums.
    for (const auto& r : all)
        EXPECT_EQ(r.find("=7"), std::string::npos) << r;
    const auto combo = Shown(page->m_curCommboAttrList);
    // The bonus's own list has both its entries, attribute 2 with 50 and attribute 17 with 7,
    // whether or not a piece has them.
    ASSERT_EQ(combo.size(), 2u);
    EXPECT_EQ(combo[1].substr(combo[1].find('=')), "=7");
    EXPECT_EQ(page->m_curLevel.Get()->text(), "L1 3/1");
}

// Type one is the default of the first show only; hiding and showing the page again must not throw
// away the player's choice.
TEST_F(BaPageTest, TheFirstShowIsTypeOne_ALaterShowKeepsTheTypePicked) {
    UIBaEquipWnd* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->Show();
    Frames(1);
    EXPECT_EQ(page->m_curBaType, 1);
    ASSERT_EQ(page->m_tabs.size(), 2u);
    // Tabs count from 0 and suit types from 1, so the tab at index 1 picks type 2.
    Tap(page->m_tabs[1].Get());
    EXPECT_EQ(page->m_curBaType, 2);
    page->sceneObject()->set_active(false);
    page->Show();
    EXPECT_EQ(page->m_curBaType, 2);
}

// A piece's own place is the first slot of its pair, 8 or 4. When the player came from the second
// slot, the page has to ask for 9 or 10 instead.
TEST_F(BaPageTest, EquipFromTheSecondSlotOfAPairSendsThatSlot) {
    Player().m_info.m_level = 50;
    Pieces({{5000, 8, 1, 1}, {6000, 4, 1, 1}});
    struct Case {
        bool right;
        int place, itemId, want;
    };
    for (const Case& c : {Case{true, 8, 5000, 9}, Case{true, 4, 6000, 10}, Case{false, 8, 5000, 8}}) {
        UIBaEquipWnd* page = MakePage();
        ASSERT_NE(page, nullptr);
        // The earlier case's request never got a reply, so the wait is ended by hand before the
        // next one is sent.
        Mgr().ClearPending();
        sent.Clear();
        auto item = Owned(1, c.itemId, 4);
        item->set_Equipment(c.place);
        page->m_ShowEquipSelectItme = item;
        page->isRight = c.right;
        page->Equip();
        const auto ons = SentAs<ProtoNetWorkMessage::c2gs_ba_equip_on>(32330);
        ASSERT_EQ(ons.size(), 1u);
        EXPECT_EQ(ons[0].part(), c.want);
        // The mark is used up by one equip; left set, it would send the next piece to the second
        // slot as well.
        EXPECT_FALSE(page->isRight);
    }
}

// The piece needs level 60 and the player has 50. The page stops the request itself, so nothing is
// sent and the message carries the level needed.
TEST_F(BaPageTest, EquipRefusesAPieceAboveThePlayersLevel) {
    Text(1011552, "need {0}");
    Pieces({{7000, 3, 1, 1, "", "", 60}});
    Player().m_info.m_level = 50;
    UIBaEquipWnd* page = MakePage();
    ASSERT_NE(page, nullptr);
    auto item = Owned(1, 7000, 4);
    page->m_ShowEquipSelectItme = item;
    WatchMessages();
    page->Equip();
    EXPECT_EQ(Sent(32330), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"need 60"});
}

// The grid has at least 20 cells and beyond that grows in steps of four: 21 pieces need 24 cells,
// 24 still fit, and 25 need 28.
TEST_F(BaWindowsTest, DecomposeCellCounts) {
    for (auto [n, want] : {std::pair{0, 20}, {5, 20}, {20, 20}, {21, 24}, {24, 24}, {25, 28}})
        EXPECT_EQ(UiBaEquipDecompouseWnd::CellCount(n), want) << n;
}

// The menu is built by hand with just the objects its dots need. An event that arrives before the
// first Show changes nothing, and Show then catches up from the manager's red dot map.
TEST_F(BaWindowsTest, TheFilterMenusRedDotsStayOffUntilItsFirstOpen) {
    Engine::SceneObject* o = Engine::SceneObject::Create("menu");
    auto* menu = o->AddComponent<UIBaEquipPopList>();
    Engine::SceneObject* red = Engine::SceneObject::Create("red");
    red->set_active(false);
    menu->m_redbtn = red;
    Engine::SceneObject* dotTemplate = Engine::SceneObject::Create("dot");
    dotTemplate->AddComponent<Engine::UI::Sprite>();
    menu->m_redlbl = dotTemplate;
    // Entries are category * 100 + sub-page, the same numbers the manager uses as its detail
    // filter, so 103 is sub-page 3 of category 1.
    menu->SetPop(1, {101, 102, 103, 104});
    Mgr().m_typeListRed[1] = {1, 3};
    // The map already holds something to show for category 1, so the dot stays off only because
    // the menu has not been opened yet.
    UIEM::instance().OnEvent(UIEventEnum::BaEquipCompouseRedFresh);
    EXPECT_FALSE(red->active());
    menu->Show();
    EXPECT_TRUE(menu->_canEvent);
    EXPECT_TRUE(red->active());
    // Composable recipes in sub-pages 1 and 3: the first and third entries' dots.
    ASSERT_EQ(menu->m_redColoneList.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(menu->m_redColoneList[i].Get()->active(), i == 0 || i == 2) << i;
    // Choosing the third entry highlights it and filters by its sub-page.
    ASSERT_TRUE(menu->isOpen());
    EXPECT_FALSE(menu->highlight());
    Engine::SceneObject* third = menu->listObject()->transform()->GetChild(2)->sceneObject();
    // Pressing only highlights the entry; the filter changes with the click that follows.
    menu->OnItemPress(third, true);
    EXPECT_TRUE(menu->highlight());
    EXPECT_EQ(third->GetComponent<Engine::UI::Label>()->color(), menu->m_highlightColor);
    // The neighbouring entry keeps white, so the highlight touches the pressed label alone.
    EXPECT_EQ(menu->listObject()
                  ->transform()
                  ->GetChild(1)
                  ->sceneObject()
                  ->GetComponent<Engine::UI::Label>()
                  ->color(),
              Engine::Color::White());
    menu->OnItemClick(third);
    EXPECT_EQ(Mgr().m_compouseCurrentDetailType, 103);
    // A click on the open menu's tab closes it and filters by the whole category.
    menu->OnClick();
    EXPECT_EQ(Mgr().m_compouseCurrentDetailType, 0);
}

// The road's rows: masked while the player is in another running road.
TEST_F(BaWindowsTest, RoadRowMasks) {
    TableWriter w;
    // Each road is tied to an activity: 61 and 62 will be open, 63 closed. Their times are made
    // from the id, 61 - 60 giving "20:01".
    for (auto [map, act] : {std::pair{808081, 61}, {808082, 62}, {808083, 63}}) {
        BaRoadDef row;
        row.m_mapId = map;
        row.m_activityId = act;
        row.m_name = "road " + std::to_string(map);
        row.m_bossNumber = 3;
        row.m_rewardDisplay = "40000006;40000007";
        row.SavePublicData(w);
    }
    BaRoadDefManagerInstance::instance().LoadBytes(w.Take());
    auto& activities = ActivityManager::instance();
    for (auto [id, state] : {std::pair{61, eActivityStateType::Open},
                             {62, eActivityStateType::Open},
                             {63, eActivityStateType::Close}}) {
        auto a = std::make_shared<ActivityDataBase>();
        a->m_id = id;
        a->state = state;
        a->m_activityTime = "20:0" + std::to_string(id - 60);
        activities.data.push_back(a);
    }
    BaEquipRoad* page = RoadPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_showList.size(), 3u);
    ProtoNetWorkMessage::gs2c_ba_road_info report;
    for (int map : {808081, 808082, 808083}) {
        auto* info = report.add_infos();
        info->set_map_data_id(map);
        info->set_alive_monster_num(2);
    }
    struct Case {
        int entered;
        bool masked[3];
    };
    // First the player is in no road, so nothing is masked. Then they are in 62: the open road 61
    // is masked, 62 itself is not, and the closed 63 has nothing to mask.
    for (const Case& c : {Case{0, {false, false, false}}, Case{62, {true, false, false}}}) {
        report.set_activity_id(c.entered);
        Deliver<NetWorkMessage::Processergs2c_ba_road_info>(report);
        const auto& roads = BaEquipRoadMgr::instance().GetCgList();
        ASSERT_EQ(roads.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            BaEquipRoadItem* row = page->m_showList[static_cast<std::size_t>(i)].Get();
            ASSERT_TRUE(row && row->m_mask && row->m_changleBtn && row->m_effect && row->m_openTime);
            row->InitData(roads[static_cast<std::size_t>(i)]);
            EXPECT_EQ(row->m_mask.Get()->active(), c.masked[i]) << c.entered << " " << i;
            // Button and mask exclude each other, so a masked road cannot be entered from its row.
            EXPECT_EQ(row->m_changleBtn.Get()->active(), !c.masked[i]);
            // The effect follows the activity's state and not the mask, so it stays on for the
            // masked road 61.
            EXPECT_EQ(row->m_effect.Get()->active(), i < 2);
            EXPECT_EQ(row->m_openTime.Get()->text(), "20:0" + std::to_string(i + 1));
            EXPECT_TRUE(row->transform()->Find("TimeWord")->sceneObject()->active()) << i;
            ASSERT_TRUE(row->m_roadName);
            EXPECT_EQ(row->m_roadName.Get()->text(), "road " + std::to_string(808081 + i));
        }
    }
    // A road whose activity names no time shows no word for it.
    activities.GetActivity(63)->m_activityTime.clear();
    BaEquipRoadItem* third = page->m_showList[2].Get();
    third->InitData(BaEquipRoadMgr::instance().GetCgList()[2]);
    EXPECT_EQ(third->m_openTime.Get()->text(), "");
    EXPECT_FALSE(third->transform()->Find("TimeWord")->sceneObject()->active());
    // Entering a road map marks it before the next report.
    report.set_activity_id(0);
    Deliver<NetWorkMessage::Processergs2c_ba_road_info>(report);
    BaEquipRoadMgr::instance().UpdateBaEquipRoad(808082);
    EXPECT_EQ(BaEquipRoadMgr::instance()._info->activity_id(), 62);
}

// The table has more roads than the layout has rows, so the page must stop at the rows it holds.
TEST_F(BaWindowsTest, TheRoadPageFillsNoMoreRowsThanItHas) {
    TableWriter w;
    for (int map : {3, 1, 4, 2}) {
        BaRoadDef row;
        row.m_mapId = map;
        row.SavePublicData(w);
    }
    BaRoadDefManagerInstance::instance().LoadBytes(w.Take());
    BaEquipRoad* page = RoadPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_showList.size(), 3u) << "four roads, three rows";
    page->FreshData();
    // The rows were written as 3, 1, 4, 2 but appear by map id, so the three rows hold 1, 2 and 3,
    // and map 4 is left over.
    EXPECT_EQ(page->m_showList[0].Get()->_def->m_mapId, 1);
    EXPECT_EQ(page->m_showList[2].Get()->_def->m_mapId, 3);
}

// The viewer has career 2 and the player looked at has career 1. The tab must choose rows by the
// career in the message, not by the local player's.
TEST_F(BaWindowsTest, AnotherPlayersSuitIsFilteredByTheirCareer) {
    Player().m_info.m_career = 2;
    Pieces({{7000, 3, 1, 2, "6,10;7,20;8,30;9,40"}});
    Engine::SceneObject* o = Engine::SceneObject::Create("tab");
    auto* tab = o->AddComponent<PlayerBaEquipInfo>();
    // More rows than the suit fills, so that unused ones have to be hidden; the names below are
    // taken from active rows only.
    for (int i = 0; i < 12; ++i)
        tab->m_allAttrList.emplace_back(AttrRow(o->transform(), i));
    tab->noCombo = Engine::SceneObject::Create("none");
    ProtoNetWorkMessage::gs2c_rank_look look;
    look.set_career(1);
    auto* suit = look.add_ba_equips();
    suit->set_type(1);
    auto* worn = suit->add_items();
    worn->set_item_id(7000);
    worn->set_index(3);
    tab->SetPlayer(look);
    std::vector<std::string> names;
    for (const auto& r : tab->m_allAttrList)
        if (r.Get()->sceneObject()->active())
            names.push_back(Name(r));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "phy:");
    // Attributes 6 and 7 make the career 1 range 10-20. 8 and 9 belong to the viewer's own career
    // and must not show up.
    EXPECT_EQ(Value(tab->m_allAttrList[0]), "10-20");
    EXPECT_EQ(std::count(names.begin(), names.end(), "mag:"), 0);
    EXPECT_TRUE(tab->noCombo.Get()->active());
    ASSERT_TRUE(tab->GetItemInfo(3));
    // A player with nothing of type 1 after one who had some.
    tab->SetPlayer(ProtoNetWorkMessage::gs2c_rank_look{});
    EXPECT_EQ(tab->GetItemInfo(3), nullptr);
}

}  // namespace
