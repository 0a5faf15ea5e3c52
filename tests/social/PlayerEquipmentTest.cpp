#include <gtest/gtest.h>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/treasure/CimeliaDes.h"
#include "helpers/GameHelpers.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "social/PlayerEquipment.h"
#include "social/PlayerInfo.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIManager.h"

namespace {

// The equipment slots of the look-at-player window, from its shipped layout, as a rank look
// opens it.
class PlayerEquipmentTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        TableWriter items;
        ItemDef sword;
        sword.m_id = 3001;
        sword.m_bagicon = "icon_sword";
        sword.m_quality = 4;
        sword.SavePublicData(items);
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        TableWriter medals;
        HonourDef medal;
        medal.m_id = 70;
        medal.m_icon = "medal_70";
        medal.SavePublicData(medals);
        HonourDefManagerInstance::instance().LoadBytes(medals.Take());
    }
    void TearDown() override {
        PlayerInfo::G_playerInfo.reset();
        ShippedWindowTest::TearDown();
    }
    struct Worn {
        int index, itemId, strong, godCast;
    };
    // Opens the window on a look at a player wearing `worn`; answers the window's view.
    PlayerInfo* Look(std::initializer_list<Worn> worn) {
        ProtoNetWorkMessage::gs2c_rank_look look;
        look.set_player_id(7);
        look.set_name("Rook");
        look.set_level(30);
        look.set_career(1);
        for (const Worn& w : worn) {
            auto* item = look.add_equips();
            item->set_id(50 + w.index);
            item->set_index(w.index);
            item->set_item_id(w.itemId);
            item->set_strong_level(w.strong);
            item->set_god_cast(w.godCast);
        }
        PlayerInfo::UpdatePlayerInfo(look);
        GameHelpers::SetPanelBeforeSee();
        Frames(12);
        UIPlayerInfo* window = UIManager::instance().GetUI<UIPlayerInfo>();
        return window ? window->sceneObject()->GetComponentInChildren<PlayerInfo>(true) : nullptr;
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

// Strengthen 0: no text and no god-cast frame; 12 with god-cast 3: "+12" and that frame. A slot
// the look leaves out shows the empty look.
TEST_F(PlayerEquipmentTest, ItemSlot_StrengthenTextAndGodCastFrame) {
    PlayerInfo* view = Look({{0, 3001, 0, 3}, {1, 3001, 12, 3}});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->m_equipment.size(), 15u);
    struct Case {
        std::size_t slot;
        const char* text;
        bool frame;
        const char* frameSprite;
    };
    for (const Case& c : {Case{0, "", false, ""}, Case{1, "+12", true, "ui_common_godcast_3"}}) {
        SCOPED_TRACE(c.slot);
        PlayerEquipment* slot = view->m_equipment[c.slot].Get();
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->m_bgQuality) << "the layout places the god-cast frame";
        EXPECT_FALSE(Shown(slot->m_notEquipment));
        EXPECT_TRUE(Shown(slot->m_equipment));
        EXPECT_EQ(slot->m_icon->spriteName(), "icon_sword");
        EXPECT_EQ(slot->m_quality->spriteName(), "ui_common_equip_quality_04");
        EXPECT_EQ(slot->m_level->text(), c.text);
        EXPECT_EQ(slot->m_bgQuality->sceneObject()->activeInHierarchy(), c.frame);
        EXPECT_EQ(slot->m_bgQuality->spriteName(), c.frameSprite);
    }
    PlayerEquipment* empty = view->m_equipment[2].Get();
    EXPECT_TRUE(Shown(empty->m_notEquipment));
    EXPECT_FALSE(Shown(empty->m_equipment));
    EXPECT_FALSE(empty->info());

    // The next look resets what the first filled.
    view = Look({});
    PlayerEquipment* slot = view->m_equipment[1].Get();
    EXPECT_TRUE(Shown(slot->m_notEquipment));
    EXPECT_FALSE(Shown(slot->m_equipment));
    EXPECT_EQ(slot->m_level->text(), "");
    EXPECT_FALSE(slot->info());
}

// A tap on a worn item opens its tips; an empty slot or an item without a row opens none.
TEST_F(PlayerEquipmentTest, TapOnAWornItem_OpensItsTips) {
    PlayerInfo* view = Look({{0, 999, 0, 0}, {3, 3001, 5, 1}});
    ASSERT_NE(view, nullptr);
    PlayerEquipment* unknown = view->m_equipment[0].Get();
    EXPECT_FALSE(Shown(unknown->m_notEquipment));
    EXPECT_FALSE(Shown(unknown->m_equipment)) << "an item without a row shows neither look";
    Tap(view, "Equip/Slot2");
    EXPECT_EQ(UIManager::instance().GetUI<UIGoodsTips>(), nullptr) << "an empty slot";
    Tap(view, "Equip/Slot3");
    EXPECT_NE(UIManager::instance().GetUI<UIGoodsTips>(), nullptr);
}

// A medal shows its icon and fills the description panel on a click.
TEST_F(PlayerEquipmentTest, Medal_FillsItsPanel) {
    PlayerInfo* view = Look({});
    ASSERT_NE(view, nullptr);
    PlayerEquipment* slot = view->m_equipment[4].Get();
    auto* panel = view->sceneObject()->GetComponentInChildren<CimeliaDes>(true);
    ASSERT_NE(panel, nullptr);
    panel->sceneObject()->set_active(false);
    slot->_desScript = panel;  // no layout slot holds a medal: the window shows it on its own
    slot->SetMedal(70);
    EXPECT_TRUE(Shown(slot->m_equipment));
    EXPECT_EQ(slot->m_icon->spriteName(), "medal_70");
    slot->OnClickMedal();
    EXPECT_TRUE(panel->sceneObject()->active());
    ASSERT_NE(panel->honour(), nullptr);
    EXPECT_EQ(panel->honour()->m_id, 70);
}

}  // namespace
