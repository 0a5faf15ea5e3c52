/*
 * Tests the god dragon page from outside: the fixture loads small hand-made tables, opens the
 * window, feeds server records to GodDragonMgr and checks what the page then shows, announces or
 * sends. Record levels 0 to 7 keep the page on its Active view of balls, while 11 and up switch it
 * to Develop. Managers, tables and the pay total live outside the fixture, so set-up fills them
 * before a page exists. Page objects are found by their path in the layout, so a node renamed
 * there must be renamed here too.
 */
#include <gtest/gtest.h>

#include "../treasure/GrowthPageTest.h"
#include "activity/hub/DailyManager.h"
#include "growth/dragon/GodDragon.h"
#include "growth/dragon/GodDragonAttrRows.h"
#include "growth/dragon/GodDragonDesPanel.h"
#include "growth/dragon/GodDragonMgr.h"
#include "growth/dragon/UIGodDragon.h"
#include "helpers/DateTime.h"
#include "pay/DailyPayData.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"

namespace {

constexpr std::int64_t kNow = 1700000000;  // 2023-11-14 22:13:20 UTC

class GodDragonPageTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UIGodDragon"});
        // The page decides by calendar day whether a ball was lit today, so a fixed zone keeps
        // midnight in the same place on whatever machine runs the tests.
        TimeUtility::PinTimeZone(0);
        DailyPayData::CurrentTotal = 0;
        // Ball row 3, for example, gets next 4 and the attributes 6,30;7,60;2,300. Row 7 leads on
        // to 11, so balls and dragon rows form one chain; it ends at row 21, whose next of 0 marks
        // the top.
        TableWriter w;
        // Ball rows 1 to 7, then dragon rows 11 to 13 (stage 1, stars 1 to 3) and 21 (stage 2, top).
        for (int i = 1; i <= 7; ++i)
            Dragon(w, i, i < 7 ? i + 1 : 11, 0, i,
                   "6," + std::to_string(10 * i) + ";7," + std::to_string(20 * i) + ";2," +
                       std::to_string(100 * i),
                   0);
        Dragon(w, 11, 12, 1, 1, "2,1000;12,50", 100);
        Dragon(w, 12, 13, 1, 2, "2,1100;12,55", 100);
        Dragon(w, 13, 21, 1, 3, "2,1200;12,60", 100);
        Dragon(w, 21, 0, 2, 1, "2,2000;12,90", 100);
        DragonAttributeDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter combos;
        Combo(combos, 3, "2,300");
        Combo(combos, 5, "12,30");
        DragonBallComboDefManagerInstance::instance().LoadBytes(combos.Take());
        TableWriter skills;
        // Skill ids are type times 1000 plus level: 3001 is level 1 of type 3 and leads to 3002,
        // whose next is 0, so level 2 is the top.
        for (int type = 1; type <= 6; ++type)
            for (int level = 1; level <= 2; ++level)
                Skill(skills, type * 1000 + level, level < 2 ? type * 1000 + level + 1 : 0, type, level);
        DragonSkillDefManagerInstance::instance().LoadBytes(skills.Take());
        TableWriter consts;
        for (auto [id, value] : {std::pair{145, 20}, {146, 30}, {147, 5}, {148, 10}, {149, 40}, {152, 50}}) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(consts);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
        Text(302000017, "phy");
        Text(1011470, "gain {0}");
        Text(1011705, "x{0}");
        Text(1011306, "three");
        Text(1011240, "four");
        Text(1013240, "skill one");
        Text(1013242, "skill three");
        Text(1010476, "on");
        GodDragonMgr::instance().RequestDragonBallInfo();
    }
    // The pay total and the pinned zone are static, so they would carry over into the next test in
    // the process if left set.
    void TearDown() override {
        DailyPayData::CurrentTotal = 0;
        TimeUtility::PinTimeZone(std::nullopt);
        GrowthPageTest::TearDown();
    }
    static void Dragon(TableWriter& w, int id, int next, int rank, int level, const std::string& zs,
                       int pray) {
        DragonAttributeDef row;
        row.m_iD = id;
        row.m_next = next;
        row.m_rank = rank;
        row.m_level = level;
        row.m_additionZS = zs;
        row.m_prayNum = pray;
        row.SavePublicData(w);
    }
    static void Combo(TableWriter& w, int num, const std::string& zs) {
        DragonBallComboDef row;
        row.m_num = num;
        row.m_additionZS = zs;
        row.SavePublicData(w);
    }
    static void Skill(TableWriter& w, int id, int next, int type, int level) {
        DragonSkillDef row;
        row.m_iD = id;
        row.m_nextID = next;
        row.m_type = type;
        row.m_level = level;
        row.m_additionZS = "2," + std::to_string(100 * level);
        // The ratio is in hundredths of a per cent and the page drops the fraction: level 1 gives
        // 550, shown as 5%, and level 2 gives 1100, shown as 11%.
        row.m_ratioZS = "26," + std::to_string(550 * level);
        row.SavePublicData(w);
    }
    // A record as the server sends it; the page redraws on it.
    static void Record(int level, int pray = 0, std::int64_t time = 0, int count = 0,
                       std::vector<std::pair<int, int>> skills = {}) {
        ProtoNetWorkMessage::gs2c_dragon_ball_info info;
        info.set_level(level);
        info.set_pray_value(pray);
        info.set_time(static_cast<std::int32_t>(time));
        info.set_count(count);
        // Inside the loop level is the skill's level and hides the parameter, which has already
        // been stored.
        for (auto [id, level] : skills) {
            auto* s = info.add_skills();
            s->set_skill_id(id);
            s->set_skill_level(level);
        }
        // Calls the manager's handler directly, so a check right after Record already sees the
        // redrawn page without running a frame.
        GodDragonMgr::instance().GetDragonBallInfo(info);
    }
    // Opens the window on the first call and reuses it later. The page may appear some frames
    // after the window, so it is looked for once a frame, up to 30 times. On failure the engine
    // log is turned into test failures, to show why, and null is returned.
    GodDragon* Open() {
        if (!window)
            window = ui().OpenUI<UIGodDragon>();
        GodDragon* page = nullptr;
        for (int i = 0; i < 30 && window && !page; ++i) {
            Frames(1);
            page = window->sceneObject()->GetComponentInChildren<GodDragon>(true);
        }
        if (!page)
            for (const auto& line : Engine::Log::Lines())
                ADD_FAILURE() << line.text;
        return page;
    }
    Engine::SceneObject* At(GodDragon* page, const std::string& path) {
        Engine::Transform* t = page->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    // A missing object and a hidden one both give false. A parent that is switched off hides its
    // children too, so everything under Develop reads as hidden while the ball view is up.
    bool Visible(GodDragon* page, const std::string& path) {
        Engine::SceneObject* o = At(page, path);
        return o && o->activeInHierarchy();
    }
    std::string LabelOf(GodDragon* page, const std::string& path) {
        Engine::SceneObject* o = At(page, path);
        auto* label = o ? o->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // The assertion leaves only this function, so after a missing object the test goes on with the
    // click not made.
    static void Click(Engine::SceneObject* o) {
        ASSERT_TRUE(o);
        Engine::UI::EventListener::Get(o)->HandleClick();
    }
    // Per ball: '.' hidden, 'o' clickable, 'x' done.
    std::string Balls(GodDragon* page) {
        std::string out;
        for (int i = 0; i < 7; ++i) {
            const std::string ball = "Active/ball/ball" + std::to_string(i);
            // Hidden is tested first, because a hidden ball also hides its done mark. A visible
            // ball without the mark counts as clickable, so four lit balls and today's one read
            // xxxxo.. in full.
            out += !Visible(page, ball) ? '.' : Visible(page, ball + "/ball_act_done") ? 'x' : 'o';
        }
        return out;
    }
    UIGodDragon* window = nullptr;
};

TEST_F(GodDragonPageTest, Layout_NamesOnlyWhatExists) {
    std::string text;
    for (const auto& problem : Engine::UI::CheckLayout("UI/UIGodDragon.xml", DataFile("UI/UIGodDragon.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

// Runs one open page through several records, so a redraw must also clear what the case before had
// shown. At level 0, liveness 50 offers the first ball and 49 does not; with four balls, even 99
// offers nothing if the last was lit today; at level 7 the summon button shows at liveness 0.
TEST_F(GodDragonPageTest, BallView_BallsByLevelLivenessAndServerDate) {
    const std::int64_t yesterday = kNow - 86400;
    // 14 October has the same day number as kNow, so a check of the day alone would take it for
    // today. Milliseconds are divided down to the seconds a record carries.
    const std::int64_t monthBefore = (DateTime::FromParts(2023, 10, 14, 22).milliseconds()) / 1000;
    struct Case {
        const char* what;
        int level;
        std::int64_t time;
        int liveness;
        const char* balls;
        bool newDayHint, summon;
    } cases[] = {
        {"nothing yet, lively on a new day", 0, 0, 50, "o......", true, false},
        {"nothing yet, not lively enough", 0, 0, 49, ".......", true, false},
        {"four balls, one today", 4, kNow - 60, 99, "xxxx...", false, false},
        {"four balls, one yesterday", 4, yesterday, 50, "xxxxo..", true, false},
        {"the same day of the month before", 4, monthBefore, 50, "xxxxo..", true, false},
        {"all seven wait for the summon", 7, kNow - 60, 0, "xxxxxxx", false, true},
    };
    GodDragon* page = Open();
    ASSERT_TRUE(page);
    for (const Case& c : cases) {
        // Set before the record, since the redraw that the record causes has to see it.
        DailyManager::instance().m_livenessNow = c.liveness;
        Record(c.level, 0, c.time);
        EXPECT_EQ(Balls(page), c.balls) << c.what;
        EXPECT_EQ(Visible(page, "Active/tiplbl"), c.newDayHint) << c.what;
        EXPECT_EQ(Visible(page, "Active/tiplbl_1"), !c.newDayHint) << c.what;
        EXPECT_EQ(Visible(page, "Active/ActiveBtn"), c.summon) << c.what;
        EXPECT_FALSE(Visible(page, "Develop")) << c.what;
        // The seven places stand whatever the week holds: an unlit week shows what it gathers toward.
        // A place with no ball on it says it is not lit yet, and only such a place.
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(Visible(page, "Active/places/p" + std::to_string(i))) << c.what << " place " << i;
            EXPECT_EQ(Visible(page, "Active/places/p" + std::to_string(i) + "/Word"), c.balls[i] == '.')
                << c.what << " place " << i;
        }
    }
    // Level 0 previews the full ball row's attributes at 0; the attack pair takes one row.
    Record(0);
    EXPECT_EQ(LabelOf(page, "Active/Attr/attr0"), "phy:");
    EXPECT_EQ(LabelOf(page, "Active/Attr/attr0/val"), "0-0");
    // The row's three attributes take two lines: 6 and 7 share attr0 as a range, 2 goes to attr1,
    // and attr2 is left over.
    EXPECT_TRUE(Visible(page, "Active/Attr/attr1"));
    EXPECT_FALSE(Visible(page, "Active/Attr/attr2"));
    // A clickable ball sends its own index.
    DailyManager::instance().m_livenessNow = 50;
    Record(4, 0, yesterday);
    sent->Clear();
    EXPECT_EQ(LabelOf(page, "Active/ball/ball4/ball_act/Caption"), "激活")
        << "today's ball says what a tap does";
    Click(At(page, "Active/ball/ball4/ball_act"));
    const auto frames = sent->Frames();
    ASSERT_EQ(frames.size(), 1u);
    ProtoNetWorkMessage::c2gs_dragon_ball_activate request;
    ASSERT_TRUE(request.ParseFromString(frames[0].body));
    EXPECT_EQ(request.index(), 4);
}

// Counted in frames from the first click: the second click falls at 10, the request is still
// unsent then and has gone out by 20, and at 50 there is still just one. The second part closes
// the window while a request waits.
TEST_F(GodDragonPageTest, Summon_ClicksWithin30FramesCountOnce_APendingSummonGoesOutOnClose) {
    GodDragon* page = Open();
    ASSERT_TRUE(page);
    Record(7, 0, kNow - 60);
    sent->Clear();
    Click(At(page, "Active/ActiveBtn"));
    EXPECT_TRUE(Visible(page, "ui_zhsls"));
    Frames(10);
    Click(At(page, "Active/ActiveBtn"));
    EXPECT_EQ(Sent(32269), 0) << "the request waits for the click effect";
    Frames(10);
    EXPECT_EQ(Sent(32269), 1);
    EXPECT_FALSE(page->isClickActive);
    // By the end of this wait 40 frames have passed since the second click, enough for a request
    // of its own to have appeared. The page is also past the 30-frame guard, so the next click
    // counts.
    Frames(30);
    EXPECT_EQ(Sent(32269), 1) << "the second click was inside the guard";

    Click(At(page, "Active/ActiveBtn"));
    EXPECT_TRUE(page->isClickActive);
    ui().CloseUI<UIGodDragon>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    EXPECT_EQ(Sent(32269), 2) << "closing sends the pending summon at once";
    // The delay ran out within 20 frames before, so this wait would reveal a second send if
    // closing had left the delayed one in place.
    Frames(20);
    EXPECT_EQ(Sent(32269), 2);
    ProtoNetWorkMessage::c2gs_dragon_ball_activate request;
    ASSERT_TRUE(request.ParseFromString(sent->Frames().back().body));
    EXPECT_EQ(request.index(), 0);
}

// Gains are the difference between one record and the next, so the order of the Record calls is
// part of the test.
TEST_F(GodDragonPageTest, DragonView_GainsAcrossRows_MultipleOfTheBase_StarsAndProgress) {
    GodDragon* page = Open();
    ASSERT_TRUE(page);
    Record(11, 90, 0, 3);
    EXPECT_TRUE(Visible(page, "Develop"));
    EXPECT_FALSE(Visible(page, "Active"));
    EXPECT_TRUE(messages.empty()) << "the first drawing announces nothing";
    EXPECT_EQ(LabelOf(page, "Develop/Progress Bar/Label"), "90/100");
    EXPECT_EQ(LabelOf(page, "Develop/hideTrans/countlbl/count"), "3/5");
    EXPECT_EQ(LabelOf(page, "Develop/hideTrans/CostIcon/count"), "20");

    // 100 needed with 90 held, then 30 in the next row: 40 gained (four times the base of 10),
    // a star lit with its effect.
    Record(12, 30, 0, 2);
    EXPECT_EQ(messages, (std::vector<std::string>{"xfour", "gain 40"}));
    const auto lit = [&] {
        std::string s;
        for (int i = 0; i < 7; ++i)
            s += At(page, "Develop/Stars/star" + std::to_string(i))
                             ->GetComponent<Engine::UI::Sprite>()
                             ->spriteName() == "ui_common_star_101"
                     ? '*'
                     : '-';
        return s;
    };
    // Row 12 is star 2 of its stage, so two stars are lit and the effect belongs to the second
    // one, star1.
    EXPECT_EQ(lit(), "**-----");
    Engine::SceneObject* starEffect = At(page, "Develop/Stars/star1/ui_shengxing");
    ASSERT_TRUE(starEffect) << "the star effect moves under the new star";
    EXPECT_TRUE(starEffect->activeInHierarchy());
    EXPECT_NEAR(page->m_progress->value(), 0.3f, 1e-6);

    // A base of 10: 30 gained is three times the base, 19 is not twice.
    messages.clear();
    Record(12, 60);
    EXPECT_EQ(messages, (std::vector<std::string>{"xthree", "gain 30"}));
    messages.clear();
    Record(12, 79);
    EXPECT_EQ(messages, (std::vector<std::string>{"gain 19"}));

    // The top row: MAX, a full bar and MAX as every next value.
    messages.clear();
    // Row 21 still carries a need of 100 and the record holds 0, yet the bar is full, because a
    // row with no next counts as complete. Its star number is 1, so the lit stars fall from two to
    // one.
    Record(21, 0);
    EXPECT_EQ(LabelOf(page, "Develop/Progress Bar/Label"), "MAX");
    EXPECT_FLOAT_EQ(page->m_progress->value(), 1.0f);
    EXPECT_EQ(LabelOf(page, "Develop/Attr/attr0/next"), "MAX");
    EXPECT_EQ(lit(), "*------");
}

TEST_F(GodDragonPageTest, Skills_FillTheirTypesCells_TopSkillsAndRowHideTheWishes) {
    GodDragon* page = Open();
    ASSERT_TRUE(page);
    int effects = 0;
    // The callback holds a reference to the local counter, so it must be removed before the test
    // ends.
    UIEM::instance().AddEvent(UIEventEnum::DragonShowSkillEffect, this, nullptr, [&] { ++effects; });
    Record(11, 0, 0, 0, {{1, 1}, {3, 2}});
    Frames(2);  // the cells raise effects only once past their first frame
    const auto level = [&](int cell) {
        return LabelOf(page, "Develop/Skill/skill" + std::to_string(cell) + "/level");
    };
    EXPECT_EQ(level(1), "Lv.1");
    EXPECT_EQ(level(3), "Lv.2");
    EXPECT_EQ(level(2), "Lv.0");
    // Each cell names its own skill, learnt or not.
    EXPECT_EQ(LabelOf(page, "Develop/Skill/skill1/name"), "skill one");
    EXPECT_EQ(LabelOf(page, "Develop/Skill/skill3/name"), "skill three");
    EXPECT_TRUE(Visible(page, "Develop/Skill/skill2/name"));
    EXPECT_TRUE(Visible(page, "Develop/Skill/skill2/mask"));
    EXPECT_FALSE(Visible(page, "Develop/Skill/skill1/mask"));
    // The count so far is taken as the base and not checked, so the test does not depend on how
    // many effects the first drawing raises.
    const int first = effects;
    Record(11, 10, 0, 0, {{1, 1}, {3, 2}});
    EXPECT_EQ(effects, first) << "the same skills again raise no effect";
    Record(11, 20, 0, 0, {{1, 2}, {3, 2}});
    EXPECT_EQ(effects, first + 1);
    EXPECT_EQ(level(1), "Lv.2");

    // A cell without a skill opens level 1 of its type as not learnt.
    Click(At(page, "Develop/Skill/skill2"));
    EXPECT_TRUE(Visible(page, "DesTips/skillTrans"));
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/nowLevel"), "Lv.0");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/nextLevel"), "Lv.1");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/Attr/attr0/val"), "0");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/Attr/attr0/next"), "100");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/Attr/attr1/next"), "5%");
    // A skill at its top: Lv.MAX and MAX in every next column.
    Click(At(page, "Develop/Skill/skill3"));
    EXPECT_EQ(LabelOf(page, "DesTips/TitleLabel"), "skill three");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/nowLevel"), "Lv.2");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/nextLevel"), "Lv.MAX");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/Attr/attr1/val"), "11%");
    EXPECT_EQ(LabelOf(page, "DesTips/skillTrans/Attr/attr1/next"), "MAX");

    // Five top skills and the top row leave the wishes; six hide them.
    std::vector<std::pair<int, int>> five{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
    // The row is at its top, but type 6 has no skill, and that alone keeps the wishes.
    Record(21, 0, 0, 0, five);
    EXPECT_TRUE(Visible(page, "Develop/hideTrans"));
    EXPECT_FALSE(Visible(page, "Develop/MaxObj"));
    five.emplace_back(6, 2);
    Record(21, 0, 0, 0, five);
    EXPECT_FALSE(Visible(page, "Develop/hideTrans"));
    EXPECT_TRUE(Visible(page, "Develop/MaxObj"));
    UIEM::instance().RemoveEvent(UIEventEnum::DragonShowSkillEffect, this, nullptr);
}

