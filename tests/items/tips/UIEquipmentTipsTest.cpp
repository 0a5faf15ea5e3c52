/*
 * Checks the prompt that offers a newly gained item or skill for immediate use. SetItem shows a
 * prompt at once if none is up, otherwise stacks it, and closing one brings up the last stacked.
 * The tests follow this queue, then act on a prompt and check the requests sent, the tracking
 * events and the settings changed. SetUp opens the window and runs frames until its control
 * exists, because calls made earlier wait in the window's own queue. Handlers that capture a
 * test's locals are removed before that test ends.
 */
#include "TipsTestSupport.h"
#include "config/SkillDefManager.h"
#include "core/SettingData.h"
#include "core/TrackEventManager.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "items/store/EquipMents.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/UIEquipmentTips.h"
#include "items/tips/UIEquipmentTipsControl.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/MainCharacterSkills.h"

namespace {

constexpr int kSword = 10010001;
constexpr int kSword2 = 10010002;
constexpr int kHelmet = 10040001;
constexpr int kRing = 10090001;
constexpr int kPotionLow = 50000000;
constexpr int kPotionHigh = 50000001;
constexpr int kGoldBar = 80000015;

class UIEquipmentTipsTest : public TipsTest {
protected:
    // The swords differ in use level (10 and 5), as do the potions (1 and 20); the tests use these
    // levels to tell better from weaker. The low potion is set as the auto drink before the window
    // opens, so it is the one a new potion is compared with.
    void SetUp() override {
        TipsTest::SetUp();
        Items({{kSword, 3, 0, 2, 1, 10},
               {kSword2, 3, 0, 2, 1, 5},
               {kHelmet, 3, 0, 2, 4, 10},
               {kRing, 3, 0, 2, 9, 10},
               {kPotionLow, 5, 0, 1, 0, 1, 0, 2, 1},
               {kPotionHigh, 5, 0, 1, 0, 20, 0, 2, 1},
               {kGoldBar, 8, 0, 4}});
        GameGlobalData::instance().settingData().set_DrinkHpId(kPotionLow);
        UIManager::instance().OpenUI<UIEquipmentTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The control is there only once the layout has loaded, so it is fetched after these
        // frames.
        Frames(10);
        window = UIManager::instance().GetUI<UIEquipmentTips>();
        ASSERT_NE(window, nullptr);
        control = window->control();
        ASSERT_NE(control, nullptr);
    }
    // Reads the queue by closing prompt after prompt, so afterwards nothing is left to show. A
    // prompt without an item, such as a skill prompt, is listed as 0.
    std::vector<int> Order() {
        std::vector<int> shown;
        while (control->ContentVisible()) {
            shown.push_back(control->Showing().m_newItem ? control->Showing().m_newItem->ItemID() : 0);
            control->Close();
        }
        return shown;
    }
    UIEquipmentTips* window = nullptr;
    UIEquipmentTipsControl* control = nullptr;
};

TEST_F(UIEquipmentTipsTest, LayoutIsSound) {
    for (const auto& problem :
         Engine::UI::CheckLayout("UI/UIEquipmentTips.xml", DataFile("UI/UIEquipmentTips.xml")))
        ADD_FAILURE() << problem.ToString();
    // Opening the window alone must show nothing; only an accepted item makes the content visible.
    EXPECT_FALSE(control->ContentVisible());
    EXPECT_FALSE(control->m_go->active());
}

// The sword shows at once while helmet and ring are stacked, and the stack is emptied from its
// end: sword, ring, helmet.
TEST_F(UIEquipmentTipsTest, LastQueuedShowsNextOnceTheFirstIsDone) {
    window->SetItem(nullptr, Owned(1, kSword, 0), 0);
    EXPECT_TRUE(control->ContentVisible());
    EXPECT_TRUE(control->m_equBtn->active());
    window->SetItem(nullptr, Owned(2, kHelmet, 1), 0);
    window->SetItem(nullptr, Owned(3, kRing, 2), 0);
    EXPECT_EQ(Order(), (std::vector<int>{kSword, kRing, kHelmet}));
    EXPECT_FALSE(control->m_go->active());
}

// Two rings can be worn at once, so the second ring is kept. The second helmet is dropped while
// the first still waits. Taken from the end of the stack, that leaves ring, helmet, ring.
TEST_F(UIEquipmentTipsTest, RingsAreNeverDroppedAsRepeatsOtherEquipmentIs) {
    window->SetItem(nullptr, Owned(1, kRing, 0), 0);
    window->SetItem(nullptr, Owned(2, kRing, 1), 0);
    window->SetItem(nullptr, Owned(3, kHelmet, 2), 0);
    window->SetItem(nullptr, Owned(4, kHelmet, 3), 0);
    EXPECT_EQ(Order(), (std::vector<int>{kRing, kHelmet, kRing}));
}

// A repeat is judged against the prompt on screen and those still waiting, not against finished
// ones. After two closes the helmet is on screen, so a further helmet is dropped, while the sword,
// already done, is accepted again.
TEST_F(UIEquipmentTipsTest, APromptThatLeftTheQueueMayBeQueuedAgain) {
    window->SetItem(nullptr, Owned(1, kSword, 0), 0);
    window->SetItem(nullptr, Owned(2, kHelmet, 1), 0);
    window->SetItem(nullptr, Owned(3, kRing, 2), 0);
    window->SetItem(nullptr, Owned(4, kHelmet, 3), 0);
    control->Close();
    ASSERT_TRUE(control->Showing().m_newItem);
    EXPECT_EQ(control->Showing().m_newItem->ItemID(), kRing);
    window->SetItem(nullptr, Owned(5, kHelmet, 4), 0);  // still queued: dropped
    control->Close();
    window->SetItem(nullptr, Owned(6, kSword, 5), 0);   // shown and done before: queued again
    window->SetItem(nullptr, Owned(7, kHelmet, 6), 0);  // on screen: dropped
    EXPECT_EQ(Order(), (std::vector<int>{kHelmet, kSword}));
}

TEST_F(UIEquipmentTipsTest, CallsBeforeTheLayoutWaitAndArriveInOrder) {
    // The window from SetUp already has its layout, so it is deleted to get one that does not.
    UIManager::instance().DelUI<UIEquipmentTips>();
    Frames(2);
    UIEquipmentTips* fresh =
        UIManager::instance().OpenUI<UIEquipmentTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ASSERT_NE(fresh, nullptr);
    fresh->SetItem(nullptr, Owned(1, kSword, 0), 0);
    fresh->SetItem(nullptr, Owned(2, kHelmet, 1), 0);
    // Both items wait in the window, as there is no control to take them yet. Once the layout is
    // in, they are passed on in the order they came and the queue is emptied.
    EXPECT_EQ(fresh->m_queue.size(), 2u);
    Frames(10);
    ASSERT_NE(fresh->control(), nullptr);
    // Order reads this field, which still points at the control of the deleted window.
    control = fresh->control();
    EXPECT_TRUE(fresh->m_queue.empty());
    EXPECT_EQ(Order(), (std::vector<int>{kSword, kHelmet}));
}

// Three settings hold the low potion: the auto drink and quick keys one and three. Each gets its
// own request, with indices 1, 5 and 9. Key two holds an unrelated id and must keep it.
TEST_F(UIEquipmentTipsTest, ABetterPotionTakesTheAutoDrinkAndEveryQuickKeyOfTheOld) {
    SettingData& settings = GameGlobalData::instance().settingData();
    settings.set_QuickKeyOne(kPotionLow);
    settings.set_QuickKeyTwo(12345);
    settings.set_QuickKeyThree(kPotionLow);
    std::vector<int> slots;
    // The handler writes to a local vector, so it has to be removed before the test returns.
    UIEM::instance().AddEvent<std::int32_t, std::shared_ptr<Item>>(
        UIEventEnum::BLL_UI_SetQuickItem, this, nullptr,
        [&](std::int32_t index, const std::shared_ptr<Item>&) { slots.push_back(index); });

    // This potion is already the auto drink, so offering it would gain nothing.
    window->SetItem(nullptr, Owned(1, kPotionLow, 0), 0);
    EXPECT_FALSE(control->ContentVisible()) << "an equal potion is skipped";

    window->SetItem(nullptr, Owned(2, kPotionHigh, 1), 0);
    ASSERT_TRUE(control->m_drugBtn->active());
    sent.Clear();
    control->ChangeDrug();
    const auto quick = SentAs<ProtoNetWorkMessage::c2gs_quick_item_change>(16016);
    ASSERT_EQ(quick.size(), 3u);
    EXPECT_EQ(quick[0].index(), 1);
    EXPECT_EQ(quick[1].index(), 5);
    EXPECT_EQ(quick[2].index(), 9);
    for (const auto& q : quick)
        EXPECT_EQ(q.value(), kPotionHigh);
    // The event is raised for the two quick keys only; index 1 is sent to the server without one.
    EXPECT_EQ(slots, (std::vector<int>{5, 9}));
    EXPECT_EQ(settings.DrinkHpId(), kPotionHigh);
    EXPECT_EQ(settings.QuickKeyOne(), kPotionHigh);
    EXPECT_EQ(settings.QuickKeyTwo(), 12345);
    EXPECT_EQ(settings.QuickKeyThree(), kPotionHigh);
    UIEM::instance().RemoveEvent<std::int32_t, std::shared_ptr<Item>>(UIEventEnum::BLL_UI_SetQuickItem, this,
                                                                      nullptr);
}

// The request carries the bag slot, 3 from Owned, and the part to wear it on. The second sword has
// another item id, so it is not a repeat; it falls away because its use level of 5 is below the 10
// of the sword just worn.
TEST_F(UIEquipmentTipsTest, EquipSendsTheWearAndTheQuickEquipEventAndSkipsAWeakerSameKind) {
    std::vector<int> tracked;
    TrackEM::instance().AddEvent<std::int64_t, std::int32_t, std::int32_t, std::string>(
        TrackEventEnum::QuickEquip, this, nullptr,
        [&](std::int64_t, std::int32_t, std::int32_t item, const std::string& text) {
            tracked.push_back(item);
            // This check runs only if the event is raised; the comparison of tracked further down
            // makes sure that it was.
            EXPECT_EQ(text, "立即装备");
        });
    window->SetItem(nullptr, Owned(1, kSword, 3), 0);
    window->SetItem(nullptr, Owned(2, kSword2, 4), 0);
    ASSERT_EQ(control->Showing().m_newItem->ItemID(), kSword);
    sent.Clear();
    control->Change();
    const auto wear = SentAs<ProtoNetWorkMessage::c2gs_equip_item>(17004);
    ASSERT_EQ(wear.size(), 1u);
    EXPECT_EQ(wear[0].index(), 3);
    EXPECT_EQ(wear[0].part(), static_cast<int>(EquipPart::Weapon));
    EXPECT_EQ(tracked, (std::vector<int>{kSword}));
    // The queued sword of lower level is weaker than the one just worn.
    EXPECT_FALSE(control->ContentVisible());
    TrackEM::instance().RemoveEvent<std::int64_t, std::int32_t, std::int32_t, std::string>(
        TrackEventEnum::QuickEquip, this, nullptr);
}

TEST_F(UIEquipmentTipsTest, WrongCareerKeepsThePromptAndSaysWhy) {
    // The seventh column demands career 2, while the base fixture's player has career 1.
    Items({{kSword, 3, 0, 2, 1, 10, 2}});
    Text(70080, "wrong career");
    // Forgets earlier messages, so the list compared below holds only what Change posted.
    WatchMessages();
    window->SetItem(nullptr, Owned(1, kSword, 0), 0);
    sent.Clear();
    control->Change();
    EXPECT_EQ(messages, (std::vector<std::string>{"wrong career"}));
    EXPECT_EQ(Sent(17004), 0);
    EXPECT_TRUE(control->ContentVisible());
}

// With both hands taken, the new bracelet goes to the one of lower use level: left with 5 against
// right with 8. The left one is strengthened, so its strengthening is offered for inheritance, and
// isChuanCheng stays set until the two items have been handed over.
TEST_F(UIEquipmentTipsTest, ReplacingAStrengthenedBraceletOffersInheritanceAndFillsItLater) {
    constexpr int kBracelet = 10080001;
    Items({{kBracelet, 3, 0, 2, 8, 10}});
    auto left = Owned(10, kBracelet, 0);
    left->m_uselevel = 5;
    left->SetStrongLevel(3);
    auto right = Owned(11, kBracelet, 0);
    right->m_uselevel = 8;
    Player().m_equips.m_equips[static_cast<std::size_t>(EquipPart::LeftBracelet)].m_Item = left;
    Player().m_equips.m_equips[static_cast<std::size_t>(EquipPart::RightBracelet)].m_Item = right;
    auto fresh = Owned(12, kBracelet, 6);
    window->SetItem(nullptr, fresh, 0);
    sent.Clear();
    control->Change();
    const auto wear = SentAs<ProtoNetWorkMessage::c2gs_equip_item>(17004);
    ASSERT_EQ(wear.size(), 1u);
    EXPECT_EQ(wear[0].part(), static_cast<int>(EquipPart::LeftBracelet));
    EXPECT_TRUE(GoodsTipsManager::instance().isChuanCheng);
    Frames(3);
    EXPECT_NE(UIManager::instance().GetUI<UICommonHint>(), nullptr);
    // The hint keeps the action of its right button in this static; calling it stands for the
    // player's consent without needing a tap.
    ASSERT_TRUE(CommonHint::g_rightEvent);
    CommonHint::g_rightEvent();
    Frames(10);  // 0.33 s
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurBeforeSmritiItem, nullptr);
    // Together with the ten frames before, 22 frames at 1/30 s make about 0.73 s. The first check,
    // at 0.33 s, shows that the items are not handed over at once.
    Frames(12);  // past 0.6 s
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurBeforeSmritiItem, left);
    EXPECT_EQ(EquipSmritiDataMgr::instance().CurAfterSmritiItem, fresh);
    EXPECT_FALSE(GoodsTipsManager::instance().isChuanCheng);
}

