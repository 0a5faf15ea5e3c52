/*
 * Runs the strengthen page's equipment list inside a forge window built from UI/UIForge.xml and
 * checks which items it lists, which one it selects and how its cells answer clicks. A test puts
 * items on the player with Wear or Carry before calling OpenList, because the list is filled while
 * the window comes up. Selections are seen from outside: the fixture listens to
 * EquipRevertItemChange and appends ids to selected, so tests can check both the choice and how
 * often one was made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "equip/forge/EquipIntensifyRight.h"
#include "equip/forge/ForgeCurrent.h"
#include "equip/forge/GridItem.h"
#include "equip/forge/UIForge.h"
#include "items/store/EquipPart.h"
#include "items/tips/GoodsTipsManager.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "platform/ui/EventListener.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

class EquipIntensifyRightTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        StoreReviewMgr::ResetStatics();
        TableWriter unlock;
        UnlockDef row;
        row.m_id = 2;
        row.m_unlockType = 2;
        row.m_level = 1;
        row.SavePublicData(unlock);
        UnlockDefManagerInstance::instance().LoadBytes(unlock.Take());
        TableWriter items;
        // Columns are id, quality, part code and use level. 103 falls under the use level limit of
        // ten. 104 is listed although its level 30 is above the player's 20, so the filter looks
        // at the item's own level and not at whether the player can wear it.
        const int defs[][4] = {{101, 3, 1, 20}, {102, 4, 14, 20}, {103, 5, 2, 5}, {104, 2, 6, 30}};
        for (const auto& d : defs) {
            ItemDef def;
            def.m_id = d[0];
            def.m_type = 3;
            def.m_quality = d[1];
            def.m_equipment = d[2];
            def.m_uselevel = d[3];
            def.m_usesex = 2;
            def.m_overlaycnt = 1;
            def.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        GameGlobalData::instance().playerData().m_info.m_level = 20;
        Start({{"UIForge", DataFile("UI/UIForge.xml")}});
        // Registered before a test opens the window, so the selection made during opening is
        // recorded too. A null item means a cleared selection and is stored as 0, a uid no test
        // item uses.
        UIEM::instance().AddEvent<std::shared_ptr<Item>>(
            UIEventEnum::EquipRevertItemChange, this, nullptr,
            [this](const std::shared_ptr<Item>& item) { selected.push_back(item ? item->ID() : 0); });
    }
    static std::shared_ptr<Item> Make(std::int64_t uid, int itemId, int slot) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(1);
        r.set_index(slot);
        return std::make_shared<Item>(r);
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    // The part picks the slot and itemId picks the definition; nothing here compares the two, so
    // the caller has to pair them.
    std::shared_ptr<Item> Wear(EquipPart part, std::int64_t uid, int itemId) {
        auto item = Make(uid, itemId, 0);
        Player().m_equips.m_equips[static_cast<std::size_t>(part)].m_Item = item;
        return item;
    }
    std::shared_ptr<Item> Carry(std::int64_t uid, int itemId, int slot) {
        auto item = Make(uid, itemId, slot);
        Player().m_items.AddItem(item);
        return item;
    }
    // Gives the window six frames (0.2 s) to load its layout and create the host. Returns null
    // when the window or its host is missing, so callers assert before using the list.
    EquipIntensifyRight* OpenList() {
        UIForge* window = ui().OpenUI<UIForge>();
        world.Step(6, 1.0f / 30.0f);
        ForgeCurrent* host = window ? window->forge.Get() : nullptr;
        if (!host)
            return nullptr;
        return host->IntensifyPanel->GetComponentInChildren<EquipIntensifyRight>(true);
    }
    // Skips empty cells: the result gives the order of the filled cells, not their positions.
    std::vector<std::int64_t> Shown(EquipIntensifyRight& list) const {
        std::vector<std::int64_t> ids;
        for (const auto& ref : list.m_list.cells())
            if (GridItem* cell = ref.Get(); cell && cell->m_item)
                ids.push_back(cell->m_item->ID());
        return ids;
    }
    std::vector<std::int64_t> selected;
};

TEST_F(EquipIntensifyRightTest, Build_WornFirstHeavierFirstAndTheHeaviestSelected) {
    Wear(EquipPart::PiFeng, 2, 102);  // 13600
    Wear(EquipPart::Weapon, 1, 101);  // 13900
    Wear(EquipPart::Head, 3, 103);    // use level 5: not listed
    Carry(10, 104, 0);
    EquipIntensifyRight* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Shown(*list), (std::vector<std::int64_t>{1, 2, 10}));
    // Three items still give sixteen cells; the rest of the pool stays empty.
    EXPECT_EQ(list->m_list.size(), 16u);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 1);
    EXPECT_TRUE(list->mChoose->active());
    // The marker is moved under the chosen cell, so its parent tells which cell is marked.
    EXPECT_EQ(list->mChoose->transform()->parent(), list->m_list.at(0)->transform());
}

TEST_F(EquipIntensifyRightTest, TipsChosenItem_SelectedAndForgottenOnlyWhenListed) {
    Wear(EquipPart::Weapon, 1, 101);
    auto cloak = Wear(EquipPart::PiFeng, 2, 102);
    // Use level 5 keeps this item off the list, so opening can't select it. The choice must then
    // stay pending, and the list must not fall back to the heaviest item.
    auto low = Carry(11, 103, 1);
    GoodsTipsManager::instance().m_selectedItem = low;
    EquipIntensifyRight* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(GoodsTipsManager::instance().m_selectedItem, low);
    // The cloak sorts second (13600 against 13900), so selecting uid 2 can't be mistaken for the
    // default choice of the first cell.
    GoodsTipsManager::instance().m_selectedItem = cloak;
    list->SetShowItem(true);
    EXPECT_EQ(selected, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(GoodsTipsManager::instance().m_selectedItem, nullptr);
}

TEST_F(EquipIntensifyRightTest, Pool_GrowsForMoreCandidatesAndNeverShrinks) {
    // Two more than the sixteen cells of a short list; slots 0 to 17 are the indexes RemoveItem
    // takes below.
    for (int i = 0; i < 18; ++i)
        Carry(100 + i, 104, i);
    EquipIntensifyRight* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_list.size(), 18u);
    for (int i = 0; i < 18; ++i)
        Player().m_items.RemoveItem(i);
    // The refresh empties the cells but keeps them, so the size stays 18 with nothing shown.
    UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyRef);
    EXPECT_EQ(list->m_list.size(), 18u);
    EXPECT_TRUE(Shown(*list).empty());
    UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyRecaver);
    EXPECT_EQ(selected.back(), 0);
    EXPECT_FALSE(list->mChoose->active());
}

TEST_F(EquipIntensifyRightTest, CellClick_BelowUseLevelTenRefusedEmptyCellClears) {
    EquipIntensifyRight* list = OpenList();
    ASSERT_NE(list, nullptr);
    GridItem* cell = list->m_list.at(0);
    ASSERT_NE(cell, nullptr);
    std::vector<std::string> messages;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&](const std::string& text) { messages.push_back(text); });
    // Drops whatever opening recorded, so that what follows comes from the clicks alone.
    selected.clear();
    cell->SetData(Make(5, 103, 0), false);
    Engine::UI::EventListener::Get(cell->sceneObject())->onClick(cell->sceneObject());
    EXPECT_EQ(messages, (std::vector<std::string>{"70042"}));
    EXPECT_TRUE(selected.empty());
    // Clicking an empty cell does raise the event, with a null item, while the refused click above
    // raised none.
    cell->SetData(nullptr, false);
    Engine::UI::EventListener::Get(cell->sceneObject())->onClick(cell->sceneObject());
    EXPECT_EQ(selected, (std::vector<std::int64_t>{0}));
}

}  // namespace