// The two combos in the tables need 3 and 5 balls. With four lit, the first is on and the second
// shows its count. Once the dragon is out the panel shows the second as on too, although the
// record's level is then a row id and not a number of balls.
TEST_F(GodDragonPageTest, Combos_CountTheBallsInTheBallView_AndShowAllActiveInThePanel) {
    GodDragon* page = Open();
    ASSERT_TRUE(page);
    Record(4, 0, kNow - 60);
    EXPECT_EQ(LabelOf(page, "Active/gmAttr/gm0/count"), "on") << "three balls needed, four active";
    EXPECT_EQ(LabelOf(page, "Active/gmAttr/gm1/count"), "(4/5)");
    Record(12);
    Click(At(page, "Develop/gmBtn"));
    EXPECT_TRUE(Visible(page, "DesTips/gmTrans"));
    EXPECT_EQ(LabelOf(page, "DesTips/gmTrans/gmAttr/gm1/count"), "on");
}

TEST_F(GodDragonPageTest, Showing_ThePremiumWishFollowsTodaysRecharge) {
    DailyPayData::CurrentTotal = 6;
    GodDragon* page = Open();
    ASSERT_TRUE(page);
    Record(11);
    EXPECT_TRUE(Visible(page, "Develop/hideTrans/GaoJiBtn"));
    EXPECT_FALSE(Visible(page, "Develop/hideTrans/PutongBtn"));
    sent->Clear();
    Click(At(page, "Develop/hideTrans/GaoJiBtn"));
    EXPECT_EQ(Sent(32271), 1);
}

}  // namespace
