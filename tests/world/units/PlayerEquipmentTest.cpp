/*
 * Checks what one equipment slot shows after it is given an item, a medal, an item id with no row,
 * or a reset. The fixture loads an item table and a medal table of one row each, then wires the
 * slot by hand to plain scene objects and widgets. The tests drive the slot through its public
 * calls and read sprite names, label text and active flags straight back from those widgets.
 */
#include <gtest/gtest.h>

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/treasure/CimeliaDes.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "world/units/PlayerEquipment.h"

namespace {

class PlayerEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        slot = Engine::SceneObject::Create("slot")->AddComponent<PlayerEquipment>();
        empty = Engine::SceneObject::Create("empty");
        filled = Engine::SceneObject::Create("filled");
        // Starts switched off, so that finding it active later proves the slot turned it on.
        filled->set_active(false);
        slot->m_notEquipment = empty;
        slot->m_equipment = filled;
        slot->m_icon = Make<Engine::UI::Sprite>("icon");
        slot->m_quality = Make<Engine::UI::Sprite>("quality");
        slot->m_bgQuality = Make<Engine::UI::Sprite>("godcast");
        slot->m_level = Make<Engine::UI::Label>("level");
    }

    template <class T>
    static T* Make(const char* name) {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }

    // A fixture member is built before SetUp runs, and gtest builds a new fixture for each test,
    // so no scene object is shared between tests.
    Engine::TestWorld world;
    PlayerEquipment* slot = nullptr;
    Engine::SceneObject* empty = nullptr;
    Engine::SceneObject* filled = nullptr;
};

// Strengthen 0: no text and no god-cast frame; 12 with god-cast 3: "+12" and that frame. A reset
// shows the empty look again.
TEST_F(PlayerEquipmentTest, ItemSlot_StrengthenTextAndGodCastFrame) {
    struct Case {
        int strong, godCast;
        const char* text;
        bool frame;
        const char* frameSprite;
    };
    // God-cast is 3 in both cases, so the strengthen level alone decides whether the frame
    // appears.
    for (const Case& c : {Case{0, 3, "", false, ""}, Case{12, 3, "+12", true, "ui_common_godcast_3"}}) {
        ProtoNetWorkMessage::item_info info;
        info.set_id(55);
        info.set_item_id(3001);
        info.set_strong_level(c.strong);
        info.set_god_cast(c.godCast);
        // Cleared on each pass, so the name read after Set can only come from that call.
        slot->m_bgQuality.Get()->set_spriteName("");
        slot->Set(&info);
        EXPECT_FALSE(empty->active());
        EXPECT_TRUE(filled->active());
        EXPECT_EQ(slot->m_icon.Get()->spriteName(), "icon_sword");
        // The quality of 4 in the item row becomes the two-digit suffix 04.
        EXPECT_EQ(slot->m_quality.Get()->spriteName(), "ui_common_equip_quality_04");
        EXPECT_EQ(slot->m_level.Get()->text(), c.text);
        EXPECT_EQ(slot->m_bgQuality.Get()->sceneObject()->active(), c.frame);
        EXPECT_EQ(slot->m_bgQuality.Get()->spriteName(), c.frameSprite);
        slot->Reset();
        EXPECT_TRUE(empty->active());
        EXPECT_FALSE(filled->active());
        EXPECT_EQ(slot->m_level.Get()->text(), "");
        EXPECT_FALSE(slot->info());
    }
}

// An item without a row leaves neither look shown; a medal shows its icon and fills the
// description panel on a click.
TEST_F(PlayerEquipmentTest, UnknownItemShowsNeitherLook_MedalFillsItsPanel) {
    // The item table holds 3001 alone, so 999 finds no row.
    ProtoNetWorkMessage::item_info unknown;
    unknown.set_item_id(999);
    slot->Set(&unknown);
    EXPECT_FALSE(empty->active());
    EXPECT_FALSE(filled->active());
    slot->ButtonOnClick();  // the tips open for the item the slot holds; no crash without a window

    auto* panel = Make<CimeliaDes>("des");
    // Hidden first, so the active check after the click shows that OnClickMedal opened it.
    panel->sceneObject()->set_active(false);
    slot->_desScript = panel;
    slot->Reset();
    slot->SetMedal(70);
    EXPECT_TRUE(filled->active());
    EXPECT_EQ(slot->m_icon.Get()->spriteName(), "medal_70");
    slot->OnClickMedal();
    EXPECT_TRUE(panel->sceneObject()->active());
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(panel->honour(), nullptr);
    EXPECT_EQ(panel->honour()->m_id, 70);
}

}  // namespace
