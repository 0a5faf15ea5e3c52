/*
 * Tests the auto-potion page inside the real settings window: its sliders, auto-buy ticks, potion
 * lists and quick slots. The fixture loads a small item table, opens the window on the base page
 * and listens for the list the panel broadcasts. User actions are made by calling the panel's
 * handlers, and results are read from labels, settings, saved switches and captured requests.
 * Thresholds are sent when the page is hidden, whereas choices of items are sent at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings/SystemPanel.h"
#include "app/settings/UISystem.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "helpers/HelpersTestSupport.h"
#include "helpers/LocallySaveFile.h"
#include "items/model/Item.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "world/auto/ui/AutoDrinkPanel.h"
#include "world/player/PlayerData.h"

namespace {

// One line of the item table below, with its columns in the order in which SetUp copies them into
// an ItemDef.
struct Row {
    int id;
    int type;
    int drink;
    int useLevel;
    int quick;
    int detail;
};

// The settings window's auto-potion page from its shipped layout; the request sender is captured.
class AutoDrinkPanelTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // In-memory stores replace the saved preferences and must be in place before
        // LocallySaveFile loads, so that no settings kept on the machine leak into a test.
        Engine::Prefs::Install(std::make_unique<Engine::MemoryPrefs>());
        Engine::ProtectedStorage::Install(std::make_unique<Engine::MemoryProtectedStorage>());
        Start({{"UISystem", DataFile("UI/UISystem.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        LocallySaveFile::instance().Load();
        // Runs after the save file is loaded and before the window opens, the one point where a
        // derived fixture can set switches that the page will show on first opening.
        BeforeOpen();
        TableWriter w;
        // The drink column decides the list: 1 for HP, 3 for MP and 7 for SP. Item 50000002 needs
        // level 99 and the player gets 10, so it must not be offered. The last three rows can be
        // used from a quick slot.
        for (const Row& r : std::vector<Row>{{50000000, 5, 1, 1, 0, 5},
                                             {50000002, 5, 1, 99, 0, 5},
                                             {50000003, 5, 1, 1, 0, 5},
                                             {50010001, 5, 3, 1, 0, 6},
                                             {50020001, 5, 7, 1, 0, 5},
                                             {40000005, 4, 0, 1, 1, 1},
                                             {50030001, 4, 0, 1, 1, 2},
                                             {50020003, 4, 0, 1, 1, 2}}) {
            ItemDef def;
            def.m_id = r.id;
            def.m_type = r.type;
            def.m_drink_medicine = r.drink;
            def.m_uselevel = r.useLevel;
            def.m_canquickuse = r.quick;
            def.m_detailtype = r.detail;
            // The name is built from the id, so a label check such as "item50000003" tells which
            // item was chosen.
            def.m_name = "item" + std::to_string(r.id);
            def.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        GameGlobalData::instance().playerData().m_info.m_level = 10;
        window = ui().OpenUI<UISystem>();
        ASSERT_NE(window, nullptr);
        window->ShowType(SettingBtnType::BaseSetting);
        world.Step(5);
        SystemPanel* frame = window->sceneObject()->GetComponentInChildren<SystemPanel>(true);
        ASSERT_NE(frame, nullptr);
        Engine::Transform* page = frame->transform()->Find("Pages/Auto");
        ASSERT_NE(page, nullptr);
        root = page->sceneObject();
        panel = root->GetComponent<AutoDrinkPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->m_hpSlider && panel->m_mpSlider && panel->m_hpLabel);
        // Drops whatever was sent while the window opened, so that Requests holds just what the
        // test causes.
        sent.Clear();
        // Each broadcast replaces the previous list, so shown holds the candidates of the latest
        // button press.
        UISSBE::instance().AddEvent<std::vector<std::shared_ptr<Item>>>(
            SettingBroadcast::Refresh_MedicineList, &shown, &shown,
            [this](std::vector<std::shared_ptr<Item>> list) { shown = list; });
    }

    // What the account holds before the window first comes up.
    virtual void BeforeOpen() {}
    // The page shown through the window's tab, or left for the base page.
    void Show(bool on) {
        window->ShowType(on ? SettingBtnType::AutoDrink : SettingBtnType::BaseSetting);
        world.Step(1);
        ASSERT_EQ(root->activeInHierarchy(), on);
    }
    // Reads the captured 16016 frames as pairs of index and value, in sending order. In these
    // tests index 1 is the HP potion, 2 the HP threshold, 3 the MP potion, 4 the MP threshold and
    // 6 the second quick slot.
    std::vector<std::pair<int, int>> Requests() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : sent.Frames())
            if (f.id == 16016) {
                ProtoNetWorkMessage::c2gs_quick_item_change msg;
                msg.ParseFromString(f.body);
                out.emplace_back(msg.index(), msg.value());
            }
        return out;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Item>>& list) {
        std::vector<int> ids;
        for (const auto& i : list)
            ids.push_back(i->ItemID());
        return ids;
    }
    // The key serves as both record id and bag position, so two calls with different keys and the
    // same itemId give two separate stacks.
    void Bag(std::int64_t key, int itemId) {
        ProtoNetWorkMessage::item_info record;
        record.set_id(key);
        record.set_item_id(itemId);
        record.set_count(1);
        record.set_index(static_cast<std::int32_t>(key));
        ASSERT_TRUE(GameGlobalData::instance().playerData().m_items.AddItem(std::make_shared<Item>(record)));
    }

    SentFrames sent;
    UISystem* window = nullptr;
    Engine::SceneObject* root = nullptr;
    AutoDrinkPanel* panel = nullptr;
    std::vector<std::shared_ptr<Item>> shown;
};

// An account that buys potions by itself.
class AutoBuyOnTest : public AutoDrinkPanelTest {
protected:
    void BeforeOpen() override {
        // The account is chosen before its switches are set, because the switches are written for
        // the account in use.
        LocallySaveFile::instance().GetAcc("buyer");
        LocallySaveFile::instance().set_AutoBuyMedicine(true);
        LocallySaveFile::instance().set_AutoBuySunPotion(true);
    }
};

}  // namespace

// The ticks show the switches as saved, and a tap turns one over visibly and saves it.
TEST_F(AutoBuyOnTest, AutoBuyTicks_ShowTheSavedSwitch_ATapTurnsItOverVisibly) {
    Show(true);
    for (Engine::UI::Toggle* t : {panel->m_autoBuy.Get(), panel->m_spAutoBuy.Get()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->value()) << t->sceneObject()->name();
        ASSERT_NE(t->activeSprite(), nullptr);
        EXPECT_EQ(t->activeSprite()->alpha(), 1.0f) << t->sceneObject()->name() << " shows its tick";
    }
    Engine::UI::Toggle* buy = panel->m_autoBuy.Get();
    // The saved value is checked straight after the tap, with the page still open: saving does not
    // wait for hiding.
    buy->HandleClick();
    EXPECT_FALSE(buy->value());
    EXPECT_EQ(buy->activeSprite()->alpha(), 0.0f);
    EXPECT_FALSE(LocallySaveFile::instance().AutoBuyMedicine());
    buy->HandleClick();
    EXPECT_TRUE(buy->value());
    EXPECT_EQ(buy->activeSprite()->alpha(), 1.0f);
    EXPECT_TRUE(LocallySaveFile::instance().AutoBuyMedicine());
}

TEST_F(AutoDrinkPanelTest, Sliders_AreHeldBetweenFiveAndNinetySevenPercent_AndSentOnHiding) {
    Show(true);
    EXPECT_FLOAT_EQ(panel->m_hpSlider->value(), 0.8f);
    panel->m_hpSlider->set_value(0.0f);
    panel->HpSliderOnChange();
    EXPECT_FLOAT_EQ(panel->m_hpSlider->value(), AutoDrinkPanel::kMinLine);
    EXPECT_EQ(panel->lab_hpLine, "5%");
    panel->m_mpSlider->set_value(1.0f);
    panel->MpSliderOnChange();
    EXPECT_EQ(panel->lab_mpLine, "97%");
    Show(false);
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 5}, {4, 97}}));
}

// The first round hides the page untouched and sends nothing. The second moves HP alone to 0.5, so
// a single pair with 50 goes out and MP is left out.
TEST_F(AutoDrinkPanelTest, Hiding_SendsOnlyTheThresholdsThatChanged) {
    Show(true);
    Show(false);
    EXPECT_TRUE(Requests().empty());
    Show(true);
    panel->m_hpSlider->set_value(0.5f);
    panel->HpSliderOnChange();
    Show(false);
    // The setting below still reads 80 although 50 was sent, because no server report is delivered
    // in this test.
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 50}}));
    // Thresholds change in the settings only by the server's report.
    EXPECT_EQ(GameGlobalData::instance().settingData().HpLine(), 80);
}

// The bag holds 50000003 twice, yet it is listed once and ahead of 50000000, which comes from the
// table alone. Item 50000002 is dropped even though it is in the bag. With no SP potion in the
// bag, the list falls back to the table's 50020001.
TEST_F(AutoDrinkPanelTest, PotionCandidates_BagFirstOnceEach_NeverAboveThePlayersLevel) {
    Bag(1, 50000003);
    Bag(2, 50000003);
    Bag(3, 50000002);  // needs level 99
    Bag(4, 50010001);
    Show(true);
    panel->HpBtnOnClick();
    EXPECT_EQ(Ids(shown), (std::vector<int>{50000003, 50000000}));
    panel->MpBtnOnClick();
    EXPECT_EQ(Ids(shown), (std::vector<int>{50010001}));
    panel->SpBtnOnClick();
    EXPECT_EQ(Ids(shown), (std::vector<int>{50020001}));
    ItemManager& items = GameGlobalData::instance().playerData().m_items;
    // The first entry is looked up anew on each pass, so no iterator is kept across a removal.
    while (!items.PackageItems().empty())
        items.RemoveItem(items.PackageItems().begin()->first);
}

TEST_F(AutoDrinkPanelTest, Choosing_APotionSetsItAtOnce_AQuickItemWaitsForTheServer) {
    Show(true);
    // The button pressed last decides which slot Select fills, so each choice below is preceded by
    // its own button.
    panel->HpBtnOnClick();
    panel->Select(std::make_shared<Item>(50000003));
    EXPECT_EQ(GameGlobalData::instance().settingData().DrinkHpId(), 50000003);
    EXPECT_EQ(panel->lab_hpDrug, "item50000003");
    // The old value is kept for comparison, as the quick slot must still hold it after the choice
    // has been sent.
    const int quickBefore = GameGlobalData::instance().settingData().QuickKeyTwo();
    panel->ShortcutTwoClick();
    // Detail type from high to low once the list shows it last first; never the item in the slot.
    EXPECT_EQ(Ids(shown), (std::vector<int>{40000005, 50020003}));
    panel->Select(std::make_shared<Item>(40000005));
    EXPECT_EQ(GameGlobalData::instance().settingData().QuickKeyTwo(), quickBefore);
    panel->MpBtnOnClick();
    panel->Select(std::make_shared<Item>(50010001));
    // The requests follow the order of the choices, and the page was never hidden, so no
    // thresholds are among them.
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{1, 50000003}, {6, 40000005}, {3, 50010001}}));
}
