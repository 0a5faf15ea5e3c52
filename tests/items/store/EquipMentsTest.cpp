/*
 * Exercises the player's worn equipment: which slot a piece goes to, how it trades places with the
 * bag, whether a new piece counts as an upgrade, and how the login record fills the slots. Slots
 * and bag pass the same shared item objects between them, so a swap moves a piece and rewrites its
 * cell number. Tests either place pieces straight into slots or send a sync message through
 * SetEquipMent, which also raises the events and keeps the player's weapon id in step.
 */
#include "../ItemsTestSupport.h"
#include "items/store/EquipMents.h"
#include "items/store/ItemManager.h"
#include "protocol/block_17xxx.pb.h"

namespace {

constexpr int kRing = 10090001;
constexpr int kBracelet = 10080001;
constexpr int kWeapon = 10010002;

class EquipMentsTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Items({{kRing, 3, 0, 1, 9, 1, 0}, {kBracelet, 3, 0, 1, 8, 1, 0}, {kWeapon, 3, 0, 2, 1, 1, 0}});
    }
    EquipMents& Worn() { return Player().m_equips; }
    void Wear(EquipPart part, std::int64_t uid, int itemId) {
        // Writes the slot directly, so no event is raised and m_weaponConfigID stays as it was.
        Worn().GetEquipMent(part)->m_Item = Owned(uid, itemId, 1, static_cast<int>(part));
    }
    // is_equip 1 puts on the piece in bag cell index, 0 takes the worn one off into that cell;
    // with 2 nothing moves.
    static ProtoNetWorkMessage::gs2c_sync_equip_event Sync(int isEquip, EquipPart part, int index) {
        ProtoNetWorkMessage::gs2c_sync_equip_event msg;
        msg.set_is_equip(isEquip);
        msg.set_part(static_cast<int>(part));
        msg.set_index(index);
        return msg;
    }
};

TEST_F(EquipMentsTest, RingsAndBraceletsChooseTheirSide) {
    struct Case {
        const char* name;
        int code;
        bool left, right;
        std::int64_t changeID;
        EquipPart part;
    };
    // An empty left hand wins, then an empty right one. With both worn, changeID names the worn
    // piece to replace: the left has id 1 and the right 2, so 2 answers the right and 99, matching
    // neither, falls back to the left.
    const Case cases[] = {
        {"ring, both empty", 9, false, false, 0, EquipPart::LeftRing},
        {"ring, left worn", 9, true, false, 0, EquipPart::RightRing},
        {"ring, right worn", 9, false, true, 0, EquipPart::LeftRing},
        {"ring, both worn, no choice", 9, true, true, 0, EquipPart::LeftRing},
        {"ring, both worn, the right chosen", 9, true, true, 2, EquipPart::RightRing},
        {"ring, both worn, an unknown choice", 9, true, true, 99, EquipPart::LeftRing},
        {"bracelet, right worn", 8, false, true, 0, EquipPart::LeftBracelet},
        {"bracelet, left worn", 8, true, false, 0, EquipPart::RightBracelet},
        {"weapon", 1, false, false, 0, EquipPart::Weapon},
        {"second necklace code", 10, false, false, 0, EquipPart::NeckLace},
        {"no part", 15, false, false, 0, EquipPart::Length},
    };
    for (const Case& c : cases) {
        for (EquipMent& slot : Worn().m_equips)
            slot.m_Item.reset();
        const bool ring = c.code == 9;
        if (c.left)
            Wear(ring ? EquipPart::LeftRing : EquipPart::LeftBracelet, 1, ring ? kRing : kBracelet);
        if (c.right)
            Wear(ring ? EquipPart::RightRing : EquipPart::RightBracelet, 2, ring ? kRing : kBracelet);
        EXPECT_EQ(Worn().GetEquipMent(c.code, c.changeID), c.part) << c.name;
    }
    EXPECT_EQ(Worn().GetEquipMentItem(8), Worn().GetEquipMentItem(EquipPart::LeftBracelet));
    EXPECT_EQ(Worn().GetEquipMent(static_cast<EquipPart>(15)), nullptr);
}

