/*
 * Drives the resolve shop window through its real layout data and checks level bands, list
 * filtering, cell selection, yield totals and the request that goes out. The fixture builds fresh
 * singletons, preferences, UI and frame capture; a typical test then stores band choices, fills
 * the bag, opens the window and reads the controller's fields. Choices and bag have to be in place
 * before the window opens, because the list and its first selection are formed at show. Small
 * helpers turn controller state into plain numbers, so expectations read as item table ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_17xxx.pb.h"
#include "shop/ResolveItemPre.h"
#include "shop/ResolveShopController.h"
#include "shop/UIResolveShop.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

// Test rows fill this by position, so the field order is part of every table below. The defaults
// describe equipment that the list accepts with a yield of 100, which lets a row spell out just
// what it varies: {104, 30, 0, 0} differs by a recover of 0.
struct Equip {
    int id;  // item table id; bag uid is id + 1000
    int useLevel;
    int rebirth = 0;
    int recover = 100;
    int part = 1;
    int type = 3;
    int strong = 0;
};

class ResolveShopTest : public UITest {
protected:
    void SetUp() override {
        // Singletons are reset before the preferences, UI and player data are set up, so nothing
        // prepared below is thrown away.
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        // In-memory preferences start empty, which is what makes a test begin as a fresh device.
        Engine::Prefs::Install(std::make_unique<Engine::MemoryPrefs>());
        Start({{"UIResolveShop", DataFile("UI/UIResolveShop.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        PlayerData& player = GameHelpers::playerData();
        player.m_info.m_career = 1;
        player.m_info.m_sex = 1;
        player.m_info.m_level = 60;
        // Each text id maps to its own digits, so a hint can be compared with the id that produced
        // it.
        for (int id : {1011572, 1011573, 1011574, 70001, 70002})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id));
    }
    void TearDown() override { Engine::Prefs::Reset(); }
    // Writes one definition per row, loads them as the item table, and then adds matching bag
    // items. An empty vector gives an empty table and leaves the bag untouched.
    static void Bag(const std::vector<Equip>& equips) {
        TableWriter w;
        for (const Equip& e : equips) {
            ItemDef def;
            def.m_id = e.id;
            def.m_type = e.type;
            def.m_uselevel = e.useLevel;
            def.m_zhuanshengLv = e.rebirth;
            def.m_equipRecover = e.recover;
            def.m_equipment = e.part;
            def.m_usesex = 2;
            def.m_quality = 3;
            def.SavePublicData(w);
        }
        // The definitions are loaded before any item is created, so each item's table id already
        // has its row.
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        ItemManager& bag = GameHelpers::playerData().m_items;
        for (const Equip& e : equips) {
            ProtoNetWorkMessage::item_info r;
            r.set_id(e.id + 1000);
            r.set_item_id(e.id);
            r.set_count(1);
            // The current count serves as the slot index, so bag order follows row order; the sort
            // test relies on that for ties.
            r.set_index(static_cast<int>(bag.ItemCount()));
            r.set_strong_level(e.strong);
            bag.AddItem(std::make_shared<Item>(r));
        }
    }
    // Timed tasks are updated after each world step, so work queued on the timer runs as well as
    // per-frame work.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30);
            TimeTaskManager::instance().Update();
        }
    }
    ResolveShopController* Open() {
        ui().OpenUI<UIResolveShop>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // Six frames, 0.2 seconds of world time, let the window finish loading before its
        // controller is looked up.
        Frames(6);
        Engine::Component* w = ui().GetUI("UIResolveShop");
        Engine::Transform* t = w ? w->transform()->Find("UIResolveShop(Clone)") : nullptr;
        // Null means the window or its cloned panel was not found, so callers assert on the result
        // before using it.
        return t ? t->sceneObject()->GetComponent<ResolveShopController>() : nullptr;
    }
    static std::vector<int> Listed(const ResolveShopController& c) {
        std::vector<int> ids;
        for (const auto& cell : c.m_list)
            ids.push_back(cell->m_Item->ItemID());
        return ids;
    }
    // Keeps list order, so a comparison checks the order of the chosen cells too.
    static std::vector<int> Selected(const ResolveShopController& c) {
        std::vector<int> ids;
        for (const auto& cell : c.m_list)
            if (cell->Toggle())
                ids.push_back(cell->m_Item->ItemID());
        return ids;
    }
    static int Exp(const ResolveShopController& c) {
        const std::int32_t* total = c.ItemResolveList.Find(ResolveItemPre::kExpItem);
        // A missing entry and a stored total of 0 both read as 0.
        return total ? *total : 0;
    }
    // Keys are band numbers in decimal. The default of -1 tells a band that was never stored from
    // one stored as off, which is 0.
    static std::int64_t Pref(int k) { return Engine::Prefs::Instance().GetInt(std::to_string(k), -1); }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }

    // Emplaced after the UI is started, and again whenever SetUp is called, so each run has its
    // own capture.
    std::optional<SentFrames> sent;
};

TEST_F(ResolveShopTest, Layout_IsSound) {
    // Problems are reported as non-fatal failures, so one run lists them all.
    for (const auto& problem :
         Engine::UI::CheckLayout("UI/UIResolveShop.xml", DataFile("UI/UIResolveShop.xml")))
        ADD_FAILURE() << problem.ToString();
}

TEST_F(ResolveShopTest, BandKeys_FallInTheirBands) {
    // Each row is use level, rebirth level and expected band. The pairs sit on the edges: 50 is
    // still band 1 while 51 is band 2, and level 1 at rebirth 1 already counts as band 5.
    const std::vector<std::tuple<int, int, int>> cases = {
        {50, 0, 1}, {51, 0, 2}, {60, 0, 2}, {70, 0, 3}, {80, 0, 4},
        {1, 1, 5},  {81, 1, 6}, {90, 2, 7}, {10, 3, 7}, {81, 3, 8},
    };
    for (const auto& [level, rebirth, band] : cases) {
        // Rebirth is scaled and added to the level, so a single number orders both.
        const std::int32_t key = level + rebirth * ResolveShopController::ZSRate;
        int found = 0;
        for (int k = 1; k <= 8; ++k) {
            const auto [lower, upper] = ResolveShopController::Bounds(static_cast<ResolveType>(k));
            // The lower bound is exclusive and the upper inclusive, so neighbouring bands can
            // share a limit. A second match turns the result into -1, so overlapping bands fail
            // just as gaps do.
            if (key > lower && key <= upper)
                found = found == 0 ? k : -1;
        }
        EXPECT_EQ(found, band) << level << "+" << rebirth;
    }
    // Bands run from 1 to 8, and a value past them throws instead of giving an empty range.
    EXPECT_THROW(ResolveShopController::Bounds(static_cast<ResolveType>(9)), std::out_of_range);
}

// A fresh device chooses the lowest band; the list keeps resolvable equipment below rebirth 3,
// sorted by use level then rebirth level, bag order among equals.
TEST_F(ResolveShopTest, FirstShow_FreshDeviceChoosesLv50_ListFilteredAndSorted) {
    // Items 104 to 107 each break one condition: no yield, part 11, type 1, rebirth 3. Items 102
    // and 108 tie on both sort keys, and 103 shares their level but has rebirth 1, so it follows
    // them.
    Bag({{101, 60},
         {102, 40},
         {103, 40, 1},
         {104, 30, 0, 0},
         {105, 30, 0, 100, 11},
         {106, 30, 0, 100, 1, 1},
         {107, 10, 3},
         {108, 40},
         {109, 45, 0, 250}});
    ResolveShopController* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Listed(*c), (std::vector<int>{102, 108, 103, 109, 101}));
    EXPECT_EQ(Pref(1), 1);
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(Pref(k), 0) << k;
    EXPECT_EQ(Pref(7), -1) << "bands 7 and 8 are applied only once unlocked";
    // 103 is level 40 but its rebirth puts it above band 1, and 101 is level 60, so both stay
    // unselected. The yield is 100 + 100 + 250 = 450.
    EXPECT_EQ(Selected(*c), (std::vector<int>{102, 108, 109}));
    EXPECT_EQ(Exp(*c), 450);
    Engine::SceneObject* preview = c->m_ResolvePreviewGrid->sceneObject();
    EXPECT_TRUE(preview->active());
    EXPECT_EQ(c->resloveItmeList[0].lab->text(), "450");
    EXPECT_TRUE(c->m_oneKeyArray[0]->GetComponent<Engine::UI::Toggle>()->value());
    EXPECT_FALSE(c->m_oneKeyArray[1]->GetComponent<Engine::UI::Toggle>()->value());
    // A chosen cell shows its tick, one left out none.
    for (const auto& cell : c->m_list) {
        Engine::Transform* tick = cell->transform()->Find("Selected/Tick");
        ASSERT_NE(tick, nullptr);
        // The tick is judged by its final alpha, since a faded sprite can still be an active
        // object.
        const bool drawn = tick->sceneObject()->GetComponent<Engine::UI::Sprite>()->finalAlpha() > 0.5f;
        EXPECT_EQ(drawn, cell->Toggle()) << cell->m_Item->ItemID();
    }
    // The unlock caption names the bands it speaks of.
    EXPECT_EQ(c->m_unlockLabel->text().rfind("3转/4转 ", 0), 0u) << c->m_unlockLabel->text();
}

TEST_F(ResolveShopTest, StoredChoice_OnlyThatBandApplied) {
    // Stored before the window opens, because the choice is read at show. Band 3 covers level 65
    // but not 50.
    Engine::Prefs::Instance().SetInt("3", 1);
    Bag({{101, 50}, {102, 65}});
    ResolveShopController* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Pref(1), 0) << "another band chosen: the first is not forced";
    EXPECT_EQ(Selected(*c), std::vector<int>{102});
}

// Cells picked by hand add and take their yield; a band adds only the cells not yet picked.
TEST_F(ResolveShopTest, Selection_PreviewSumsAndBandAddsOnlyTheRest) {
    Engine::Prefs::Instance().SetInt("4", 1);  // a band with no cells: nothing chosen at show
    Bag({{101, 10, 0, 100}, {102, 20, 0, 250}, {103, 30, 0, 40}});
    ResolveShopController* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(Selected(*c), std::vector<int>{});
    // Clicks go through the toggle itself, so the controller's own handling updates the total: 100
    // + 250 = 350.
    c->m_list[0]->m_Toggle->HandleClick();
    c->m_list[1]->m_Toggle->HandleClick();
    EXPECT_EQ(Exp(*c), 350);
    // The preview's caption stands over a yield, and goes with the last one.
    Engine::Transform* caption = c->m_ResolvePreviewGrid->transform()->parent()->Find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->sceneObject()->activeInHierarchy());
    c->m_list[0]->m_Toggle->HandleClick();
    EXPECT_EQ(Exp(*c), 250);
    c->m_list[1]->m_Toggle->HandleClick();
    EXPECT_EQ(Exp(*c), 0);
    EXPECT_FALSE(c->resloveItmeList[0].mObj->active()) << "a total of 0 hides its cell";
    EXPECT_FALSE(caption->sceneObject()->activeInHierarchy()) << "no caption over nothing";

    // With 102 picked by hand at 250, turning on band 1 adds 100 and 40 for a total of 390;
    // counting 102 again would give 640. Turning the band off also clears the cell that was picked
    // by hand.
    c->m_list[1]->m_Toggle->HandleClick();
    c->OneKeyBtnCallBack(c->m_oneKeyArray[0].Get());
    EXPECT_EQ(Pref(1), 1);
    EXPECT_EQ(Exp(*c), 390) << "the picked cell is not counted twice";
    c->OneKeyBtnCallBack(c->m_oneKeyArray[0].Get());
    EXPECT_EQ(Pref(1), 0);
    EXPECT_EQ(Exp(*c), 0);
    EXPECT_EQ(Selected(*c), std::vector<int>{});

    // One name carries a level that matches no band, the other a different prefix, so both parts
    // of the name are tried.
    Engine::SceneObject* stray = Engine::SceneObject::Create("OneKey_Lv99");
    c->OneKeyBtnCallBack(stray);
    Engine::SceneObject* other = Engine::SceneObject::Create("Band_Lv50");
    c->OneKeyBtnCallBack(other);
    EXPECT_EQ(Pref(1), 0) << "names that match no band change nothing";
}

TEST_F(ResolveShopTest, Resolve_ConfirmsStrengthenedOrLaterWearable_ElseSendsAtOnce) {
    struct Case {
        std::vector<Equip> bag;
        std::string hint;  // empty: sent at once
    };
    // The first row has one strengthened item. The second adds a plain one and one at rebirth 1,
    // whose level 45 is below the player's 60, so rebirth is what sets it apart; both conditions
    // together give a different text. An empty bag still sends one request.
    const std::vector<Case> cases = {
        {{{101, 40, 0, 100, 1, 3, 3}}, "1011572"},
        {{{101, 40, 0, 100, 1, 3, 3}, {102, 45, 0, 100, 1, 3, 0}, {103, 45, 1}}, "1011574"},
        {{{101, 40}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        Engine::ResetSingletons();
        Engine::Prefs::Install(std::make_unique<Engine::MemoryPrefs>());
        // The framework runs SetUp once per test, so each row calls it again to keep the previous
        // row's bag, window and stored bands out.
        SetUp();
        Bag(c.bag);
        ResolveShopController* controller = Open();
        ASSERT_NE(controller, nullptr);
        // Selected by hand because the band chosen at show would leave out the rebirth item.
        for (const auto& cell : controller->m_list)
            cell->SetToggle(true);
        CommonHint::g_text.clear();
        // Drops frames sent while opening, so the counts below belong to the button click.
        sent->Clear();
        controller->ResolveBtnClick();
        EXPECT_EQ(CommonHint::g_text, c.hint);
        EXPECT_EQ(Sent(17009), c.hint.empty() ? 1 : 0);
        if (!c.hint.empty()) {
            ASSERT_TRUE(CommonHint::g_rightEvent);
            // Stands in for pressing the hint's confirm button; the request goes out here and not
            // before.
            CommonHint::g_rightEvent();
            ASSERT_EQ(Sent(17009), 1);
            ProtoNetWorkMessage::c2gs_equip_decompose request;
            for (const auto& f : sent->Frames())
                if (f.id == 17009)
                    request.ParseFromString(f.body);
            // One entry per selected cell, so the second row sends three.
            EXPECT_EQ(request.decompose_infos_size(), static_cast<int>(c.bag.size()));
        }
    }
}

TEST_F(ResolveShopTest, ShopItemChange_RebuildsForDecomposeOnly) {
    Bag({{101, 40}, {102, 45}});
    ResolveShopController* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->m_list.size(), 2u);
    // Both cells were selected at show, as levels 40 and 45 are in band 1, so the empty selection
    // afterwards proves the event cleared it. The explicit type matters because a bare 2 is an
    // int, while the payload is one byte.
    UIEM::instance().OnEvent<std::uint8_t>(UIEventEnum::ShopItemChange, 2);
    EXPECT_EQ(c->m_list.size(), 2u);
    EXPECT_EQ(Selected(*c), std::vector<int>{}) << "after a decompose every cell starts unselected";
    EXPECT_EQ(Exp(*c), 0);
    EXPECT_FALSE(c->m_ResolvePreviewGrid->sceneObject()->active());
    // With any other payload than a decompose, here 3, the list is left empty although the bag
    // still holds both items.
    UIEM::instance().OnEvent<std::uint8_t>(UIEventEnum::ShopItemChange, 3);
    EXPECT_TRUE(c->m_list.empty());
}

}  // namespace