// The item's count and the bag's recorded change are both 3, and that number fills the
// placeholder. The label sits on m_goldbarBtn itself, not on a child.
TEST_F(UIEquipmentTipsTest, GoldBarPromptShowsTheGain) {
    Text(300001011, "sell {0} bars");
    Player().m_items.set_ChangedGoldBar(3);
    window->SetItem(nullptr, Owned(1, kGoldBar, 0, 3), 0);
    ASSERT_TRUE(control->m_goldbarBtn->active());
    EXPECT_EQ(control->m_goldbarBtn->GetComponent<Engine::UI::Label>()->text(), "sell 3 bars");
}

TEST_F(UIEquipmentTipsTest, ABookTeachingTwoSkillsGivesOnePromptAndASkillPromptFillsTheFirstFreeSlot) {
    constexpr int kBook = 40000001;
    Items({{kBook, 4, 1, 2}});
    TableWriter w;
    for (int id : {1001, 2001}) {
        SkillDef row;
        row.m_id = id;
        row.m_name = "skill" + std::to_string(id);
        row.m_icon = "icon" + std::to_string(id);
        row.SavePublicData(w);
    }
    SkillDefManagerInstance::instance().LoadBytes(w.Take());
    // Looked up after the load, since the table holds no such skills before it.
    const SkillDef* first = SkillDefManagerInstance::instance().GetDataByID(1001);
    const SkillDef* second = SkillDefManagerInstance::instance().GetDataByID(2001);
    auto book = Owned(1, kBook, 0);
    // Goes to the control directly, because the skill is passed along with the book. Both calls
    // carry the same book, so the second neither replaces the name on screen nor joins the stack.
    control->SetData(book, first, 1001);
    control->SetData(book, second, 2001);
    EXPECT_TRUE(control->m_SkillLearnBtn->active());
    EXPECT_EQ(control->m_name->text(), "skill1001");
    EXPECT_TRUE(control->Stack().empty());
    // Frees the screen, so that the skill prompt below shows at once instead of being stacked.
    control->Close();

    MainCharacterSkills& skills = MainCharacterSkills::instance();
    // A slot holding 0 is free. Only index 3 is, and that index is what the request carries as its
    // position.
    skills.m_slot.fill(5);
    skills.m_slot[3] = 0;
    std::vector<std::string> tracked;
    TrackEM::instance().AddEvent<std::int64_t, std::int32_t, std::int32_t, std::string>(
        TrackEventEnum::QuickSkill, this, nullptr,
        [&](std::int64_t, std::int32_t, std::int32_t, const std::string& text) { tracked.push_back(text); });
    // Without an item, the skill id alone selects the prompt for placing a skill.
    window->SetItem(nullptr, nullptr, 2001);
    ASSERT_TRUE(control->m_SkillAutoSetBtn->active());
    EXPECT_EQ(control->m_SkillSpr->spriteName(), "icon2001");
    sent.Clear();
    control->SkillAutoOnClick();
    const auto set = SentAs<ProtoNetWorkMessage::c2gs_set_skill>(12032);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].skill_id(), 2001);
    EXPECT_EQ(set[0].position(), 3);
    EXPECT_EQ(tracked, (std::vector<std::string>{"技能立即设置"}));
    // With every slot taken nothing is sent.
    window->SetItem(nullptr, nullptr, 1001);
    // Slot 3 is not refilled by hand here; the result relies on the first click having taken it.
    sent.Clear();
    control->SkillAutoOnClick();
    EXPECT_EQ(Sent(12032), 0);
    TrackEM::instance().RemoveEvent<std::int64_t, std::int32_t, std::int32_t, std::string>(
        TrackEventEnum::QuickSkill, this, nullptr);
}

}  // namespace
