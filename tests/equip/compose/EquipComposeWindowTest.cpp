/*
 * Runs the compose window on its layout files, with small tables and a bag filled by hand, and
 * checks what a row shows and what its button sends. A test that needs pieces puts them in the bag
 * with Carry, then calls OpenWith, which feeds a compose list to the manager, steps some frames
 * and returns the window's content. Rows are read straight from the content's pool, and a later
 * SetEquipComposeData writes into the same row objects. A press either sends a request or first
 * opens the shared hint, whose callbacks the test calls itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "equip/compose/EquipCompose.h"
#include "equip/compose/EquipComposeManager.h"
#include "equip/compose/UIEquipCompose.h"
#include "platform/Log.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_321xx.pb.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kResult = 700;
constexpr int kPiece = 800;

class EquipComposeWindowTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        LanguageManager::instance().m_language.InsertOrAssign(1011309, "level {0}");
        TableWriter tabs;
        EcomposeDef tab;
        tab.m_id = 1;
        tab.m_type = 1;
        tab.m_typename = "equipment";
        tab.SavePublicData(tabs);
        EcomposeDefManagerInstance::instance().LoadBytes(tabs.Take());
        TableWriter entries;
        // A row for the player's sex, then one whose awards are all for the other sex.
        const std::tuple<int, const char*, const char*> rows[] = {{1, "1,60,3", "701,1,0,0;700,1,0,2"},
                                                                  {2, "1,60,3", "700,1,0,0"}};
        // In the condition, 60 is the use level that counts and 3 the number of pieces needed. An
        // award starts with the item id and ends with the sex: the player's is 1, and 2 stands for
        // either. Entry 1 therefore passes over 701 and gives 700, and entry 2 has nothing to
        // give.
        for (const auto& [id, condition, award] : rows) {
            Equip_composeDef row;
            row.m_id = id;
            row.m_type = 1;
            row.m_showtype = 5;
            row.m_name = "{0} gear";
            row.m_condition = condition;
            row.m_warrior_award = award;
            row.SavePublicData(entries);
        }
        Equip_composeDefManagerInstance::instance().LoadBytes(entries.Take());
        TableWriter items;
        // Item 801 has use level 61 where the others have 60, which keeps it out of the count for
        // the entries above.
        for (int id : {kResult, 701, kPiece, kPiece + 1}) {
            ItemDef def;
            def.m_id = id;
            def.m_type = 3;
            def.m_quality = 2;
            def.m_uselevel = id == kPiece + 1 ? 61 : 60;
            def.m_usesex = 2;
            def.m_overlaycnt = 1;
            def.m_name = "item" + std::to_string(id);
            def.m_bagicon = "icon" + std::to_string(id);
            def.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_info.m_career = 1;
        player.m_info.m_sex = 1;
        player.m_items.set_CurGridNum(50);
        Start({{"UIEquipCompose", DataFile("UI/UIEquipCompose.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
    // The uid serves to find the piece again later; the slot is the position that a compose
    // request carries.
    static void Carry(std::int64_t uid, int itemId, int slot) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(1);
        r.set_index(slot);
        GameGlobalData::instance().playerData().m_items.AddItem(std::make_shared<Item>(r));
    }
    EquipCompose* OpenWith(std::vector<int> sids) {
        ProtoNetWorkMessage::gs2c_receive_compose_data msg;
        for (int sid : sids) {
            auto* r = msg.add_ids();
            r->set_bid(1);
            r->set_sid(sid);
        }
        // No open call is made here: the arrival of the list opens the window, and the frames
        // stepped after it let the rows be filled.
        EquipComposeManager::instance().ReceiveComposeData(msg);
        world.Step(5, 1.0f / 30.0f);
        UIEquipCompose* window = ui().GetUI<UIEquipCompose>();
        // Null when the window did not open, so callers assert on the result before they touch a
        // row.
        return window ? window->sceneObject()->GetComponentInChildren<EquipCompose>(true) : nullptr;
    }
};

TEST_F(EquipComposeWindowTest, EquipmentRows_CountsAndARowWithoutTheSexsAwardHidesItsValues) {
    // Four pieces of item 800 meet the need of three; the single 801 added next would make the
    // count 5 if it were taken in.
    for (int i = 0; i < 4; ++i)
        Carry(10 + i, kPiece, i);
    Carry(20, kPiece + 1, 5);
    EquipCompose* content = OpenWith({1});
    ASSERT_NE(content, nullptr);
    ASSERT_FALSE(content->mComposeImteList.empty());
    EquipCompose::EquipComposeItem& row = *content->mComposeImteList[0];
    EXPECT_TRUE(row.mObj->active());
    EXPECT_EQ(row.mHave->text(), "4/3") << "pieces of use level 61 do not count";
    EXPECT_EQ(row.mHave->color().g, 1.0f);
    EXPECT_EQ(row.mUseMaterials->text(), "level 60");
    EXPECT_EQ(row.mIcon->spriteName(), "icon700") << "the award for either sex, after one for the other";
    EXPECT_TRUE(row.mComposeBtn->active());

    // The same pooled row filled with an entry that has nothing for the player.
    EquipComposeManager::instance().m_ComposeSList = {
        Equip_composeDefManagerInstance::instance().GetDataByID(2)};
    // This fill writes over the row that still holds entry 1, so a value it failed to reset would
    // show up as the old icon, name or count.
    content->SetEquipComposeData(5, 1);
    EXPECT_TRUE(row.mObj->active());
    EXPECT_EQ(row.mIcon->spriteName(), "");
    EXPECT_EQ(row.mName->text(), "");
    EXPECT_EQ(row.mHave->text(), "");
    EXPECT_FALSE(row.mComposeBtn->active()) << "no compose of an earlier entry's result";
}

// The better-than-worn arrow marks a piece that can be worn; a result that is no equipment (a gem)
// has none, though nothing is worn.
TEST_F(EquipComposeWindowTest, BetterThanWornArrow_OnlyOnAPieceThatCanBeWorn) {
    EquipCompose* content = OpenWith({1});
    ASSERT_NE(content, nullptr);
    ASSERT_FALSE(content->mComposeImteList.empty());
    EquipCompose::EquipComposeItem& row = *content->mComposeImteList[0];
    EXPECT_TRUE(row.mUpfight->active()) << "nothing worn: any piece is better";

    TableWriter items;
    ItemDef gem;
    gem.m_id = kResult;
    gem.m_type = 2;
    gem.m_quality = 2;
    gem.m_usesex = 2;
    gem.m_name = "gem";
    gem.m_bagicon = "icon700";
    gem.SavePublicData(items);
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    content->SetEquipComposeData(5, 1);
    // The result keeps its icon name in the new table, so this proves the row was filled again and
    // the arrow is not missing merely because the row is empty.
    EXPECT_EQ(row.mIcon->spriteName(), "icon700");
    EXPECT_FALSE(row.mUpfight->active());
}

// Four pieces where three are asked: the plain ones go first; with two plain ones the third is a
// strengthened piece, given up only once the player agrees.
TEST_F(EquipComposeWindowTest, EquipmentCompose_AsksBeforeGivingUpAnEnhancedPiece) {
    Carry(10, kPiece, 0);
    Carry(11, kPiece, 1);
    Carry(12, kPiece, 2);
    Carry(13, kPiece, 3);
    PlayerData& player = GameGlobalData::instance().playerData();
    // Uids 10 and 12 lie in slots 0 and 2. That leaves slots 1 and 3 plain, one short of the three
    // needed.
    player.m_items.GetPackageItemByID(10)->SetStrongLevel(2);
    player.m_items.GetPackageItemByID(12)->set_GodCastLevel(1);
    EquipCompose* content = OpenWith({1});
    ASSERT_NE(content, nullptr);
    EquipCompose::EquipComposeItem& row = *content->mComposeImteList[0];
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    // Calls the click handler that the window has put on the button, then steps a few frames so
    // that a hint it opens is there to be read.
    const auto press = [&] {
        auto* listener = Engine::UI::EventListener::Get(row.mComposeBtn.Get());
        ASSERT_TRUE(listener->onClick);
        listener->onClick(row.mComposeBtn.Get());
        world.Step(3, 1.0f / 30.0f);
    };
    // Gives one inner list per frame sent since the last Clear, so an empty outer list means that
    // no request went out.
    const auto positions = [&] {
        std::vector<std::vector<int>> all;
        for (const auto& frame : sent.Frames()) {
            ProtoNetWorkMessage::c2gs_get_compose_item msg;
            EXPECT_TRUE(msg.ParseFromString(frame.body));
            all.emplace_back(msg.itemid().begin(), msg.itemid().end());
        }
        return all;
    };
    press();
    EXPECT_TRUE(positions().empty()) << "nothing goes before the player agrees";
    UICommonHint* hint = ui().GetUI<UICommonHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->sceneObject()->activeInHierarchy());
    EXPECT_EQ(CommonHint::g_text, EquipComposeManager::kEnhancedPiecesText);
    // The left callback cancels and sends nothing. The right one, called after the next press, is
    // the consent that lets the request go.
    CommonHint::g_leftEvent();
    world.Step(3, 1.0f / 30.0f);
    EXPECT_TRUE(positions().empty()) << "cancelled";
    press();
    CommonHint::g_rightEvent();
    // Slots 1 and 3 are plain, and slot 0, the strengthened piece, makes up the third. The
    // god-cast piece in slot 2 is kept.
    EXPECT_EQ(positions(), (std::vector<std::vector<int>>{{1, 3, 0}})) << "plain pieces first";

    // Three plain pieces are enough: nothing to ask.
    player.m_items.GetPackageItemByID(10)->SetStrongLevel(0);
    // The frame of the agreed compose is still held here and would otherwise be compared along
    // with the new one.
    sent.Clear();
    press();
    // Slot 0 is plain again, so it goes with 1 and 3 on a single press, and the god-cast piece is
    // again left out.
    EXPECT_EQ(positions(), (std::vector<std::vector<int>>{{0, 1, 3}}));
}

}  // namespace
