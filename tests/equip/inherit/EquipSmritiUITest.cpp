/*
 * Tests the inheritance page of the forge and its picker window against the real layout files. The
 * choice is held by EquipSmritiDataMgr: a test or the picker sets it there, the EquipSmritiUI
 * event makes the page redraw, and the page then shows the cost, the preview and the state of the
 * button. Tests open the page first and then add pieces or change coins, so a redraw or a newly
 * opened picker is needed before the result is read. Requests are checked as sent frames, and the
 * server's answer is passed straight to the data manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/OrderedMap.h"
#include "core/TrackEventManager.h"
#include "equip/forge/ForgeCurrent.h"
#include "equip/forge/ForgePages.h"
#include "equip/forge/UIForge.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "equip/inherit/EquipSmritiUI.h"
#include "equip/inherit/SmritiPackageUI.h"
#include "items/windows/characterEquipItem.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

using ItemPtr = std::shared_ptr<Item>;

// id, quality, use level
constexpr int kSword = 301, kStaff = 302, kLowStaff = 303, kBlade = 304;
// Measured against the sword, the staff has a higher use level and the blade a higher quality, so
// both may be targets. The low staff misses by one level, 49 against 50, and may not.
constexpr int kItems[][3] = {{kSword, 4, 50}, {kStaff, 4, 60}, {kLowStaff, 4, 49}, {kBlade, 5, 50}};

class EquipSmritiUITest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Static state outlives a test, so it is reset here as well as in TearDown, whatever ran
        // before.
        StoreReviewMgr::ResetStatics();
        TableWriter unlock;
        UnlockDef open;
        open.m_id = 2;
        open.m_unlockType = 2;
        open.m_level = 1;
        open.SavePublicData(unlock);
        UnlockDefManagerInstance::instance().LoadBytes(unlock.Take());
        TableWriter items, equips;
        for (const auto& d : kItems) {
            ItemDef def;
            def.m_id = d[0];
            def.m_type = 3;
            def.m_quality = d[1];
            def.m_uselevel = d[2];
            def.m_usecareer = 1;
            def.m_usesex = 2;
            def.m_overlaycnt = 1;
            def.m_equipment = 1;
            def.SavePublicData(items);
            // The items share the same base numbers, so a difference between two previews has to
            // come from the strengthening rows.
            EquipmentDef equip;
            equip.m_id = d[0];
            equip.m_phy_attack_bottom = "10";
            equip.m_phy_attack_top = "20";
            equip.m_hp = "50";
            equip.SavePublicData(equips);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        EquipmentDefManagerInstance::instance().LoadBytes(equips.Take());
        // key, inheritance price, warrior bonus
        const int costs[][3] = {{4503, 3000, 9}, {4603, 7777, 30}, {5503, 8888, 40}, {4501, 1000, 3}};
        TableWriter cost;
        for (const auto& c : costs) {
            Strength_costDef row;
            row.m_iD = c[0];
            row.m_gold_coin = c[1];
            // The same bonus is written for attributes 6 and 7, for example "6,30;7,30" in row
            // 4603.
            row.m_value = "6," + std::to_string(c[2]) + ";7," + std::to_string(c[2]);
            row.SavePublicData(cost);
        }
        Strength_costDefManagerInstance::instance().LoadBytes(cost.Take());
        Player().m_info.m_level = 60;
        Player().m_info.m_career = 1;
        // Room for the picker test, which places pieces up to slot 34.
        Player().m_items.set_CurGridNum(50);
        // Enough for the 3000 of row 4503. The coin test sets its own amounts around that price.
        Player().m_bindCoin = 5000;
        Start({{"UIForge", DataFile("UI/UIForge.xml")},
               {"UIPrefab/UIEquipSmriti", DataFile("UI/UIPrefab/UIEquipSmriti.xml")}});
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override { StoreReviewMgr::ResetStatics(); }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    // Creates a piece and hands it to the player. The slot is an equipment position when worn and
    // goes into the record as the index in both cases. An item placed in a worn slot replaces the
    // one there.
    static ItemPtr Piece(std::int64_t uid, int itemId, int slot, int strong, bool worn) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(1);
        r.set_index(slot);
        r.set_strong_level(strong);
        auto item = std::make_shared<Item>(r);
        if (worn)
            Player().m_equips.m_equips[static_cast<std::size_t>(slot)].m_Item = item;
        else
            Player().m_items.AddItem(item);
        return item;
    }
    // Advances the UI in steps of a thirtieth of a second, for work that is spread over frames.
    void Frames(int n) { world.Step(n, 1.0f / 30.0f); }
    // The forge on its inheritance tab, as the tips' inheritance offer opens it.
    EquipSmritiUI* OpenPage() {
        UIForge* window = ui().OpenUI<UIForge>();
        if (!window)
            return nullptr;
        window->SetCommand("8");
        // The tab is not ready at once after the command; without these frames LoadedPage could
        // still find nothing.
        Frames(6);
        ForgeCurrent* host = window->forge.Get();
        ForgePage* page = host ? host->LoadedPage(ForgePages::kSmriti) : nullptr;
        return page && page->root() ? page->root()->GetComponent<EquipSmritiUI>() : nullptr;
    }
    // Redraws after each side, as happens when a player picks one piece after the other. The
    // second redraw also checks the target against the source and may drop it, so the target need
    // not still be chosen on return.
    static void Choose(const ItemPtr& source, const ItemPtr& target) {
        EquipSmritiDataMgr::instance().CurBeforeSmritiItem = source;
        UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
        EquipSmritiDataMgr::instance().CurAfterSmritiItem = target;
        UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
    }
    // Calls the click listener directly, without a pointer position, so it works wherever the
    // object lies on screen. A failed assertion leaves this helper, but not the calling test.
    static void Click(Engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        auto* listener = Engine::UI::EventListener::Get(obj);
        ASSERT_TRUE(listener->onClick);
        listener->onClick(obj);
    }
    // Looks at the whole chain of parents, so an active object inside a hidden panel counts as
    // hidden. A null object also counts as hidden.
    static bool Shown(Engine::SceneObject* obj) { return obj && obj->activeInHierarchy(); }
    template <class C>
    static bool Shown(const Engine::Ref<C>& c) {
        return c.Get() && c->sceneObject()->activeInHierarchy();
    }
    // A missing label gives "?", which fails the comparison with a readable value instead of
    // crashing.
    static std::string Text(const Engine::Ref<Engine::UI::Label>& label) {
        return label ? label->text() : "?";
    }

    std::vector<std::string> messages;
};

TEST_F(EquipSmritiUITest, Layouts_AreSound) {
    // Reports each layout problem as its own failure, so one run lists them together.
    for (const char* name : {"UI/UIForge.xml", "UI/UIPrefab/UIEquipSmriti.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

TEST_F(EquipSmritiUITest, CostReadsTheSourcesRowAndThePreviewTheTargetsWithTheSourcesLevel) {
    // The source is the same in both cases, and so is the price of 3000. The preview bonus changes
    // with the target: the staff at +3 reads row 4603 and gives 30, the blade at +3 reads row 5503
    // and gives 40.
    const struct {
        int target;
        int previewBonus;
    } cases[] = {{kStaff, 30}, {kBlade, 40}};
    EquipSmritiUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    int uid = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto source = Piece(uid, kSword, uid, 3, false);  // quality 4, use level 50, +3: 4503
        const auto target = Piece(uid + 1, c.target, uid + 1, 0, false);
        // The next case uses new uids, which serve as slots too, so its pieces do not collide with
        // those of the first.
        uid += 2;
        Choose(source, target);
        ASSERT_NE(page->CurDef, nullptr);
        EXPECT_EQ(page->CurDef->m_iD, 4503);
        // The colour tag tells whether the price can be paid: FAD296 here with 5000 coins against
        // 3000, and e52c2c when the coins fall short.
        EXPECT_EQ(Text(page->m_consume), "80000001 [FAD296]×3000[-]");
        EXPECT_EQ(Text(page->m_own), "5000");
        EXPECT_TRUE(page->m_isCan);
        EXPECT_TRUE(page->m_smritiBtn->GetComponent<Engine::UI::Button>()->isEnabled());
        // The preview is an item of the target's kind with the source's level, shown unbound, as
        // it would be after inheriting.
        ASSERT_NE(page->m_PreviewItem, nullptr);
        EXPECT_EQ(page->m_PreviewItem->ItemID(), c.target);
        EXPECT_EQ(page->m_PreviewItem->Level(), 3);
        EXPECT_EQ(page->m_PreviewItem->Bind(), 0);
        OrderedMap<std::int32_t, std::string> bonus;
        page->m_PreviewItem->GetBaseStrongAttribute(bonus);
        ASSERT_NE(bonus.Find(7), nullptr);
        // Searches for the number inside the text, so the wording around the bonus is left open.
        EXPECT_NE(bonus.Find(7)->find(std::to_string(c.previewBonus)), std::string::npos) << *bonus.Find(7);
        EXPECT_TRUE(Shown(page->m_preview.Get()));
        EXPECT_FALSE(Shown(page->m_beforeAdd.Get()));
        EXPECT_FALSE(Shown(page->m_afterAdd.Get()));
    }
}

TEST_F(EquipSmritiUITest, InheritButton_ShortOfBoundCoinsAsksToBuyElseSendsAndReports) {
    EquipSmritiUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The source is worn and the target carried, so the two index fields of the request must
    // differ.
    const auto source = Piece(1, kSword, 5, 3, true);
    const auto target = Piece(2, kStaff, 0, 0, false);
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    std::vector<float> spent;
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(
        TrackEventEnum::AssetChange, this, nullptr,
        [&](const std::string&, std::int32_t, float price, AssetType type) {
            spent.push_back(type == AssetType::Coin ? price : -1);
        });
    // One coin below the price. The click shows a message, sends no frame and reports no spending.
    Player().m_bindCoin = 2999;
    Choose(source, target);
    EXPECT_EQ(Text(page->m_consume), "80000001 [e52c2c]×3000[-]");
    page->SmritiBtnOnClick();
    EXPECT_EQ(messages, std::vector<std::string>{"70052"});
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_TRUE(spent.empty());
    // Exactly the price is enough. The redraw is needed because the page worked out whether it
    // could pay when it was last drawn.
    Player().m_bindCoin = 3000;
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
    // Drops prices queued earlier, so that the reply further down is matched to this click.
    EquipSmritiDataMgr::instance().ClearPending();
    Click(page->m_smritiBtn.Get());
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_equip_smriti>(17058);
    EXPECT_EQ(request.src_equip_id(), 1);
    // Index 2 marks the worn source and 1 the carried target.
    EXPECT_EQ(request.src_index(), 2);
    EXPECT_EQ(request.dest_equip_id(), 2);
    EXPECT_EQ(request.dest_index(), 1);
    EXPECT_TRUE(spent.empty()) << "nothing is spent before the server answers";
    // Just the two uids are filled in. The return code stays at its default 0, so the reply counts
    // as a success and the price of 3000 is reported now.
    ProtoNetWorkMessage::gs2c_equip_smriti done;
    done.add_change_infos()->set_equip_id(1);
    done.add_change_infos()->set_equip_id(2);
    EquipSmritiDataMgr::instance().AcqEquipSmritiData(done);
    EXPECT_EQ(spent, std::vector<float>{3000});
    // The handler refers to the local vector, which ends with this test.
    TrackEM::instance().RemoveEvent<std::string, std::int32_t, float, AssetType>(TrackEventEnum::AssetChange,
                                                                                 this, nullptr);
}

TEST_F(EquipSmritiUITest, Redraw_DropsAnInvalidTargetButKeepsThePairLeftBySuccess) {
    EquipSmritiUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const auto source = Piece(1, kSword, 0, 3, false);
    // Use level 49 is below the sword's 50, so the redraw clears this target. The page then shows
    // the plus mark for the target side again and hides the preview.
    Choose(source, Piece(2, kLowStaff, 1, 0, false));
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurAfterSmritiItem, nullptr);
    EXPECT_FALSE(page->m_isCan);
    EXPECT_TRUE(Shown(page->m_afterAdd.Get()));
    EXPECT_FALSE(Shown(page->m_preview.Get()));
    // As a success leaves them: the source at 0, the target strengthened.
    const auto done = Piece(3, kStaff, 2, 3, false);
    source->SetStrongLevel(0);
    Choose(source, done);
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurAfterSmritiItem, done);
    // The pair can be seen but not used again: the button is disabled and the cost reads 0, since
    // a source at level 0 has nothing to pass on.
    EXPECT_FALSE(page->m_isCan);
    EXPECT_FALSE(page->m_smritiBtn->GetComponent<Engine::UI::Button>()->isEnabled());
    EXPECT_EQ(Text(page->m_consume), "80000001 [FAD296]×0[-]");
    // A tab switch forgets both.
    ui().GetUI<UIForge>()->forge->OpenThisPanel(8);
    EXPECT_TRUE(Shown(page->m_beforeAdd.Get()));
    EXPECT_FALSE(Shown(page->m_beforeCell));
}

TEST_F(EquipSmritiUITest, Slots_OpenThePickerOnlyWithCandidates) {
    EquipSmritiUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SmritiPackageUI* picker = page->m_package.Get();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(Shown(picker->sceneObject()));
    // A target cannot be picked before a source, so this shows a message and leaves the picker
    // closed.
    page->AfterSmritiPackageOpen();
    EXPECT_EQ(messages, std::vector<std::string>{"304502006"});
    // Now there is a source, but it is the sole piece held, so no target is left to offer. A
    // second message appears and the picker still stays closed.
    const auto plain = Piece(1, kSword, 0, 0, false);
    EquipSmritiDataMgr::instance().CurBeforeSmritiItem = plain;
    page->AfterSmritiPackageOpen();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(Shown(picker->sceneObject()));
    EquipSmritiDataMgr::instance().CurBeforeSmritiItem = nullptr;
    // A piece at +2 qualifies as a source, so the click on the source slot now has something to
    // show.
    Piece(2, kSword, 1, 2, false);
    Click(page->m_before.Get());
    EXPECT_TRUE(Shown(picker->sceneObject()));
    EXPECT_EQ(picker->m_CurSmritiType, EquipSmritiType::BeforeSmriti);
}

TEST_F(EquipSmritiUITest, Picker_AtLeastTwentyCellsChooseNeedsAHighlight) {
    EquipSmritiUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SmritiPackageUI* picker = page->m_package.Get();
    ASSERT_NE(picker, nullptr);
    const auto only = Piece(1, kSword, 0, 2, false);
    page->BeforeSmritiPackageOpen();
    // One candidate still gives 20 cells, because the grid is padded with empty ones.
    ASSERT_EQ(picker->m_ListItemGoods.size(), 20u);
    int filled = 0;
    for (const auto& cell : picker->m_ListItemGoods)
        filled += Shown(SmritiPackageUI::CellOf(cell.Get())->sceneObject()) ? 1 : 0;
    EXPECT_EQ(filled, 1);
    // The first candidate is highlighted as soon as the picker opens. It is stored as the next
    // source and is not yet the chosen one.
    EXPECT_EQ(EquipSmritiDataMgr::instance().NextBeforeSmritiItem, only);
    EXPECT_EQ(picker->m_selectSprite->transform()->parent(), picker->m_ListItemGoods[0]->transform());
    EXPECT_TRUE(Shown(picker->m_infos.Get()));
    // An empty cell clears the highlight; choosing then keeps the picker open.
    UIEM::instance().OnEvent<std::int32_t, Engine::SceneObject*>(UIEventEnum::SmritiEquipChoose, 5,
                                                                 picker->m_ListItemGoods[5].Get());
    EXPECT_EQ(EquipSmritiDataMgr::instance().NextBeforeSmritiItem, nullptr);
    EXPECT_FALSE(Shown(picker->m_infos.Get()));
    picker->ChooseBtnOnClick();
    EXPECT_EQ(messages, std::vector<std::string>{"304402007"});
    EXPECT_TRUE(Shown(picker->sceneObject()));
    // A click on the filled cell, then choose.
    Click(SmritiPackageUI::CellOf(picker->m_ListItemGoods[0].Get())->sceneObject());
    picker->ChooseBtnOnClick();
    // Choosing turns the highlighted piece into the chosen source, closes the picker and fills the
    // source slot on the page.
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurBeforeSmritiItem, only);
    EXPECT_FALSE(Shown(picker->sceneObject()));
    EXPECT_TRUE(Shown(page->m_beforeCell));
    // 26 candidates: 26 cells, all shown.
    for (int i = 0; i < 25; ++i)
        Piece(10 + i, kSword, 10 + i, 1, false);
    // The first sword has to be released, since a chosen source is left out of the list. With it
    // there are 1 + 25 = 26 candidates, more than the minimum of 20, so the grid grows.
    EquipSmritiDataMgr::instance().CurBeforeSmritiItem = nullptr;
    page->BeforeSmritiPackageOpen();
    EXPECT_EQ(picker->m_ListItemGoods.size(), 26u);
    int shown = 0;
    // Tests the grid cells themselves this time, so the cells beyond the twentieth must be
    // switched on too.
    for (const auto& cell : picker->m_ListItemGoods)
        shown += Shown(cell.Get()) ? 1 : 0;
    EXPECT_EQ(shown, 26);
}

TEST_F(EquipSmritiUITest, Details_StrengthenBonusSuffixOnlyWhereThereIsOne) {
    EquipSmritiUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SmritiPackageUI* picker = page->m_package.Get();
    ASSERT_NE(picker, nullptr);
    // Built by hand because Piece sets no attributes: the record needs base values and bonuses for
    // the detail rows.
    ProtoNetWorkMessage::item_info r;
    r.set_id(1);
    r.set_item_id(kSword);
    r.set_count(1);
    r.set_strong_level(2);
    // Attribute 2 is the hp row, while 6 and 7 are the lower and upper end of one attack row.
    for (const auto& [id, value] : {std::pair{2, 50}, std::pair{6, 10}, std::pair{7, 20}}) {
        auto* base = r.add_based();
        base->set_id(id);
        base->set_value(value);
    }
    // The bonus for 7 is added before the one for 6, in the opposite order to the base values. The
    // text must still pair them by id.
    auto* bonus = r.add_base_strong();
    bonus->set_id(7);
    bonus->set_value(4);
    auto* low = r.add_base_strong();
    low->set_id(6);
    low->set_value(2);
    auto item = std::make_shared<Item>(r);
    Player().m_items.AddItem(item);
    page->BeforeSmritiPackageOpen();
    // Base hp, and the attack pair with its bonus.
    ASSERT_EQ(picker->m_attributes.size(), 2u);
    std::vector<std::string> values;
    for (const auto& row : picker->m_attributes) {
        ASSERT_TRUE(Shown(row));
        values.push_back(row->sceneObject()
                             ->transform()
                             ->Find("value")
                             ->sceneObject()
                             ->GetComponent<Engine::UI::Label>()
                             ->text());
    }
    // Hp has no bonus entry, so its text ends after the value, without an empty suffix.
    EXPECT_EQ(values[0], "50");
    // Base 10 and 20 give "10-20"; the bonuses 2 and 4 follow in brackets, and the colour tag
    // covers just that suffix.
    EXPECT_EQ(values[1], "10-20 [5AB4FF]+ (2-4)[-]");
}

}  // namespace
