/*
 * Runs the ghost window from its XML layout against small made-up tables and checks the bag page,
 * the tab command and the resolve page. A test puts server records into the MoHunMgr singleton
 * through RecMoHunInfo, makes the page refresh, and then reads labels, slots and cells back. The
 * pages read the manager's shared state, so a record has to be in place before FreshData is
 * called. Tables, texts and the career are set before the UI starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/GameGlobalData.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/ghost/UIMoHun.h"
#include "growth/ghost/moHunPanel.h"
#include "growth/ghost/moHunResolvePanel.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

class UIMoHunTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The manager is a singleton and outlives the fixture, so what an earlier test in the same
        // process left in it could otherwise show up in this one.
        MoHunMgr::instance().Destroy();
        auto& texts = LanguageManager::instance().m_language;
        texts.InsertOrAssign(302000017, "phy");
        texts.InsertOrAssign(1011372, "mag");
        texts.InsertOrAssign(1011566, "tao");
        TableWriter g;
        TableWriter items;
        for (int id = 1; id <= 20; ++id) {
            GhostEquipmentDef row;
            row.m_id = id;
            // Places run from 1 to 10 and then repeat: id 10 gives place 10 and id 11 gives place
            // 1 again.
            row.m_place = (id - 1) % 10 + 1;
            // Ids 1 to 5 wear at level 3, the rest at 1.
            row.m_level = id <= 5 ? 3 : 1;
            // Pairs of attribute type and value, the same for all twenty ghosts, so an expected
            // sum is the value times the number of ghosts worn.
            row.m_addition = "6,10;7,20;8,5;9,6;12,3;2,100";
            // Every ghost gives 10 of item 901; odd ones also 1 of item 902.
            row.m_recover = id % 2 ? "901,10,1;902,1,0" : "901,10,0";
            row.SavePublicData(g);
            ItemDef item;
            item.m_id = id;
            item.m_type = 1;
            item.m_quality = 2;
            item.m_bagicon = "ghost" + std::to_string(id);
            item.SavePublicData(items);
        }
        GhostEquipmentDefManagerInstance::instance().LoadBytes(g.Take());
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        // Career 1 decides which attack range the page shows: types 6 and 7, while 8 and 9 from
        // the same table text get no row.
        GameGlobalData::instance().playerData().m_info.m_career = 1;
        Start({{"UIMoHun", DataFile("UI/UIMoHun.xml")}});
    }
    void TearDown() override { MoHunMgr::instance().Destroy(); }

    // The command is handed over before any frame is stepped, so the window has to keep it until
    // its layout is there. The five frames give the inner pages time to appear.
    UIMoHun* Open(const std::string& command = {}) {
        UIMoHun* window = ui().OpenUI<UIMoHun>(ePanelShowStyle::CenterScaleBigNomal);
        if (window && !command.empty())
            window->SetCommand(command);
        world.Step(5, 1.0f / 30.0f);
        return window;
    }
    // Gives null when the window or one of its inner pages is not there; callers assert on the
    // result, so a failed load ends the test instead of crashing it.
    static moHunPanel* Bag(UIMoHun* window) {
        MoHunWnd* wnd = window ? window->m_panel.Get() : nullptr;
        return wnd ? wnd->m_mhPanel.Get() : nullptr;
    }
    static void Stacks(int n) {
        ProtoNetWorkMessage::gs2c_ghost_info info;
        for (int id = 1; id <= n; ++id) {
            auto* b = info.add_bag();
            b->set_ghost_id(id);
            b->set_num(1);
        }
        MoHunMgr::instance().isFirst = true;
        MoHunMgr::instance().RecMoHunInfo(info);
    }
    // Cells shown, and those of them that hold a stack (by ghost id, in order).
    static std::pair<int, std::vector<int>> Cells(const moHunPanel& page) {
        int shown = 0;
        std::vector<int> ids;
        // The list may still hold hidden cells after the number of stacks has dropped, so only
        // active ones are counted.
        for (const auto& ref : page.mEquipItemList)
            if (moHunItemCell* cell = ref.Get(); cell && cell->sceneObject()->active()) {
                ++shown;
                if (cell->m_curgsInfo)
                    ids.push_back(cell->m_curgsInfo->ghost_id());
            }
        return {shown, ids};
    }
};

TEST_F(UIMoHunTest, NoInfoShowsEmptySlotsAndFifteenEmptyCells) {
    moHunPanel* page = Bag(Open());
    ASSERT_TRUE(page);
    ASSERT_TRUE(MoHunMgr::instance().m_MoHunInfo) << "the page gives the manager an empty record";
    const auto [shown, ids] = Cells(*page);
    EXPECT_EQ(shown, 15);
    EXPECT_TRUE(ids.empty());
    for (const auto& slot : page->mSlotsItemList)
        EXPECT_FALSE(slot->m_info);
}

TEST_F(UIMoHunTest, CellsComeInWholeRowsFromSixteenStacks) {
    // A row has three cells and the page starts from 15: 16 stacks need six rows, so 18 cells, and
    // 19 need seven, so 21.
    for (auto [stacks, cells] : {std::pair{0, 15}, {15, 15}, {16, 18}, {19, 21}}) {
        EXPECT_EQ(moHunPanel::CellCount(stacks), cells) << stacks;
    }
    moHunPanel* page = Bag(Open());
    ASSERT_TRUE(page);
    Stacks(16);
    page->FreshData();
    const auto [shown, ids] = Cells(*page);
    EXPECT_EQ(shown, 18);
    ASSERT_EQ(ids.size(), 16u);
    // Higher wear level first, then the higher id.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6), (std::vector<int>{5, 4, 3, 2, 1, 16}));
    // Going back to 15 stacks checks that the sixth row disappears again.
    Stacks(15);
    page->FreshData();
    EXPECT_EQ(Cells(*page).first, 15);
}

TEST_F(UIMoHunTest, WarriorSeesThePhysicalPairAndTheOtherSums) {
    moHunPanel* page = Bag(Open());
    ASSERT_TRUE(page);
    ProtoNetWorkMessage::gs2c_ghost_info info;
    // Parts 1 and 2 wear ghosts with equal attributes, so the values double: 10 and 20 become the
    // range 20-40, 3 becomes 6 and 100 becomes 200. Type 13 is in no ghost's text and still gets a
    // row with 0.
    for (int part : {1, 2}) {
        auto* e = info.add_equip();
        e->set_part(part);
        e->set_ghost_id(part);
    }
    MoHunMgr::instance().RecMoHunInfo(info);
    page->FreshData();
    std::vector<std::string> names;
    for (const auto& row : page->m_attrs)
        names.push_back(row->nameLabel()->text() + "=" + row->valueLabel()->text());
    const auto name = [](int id) { return GameHelpers::instance().GetAttributeStringByType(id) + ":"; };
    EXPECT_EQ(names,
              (std::vector<std::string>{"phy:=20-40", name(12) + "=6", name(13) + "=0", name(2) + "=200"}));
    // Slots are indexed from 0 while parts count from 1, so index 2 is part 3, which is not worn.
    EXPECT_TRUE(page->mSlotsItemList[0]->m_info);
    EXPECT_FALSE(page->mSlotsItemList[2]->m_info);
}

TEST_F(UIMoHunTest, CommandGivenBeforeTheLayoutEndsOnItsTab) {
    UIMoHun* window = ui().OpenUI<UIMoHun>(ePanelShowStyle::CenterScaleBigNomal);
    ASSERT_TRUE(window);
    window->SetCommand("4");
    world.Step(5, 1.0f / 30.0f);
    ASSERT_TRUE(window->m_panel.Get());
    EXPECT_EQ(window->m_panel->currentTab(), 4);
    // The command is used up once it has chosen the tab. If it stayed, the reopening below, which
    // gets the same window object back, would land on tab 4 again.
    EXPECT_TRUE(window->m_command.empty());
    UIMoHun* plain = ui().GetUI<UIMoHun>();
    ui().CloseUI<UIMoHun>();
    ui().OpenUI<UIMoHun>(ePanelShowStyle::CenterScaleBigNomal);
    world.Step(3, 1.0f / 30.0f);
    ASSERT_EQ(ui().GetUI<UIMoHun>(), plain);
    EXPECT_EQ(plain->m_panel->currentTab(), 1) << "no command: the bag tab";
}

TEST_F(UIMoHunTest, ResolveTotalsSelectAllAndTheBagCheck) {
    // Rows have four cells on this page: 21 stacks round up to 24 and 25 to 28.
    for (auto [stacks, cells] : {std::pair{20, 20}, {21, 24}, {25, 28}})
        EXPECT_EQ(moHunResolvePanel::CellCount(stacks), cells) << stacks;
    moHunPanel* page = Bag(Open());
    ASSERT_TRUE(page);
    ProtoNetWorkMessage::gs2c_ghost_info info;
    for (int id = 1; id <= 20; ++id) {
        auto* b = info.add_bag();
        b->set_ghost_id(id);
        b->set_num(id == 2 ? 3 : 1);
    }
    MoHunMgr::instance().RecMoHunInfo(info);
    page->OnClickFenJie();
    auto* resolve = page->m_resolvePanel->GetComponent<moHunResolvePanel>();
    ASSERT_TRUE(resolve);
    ASSERT_TRUE(resolve->sceneObject()->activeInHierarchy());
    // A reference to the manager's own list: assigning to it changes the selection the page reads,
    // and FreshData must follow for the totals to catch up.
    auto& selected = MoHunMgr::instance().m_SelectIdList;
    // A stack of 3 giving 10 each totals 30; the first giver's bind flag stays.
    selected = {2};
    resolve->FreshData();
    ASSERT_EQ(resolve->m_PropDic.size(), 1u);
    EXPECT_EQ(resolve->m_PropDic.Find(901)->number(), 30);
    // Ghost 2 comes first and gives 30 unbound, then ghost 1 adds 10 with its flag set: 40 in
    // total, still unbound. Item 902 comes from the odd id alone.
    selected = {2, 1};
    resolve->FreshData();
    EXPECT_EQ(resolve->m_PropDic.Find(901)->number(), 40);
    EXPECT_FALSE(resolve->m_PropDic.Find(901)->binding());
    EXPECT_EQ(resolve->m_PropDic.Find(902)->number(), 1);
    EXPECT_EQ(resolve->m_List.size(), 18u) << "the chosen stacks leave the bag list";

    // Select-all counts the ids already chosen and stops at 12; off clears them all.
    resolve->OnClickCheck();
    EXPECT_EQ(selected.size(), 12u);
    // Ids 2 and 1 keep indexes 0 and 1, so index 2 holds the first id that select-all added.
    EXPECT_EQ(selected[2], 3);
    resolve->OnClickCheck();
    EXPECT_TRUE(selected.empty());

    // Two kinds of reward need two free cells.
    std::vector<std::string> messages;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&](const std::string& t) { messages.push_back(t); });
    LanguageManager::instance().m_language.InsertOrAssign(70094, "full");
    GameGlobalData::instance().playerData().m_items.set_CurGridNum(1);
    selected = {1};
    resolve->FreshData();
    resolve->OnClickFenJie();
    // The handler holds a reference to the local vector, so it has to be removed before the test
    // returns, or a later message would write to a dead object.
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"full"});
    EXPECT_TRUE(resolve->m_reqIds.empty());
}

}  // namespace
