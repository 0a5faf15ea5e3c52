/*
 * Drives the special ring window through its two pages, the ring page with activation and the
 * level-up page with costs, against three made-up rings that each stand for a different unlock
 * rule. Ring levels come in through the server message handler, the pages read them from the
 * shared data manager, and requests are counted by message number on the recorded connection. Both
 * pages share one cool-down on server time, so tests that expect a request move the clock on
 * before the first click.
 */
#include <gtest/gtest.h>

#include "../treasure/GrowthPageTest.h"
#include "config/SkillDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "growth/rings/SpecialRingItem.h"
#include "growth/rings/SpecialRingProcessers.h"
#include "growth/rings/UISpecialRing.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "platform/Transform.h"
#include "protocol/block_320xx.pb.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UISpriteAnimation.h"

namespace {

class SpecialRingPagesTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UISpecialRing"});
        TableWriter rings;
        // An unlock list holds "kind,value" entries split by semicolons. Kind 1 is always met, 2
        // counts days, 3 is a vip level and 4 a gold price, so "2,7;3,5" reads as 7 days or vip 5.
        auto ring = [&](int id, int type, const char* unlock, const char* skills) {
            SpecialRingDef row;
            row.m_id = id;
            row.m_name = 600000 + id;
            row.m_type = type;
            row.m_unlock = unlock;
            row.m_skill = skills;
            // The icon name ends in a frame number; the page cuts "stem1_1" down to "stem1_" to
            // get the animation's prefix.
            row.m_icon = "stem" + std::to_string(id) + "_1";
            row.m_power = 100;
            row.m_hp = 50;
            row.SavePublicData(rings);
        };
        ring(1, 2, "1,0", "901;902;903");
        ring(2, 1, "4,500", "");
        ring(3, 3, "2,7;3,5", "");
        SpecialRingDefManagerInstance::instance().LoadBytes(rings.Take());
        TableWriter skills;
        // A skill's cost is what it takes to leave that level. Skill 901 asks for 200 gold and 5
        // of item 50040001, whereas 902 and 903 have no cost, so going from level 2 to 3 is free.
        for (const auto& [id, cost] :
             std::vector<std::pair<int, std::string>>{{901, "2,0,200;7,50040001,5"}, {902, ""}, {903, ""}}) {
            SkillDef s;
            s.m_id = id;
            s.m_level = id - 900;
            s.m_level_up = cost;
            s.m_power = 10 * (id - 900);
            s.SavePublicData(skills);
        }
        SkillDefManagerInstance::instance().LoadBytes(skills.Take());
        ConstRow(8, 1000);
        Text(10035, "Lv {0}");
        Text(21125000, "too fast");
        Text(302702003, " or ");
        Text(302702004, "{0} days");
        Text(302702005, "vip {0}");
        Text(302702006, "{0} gold");
        Text(302702008, "pay {0}?");
        Text(900220, "no {0}");
        Text(80000010, "gold");
        // 300 gold covers the 200 of the first level-up but not ring 2's price of 500; the test
        // that buys that ring raises it.
        Player().m_gold = 300;
        UISpecialRingDataMgr::instance().ReqSRActivateData();
        // Drops the frame of the request just made, so that each test counts nothing but its own
        // sends.
        sent->Clear();
    }
    // Gives null when the window or its component is missing, so callers check before use. The
    // search includes inactive children.
    UISpecialRingWindow* Open() {
        UISpecialRing* window = ui().OpenUI<UISpecialRing>();
        Frames(5);
        return window ? window->sceneObject()->GetComponentInChildren<UISpecialRingWindow>(true) : nullptr;
    }
    static SpecialRingItem* Page(UISpecialRingWindow* w) {
        return w->m_SpecialRingItem->GetComponent<SpecialRingItem>();
    }
    // Takes the path of a real server message, so the data manager is updated as in play. Level 0
    // stands for a ring not yet activated.
    static void Levels(std::vector<std::pair<int, int>> levels) {
        ProtoNetWorkMessage::gs2c_special_ring_infos msg;
        for (const auto& [id, level] : levels) {
            auto* e = msg.add_data();
            e->set_id(id);
            e->set_level(level);
        }
        RunHandler<NetWorkMessage::Processergs2c_special_ring_infos>(msg);
    }
};

TEST_F(SpecialRingPagesTest, RingPage_ShowsTheMarkerPowerAndAnimationOfItsLevel) {
    struct Case {
        int ring;
        int level;
        bool lvUp, max, active, activate;
        const char* power;
    };
    // Exactly one of the four markers shows in each case. Power is the ring's 100 plus 10 per
    // skill level: +120 at level 2 and +130 at level 3. A ring at level 0 already shows +110,
    // counting its first skill, and ring 3 has no skills and stays at +100.
    for (const Case& c :
         {Case{1, 2, true, false, false, false, "+120"}, Case{1, 3, false, true, false, false, "+130"},
          Case{3, 1, false, false, true, false, "+100"}, Case{1, 0, false, false, false, true, "+110"}}) {
        SCOPED_TRACE(c.ring * 10 + c.level);
        Levels({{c.ring, c.level}});
        UISpecialRingWindow* window = Open();
        ASSERT_NE(window, nullptr);
        SpecialRingItem* page = Page(window);
        page->Init(c.ring);
        EXPECT_EQ(Shown(page->m_LvUpBtn), c.lvUp);
        EXPECT_EQ(Shown(page->m_MaxLv), c.max);
        EXPECT_EQ(Shown(page->m_HaveActivate), c.active);
        EXPECT_EQ(Shown(page->m_ActivateBtn), c.activate);
        EXPECT_EQ(TextOf(page->m_BattleValue), c.power);
        EXPECT_EQ(TextOf(page->m_Level), "Lv " + std::to_string(c.level));
        // The icon is animated only once the ring is owned, so the prefix is checked just for
        // levels above 0.
        EXPECT_EQ(page->m_IconAni->enabled(), c.level > 0);
        if (c.level > 0) {
            EXPECT_EQ(page->m_IconAni->namePrefix(), "stem" + std::to_string(c.ring) + "_");
        }
    }
    EXPECT_EQ(SpecialRingIconStem("ring_03"), "ring_");
}

