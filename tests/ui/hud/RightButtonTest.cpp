/*
 * Runs the quick-item buttons of the main view against a small bag, without a server. The fixture
 * loads four item rows, fills three of them with stacks, binds the quick keys and then opens the
 * view, because the buttons are checked against that state right after opening. The tests then
 * click buttons or raise UI events and read back labels, sprites, hints and the messages recorded
 * in the sent log. Time moves in frames of a thirtieth of a second.
 */
#include <gtest/gtest.h>
#include <deque>

#include "HudTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "core/SettingData.h"
#include "instance/EndlessPurgatoryManager.h"
#include "items/windows/UIQuickItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/hud/RightButton.h"
#include "world/scene/MapData.h"

namespace {

constexpr int kPotion = 20001;
constexpr int kArrow = 20002;
constexpr int kReel = 20003;
// Has an item row but no stack, which gives a quick key bound to an item the player has run out
// of.
constexpr int kEmpty = 20004;

class RightButtonTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        TableWriter w;
        for (const auto& [id, name] : {std::pair{kPotion, "Potion"}, std::pair{kArrow, "Arrow"},
                                       std::pair{kReel, "Reel"}, std::pair{kEmpty, "Gone"}}) {
            ItemDef row;
            row.m_id = id;
            row.m_name = name;
            row.m_bagicon = std::string("icon_") + name;
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        // Two stacks of the same item: the slot label has to add them, 5 + 3 = 8.
        Stack(1, kPotion, 5, 0, 0, 0);
        Stack(2, kPotion, 3, 0, 0, 0);
        Stack(3, kArrow, 1, 15, 0, 0);
        Stack(4, kReel, 2, 0, 4, 2);
        MakePlayer();
        SettingData& settings = GameGlobalData::instance().settingData();
        settings.set_QuickKeyOne(kPotion);
        settings.set_QuickKeyTwo(kArrow);
        settings.set_QuickKeyThree(kReel);
        view = OpenMain();
        ASSERT_TRUE(view->m_rightButton);
        buttons = view->m_rightButton.Get();
        // Drops whatever opening the view sent, so the tests count their own messages alone.
        sent->Clear();
    }
    // Puts one pile into the player's bag; key doubles as the unique id and the bag position, so
    // it must differ between calls.
    void Stack(std::int64_t key, int id, int count, int useType, int type, int detail) {
        auto item = std::make_shared<Item>(id);
        item->m_ID = key;
        item->m_ItemID = id;
        item->m_count = std::make_shared<Counter>(count);
        // The use type is the row's: each stack gets a row of its own.
        useRows.emplace_back();
        useRows.back().m_usetype = useType;
        item->m_itemInfo = &useRows.back();
        item->m_ItemType = static_cast<eItemType>(type);
        item->m_detailtype = detail;
        item->m_packagePos = static_cast<int>(key);
        GameGlobalData::instance().playerData().m_items.AddItem(item);
    }
    // Items keep raw pointers into this container. A deque leaves its elements in place when it
    // grows at the end, where a vector could move them and leave those pointers dangling.
    std::deque<ItemDef> useRows;
    UIMain* view = nullptr;
    RightButton* buttons = nullptr;
};

TEST_F(RightButtonTest, SlotsShowTheirPileCounts) {
    EXPECT_EQ(buttons->m_number1->text(), "8");
    EXPECT_EQ(buttons->m_sprite1->spriteName(), "icon_Potion");
    EXPECT_EQ(buttons->m_number3->text(), "2");
    EXPECT_FALSE(buttons->m_Quick2Button->active());
    buttons->OpenQuickBtns();
    EXPECT_TRUE(buttons->m_Quick2Button->active());
    // Removes the pile of 5 by its key; the label follows once the update event names the item,
    // leaving 3.
    GameGlobalData::instance().playerData().m_items.RemoveItem(1);
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_UpdateQuickItemNumber, kPotion);
    EXPECT_EQ(buttons->m_number1->text(), "3");
    // Another index or an empty item is ignored; a new item takes the slot.
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_SetQuickItem, 7, std::make_shared<Item>(kReel));
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_SetQuickItem, 5, std::shared_ptr<Item>());
    EXPECT_EQ(buttons->m_sprite1->spriteName(), "icon_Potion");
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_SetQuickItem, 5, std::make_shared<Item>(kReel));
    EXPECT_EQ(buttons->m_sprite1->spriteName(), "icon_Reel");
}

