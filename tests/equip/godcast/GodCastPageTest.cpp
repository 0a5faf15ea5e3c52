/*
 * Drives the god-cast page inside the forge window: the left panel with attribute lines, cost and
 * buttons, and the right panel with the list of pieces. Tests place worn or carried pieces first,
 * then call OpenPage, since the list is filled from the player's items. After that they change
 * items or the selection, raise UI events or deliver replies, and read the panels back. The
 * selection, the material count and the piece remembered by the item tips are the state that ties
 * both panels to the managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ForgePageTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "equip/godcast/GodCastLeft.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/godcast/GodCastProcessers.h"
#include "equip/godcast/GodCastRight.h"
#include "items/tips/GoodsTipsManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"

namespace {

constexpr int kSword = 30001, kRing = 30002;

class GodCastPageTest : public ForgePageTest {
protected:
    void SetUp() override {
        ForgePageTest::SetUp();
        // The ring is below the strengthen list's use level, so only the god-cast list can take it from the
        // tips.
        Items({{kSword, 4, 1, 40, 0, 1}, {kRing, 3, 9, 5, 0, 1}}, {GodCastMgr::kMaterialItem});
        TableWriter gw;
        for (int id : {kSword, kRing}) {
            GodCastDef row;
            row.m_itemID = id;
            row.m_attribute = "2,100;12,20;17,5";
            row.m_cost = "8308056,5;8308056,10;8308056,20";
            row.SavePublicData(gw);
        }
        GodCastDefManagerInstance::instance().LoadBytes(gw.Take());
        ConstDefineDef open;
        open.m_id = GodCastMgr::kOpenDayRow;
        // Day 1 opens god casting with no days passed, so the opening time set below can equal the
        // current day.
        open.m_value_int = 1;
        TableWriter cw;
        open.SavePublicData(cw);
        ConstDefineDefManagerInstance::instance().LoadBytes(cw.Take());
        ActivityManager::instance().openServerTime = 1700000000;
        // This clock takes milliseconds while openServerTime is in seconds, hence the factor of
        // 1000. The extra 100 ms put the clock just after the opening moment.
        WinMain::set_ServerTime(std::int64_t{1700000000} * 1000 + 100);
    }
    void TearDown() override {
        // The server time set in SetUp is static and would otherwise leak into the tests that run
        // next.
        WinMain::ResetServerTime();
        ForgePageTest::TearDown();
    }
    static ProtoNetWorkMessage::item_info Cast(std::int64_t uid, int itemId, int slot, int level) {
        auto r = Record(uid, itemId, slot);
        r.set_god_cast(level);
        return r;
    }
    // `remembered`: the piece the item tips chose, set once the strengthen tab has opened.
    void OpenPage(std::shared_ptr<Item> remembered = nullptr) {
        ForgeCurrent* host = Open();
        ASSERT_NE(host, nullptr);
        if (remembered)
            GoodsTipsManager::instance().m_selectedItem = remembered;
        // Tab 12 is opened after the remembered piece is set, because the list reads that piece
        // while opening. The two frames give the page time to load before its panels are looked
        // up.
        host->OpenThisPanel(12);
        Frames(2);
        // The argument true includes inactive objects, so a panel is found even while it is
        // hidden.
        left = host->sceneObject()->GetComponentInChildren<GodCastLeft>(true);
        right = host->sceneObject()->GetComponentInChildren<GodCastRight>(true);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // One flag per attribute line, in line order. An arrow marks the line that the next cast would
    // gain.
    std::vector<bool> Arrows() const {
        std::vector<bool> shown;
        for (const auto& arrow : left->m_arrowLis)
            shown.push_back(arrow->active());
        return shown;
    }
    // A line counts as gained when its colour equals godCol exactly, so a slightly different shade
    // would read as not gained.
    std::vector<bool> Gained() const {
        std::vector<bool> gained;
        for (const auto& line : left->m_Attribute)
            gained.push_back(line->color() == GodCastLeft::godCol);
        return gained;
    }

    // Both pointers belong to the scene and are valid only after OpenPage has found them.
    GodCastLeft* left = nullptr;
    GodCastRight* right = nullptr;
};

TEST_F(GodCastPageTest, Levels_ColourTheGainedLinesAndShowTheNextCost) {
    struct Case {
        int level;
        std::vector<bool> gained, arrows;
        const char* need;
        bool cast, revert, max;
    };
    // The level is both the number of gained lines and the index of the next cost. At level 2 two
    // lines are coloured, the arrow stands on the third and the cost is 20. At level 3 no entry is
    // left, so the cost reads 0 and the cast button gives way to the MAX mark.
    const Case cases[] = {
        {0, {false, false, false}, {true, false, false}, "5", true, false, false},
        {2, {true, true, false}, {false, false, true}, "20", true, true, false},
        {3, {true, true, true}, {false, false, false}, "0", false, true, true},
    };
    auto sword = Wear(5, Cast(1, kSword, 0, 0));
    OpenPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        sword->set_GodCastLevel(c.level);
        // The same piece is passed again with its new level, so the panel has to redraw even
        // though the selection did not change.
        UIEM::instance().OnEvent(UIEventEnum::GodCastItemChange, sword);
        EXPECT_EQ(Gained(), c.gained);
        EXPECT_EQ(Arrows(), c.arrows);
        EXPECT_EQ(left->m_needNumber->text(), c.need);
        EXPECT_EQ(left->m_godCastBtn->active(), c.cast);
        EXPECT_EQ(left->m_revertBtn->active(), c.revert);
        EXPECT_EQ(left->m_max->active(), c.max);
    }
    // The level-3 mark is the one that says MAX (its caption, written into the shipped atlas); the
    // material stands by its own icon.
    const auto* max = left->m_max->GetComponent<Engine::UI::Sprite>();
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->spriteName(), "ui_common_max");
    ASSERT_NE(left->m_costIcon.Get(), nullptr);
    const ItemDef* material = ItemDefManagerInstance::instance().GetDataByID(GodCastMgr::kMaterialItem);
    EXPECT_EQ(left->m_costIcon->spriteName(), material ? std::string(material->m_bagicon) : std::string());
    // An empty selection is a valid event argument: the cost falls to 0 and the cast button hides.
    UIEM::instance().OnEvent(UIEventEnum::GodCastItemChange, std::shared_ptr<Item>());
    EXPECT_EQ(left->m_needNumber->text(), "0");
    EXPECT_FALSE(left->m_godCastBtn->active());
}

TEST_F(GodCastPageTest, Button_SendsWithExactlyTheNeededCount) {
    auto sword = Wear(5, Cast(1, kSword, 0, 0));
    Carry(Record(900, GodCastMgr::kMaterialItem, 10, 4));
    OpenPage();
    // The worn sword is selected on opening, without a click.
    ASSERT_EQ(left->m_CurrentItem, sword);
    EXPECT_EQ(left->m_ownNumber->text(), "4");
    // Compares red with green instead of testing an exact shade, which is enough to tell the
    // warning colour from white.
    EXPECT_GT(left->m_ownNumber->color().r, left->m_ownNumber->color().g) << "4 carried, 5 taken: red";
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    left->OnClickGodCast();
    // One piece short: the click shows a message and sends no frame, so the server is not asked in
    // vain.
    EXPECT_EQ(messages, (std::vector<std::string>{"1011662"}));
    EXPECT_TRUE(sent.Frames().empty());
    // The stack is changed in place, so the event below is what tells the panel to count again.
    // Five pieces then match the price of 5 exactly, and that must be enough.
    Player().m_items.GetPackageItemByID(900)->count()->Add(1);
    UIEM::instance().OnEvent(UIEventEnum::UpdateGodCastItemCount);
    EXPECT_EQ(left->m_ownNumber->text(), "5");
    EXPECT_EQ(left->m_ownNumber->color().g, 1.0f) << "enough: no longer red";
    left->OnClickGodCast();
    const auto ask = sent.Only<ProtoNetWorkMessage::c2gs_equip_godcast>(17080);
    // Index 2 because the sword is worn; the uid is the sword's, not the material's.
    EXPECT_EQ(ask.index(), 2);
    EXPECT_EQ(ask.equip_id(), 1);
}

TEST_F(GodCastPageTest, Reply_AfterTheSelectionMovedRaisesItsOwnPiece) {
    auto sword = Wear(5, Cast(1, kSword, 0, 0));
    auto ring = Carry(Cast(2, kRing, 0, 1));
    OpenPage();
    // The request leaves for the sword, and the selection moves to the ring before the answer
    // arrives. The reply must raise the sword from 0 to 1 and leave the ring at 1.
    GodCastMgr::instance().RequestGodCast(2, sword->ID());
    UIEM::instance().OnEvent(UIEventEnum::GodCastItemChange, ring);
    ProtoNetWorkMessage::gs2c_equip_godcast ok;
    Deliver<NetWorkMessage::Processergs2c_equip_godcast>(ok);
    EXPECT_EQ(sword->GodCastLevel(), 1);
    EXPECT_EQ(ring->GodCastLevel(), 1);
    EXPECT_EQ(left->m_CurrentItem, ring);
    EXPECT_EQ(Gained(), (std::vector<bool>{true, false, false}));
    // The silent rebuild keeps the cells, the highlight on the ring's.
    EXPECT_EQ(right->mChoose->transform()->parent(), right->m_list.at(1)->transform());
}

TEST_F(GodCastPageTest, List_TakesTheTipsChosenPieceAndForgetsIt) {
    Wear(5, Cast(1, kSword, 0, 0));
    auto ring = Carry(Cast(2, kRing, 0, 0));
    // The ring stands behind the worn sword in the list, so selecting it shows that the remembered
    // piece decided and not the list order.
    OpenPage(ring);
    EXPECT_EQ(left->m_CurrentItem, ring);
    // The remembered piece is used once. If it stayed set, a later opening would jump to it again.
    EXPECT_EQ(GoodsTipsManager::instance().m_selectedItem, nullptr);
    EXPECT_TRUE(right->mChoose->active());
}

}  // namespace