TEST_F(SpecialRingPagesTest, ConditionTexts_JoinTheEntries_AndAnAlwaysMetListHasNone) {
    // The fallback text makes a missing result readable in the failure message, where taking the
    // value directly would throw.
    EXPECT_EQ(SpecialRingTipsLabel("2,7;3,5").value_or("<none>"), "7 days or vip 5");
    EXPECT_EQ(SpecialRingTipsLabel("4,500").value_or("<none>"), "500 gold");
    EXPECT_FALSE(SpecialRingTipsLabel("1,0").has_value());
    SpecialRingItem::NoOpenTips("2,7;3,5");
    SpecialRingItem::NoOpenTips("3,5");
    SpecialRingItem::NoOpenTips("2,7;3,5;4,1");
    // Three lists go in but two messages come out: the one that also holds a gold entry shows no
    // tip.
    EXPECT_EQ(messages, (std::vector<std::string>{"7 days or vip 5", "vip 5"}));
}

TEST_F(SpecialRingPagesTest, GoldRing_AsksFirst_AndOnlyTheConfirmSends) {
    Player().m_gold = 600;
    // The gold was changed behind the manager's back, so its state is worked out again before the
    // window opens.
    UISpecialRingDataMgr::instance().SetSpecialRingRed();
    UISpecialRingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SpecialRingItem* page = Page(window);
    page->Init(2);
    SetServerTimeLater(5);
    page->ActivateOnClick();
    // The click itself must send nothing. The dialog needs some frames to load, and its right
    // button is the one that confirms.
    EXPECT_EQ(Sent(32043), 0);
    Frames(10);
    UICommonHint* dialog = ui().GetUI<UICommonHint>();
    ASSERT_NE(dialog, nullptr);
    CommonHint* hint = dialog->sceneObject()->GetComponentInChildren<CommonHint>(true);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(TextOf(hint->m_text), "pay 500?");
    hint->OnClickRight();
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_special_ring_activate>(32043).id(), 2);
}

// The level-up starts the wait and activation then runs into it, although it is another page and
// another message. Sending the levels again in between does not lift it.
TEST_F(SpecialRingPagesTest, CoolDown_IsSharedByActivationAndLevelUp) {
    Levels({{1, 2}});
    UISpecialRingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SetServerTimeLater(5);
    // The level-2 skill costs nothing: the level-up goes out at once and starts the cool-down.
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingLvUpShow, true, std::int32_t{1});
    UISpecialRingLvUp* lvUp = window->m_UISpecialRingLvUp->GetComponent<UISpecialRingLvUp>();
    ASSERT_TRUE(Shown(window->m_UISpecialRingLvUp));
    lvUp->ReqLvUp();
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_special_ring_level_up>(32045).id(), 1);
    sent->Clear();
    // Within the second that follows, neither page sends.
    SpecialRingItem* page = Page(window);
    page->Init(3);
    Levels({{1, 2}});
    page->ActivateOnClick();
    lvUp->ReqLvUp();
    // Ring 3 has unlock conditions of its own, yet its click says "too fast" as well and not a
    // condition text.
    EXPECT_EQ(messages, (std::vector<std::string>{"too fast", "too fast"}));
    EXPECT_EQ(Sent(32043) + Sent(32045), 0);
}

// Ring 1 at level 1 pays the cost of skill 901, one row per entry. The colour tag in front tells
// whether it is covered: 200 of 300 gold is green, 5 of an item the bag lacks is red.
TEST_F(SpecialRingPagesTest, LevelUpPage_ListsCostsAgainstWhatIsOwned) {
    Levels({{1, 1}});
    UISpecialRingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingLvUpShow, true, std::int32_t{1});
    UISpecialRingLvUp* lvUp = window->m_UISpecialRingLvUp->GetComponent<UISpecialRingLvUp>();
    ASSERT_EQ(lvUp->m_ListConsume.size(), 2u);
    auto label = [](const Engine::Ref<Engine::SceneObject>& row, const char* name) {
        return row->transform()->Find(name)->sceneObject()->GetComponent<Engine::UI::Label>()->text();
    };
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the label begins with that text.
    EXPECT_EQ(label(lvUp->m_ListConsume[0], "ConsumValue").rfind("[00FF21]gold*200", 0), 0u);
    EXPECT_EQ(label(lvUp->m_ListConsume[1], "ConsumValue").rfind("[FF0000]", 0), 0u);
    EXPECT_NE(label(lvUp->m_ListConsume[1], "ConsumValue").find("*5"), std::string::npos);
    SetServerTimeLater(5);
    lvUp->ReqLvUp();
    // One uncovered entry is enough to hold the request back, even though the gold would do.
    EXPECT_EQ(Sent(32045), 0) << "the missing item opens its tips instead";
}

}  // namespace
