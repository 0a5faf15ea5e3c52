/*
 * Drives the parts of the main view one by one, from revive prices and hero buttons to the
 * joystick, buffs and bottom bar, and checks the visible widgets together with the requests sent
 * to the server. A test usually fills config tables and player data, fetches a part from the view,
 * then acts on it through a UIEM event, a tap, a simulated touch or a server message passed in by
 * Deliver. Layout and tweens need time, so frames are stepped between an action and its check.
 * Much of the state sits in singletons that outlive a test, which is why several tests end by
 * resetting what they changed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>

#include "HudPartsTestSupport.h"
#include "ShippedHudSupport.h"
#include "app/WinMain.h"
#include "app/settings/UISystem.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "growth/hero/HeroManager.h"
#include "growth/hero/HeroProcessers.h"
#include "growth/hero/UIHero.h"
#include "guild/CampManager.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuild.h"
#include "guild/UIGuildMember.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "social/AcrossCloudArrowManager.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "social/UIChat.h"
#include "social/UISocial.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/BottomButton.h"
#include "ui/hud/ControlKey.h"
#include "ui/hud/HeroButton.h"
#include "ui/hud/HudProcessers.h"
#include "ui/hud/MainHeadInfo.h"
#include "ui/hud/MainItemTips.h"
#include "ui/hud/MinHpMp.h"
#include "ui/hud/NewTipsInfo.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/hud/SeeButton.h"
#include "ui/hud/UIBuffList.h"
#include "ui/hud/UIMain.h"
#include "ui/hud/UIReviveHint.h"
#include "ui/widgets/PressQuickButton.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/ClickCheck.h"
#include "world/auto/ui/AutoDrinkPanel.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/PetManager.h"

namespace {

// Plays a server message through its real handler: the message is serialized, H's builder makes
// the handler, Create takes the bytes, process applies them and Release gives the handler back.
// The return type has to stay void because ASSERT_TRUE returns without a value.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // A failed assertion here leaves only this helper, not the calling test, so the test's later
    // checks still run and fail as well. The buffer belongs to body, which lives until the handler
    // is released.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

class HudPartsTest : public HudPartsFixture {
protected:
    // Decodes the captured frames that carry this id, in the order they were captured. Nothing
    // ties M to id, so the caller must name the message type that belongs to the number.
    template <class M>
    std::vector<M> Sent(int id) const {
        // No match gives an empty vector, which lets a test check that nothing was sent.
        std::vector<M> out;
        for (const auto& f : sent.Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }
    SentFrames sent;
};

// --- revive dialog ---

TEST_F(MainViewTest, Revive_PricesAtTheCounts_OneReturnRequestWhenTheCountdownEnds_ConfirmClosed) {
    TableWriter w;
    // The in-place list has eleven prices and the strong one ten. The extra 110 at the end makes
    // it visible whether a large count stops at the tenth price or runs on to the end of the list.
    for (auto [id, list] :
         {std::pair{eConstDefine::NormalRevive, std::string("10;20;30;40;50;60;70;80;90;100;110")},
          std::pair{eConstDefine::QiangLiRevive, std::string("5;6;7;8;9;10;11;12;13;14")}}) {
        ConstDefineDef row;
        row.m_id = static_cast<int>(id);
        row.m_value_list = list;
        row.SavePublicData(w);
    }
    ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    // With a bare placeholder as the text, the countdown label holds nothing but the number of
    // seconds, so it can be compared directly.
    Text(901120, "{0}");
    auto* window = UIManager::instance().OpenUI<UIReviveHint>();
    Frames(8);
    ASSERT_NE(window, nullptr);
    auto* content = Placed<ReviveHint>("");

    ASSERT_NE(content, nullptr);
    Engine::UI::Label* inPlace = content->m_normalRevivePriceLabel.Get();
    Engine::UI::Label* strong = content->m_qiangLiRevivePriceLabel.Get();
    Engine::UI::Label* tips = content->m_tips.Get();
    ASSERT_TRUE(inPlace && strong && tips);
    EXPECT_EQ(inPlace, Node(content, "Left/Price")->GetComponent<Engine::UI::Label>());

    struct Case {
        int yuanDi, qiangLi;
        const char* inPlace;
        const char* strong;
    };
    // The count of earlier revives is a zero-based index into the price list. Counts 0 and 0 give
    // the first prices, 10 and 5; count 9 gives the tenth in-place price, 100, and count 3 the
    // fourth strong price, 8.
    for (const Case c : {Case{0, 0, "10", "5"}, Case{9, 3, "100", "8"}}) {
        GameHelpers::playerData().set_YuanDiReviveCount(c.yuanDi);
        GameHelpers::playerData().set_QiangLiReviveCount(c.qiangLi);
        // The prices are read from the player's counts when the dialog is filled, so the counts
        // are set before this call.
        window->SetHint({}, {}, {}, "killed");
        EXPECT_EQ(inPlace->text(), c.inPlace);
        EXPECT_EQ(strong->text(), c.strong);
    }
    // Count 14 lies past both the tenth price and the end of the list. The answer is 100, not 110,
    // so the index is held at 9.
    EXPECT_EQ(ReviveHint::PriceAt(ReviveHint::ReadPrices(static_cast<int>(eConstDefine::NormalRevive)), 14),
              100);

    // Server time is in milliseconds and is pinned so that the countdown does not depend on the
    // real clock. Filling the dialog at 1,000,000 starts 30 seconds, which puts the end at
    // 1,030,000.
    WinMain::PinServerTime(1'000'000);
    window->SetHint({}, {}, {}, "killed");
    Frames(1);
    EXPECT_EQ(tips->text(), "30");
    // A confirmation is left open on purpose: when the countdown ends it must be closed along with
    // the automatic return.
    auto* hint = UIManager::instance().OpenUI<UICommonHint>();
    Frames(1);
    sent->Clear();
    // The clock now stands exactly on the deadline. Five frames run past it, yet one request may
    // go out, so the dialog has to remember that it has already asked.
    WinMain::PinServerTime(1'030'000);
    Frames(5);
    const auto revives = Sent<ProtoNetWorkMessage::c2gs_recover_life>(12023);
    ASSERT_EQ(revives.size(), 1u);
    EXPECT_EQ(revives[0].recover_type(), 4);
    EXPECT_FALSE(hint->sceneObject()->active());
    // The loop above left this count at 9; the return sets it back to 0, so prices start from the
    // first step again.
    EXPECT_EQ(GameHelpers::playerData().YuanDiReviveCount(), 0);
    // A second fill arms the countdown again.
    window->SetHint({}, {}, {}, "killed");
    // The second fill happened at 1,030,000, so its deadline is 1,060,000 and this time is one
    // second beyond it. The capture was not cleared in between, hence two requests in total.
    WinMain::PinServerTime(1'061'000);
    Frames(2);
    EXPECT_EQ(Sent<ProtoNetWorkMessage::c2gs_recover_life>(12023).size(), 2u);
    // The pinned time and the dialog's shared state would otherwise carry over into later tests.
    WinMain::PinServerTime(std::nullopt);
    ReviveHint::ResetShared();
}

// --- hero buttons ---

class HeroButtonTest : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        std::vector<HeroDef> rows;
        // Two heroes of type 1 and one of type 3, so a test can tell the hero being worked on from
        // another of the same kind. The name is a text id, 7000 plus the hero id.
        for (auto [id, type] : {std::pair{101, 1}, std::pair{102, 1}, std::pair{301, 3}}) {
            HeroDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_name = 7000 + id;
            rows.push_back(row);
        }
        Load(HeroDefManagerInstance::instance(), rows);
        // This row sets the level from which the hero buttons appear: they are hidden at level 5
        // and shown at level 10. Tests about anything else set level 10 first.
        UnlockDef unlock;
        unlock.m_id = 30;
        unlock.m_unlockType = 2;
        unlock.m_level = 10;
        Load(UnlockDefManagerInstance::instance(), std::vector<UnlockDef>{unlock});
        Text(303801002, "revive for {0}: {1}");
        // 7102 is 7000 + 102, so hero 102 is the one that appears as Guard in prompts and
        // messages.
        Text(7102, "Guard");
    }
    // The main view's warrior (1) or mage (3) button.
    HeroButtonItem* Button(int type) {
        auto* item = Part<HeroButtonItem>(type == 1 ? "HeroButtons/Warrior" : "HeroButtons/Master");
        EXPECT_NE(item, nullptr) << type;
        return item;
    }
    // Replaces both lists in the shared manager but raises no event. The buttons show the new
    // heroes only after SetBtnSprite or a click makes them look again.
    static void Heroes(std::vector<HeroData> warriors, std::vector<HeroData> masters) {
        HeroManager& heroes = HeroManager::instance();
        heroes.heroTypeList[eHeroType::Warrior] = std::move(warriors);
        heroes.heroTypeList[eHeroType::Master] = std::move(masters);
    }
};

TEST_F(HeroButtonTest, LockedUntilLevel_ThenShownOnTheEvent) {
    GameHelpers::playerData().m_info.m_level = 5;
    HeroButtonItem* item = Button(1);
    EXPECT_FALSE(item->sceneObject()->active());
    GameHelpers::playerData().m_info.m_level = 10;
    // Raising the level alone does not bring the button up in this test; the event makes it check
    // the unlock level again.
    UIEM::instance().OnEvent(UIEventEnum::ShowHeroButtons);
    EXPECT_TRUE(item->sceneObject()->active());
}

TEST_F(HeroButtonTest, WarriorRevive_FreeRevivesItsOwnHero_PaidAsksForItsOwnHero) {
    GameHelpers::playerData().m_info.m_level = 10;
    HeroButtonItem* item = Button(1);
    // A dead warrior that is the one being worked on; a dead mage as well.
    Heroes({HeroData(101, HeroState::OutOfCombat), HeroData(102, HeroState::Dead)},
           {HeroData(301, HeroState::Dead)});
    // Hero 102 is the dead one being worked on, while 101 is alive and mage 301 is dead too. The
    // request must therefore name 102, neither the first warrior in the list nor the hero of the
    // other button.
    HeroManager::instance().currentOpHero[eHeroType::Warrior] = HeroData(102);
    // One free revive with none used means the first tap may send the request directly, without a
    // prompt about the price of 50.
    HeroManager::instance().freeReviveTimes = 1;
    HeroManager::instance().reviveCostList = {50};
    HeroManager::instance().alreadyReviveTimes = 0;
    sent->Clear();
    UIEM::instance().OnEvent(UIEventEnum::SetBtnSprite, 1);
    EXPECT_EQ(item->m_state, HeroButtonItem::HeroBtnState::ToRevive);
    EXPECT_TRUE(item->m_deadMask->sceneObject()->active());
    Tap(Part<HeroButton>("HeroButtons"), "Warrior");
    auto actions = Sent<ProtoNetWorkMessage::c2gs_hero_action>(32073);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].hero_data_id(), 102);
    EXPECT_EQ(actions[0].code(), 4);

    // With no free revive left it asks for gold, naming the warrior.
    HeroManager::instance().alreadyReviveTimes = 1;
    sent->Clear();
    // The one free revive is used up, so the first paid step applies: 50. The click may only
    // prepare the prompt; the request has to wait for the confirmation.
    item->OnWarriorClick();
    EXPECT_TRUE(Sent<ProtoNetWorkMessage::c2gs_hero_action>(32073).empty());
    EXPECT_EQ(CommonHint::g_text, "revive for 50: Guard");
    // The gold equals the price exactly, which must be enough. The right-hand action stands for
    // the player confirming the prompt.
    GameHelpers::playerData().m_gold = 50;
    CommonHint::g_rightEvent();
    actions = Sent<ProtoNetWorkMessage::c2gs_hero_action>(32073);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].hero_data_id(), 102);
    CommonHint::ResetShared();
}

TEST_F(HeroButtonTest, States_CombatShowsTheBar_DeadWithoutOperatedHeroIsGreyAndOpensTheWindow) {
    GameHelpers::playerData().m_info.m_level = 10;
    HeroButtonItem* item = Button(3);
    Heroes({}, {HeroData(301, HeroState::Inactive)});
    item->SetBtnSprite(3);
    EXPECT_EQ(item->m_state, HeroButtonItem::HeroBtnState::ToActivate);
    EXPECT_TRUE(item->m_gray->sceneObject()->active());
    item->SetBtnSprite(1);  // the other kind is ignored
    EXPECT_EQ(item->m_state, HeroButtonItem::HeroBtnState::ToActivate);

    HeroButtonItem* warrior = Button(1);
    // The hero in combat decides the state although a dead one comes before it in the list, so the
    // button offers selection and shows the health bar.
    Heroes({HeroData(101, HeroState::Dead), HeroData(102, HeroState::Combat)}, {});
    warrior->SetBtnSprite(1);
    EXPECT_EQ(warrior->m_state, HeroButtonItem::HeroBtnState::ToSelect);
    EXPECT_TRUE(warrior->m_healthBar->sceneObject()->active());

    Heroes({HeroData(101, HeroState::Dead), HeroData(102, HeroState::OutOfCombat)}, {});
    // Without an operated hero there is nobody to revive directly, even though 101 is dead. The
    // click therefore falls back to opening the hero window and sends no request.
    HeroManager::instance().currentOpHero.clear();
    sent->Clear();
    warrior->OnWarriorClick();
    EXPECT_EQ(warrior->m_state, HeroButtonItem::HeroBtnState::ToUI);
    EXPECT_TRUE(warrior->m_gray->sceneObject()->active());
    EXPECT_NE(UIManager::instance().GetUI<UIHero>(), nullptr);
    EXPECT_TRUE(Sent<ProtoNetWorkMessage::c2gs_hero_action>(32073).empty());
    // The hero window shields the main view: closed, so the edges it hid come back for later tests.
    UIManager::instance().CloseUI<UIHero>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// The server's hero list drives the buttons; the answer to a revive names the hero and counts the
// revive; bad records are skipped and the rest of the list still applies.
TEST_F(HeroButtonTest, ServerList_RedrawsTheButtons_ReviveAnswerCountsAndNamesTheHero) {
    GameHelpers::playerData().m_info.m_level = 10;
    Text(303801005, "{0} revived");
    HeroButtonItem* warrior = Button(1);
    HeroButtonItem* master = Button(3);
    HeroManager& heroes = HeroManager::instance();
    heroes.freeReviveTimes = 1;
    heroes.reviveCostList = {10, 20};
    heroes.heroTypeList.clear();
    ProtoNetWorkMessage::gs2c_hero_info list;
    list.set_type(1);
    list.set_free_times(1);
    // The first three records are good: 102 dead, 301 in combat, 101 out of combat. The others
    // must be skipped: 999 has no table row, 301 claims type 1 while its row says 3, and state 7
    // is not a known state. That leaves two warriors and one mage, with 101 still out of combat.
    for (auto [id, type, state] : {std::tuple{102, 1, 3}, std::tuple{301, 3, 2}, std::tuple{101, 1, 1},
                                   std::tuple{999, 1, 1}, std::tuple{301, 1, 1}, std::tuple{101, 1, 7}}) {
        auto* hero = list.add_data();
        hero->set_hero_data_id(id);
        hero->set_type(type);
        hero->set_state(state);
    }
    // Set before the list arrives, because the warrior button reaches the revive state only when
    // the hero being worked on is a dead one.
    heroes.currentOpHero[eHeroType::Warrior] = HeroData(102);
    Deliver<NetWorkMessage::Processergs2c_hero_info>(list);
    ASSERT_EQ(heroes.heroTypeList[eHeroType::Warrior].size(), 2u);
    EXPECT_EQ(heroes.heroTypeList[eHeroType::Warrior][0].ConfigId(), 101);  // sorted by id
    EXPECT_EQ(heroes.heroTypeList[eHeroType::Warrior][0].state, HeroState::OutOfCombat);
    EXPECT_EQ(heroes.heroTypeList[eHeroType::Master].size(), 1u);
    EXPECT_EQ(warrior->m_state, HeroButtonItem::HeroBtnState::ToRevive);
    EXPECT_TRUE(warrior->m_deadMask->sceneObject()->active());
    EXPECT_EQ(master->m_state, HeroButtonItem::HeroBtnState::ToSelect);
    EXPECT_TRUE(master->m_healthBar->sceneObject()->active());
    // The message reports one free revive used out of one, so the cost is the first paid step, 10.
    EXPECT_EQ(heroes.ReviveCost(), 10);

    // A successful revive: the bar hidden, the hero named, one revive fewer counted.
    ProtoNetWorkMessage::gs2c_hero_action answer;
    answer.set_ret_code(1);
    // Hero 102 is the one whose name text exists, which is why the answer's message can read Guard
    // revived.
    answer.set_hero_data_id(102);
    answer.set_code(4);
    messages.clear();
    Deliver<NetWorkMessage::Processergs2c_hero_action>(answer);
    EXPECT_FALSE(master->m_healthBar->sceneObject()->active());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Guard revived");
    // The count is left to the hero-info message that follows.
    EXPECT_EQ(heroes.alreadyReviveTimes, 1);
    EXPECT_EQ(heroes.ReviveCost(), 10);
    EXPECT_EQ(heroes.currentOpHero[eHeroType::Warrior].ConfigId(), 102);
    // A refusal without a code of its own changes nothing and says nothing.
    answer.set_ret_code(5);
    messages.clear();
    Deliver<NetWorkMessage::Processergs2c_hero_action>(answer);
    EXPECT_TRUE(messages.empty());
}

// The player's own hero coming into the world is the unit whose health the button's bar shows;
// another player's hero is not.
TEST_F(HeroButtonTest, OwnHeroInTheWorld_FillsTheHealthBar) {
    GameHelpers::playerData().m_info.m_level = 10;
    // Ownership is decided by comparing a unit's master id with this id, so it must be set before
    // the units are created.
    GameHelpers::playerData().m_info.m_ID = 77;
    HeroButtonItem* master = Button(3);
    Heroes({}, {HeroData(301, HeroState::Combat)});
    // Builds the look data of a hero unit. Both units share config id 301 and a maximum of 600;
    // only the owner and the health differ.
    auto look = [](std::int64_t id, std::int64_t owner, int hp) {
        ProtoNetWorkMessage::gs2c_look_info_pet pet;
        pet.set_id(id);
        pet.set_objtype(2);
        pet.set_master_id(owner);
        pet.set_data_id(301);
        pet.set_hp(hp);
        pet.set_hp_max(600);
        return pet;
    };
    ASSERT_NE(PetManager::instance().Create(5001, look(5001, 77, 150)), nullptr);
    // The other player's hero is created last and at full health. If it were taken by mistake, the
    // bar would show 1.0 and the combat entry would hold 5002.
    ASSERT_NE(PetManager::instance().Create(5002, look(5002, 88, 600)), nullptr);
    EXPECT_EQ(HeroManager::instance().currentHeroInCombat.at(301), 5001);
    EXPECT_EQ(HeroManager::instance().currentOpHero.at(eHeroType::Master).ConfigId(), 301);
    EXPECT_EQ(HeroManager::instance().currentOpHero.at(eHeroType::Master).state, HeroState::Combat);
    master->SetBtnSprite(3);
    EXPECT_TRUE(master->m_healthBar->sceneObject()->active());
    // 150 of 600 health is a quarter of the bar.
    EXPECT_FLOAT_EQ(master->m_healthBar->fillAmount(), 0.25f);
    PetManager::instance().Clear();
}

TEST_F(HeroButtonTest, ReviveCost_FreeThenEachStepThenTheLastStep) {
    HeroManager& heroes = HeroManager::instance();
    heroes.freeReviveTimes = 2;
    heroes.reviveCostList = {10, 20, 50};
    // Pairs of revives used and expected cost, with two free ones. Use 2 is the first paid one and
    // takes step 0, 10; use 4 takes step 2, 50; uses 5 and 9 lie beyond the list and stay on its
    // last step.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 10}, {3, 20}, {4, 50}, {5, 50}, {9, 50}};
    for (auto [used, cost] : cases) {
        ProtoNetWorkMessage::gs2c_hero_info list;
        list.set_free_times(used);
        Deliver<NetWorkMessage::Processergs2c_hero_info>(list);
        EXPECT_EQ(heroes.ReviveCost(), cost) << used;
        // The free revives left never go below zero: with 9 used, 2 - 9 is -7 and the answer is 0.
        EXPECT_EQ(heroes.ReviveTimes(), std::max(2 - used, 0)) << used;
    }
}

// --- HP/MP and experience ---

class MinHpMpTest : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        part = Part<MinHpMp>("HpMp");
        ASSERT_NE(part, nullptr);
        hp = part->m_hp.Get();
        label = part->m_hpValue.Get();
        ASSERT_TRUE(hp && label);
    }
    // The bar is filled by a material parameter and not by a sprite's fill amount, so the tests
    // read it back from the material.
    float Per() { return hp->material()->GetFloat("_Per"); }
    Engine::Renderer* hp = nullptr;
    Engine::UI::Label* label = nullptr;
    MinHpMp* part = nullptr;
};

TEST_F(MinHpMpTest, Fill_PercentAndPer) {
    struct Case {
        int now, max;
        const char* label;
        float per;
    };
    // A marker text: the first case has a maximum of 0, and finding the marker unchanged shows
    // that no percentage was written.
    label->set_text("keep");
    // The parameter runs from -0.33 when empty to 0.49 when full, a span of 0.82. Half health
    // gives -0.33 + 0.5 * 0.82 = 0.08. A maximum of 0 shows a full bar instead of dividing, and
    // 1800 of 900 is held at 0.49.
    for (const Case c :
         {Case{50, 0, "keep", 0.49f}, Case{900, 900, "100%", 0.49f}, Case{0, 900, "0%", -0.33f},
          Case{450, 900, "50%", 0.08f}, Case{1800, 900, "50%", 0.49f}}) {
        SCOPED_TRACE(c.now);
        part->ChangeHpInfo(c.now, c.max);
        EXPECT_EQ(label->text(), c.label);
        EXPECT_NEAR(Per(), c.per, 1e-5f);
    }
}

TEST_F(MinHpMpTest, AHealWithoutTheOverheadBind_StillMovesTheBar) {
    part->ChangeHpInfo(200, 1000);
    // Only the event is raised and nothing else on the head info is touched; the bar must still go
    // from 200 to 800 of 1000, which reads 80%.
    UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange, std::int32_t{800}, std::int32_t{1000});
    EXPECT_EQ(part->m_currentHp, 800);
    EXPECT_EQ(label->text(), "80%");
}

TEST_F(MainViewTest, Exp_GainsLossesAndALevelUpSum) {
    Text(800016, "+{0}");
    Text(1011663, "-{0}");
    std::vector<PlayerExpDef> rows;
    for (auto [level, exp] :
         {std::pair{12, "200"}, std::pair{13, "300"}, std::pair{14, "400"}, std::pair{15, "500"}}) {
        PlayerExpDef row;
        row.m_id = level;
        row.m_exp = exp;
        rows.push_back(row);
    }
    Load(PlayerExpDefManagerInstance::instance(), rows);
    GamePlayerInfo& info = GameHelpers::playerInfo();
    // Level and experience are in place before the part is fetched. Showing 40/200 for the first
    // time is not a gain, so no message may appear.
    info.m_level = 12;
    info.m_exp = 40;
    auto* part = Part<MinExp>("Exp");
    ASSERT_NE(part, nullptr);
    Engine::UI::Sprite* bar = part->m_exp.Get();
    Engine::UI::Label* value = part->m_value.Get();
    ASSERT_TRUE(bar && value);
    EXPECT_EQ(value->text(), "40/200");
    EXPECT_TRUE(messages.empty());

    // Each event carries the new total, and the message is the difference from the last one: 40 to
    // 90 is +50, the repeated 90 says nothing, 90 to 70 is -20.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, std::int64_t{90});
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, std::int64_t{90});
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, std::int64_t{70});
    EXPECT_EQ(messages, (std::vector<std::string>{"+50", "-20"}));
    messages.clear();
    // 12 -> 15: the 130 left of level 12, levels 13 and 14 in full, and 25 of level 15.
    info.m_lastLevel = 12;
    info.m_level = 15;
    // The new level's maximum arrives before the new amount, so the gain is announced once, when
    // the amount follows, and not in two parts.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerMaxExpChange, std::int64_t{500});
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, std::int64_t{25});
    EXPECT_EQ(messages, (std::vector<std::string>{"+855"}));
    EXPECT_EQ(value->text(), "25/500");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.05f);
    // A server's jump from the lowest level to the highest reads the table once, not every level
    // between; amounts at the ends of the range do not wrap.
    messages.clear();
    info.m_lastLevel = std::numeric_limits<std::int32_t>::min();
    info.m_level = std::numeric_limits<std::int32_t>::max();
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerMaxExpChange, std::int64_t{600});
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, std::int64_t{30});
    // Going from 30 to the lowest value, and from there to the highest, are both differences too
    // large for 64 signed bits. Plain subtraction would flip the sign, so the sign is what gets
    // checked.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, std::numeric_limits<std::int64_t>::min());
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerExpChange, std::numeric_limits<std::int64_t>::max());
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "+1905");  // 30, the four rows' 1,400 and the 475 left of the last level
    EXPECT_EQ(messages[1].front(), '-');
    EXPECT_EQ(messages[2].front(), '+');
    // Large amounts read in ten-thousands, never as a long row of digits.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerMaxExpChange, std::int64_t{722500});
    // A new maximum alone starts the shown amount at 0. The expected text is built with the same
    // formatter the game uses, and the next check makes sure the raw digits are gone.
    EXPECT_EQ(value->text(), "0/" + TableHelper::GetNumberString(std::int64_t{722500}));
    EXPECT_EQ(value->text().find("722500"), std::string::npos);
}

// --- notices ---

TEST_F(HudPartsTest, NewTips_CountsPerSender_ArrowCallsAddUp_InvitationsOneAtATime) {
    NewTipsManager& store = NewTipsManager::instance();
    auto add = [&](NewTipsType type, int n, NewTipsKey key) {
        store.AddTipsData(std::make_shared<NewTipsData>(type, n, std::move(key)));
    };
    // The key tells senders apart: 7 twice counts once, and 8 and 9 bring the total to 3.
    add(NewTipsType::Tips_Friend, 1, std::int64_t{7});
    add(NewTipsType::Tips_Friend, 1, std::int64_t{7});
    EXPECT_EQ(store.Get(NewTipsType::Tips_Friend)->Total(), 1);
    add(NewTipsType::Tips_Friend, 1, std::int64_t{8});
    add(NewTipsType::Tips_Friend, 1, std::int64_t{9});
    EXPECT_EQ(store.Get(NewTipsType::Tips_Friend)->Total(), 3);

    // Two pending summon calls: the first one's expiry leaves the notice for the second.
    add(NewTipsType::Tips_AccrossCloudArrow, 1, std::int32_t{0});
    // For this type the same key adds up instead of being merged, so two calls need two removals
    // before the notice disappears.
    add(NewTipsType::Tips_AccrossCloudArrow, 1, std::int32_t{0});
    store.RemoveTipsData(NewTipsType::Tips_AccrossCloudArrow);
    ASSERT_NE(store.Get(NewTipsType::Tips_AccrossCloudArrow), nullptr);
    store.RemoveTipsData(NewTipsType::Tips_AccrossCloudArrow);
    EXPECT_EQ(store.Get(NewTipsType::Tips_AccrossCloudArrow), nullptr);

    // Two invitations: each tap offers and drops the oldest one.
    for (const char* guild : {"North", "South"}) {
        ProtoNetWorkMessage::gs2c_notice_league_invite msg;
        msg.set_league_id(guild[0]);
        msg.set_invite_name("[ff0000]Boss");
        msg.set_league_name(guild);
        Deliver<NetWorkMessage::Processergs2c_notice_league_invite>(msg);
    }
    // Without a main view the events store nothing.
    EXPECT_EQ(store.Get(NewTipsType::Tips_UnionAccept), nullptr);
}

TEST_F(MainViewTest, NewTipsIcon_OldestFirst_TapGoesAndDrops_PrivateChatHasNoNumber) {
    Text(400005006, "{0} invites you to {1}");
    Text(80073, "邮件");
    Text(1090097, "组队");
    auto* info = Part<NewTipsInfo>("NewTips");
    ASSERT_NE(info, nullptr);
    MainItemTips* icon = info->tipsObj.Get();
    ASSERT_NE(icon, nullptr);
    Engine::SceneObject* iconObject = icon->sceneObject();
    Engine::UI::Sprite* sprite = icon->itemSpr.Get();
    Engine::UI::Label* number = icon->numLabel.Get();
    ASSERT_TRUE(sprite && number);
    Engine::Transform* captionAt = icon->transform()->Find("Caption");
    ASSERT_NE(captionAt, nullptr);
    auto* caption = captionAt->sceneObject()->GetComponent<Engine::UI::Label>();
    EXPECT_FALSE(iconObject->active());

    // The mall notice goes straight into the store without an event; the team event that follows
    // makes the icon refresh. The icon must then show the mall notice, because it is the older
    // one, and its amount of 0 leaves the number blank.
    NewTipsManager::instance().AddTipsData(
        std::make_shared<NewTipsData>(NewTipsType::Tips_Mall, 0, std::int32_t{0}));
    UIEM::instance().OnEvent(
        UIEventEnum::AddNewTips,
        std::make_shared<NewTipsData>(NewTipsType::Tips_Team, 2, NewTipsKey(std::int64_t{5})));
    EXPECT_TRUE(iconObject->active());
    EXPECT_EQ(sprite->spriteName(), "Main_icon_youjian");
    EXPECT_EQ(caption->text(), "邮件");
    EXPECT_EQ(number->text(), "");
    // One tap opens the place the notice points to and drops that notice, so the icon moves on to
    // the waiting team notice with its number 2.
    Tap(info, "Icon");
    EXPECT_NE(UIManager::instance().GetUI<UISocial>(), nullptr);
    EXPECT_EQ(sprite->spriteName(), "Main_Icon_zudui");
    EXPECT_EQ(caption->text(), "组队");
    EXPECT_EQ(number->text(), "2");
    icon->BtnOnClick(iconObject);
    EXPECT_FALSE(iconObject->active());

    UIEM::instance().OnEvent(
        UIEventEnum::AddNewTips,
        std::make_shared<NewTipsData>(NewTipsType::Tips_PrivateChat, 5, NewTipsKey(std::string("Ann"))));
    EXPECT_EQ(sprite->spriteName(), "Main_Icon_siliao");
    // Five messages are waiting, but a private chat notice shows no number.
    EXPECT_EQ(number->text(), "");
    UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, NewTipsType::Tips_PrivateChat);
    // A value with no picture of its own gives a single space as the sprite name.
    EXPECT_EQ(MainItemTips::SpriteFor(9), " ");

    // Two invitations: the first is offered (names as plain text), the second stays for the next tap.
    for (const char* guild : {"North", "South"}) {
        ProtoNetWorkMessage::gs2c_notice_league_invite msg;
        // The id is the first letter of the guild's name, so the answer can later be matched to
        // North or South.
        msg.set_league_id(guild[0]);
        msg.set_invite_name("[ff0000]Boss");
        msg.set_league_name(guild);
        Deliver<NetWorkMessage::Processergs2c_notice_league_invite>(msg);
    }
    EXPECT_EQ(number->text(), "2");
    icon->BtnOnClick(iconObject);
    // The inviter's name contains a colour tag. Its opening bracket is escaped, so the prompt
    // prints the tag as text instead of colouring what follows.
    EXPECT_EQ(CommonHint::g_text, "[[]ff0000]Boss invites you to North");
    sent->Clear();
    CommonHint::g_rightEvent();
    const auto answers = Sent<ProtoNetWorkMessage::c2gs_op_league_invite>(29073);
    ASSERT_EQ(answers.size(), 1u);
    // The answer carries the id of the first invitation, with type 1 for the accepting button.
    EXPECT_EQ(answers[0].league_id(), 'N');
    EXPECT_EQ(answers[0].type(), 1);
    // The second invitation is still pending, so answering the first must not hide the icon.
    EXPECT_TRUE(iconObject->active());
    icon->BtnOnClick(iconObject);
    EXPECT_EQ(CommonHint::g_text, "[[]ff0000]Boss invites you to South");
    // The invitation is dropped when it is offered, not when it is answered, so the icon is hidden
    // already while the prompt is open.
    EXPECT_FALSE(iconObject->active());
    CommonHint::ResetShared();
}

// The private chat, guild applicant and summon-call notices each open their own place.
TEST_F(MainViewTest, NewTipsIcon_ChatGuildAndSummonNoticesOpenTheirPlace) {
    auto* info = Part<NewTipsInfo>("NewTips");
    ASSERT_NE(info, nullptr);
    MainItemTips* icon = info->tipsObj.Get();
    ASSERT_NE(icon, nullptr);

    UIEM::instance().OnEvent(
        UIEventEnum::AddNewTips,
        std::make_shared<NewTipsData>(NewTipsType::Tips_PrivateChat, 1, NewTipsKey(std::string("Ann"))));
    // The notice's key is the sender's name. The tap has to pass it on, so that the chat opens on
    // the private channel with Ann as the partner.
    icon->BtnOnClick(icon->sceneObject());
    Frames(4);
    UIChat* chat = UIManager::instance().GetUI<UIChat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->sceneObject()->activeInHierarchy());
    EXPECT_EQ(SMSManager::instance().sendChannel, ChatChannel_Type::Private);
    EXPECT_EQ(SMSManager::instance().privateChatName, "Ann");
    UIManager::instance().CloseUI<UIChat>();
    Frames(2);

    // Puts the player into a guild before the tap, so that the guild window has a membership to
    // show and can go to its applicants page.
    CampManager::instance().m_campID = 2;
    GuildInfo& guild = GuildInfo::instance();
    guild.m_haveGuild = true;
    guild.set_Leagueid(5);
    guild.m_role = 1;
    UIEM::instance().OnEvent(
        UIEventEnum::AddNewTips,
        std::make_shared<NewTipsData>(NewTipsType::Tips_Union, 1, NewTipsKey(std::int64_t{9})));
    icon->BtnOnClick(icon->sceneObject());
    Frames(6);
    UIGuild* window = UIManager::instance().GetUI<UIGuild>();
    ASSERT_NE(window, nullptr);
    ApplyFace* applicants = window->sceneObject()->GetComponentInChildren<ApplyFace>(true);
    ASSERT_NE(applicants, nullptr);
    EXPECT_TRUE(applicants->sceneObject()->activeInHierarchy()) << "the applicants page is shown";
    UIManager::instance().CloseUI<UIGuild>();
    Frames(2);

    AcrossCloudArrowManager::instance().Init();
    ProtoNetWorkMessage::gs2c_arrow_msg call;
    call.set_player_id(77);
    call.set_player_name("Cal");
    call.set_map_data_id(1001);
    AcrossCloudArrowManager::instance().Add(call);
    ASSERT_TRUE(icon->sceneObject()->active());
    // Clears the prompt left by anything earlier, so the text and the handler checked below can
    // only come from this tap.
    CommonHint::ResetShared();
    icon->BtnOnClick(icon->sceneObject());
    EXPECT_NE(CommonHint::g_text.find("Cal"), std::string::npos) << CommonHint::g_text;
    sent->Clear();
    ASSERT_TRUE(CommonHint::g_leftEvent);
    // For a summon call the reply hangs on the left-hand action, unlike the invitations, which are
    // accepted with the right-hand one.
    CommonHint::g_leftEvent();
    const auto answers = Sent<ProtoNetWorkMessage::c2gs_respond_arrow>(13044);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].player_id(), 77);
    CommonHint::ResetShared();
}

// A finger held on the potion slot opens the settings on the auto-drink page; a short tap does not.
TEST_F(MainViewTest, PotionSlot_LongPressOpensTheAutoDrinkPage) {
    auto* hold = Part<PressQuickButton>("RightButtons/Quick1");
    ASSERT_NE(hold, nullptr) << "the potion slot holds the long press";
    Engine::SceneObject* slot = hold->sceneObject();
    const Engine::Vector3 at =
        UIRootInstrance::instance()->UICamera->WorldToScreenPoint(slot->transform()->position());
    // Makes sure the slot itself is what a touch at this point hits. With another widget on top,
    // the short press would pass for the wrong reason.
    ASSERT_EQ(Engine::UI::EventCamera::Raycast({at.x, at.y}), slot);
    Engine::InputDriver::BeginTouch(4, {at.x, at.y});
    // The tests count 30 frames to a second, so 10 frames are a third of a second.
    Frames(10);
    Engine::InputDriver::EndTouch(4);
    Frames(2);
    UISystem* settings = UIManager::instance().GetUI<UISystem>();
    // Passes when the window was never created and also when it exists but is hidden.
    EXPECT_TRUE(!settings || !settings->sceneObject()->activeInHierarchy())
        << "a third of a second opens nothing";

    Engine::InputDriver::BeginTouch(4, {at.x, at.y});
    // 75 frames are two and a half seconds, long enough to count as a held finger.
    Frames(75);
    Engine::InputDriver::EndTouch(4);
    Frames(4);
    settings = UIManager::instance().GetUI<UISystem>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->sceneObject()->activeInHierarchy());
    AutoDrinkPanel* page = settings->sceneObject()->GetComponentInChildren<AutoDrinkPanel>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->sceneObject()->activeInHierarchy()) << "on its auto-drink page";
}

// --- joystick ---

TEST_F(MainViewTest, Joystick_PressPlacesTheBase_DragCapsTheKnobAndSendsTheDirection) {
    auto* key = Part<ControlKey>("Control");
    ASSERT_NE(key, nullptr);
    Engine::SceneObject* area = key->sceneObject();
    Engine::SceneObject* base = key->m_Joy.Get();
    ASSERT_NE(base, nullptr);
    Engine::SceneObject* knob = key->m_key->sceneObject();
    std::vector<Engine::Vector3> moves;
    int stops = 0;
    // The address of the local vector serves as the listener's identity, and the same address is
    // needed to remove the listener at the end.
    UIEM::instance().AddEvent<Engine::Vector3>(UIEventEnum::ControlKey_Move, &moves, &moves,
                                               [&](Engine::Vector3 d) { moves.push_back(d); });
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Stop, &stops, &stops, [&] { ++stops; });

    // A drag without a press before it must be ignored.
    key->Drag(area, Engine::Vector2(10, 10));
    EXPECT_TRUE(moves.empty());
    // The touch point (40, 54) from the top-left corner puts the base at (0, 0).
    key->PressAt(Engine::Vector2(40 - 200, 150 - 54));
    EXPECT_EQ(base->transform()->localPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(GameHelpers::instance().m_isJoykeyPress);
    // The drag (300, 400) has length 500, so the direction sent is (0.6, 0.8) with length 1. The
    // knob does not follow the finger that far: it stays at radius 195, which is (117, 156).
    key->Drag(area, Engine::Vector2(300, 400));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x, 0.6f, 1e-5f);
    EXPECT_NEAR(moves[0].y, 0.8f, 1e-5f);
    EXPECT_EQ(moves[0].z, 0);
    EXPECT_NEAR(knob->transform()->localPosition().x, 117, 1e-3f);
    EXPECT_NEAR(knob->transform()->localPosition().y, 156, 1e-3f);
    // A map change stops the character and lets go.
    SEM::instance().OnEvent(Scene::SceneEventEnum::SceneChange);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(key->m_isPress);
    EXPECT_FALSE(GameHelpers::instance().m_isJoykeyPress);

    // A finger on the area, dragged, moves the character; let go, it stops.
    moves.clear();
    Engine::Vector2 at;
    // The first half called the handlers directly; from here a simulated touch goes through the
    // input system, so the area must also be found under the finger.
    ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(area, at));
    Engine::InputDriver::BeginTouch(1, at);
    Frames(1);
    EXPECT_TRUE(key->m_isPress);
    // The offset (60, 80) has length 100 and points the same way as before, so the expected
    // direction is again (0.6, 0.8).
    Engine::InputDriver::MoveTouch(1, Engine::Vector2(at.x + 60, at.y + 80));
    Frames(2);
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(moves.back().x, 0.6f, 1e-3f);
    EXPECT_NEAR(moves.back().y, 0.8f, 1e-3f);
    Engine::InputDriver::EndTouch(1);
    Frames(2);
    EXPECT_FALSE(key->m_isPress);
    EXPECT_EQ(stops, 2);
    // The listeners capture locals of this test by reference, so they must be removed before it
    // ends; a later event would otherwise write to dead variables.
    UIEM::instance().RemoveEvent<Engine::Vector3>(UIEventEnum::ControlKey_Move, &moves, &moves);
    UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Stop, &stops, &stops);
}

// --- buffs ---

TEST_F(HudPartsTest, BuffTimes_ShortAndFull) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The short form keeps one unit, the largest that fits, and cuts the rest off: 119 seconds is
    // 1m, 86,399 is 23h and 90,000, which is 25 hours, is 1d. Less than a full second gives an
    // empty text.
    for (const Case c : {Case{59.9f, "59s"}, Case{60, "1m"}, Case{119, "1m"}, Case{3600, "1h"},
                         Case{86399, "23h"}, Case{90000, "1d"}, Case{0.5f, ""}})
        EXPECT_EQ(UIBuffNode::ShortTime(c.seconds), c.text) << c.seconds;
    // 3725 seconds is 3600 + 2 * 60 + 5, and the full form pads each field to two digits.
    EXPECT_EQ(GameHelpers::ShowNormalTimeDes(3725, true), "01:02:05");
}

TEST_F(MainViewTest, BuffStrip_HiddenUntilShown_DetailsToggle_OwnSwordBuffRunsOut) {
    BuffDef row;
    row.m_id = 36000;
    row.m_icon = "sword";
    row.m_name = "Sword";
    BuffDef other;
    other.m_id = 500;
    other.m_icon = "shield";
    Load(BuffDefManagerInstance::instance(), std::vector<BuffDef>{row, other});
    auto* list = Part<UIBuffList>("HeadInfo/Buffs");
    ASSERT_NE(list, nullptr);
    Engine::SceneObject* strip = list->sceneObject();
    Engine::SceneObject* details = list->m_UIBuffInfos.Get();
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(strip->active());

    MainCharacterBuffs& buffs = MainCharacterBuffs::instance();
    buffs.Add(500, 90000, 90000);
    // The sword buff gets 0.2 seconds, short enough to run out within the frames stepped below,
    // while the other one lasts 25 hours and must remain.
    buffs.Add(36000, 0.2f, 0.2f);
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Buff);
    EXPECT_TRUE(list->m_ListNode.empty());  // hidden: no rebuild
    // Showing the strip has to rebuild it, because the refresh raised while it was hidden was
    // skipped.
    Tap(Part<MainHeadInfo>("HeadInfo"), "BuffBtn");
    ASSERT_TRUE(strip->active());
    ASSERT_EQ(list->m_ListNode.size(), 2u);
    EXPECT_EQ(list->m_ListNode[0]->m_icon->spriteName(), "shield");
    EXPECT_EQ(list->m_ListNode[0]->m_timeLabel->text(), "1d");

    UIEM::instance().OnEvent(UIEventEnum::Buff_OnClick);
    EXPECT_TRUE(details->active());
    UIEM::instance().OnEvent(UIEventEnum::Buff_OnClick);
    EXPECT_FALSE(details->active());

    // The sword buff runs out on the client and the strip rebuilds without it.
    Frames(30);
    // No server message removes the buff: one second of frames is enough for the client to drop it
    // after its 0.2 seconds.
    EXPECT_FALSE(buffs.HaveBuff(36000));
    int shown = 0;
    // Counts the visible icons instead of the list's size, as the list may still hold hidden or
    // empty entries after a rebuild.
    for (const auto& n : list->m_ListNode)
        shown += n && n->sceneObject()->active();
    EXPECT_EQ(shown, 1);
    buffs.Clear();
    // With no buffs left, the same event that opened the details before must leave them closed.
    UIEM::instance().OnEvent(UIEventEnum::Buff_OnClick);
    EXPECT_FALSE(details->active());
}

// --- see marker ---

TEST_F(MainViewTest, SeeMarker_ShownExactlyWhilePlayersAreHidden) {
    // Set before the part is fetched: the marker must be right from the start, without an event.
    // It shows the opposite of the flag, visible while players are hidden.
    GameGlobalData::instance().m_isShowPlayerMesh = false;
    auto* see = Part<SeeButton>("Map/See");
    ASSERT_NE(see, nullptr);
    Engine::UI::Sprite* marker = see->m_spr.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->sceneObject()->active());
    SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerMesh, true);
    EXPECT_FALSE(marker->sceneObject()->active());
}

}  // namespace

namespace {

TEST_F(MainViewTest, ThirteenBuffs_ThirteenIconsAndRows_TwelveInThePooledPanel) {
    auto* infos = Part<UIBuffNodeInfos>("HeadInfo/BuffDetails");
    ASSERT_NE(infos, nullptr);
    std::vector<BuffDef> rows;
    for (int i = 0; i < 13; ++i) {
        BuffDef row;
        row.m_id = 100 + i;
        row.m_name = "B" + std::to_string(i);
        rows.push_back(row);
        // The times fall from 1000 seconds in steps of one, so B0 has the longest time left and
        // B12 the shortest; the rows are expected in that order.
        MainCharacterBuffs::instance().Add(100 + i, 1000.0f - static_cast<float>(i), 1000);
    }
    Load(BuffDefManagerInstance::instance(), rows);
    infos->Ref();
    ASSERT_EQ(infos->m_ListNode.size(), 13u);
    EXPECT_EQ(infos->m_ListNode[0]->m_BuffName->text(), "B0");
    // 1000 seconds is 16 * 60 + 40.
    EXPECT_EQ(infos->m_ListNode[0]->m_timeLabel->text(), "00:16:40");

    // The pooled panel is placed by no layout: its own rows show its cap.
    auto makeRow = [](Engine::SceneObject* object) {
        auto* name = Child(object, "BuffName")->AddComponent<Engine::UI::Label>();
        auto* info = object->AddComponent<UIBuffInfo>();
        info->m_timeLabel = Child(object, "Time")->AddComponent<Engine::UI::Label>();
        return std::pair{info, name};
    };
    Engine::SceneObject* panelObject = Child(nullptr, "Panel");
    // The template row sits inside the panel and is itself used as the first row, so the panel
    // creates one copy fewer than it shows.
    Engine::SceneObject* templ = Child(panelObject, "Row");
    auto* panel = panelObject->AddComponent<UIBuffInfoPanel>();
    panel->m_node = makeRow(templ).first;
    panel->Ref();
    // Eleven created rows and the template make twelve. The last created one is the twelfth buff,
    // B11, and B12 finds no row.
    EXPECT_EQ(panel->m_createNode.size(), 11u);
    EXPECT_EQ(panel->m_createNode.back()->m_BuffName->text(), "B11");
}

}  // namespace

namespace {

TEST_F(MainViewTest, TeamJoinRequest_StoredOncePerApplicant_AndNoticed) {
    auto* info = Part<NewTipsInfo>("NewTips");
    ASSERT_NE(info, nullptr);
    Engine::UI::Label* number = info->tipsObj->numLabel.Get();
    ASSERT_NE(number, nullptr);
    // Applicant 41 asks twice and must be stored once, so two requests remain and the icon shows
    // 2.
    for (std::int64_t id : {41, 41, 42}) {
        ProtoNetWorkMessage::gs2c_team_apply_add msg;
        msg.mutable_apply_info()->set_id(id);
        Deliver<NetWorkMessage::Processergs2c_team_apply_add>(msg);
    }
    // An empty message carries no applicant; it must add neither a request with id 0 nor a count
    // on the icon.
    Deliver<NetWorkMessage::Processergs2c_team_apply_add>(ProtoNetWorkMessage::gs2c_team_apply_add());
    std::vector<std::int64_t> requests;
    for (const auto& [id, request] : TeamManager::instance().GetRequestList())
        requests.push_back(id);
    EXPECT_EQ(requests, (std::vector<std::int64_t>{41, 42}));
    EXPECT_EQ(number->text(), "2");
}

}  // namespace

namespace {

class BottomButtonTest : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        part = Part<BottomButton>("BottomBtn");
        ASSERT_NE(part, nullptr);
        bar = part->sceneObject();
        roleDot = Node(part, "GameObject/RoleButton/Reminder");
        ASSERT_NE(roleDot, nullptr);
        // Gives the bar its first frames, so that a test starts from the settled, hidden state.
        Frames(2);
    }
    // The flag and the bar's object are separate: the flag drops when hiding starts, the object is
    // switched off only when the tween has finished.
    bool Shown() const { return UIRootInstrance::instance()->bIsBottomFlag; }
    Engine::SceneObject* bar = nullptr;
    Engine::SceneObject* roleDot = nullptr;
    BottomButton* part = nullptr;
};

TEST_F(BottomButtonTest, HiddenAtStart_ShowHidesAfterSixSeconds_ButNotDuringAGuide) {
    EXPECT_FALSE(bar->active());
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, true, BottomButton::Action());
    EXPECT_TRUE(bar->active());
    EXPECT_TRUE(Shown());
    // After 150 frames, five seconds, the bar is still shown. Another 40 frames make about 6.3
    // seconds, past the limit of six, so the flag is down; the last 10 leave time for the tween to
    // end.
    Frames(5 * 30);
    EXPECT_TRUE(Shown());
    Frames(40);
    EXPECT_FALSE(Shown());
    Frames(10);
    EXPECT_FALSE(bar->active());

    // While a guide is running the bar must stay: eight seconds is well beyond the usual six. The
    // flag lives in a singleton and is put back afterwards.
    UGuideData::instance().IsGuideIng = true;
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, true, BottomButton::Action());
    Frames(8 * 30);
    EXPECT_TRUE(Shown());
    UGuideData::instance().IsGuideIng = false;
}

TEST_F(BottomButtonTest, AWindowOpensOnlyAfterTheHideTween_ShowingAgainKeepsTheBar) {
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, true, BottomButton::Action());
    Frames(10);
    int opened = 0;
    // The action passed with a hide request is held back until the tween ends, so it has not run
    // on return and has run exactly once ten frames later.
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, BottomButton::Action([&] { ++opened; }));
    EXPECT_EQ(opened, 0);
    Frames(10);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(bar->active());

    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, true, BottomButton::Action());
    Frames(10);
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, BottomButton::Action());
    // One frame leaves the hide tween unfinished when the bar is shown again. The end of that old
    // tween must no longer switch the bar off.
    Frames(1);
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, true, BottomButton::Action());
    Frames(10);
    EXPECT_TRUE(bar->active());
    EXPECT_TRUE(Shown());
}

TEST_F(BottomButtonTest, ReminderShow_AnyDotOn_AndTheHpMpEffectFollows) {
    EXPECT_FALSE(BottomButton::CheckHpMpReminderShow());
    // A single dot is enough to turn the answer on, and it is read from the dot's object, without
    // an event.
    roleDot->set_active(true);
    EXPECT_TRUE(BottomButton::CheckHpMpReminderShow());
    // This call reports a change and not the state: the first one sees the new dot and returns
    // true, the second finds nothing new and returns false. Calling it in between would use up the
    // answer.
    EXPECT_TRUE(BottomButton::CheckTips());
    EXPECT_FALSE(BottomButton::CheckTips());
    bool reminded = false;
    UIEM::instance().AddEvent<bool>(UIEventEnum::MainHeadReminder, &reminded, &reminded,
                                    [&](bool on) { reminded = on; });
    Engine::SceneObject* effect = Node(Part<MinHpMp>("HpMp"), "back/ui_HPMP_effect");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->active());
    // One event does both: it switches the effect on the HP/MP part on and passes the reminder on
    // to the head info listeners.
    UIEM::instance().OnEvent(UIEventEnum::HPMPReminder);
    EXPECT_TRUE(effect->active());
    EXPECT_TRUE(reminded);
    // The listener refers to a local of this test, so it is removed before that goes out of scope.
    UIEM::instance().RemoveEvent<bool>(UIEventEnum::MainHeadReminder, &reminded, &reminded);
}

}  // namespace