TEST_F(EquipMentsTest, PutOnSwapsTheOldPieceIntoTheCellTheNewOneLeft) {
    Wear(EquipPart::Weapon, 1, kWeapon);
    const auto worn = Worn().GetEquipMentItem(EquipPart::Weapon);
    Bag().AddItem(Owned(2, kWeapon, 1, 6));
    Watch({UIEventEnum::MainPlayerBagRemove, UIEventEnum::MainPlayerBagAdd,
           UIEventEnum::MainPlayerEquipChange, UIEventEnum::MainPlayerWeaponChange,
           UIEventEnum::RefreshPackage});
    // Both moves use cell 6, so the new weapon must leave it before the old one comes in; in the
    // other order the removal would take out the old weapon.
    Worn().SetEquipMent(Sync(1, EquipPart::Weapon, 6));
    EXPECT_EQ(events,
              (std::vector<std::string>{"MainPlayerBagRemove", "MainPlayerBagAdd", "MainPlayerEquipChange",
                                        "MainPlayerWeaponChange", "RefreshPackage"}));
    EXPECT_EQ(Worn().GetEquipMentItem(EquipPart::Weapon)->ID(), 2);
    EXPECT_EQ(Bag().GetItem(6), worn);
    EXPECT_EQ(worn->PackagePos(), 6);
    EXPECT_EQ(Player().m_info.m_weaponConfigID, kWeapon);

    events.clear();
    Worn().SetEquipMent(Sync(0, EquipPart::Weapon, 9));
    EXPECT_EQ(Worn().GetEquipMentItem(EquipPart::Weapon), nullptr);
    EXPECT_EQ(Bag().GetItem(9)->ID(), 2);
    EXPECT_EQ(Player().m_info.m_weaponConfigID, 0);

    events.clear();
    Worn().SetEquipMent(Sync(2, EquipPart::Weapon, 9));
    EXPECT_EQ(events, (std::vector<std::string>{"RefreshPackage"}));
    EXPECT_EQ(Bag().GetItem(9)->ID(), 2);
}

TEST_F(EquipMentsTest, FightUpAgainstTheWeakerRing) {
    Player().m_info.m_career = 1;
    Player().m_info.m_sex = 1;
    // All the rings share one table row, so once both hands are filled their strength ties.
    const Item ring(kRing);
    EXPECT_TRUE(Worn().GetFightUp(ring));  // no ring worn
    Wear(EquipPart::LeftRing, 1, kRing);
    EXPECT_TRUE(Worn().GetFightUp(ring));  // one hand free
    Wear(EquipPart::RightRing, 2, kRing);
    EXPECT_FALSE(Worn().GetFightUp(ring));  // equal to the weaker is no upgrade
    Item otherCareer(kRing);
    otherCareer.m_usecareer = 2;
    EXPECT_FALSE(Worn().GetFightUp(otherCareer));
}

TEST_F(EquipMentsTest, LoginRecordFillsThePartsItNames) {
    ProtoNetWorkMessage::gs2c_player_property property;
    *property.add_equips() = Record(5, kWeapon, 1, 5);
    *property.add_equips() = Record(6, kWeapon, 1, 15);
    // Position 15 has no slot; that record is passed over and the weapon at 5 is still taken.
    Worn().Init(property);
    EXPECT_EQ(Worn().GetEquipMentItem(EquipPart::Weapon)->ID(), 5);
    EXPECT_EQ(Player().m_info.m_weaponConfigID, kWeapon);
    const auto same = Worn().GetEquipMentItem(EquipPart::Weapon);
    // A second login record updates the piece in place: whoever kept the pointer from before still
    // has the worn item and now reads id 8.
    property.mutable_equips(0)->set_id(8);
    Worn().Init(property);
    EXPECT_EQ(Worn().GetEquipMentItem(EquipPart::Weapon), same);
    EXPECT_EQ(same->ID(), 8);
}

}  // namespace