TEST_F(RightButtonTest, QuickUseRefusals) {
    Text(800015, "not here");
    Text(10116, "empty");
    Text(70344, "tower forbids {0}");
    Text(100201002, "no guild");
    struct Case {
        const char* name;
        Map_Type map;
        int slot;  // 1..3
        int setting;
        const char* hint;
        bool chooser;
    };
    // The potion is also used in the fight land case, where the map's own refusal is expected
    // instead of the tower's.
    EndlessPurgatoryManager::instance().m_limitProps = {kPotion};
    for (const Case& c : {Case{"fight land", Map_Type::FightLand, 1, kPotion, "not here", false},
                          Case{"empty slot", Map_Type::World_Map, 1, 0, "empty", false},
                          Case{"count 0", Map_Type::World_Map, 1, kEmpty, "", true},
                          Case{"tower", Map_Type::Tower, 1, kPotion, "tower forbids", false},
                          Case{"arrow without guild", Map_Type::World_Map, 2, kArrow, "no guild", false}}) {
        hints.clear();
        // The chooser can survive from an earlier case, so its type goes back to 0, the value the
        // final check also uses for no window.
        if (UIQuickItem* old = ui().GetUI<UIQuickItem>())
            old->m_quickType = 0;
        SceneHelper::s_currentMapType = c.map;
        GameGlobalData::instance().settingData().set_QuickKeyOne(c.setting);
        RightButton::Slot& slot = buttons->m_slots[static_cast<std::size_t>(c.slot - 1)];
        // The slot's row is set directly, since the setting written above belongs to the first key
        // even when the case clicks the second button.
        slot.def = ItemDefManagerInstance::instance().GetDataByID(c.setting);
        sent->Clear();
        if (c.slot == 1)
            buttons->QuickButton1OnClick();
        else
            buttons->QuickButton2OnClick();
        EXPECT_EQ(Sent(16009), 0) << c.name;
        EXPECT_TRUE(slot.button->isEnabled()) << c.name;
        if (*c.hint) {
            ASSERT_EQ(hints.size(), 1u) << c.name;
            // Matches the beginning of the hint, so the text that replaces {0} does not matter.
            EXPECT_EQ(hints[0].find(c.hint), 0u) << c.name << ": " << hints[0];
        } else {
            EXPECT_TRUE(hints.empty()) << c.name;
        }
        UIQuickItem* chooser = ui().GetUI<UIQuickItem>();
        // 5 is the index under which the first slot accepts a new item in the event test above.
        EXPECT_EQ(chooser ? chooser->m_quickType : 0, c.chooser ? 5 : 0) << c.name;
    }
}

TEST_F(RightButtonTest, CooldownSweep_AndReelDuringMapChange) {
    buttons->QuickButton1OnClick();
    const auto use = sent->Only<ProtoNetWorkMessage::c2gs_use_item>(16009);
    EXPECT_EQ(use.item_data_id(), kPotion);
    EXPECT_EQ(use.num(), 1);
    Engine::UI::Sprite* cool = buttons->m_model1.Get();
    EXPECT_FALSE(buttons->m_button1->isEnabled());
    EXPECT_FLOAT_EQ(cool->fillAmount(), 1);
    Frames(45);  // 1.5 s of 3
    EXPECT_NEAR(cool->fillAmount(), 0.5f, 0.03f);
    // 45 + 46 = 91 frames are about 3.03 s, just past the 3 s cooldown.
    Frames(46);
    EXPECT_TRUE(buttons->m_button1->isEnabled());
    EXPECT_FLOAT_EQ(cool->fillAmount(), 0);

    sent->Clear();
    // During a map change the click still starts the cooldown, but nothing is sent and no item is
    // remembered.
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    buttons->QuickButton3OnClick();
    EXPECT_EQ(Sent(16009), 0);
    EXPECT_FALSE(buttons->m_button3->isEnabled());
    EXPECT_FALSE(RightButton::m_packageItem);
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    // 95 frames are about 3.17 s, enough for the cooldown begun by the refused click to end.
    Frames(95);
    buttons->QuickButton3OnClick();
    EXPECT_EQ(Sent(16009), 1);
    ASSERT_TRUE(RightButton::m_packageItem);
    EXPECT_EQ(RightButton::m_packageItem->ItemID(), kReel);
    // The member is static and would carry the reel into later tests.
    RightButton::m_packageItem.reset();
}

}  // namespace
