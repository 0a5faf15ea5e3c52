/*
 * Drives the arena window through its button callbacks and checks the labels it shows and the
 * messages it sends. Replies delivered through the processers fill UArenaData, and after a few
 * frames the window shows the new state. Purchases take two steps: a button puts an offer into the
 * shared CommonHint, and only its right-hand event sends the buy. The last test stands apart from
 * the fixture and checks the layout files themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PvpTestSupport.h"
#include "config/tables/Instances.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Markup.h"
#include "protocol/block_30xxx.pb.h"
#include "pvp/ArenaProcessers.h"
#include "pvp/UArenaData.h"
#include "pvp/UIArena.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;
constexpr int kOpen = static_cast<int>(P::GameCode::cmd_c2gs_open_arena);
constexpr int kChallenge = static_cast<int>(P::GameCode::cmd_c2gs_begin_start_arena);
constexpr int kBuy = static_cast<int>(P::GameCode::cmd_c2gs_buy_challenge_arena);
constexpr int kChange = static_cast<int>(P::GameCode::cmd_c2gs_change_arena);

class ArenaWindowTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIArena", "UI/UIArena"}, {"UICommonHint", "UI/UICommonHint"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(50);
        LoadArenaTunables("10;20", "0;2;4");
        // One reward band for ranks 1 to 50. The tests use own rank 7, which falls inside it, and
        // its two items are the two icons expected in the reward strip.
        TableWriter w;
        ArenaDef band;
        band.m_id = 1;
        band.m_min_rank = 1;
        band.m_max_rank = 50;
        band.m_items = "80000001,2;80000002,5";
        band.SavePublicData(w);
        ArenaDefManagerInstance::instance().LoadBytes(w.Take());
        // The hint's text and event are static and outlive a test, so each test has to start by
        // resetting them.
        CommonHint::ResetShared();
    }
    // Opens the window and runs six frames so that its layout can load before the component is
    // looked up. Returns null if the window is not there, which callers check before going on.
    ArenaCurrent* Open() {
        ui().OpenUI<UIArena>();
        Frames(6);
        auto* window = ui().GetUI<UIArena>();
        return window ? window->sceneObject()->GetComponentInChildren<ArenaCurrent>(true) : nullptr;
    }
    // Puts the arena into a given state by way of a real open reply, with four opponents of ranks
    // 3 to 6. The VIP level is not part of that reply, so it is set in the player data, and two
    // frames let the window catch up.
    void Arena(int degree, int bought, int vip) {
        P::gs2c_open_arena open;
        open.set_challenges(degree);
        open.set_buy_challenges(bought);
        open.set_my_rank(7);
        for (int i = 0; i < 4; ++i) {
            auto* p = open.add_players();
            p->set_rank(3 + i);
            p->set_name(i == 0 ? "[ff0000]Red" : "P" + std::to_string(i));
        }
        Deliver<Processergs2c_open_arena>(open);
        GameHelpers::playerData().m_vipLevel = vip;
        Frames(2);
    }
    static std::string TextOf(const Engine::Ref<Engine::UI::Label>& l) {
        return l.Get() ? l.Get()->text() : "";
    }
};

// The first opening asks once the layout has loaded; every later show asks again.
TEST_F(ArenaWindowTest, AsksOnLoadAndOnEveryShow) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Sent(kOpen), 1);
    ui().CloseUI<UIArena>();
    Frames(2);
    ui().OpenUI<UIArena>();
    Frames(2);
    EXPECT_EQ(Sent(kOpen), 2);
}

// Records by their format table, grown from the template and hidden when fewer; the first three
// opponents only, a player's name shown without its mark-up, the own rank's reward strip.
TEST_F(ArenaWindowTest, RecordsOpponentsAndReward) {
    // Only the four record formats get a text. The other ids, such as 70334, come out as their own
    // number, so the expected strings show which id was picked for each place.
    Text(70333, "A:{0}|{1}|{2}|{3}");
    Text(70701, "B:{0}|{1}|{2}|{3}");
    Text(70343, "C:{0}|{1}|{2}");
    Text(70702, "D:{0}|{1}|{2}");
    ArenaCurrent* arena = Open();
    ASSERT_NE(arena, nullptr);
    P::gs2c_open_arena open;
    open.set_my_rank(7);
    // A name of "me" leads to formats A or C and an empty one to B or D; rank 0 takes the shorter
    // C or D. The win flag picks 70334 or 70335. The rank's sign picks 70336 or 70337 and the
    // number is shown without it, so -3 becomes "70337|3"; rank 0 gives 70338 and no number.
    const struct {
        const char* name;
        int win, rank;
        const char* text;
    } rows[] = {
        {"me", 1, 2, "A:[Foe|70334|70336|2"}, {"", 0, -3, "B:[Foe|70335|70337|3"},
        {"me", 1, 0, "C:[Foe|70334|70338"},   {"", 0, 0, "D:[Foe|70335|70338"},
        {"me", 0, 5, "A:[Foe|70335|70336|5"},
    };
    for (const auto& r : rows) {
        auto* m = open.add_msg();
        m->set_name(r.name);
        m->set_mirror_name("[Foe");
        m->set_win(r.win);
        m->set_rank(r.rank);
    }
    for (int i = 0; i < 4; ++i)
        open.add_players()->set_name(i == 0 ? "[ff0000]Red" : "P" + std::to_string(i));
    Deliver<Processergs2c_open_arena>(open);
    Frames(2);
    ASSERT_EQ(arena->RecordList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        auto* label = arena->RecordList[i]->GetComponent<Engine::UI::Label>();
        ASSERT_NE(label, nullptr);
        // The mirror's name is escaped: its "[" opens no mark-up.
        std::string expected = rows[i].text;
        expected.replace(expected.find("[Foe"), 4, Engine::UI::EscapeMarkup("[Foe"));
        EXPECT_EQ(label->text(), expected) << i;
        EXPECT_TRUE(arena->RecordList[i]->active());
    }
    EXPECT_EQ(arena->PlayerList.size(), 3u);
    EXPECT_EQ(TextOf(arena->OpponentsName[0]), Engine::UI::EscapeMarkup("[ff0000]Red"));
    EXPECT_NE(TextOf(arena->OpponentsName[0]), "[ff0000]Red");
    EXPECT_EQ(TextOf(arena->m_CuRewards->MineRank), "7");
    EXPECT_EQ(arena->Rewards.size(), 2u);

    // Two records after five: the list keeps its five objects, and those from index 2 on are
    // switched off, not removed.
    P::gs2c_open_arena fewer;
    fewer.add_msg();
    fewer.add_msg();
    Deliver<Processergs2c_open_arena>(fewer);
    Frames(2);
    EXPECT_TRUE(arena->RecordList[1]->active());
    EXPECT_FALSE(arena->RecordList[2]->active());
    EXPECT_FALSE(arena->RecordList[4]->active());
}

// The change button: 3, 2, 1 in the seconds after a click, usable again at 3 s; clicks while it
// cools down send nothing.
TEST_F(ArenaWindowTest, ChangeCooldownOfThreeSeconds) {
    ArenaCurrent* arena = Open();
    ASSERT_NE(arena, nullptr);
    arena->ChangeBtnCallBack();
    // The frames add up from the click: 31 is just past 1 s, 61 past 2 s and 91 past 3 s. The
    // single extra frame keeps each check clear of the moment the caption changes.
    const struct {
        int frames;
        const char* caption;
        bool usable;
    } steps[] = {{0, "3", false}, {31, "2", false}, {30, "1", false}, {30, "800002", true}};
    for (const auto& s : steps) {
        Frames(s.frames);
        EXPECT_EQ(TextOf(arena->ChangeValue), s.caption) << s.frames;
        EXPECT_EQ(arena->ChangeOk, s.usable);
        EXPECT_EQ(arena->ChangeBtn->isEnabled(), s.usable);
        // Clicks again in each of the three cooling steps; the count of 1 after the loop shows
        // that none of them was sent.
        if (!s.usable)
            arena->ChangeBtnCallBack();
    }
    EXPECT_EQ(Sent(kChange), 1);
    arena->ChangeBtnCallBack();
    EXPECT_EQ(Sent(kChange), 2);
}

// The buy flows of both buttons. With no challenge left a challenge opens only the buy offer (it
// used to send the challenge as well); at the VIP limit or past the price list nothing can be
// bought; the buy button's confirm checks the gold.
TEST_F(ArenaWindowTest, BuyFlows) {
    // The offer fills in the price, the buys left and the VIP limit. With prices 10;20 and limits
    // 0;2;4, one buy made at VIP 1 gives "buy 20 1/2": the second price, and one of two buys left.
    Text(10043, "buy {0} {3}/{4}");
    Text(40046, "buy with the ticket");
    const struct {
        const char* name;
        bool challenge;  // else the buy button
        int degree, bought, vip, gold, tickets;
        const char* hint;      // the buy offer's text, or "" for none
        int challenges, buys;  // sent, the buys after the confirm
    } cases[] = {
        {"challenge with challenges left", true, 2, 0, 1, 0, 0, "", 1, 0},
        {"challenge with none left, below the limit", true, 0, 1, 1, 100, 0, "buy 20 1/2", 0, 1},
        {"challenge at the VIP limit", true, 0, 2, 1, 100, 0, "", 0, 0},
        {"challenge past the price list", true, 0, 2, 2, 100, 0, "", 0, 0},
        {"challenge with none left, a ticket", true, 0, 2, 1, 0, 1, "buy with the ticket", 0, 1},
        {"buy with challenges left", false, 1, 0, 1, 100, 1, "", 0, 0},
        {"buy with gold", false, 0, 0, 1, 100, 0, "buy 10 2/2", 0, 1},
        {"buy without the gold", false, 0, 1, 1, 5, 0, "buy 20 1/2", 0, 0},
        {"buy with a ticket, no gold", false, 0, 1, 1, 0, 2, "buy with the ticket", 0, 1},
    };
    ArenaCurrent* arena = Open();
    ASSERT_NE(arena, nullptr);
    for (const auto& c : cases) {
        Arena(c.degree, c.bought, c.vip);
        GameHelpers::playerData().m_gold = c.gold;
        BagHolds(20000201, c.tickets);
        CommonHint::ResetShared();
        hints.clear();
        sent->Clear();
        if (c.challenge)
            arena->ChallengeBtnCallBack(arena->OpponentsChallengeBtn[1].Get());
        else
            arena->BuyBtnCallBack();
        // Both offer texts set above begin with "buy", which tells an offer apart from an empty or
        // different hint text.
        const bool offered = CommonHint::g_text.rfind("buy", 0) == 0;
        EXPECT_EQ(offered ? CommonHint::g_text : std::string(), c.hint) << c.name;
        // Plays the player's confirm. It must run before the sends are counted, since the buy goes
        // out from here; with 5 gold against a price of 20 it sends nothing.
        if (offered && CommonHint::g_rightEvent)
            CommonHint::g_rightEvent();
        EXPECT_EQ(Sent(kChallenge), c.challenges) << c.name;
        EXPECT_EQ(Sent(kBuy), c.buys) << c.name;
        if (!c.challenge && c.degree > 0) {
            EXPECT_EQ(hints, (std::vector<std::string>{"800003"})) << c.name;
        }
    }
    const auto challenge = SentOf<P::c2gs_begin_start_arena>(*sent, kChallenge);
    EXPECT_TRUE(challenge.empty());
    // One challenge left, so the click goes straight through. Button 1 belongs to the second
    // opponent, whose rank is 3 + 1 = 4 and whose name is "P1".
    Arena(1, 0, 0);
    sent->Clear();
    arena->ChallengeBtnCallBack(arena->OpponentsChallengeBtn[1].Get());
    const auto sentChallenge = SentOf<P::c2gs_begin_start_arena>(*sent, kChallenge);
    ASSERT_EQ(sentChallenge.size(), 1u);
    EXPECT_EQ(sentChallenge[0].rank(), 4);
    EXPECT_EQ(UArenaData::instance().m_currentplayername, "P1");
}

// Every path, field and method the layout names exists.
TEST(PvpLayoutsTest, LayoutsNameOnlyWhatExists) {
    // Reads the layouts from the source tree. A file that cannot be opened yields an empty text,
    // so the check for that comes first and ends the test; problems inside a layout are all
    // reported one by one.
    for (const char* name :
         {"UIArena", "UIChallengeResult", "UINewShaBaKe", "UICarriage", "UINewSabacWorship"}) {
        const std::string file = std::string(ORRIN_SOURCE_DIR) + "/data/UI/" + name + ".xml";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << name;
        for (const auto& problem : Engine::UI::CheckLayout(name, text.str()))
            ADD_FAILURE() << problem.ToString();
    }
}

}  // namespace
