/*
 * Drives the guild window's castle tab on the shipped layout: its reward rows, names, main button,
 * left-time line and list of applied guilds. The fixture resets the singletons, starts the UI
 * world, connects a recorder for sent messages and loads four reward rows and a few texts; Open
 * then brings up the window and switches to the tab. Tests mostly write state into GuildInfo or
 * SandCityManager, which the tab reads, and then either call its fill methods directly or run
 * frames so that its own checks pick the state up.
 */
#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuild.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/SandCityManager.h"
#include "pvp/UISandcastle.h"
#include "ui/UITestWorld.h"

namespace {

namespace P = ProtoNetWorkMessage;

// The castle tab of the guild window on the data pack's layout.
class SandcastleTabTest : public UITest {
protected:
    // The reset has to come first, because the later lines fill the same singletons: the reward
    // table, the texts and the guild.
    void SetUp() override {
        Engine::ResetSingletons();
        Start({{"UIGuild", DataFile("UI/UIGuild.xml")}});
        // The recorder is optional so that it can be built here, after the reset and the UI start,
        // and not together with the fixture.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        TableWriter w;
        for (int id = 1; id <= 4; ++id) {
            SandcastleDef row;
            row.m_id = id;
            // Entries are "item,count" joined by semicolons. The first count is the row's id, so
            // the rows can be told apart: row 3 reads "80000001,3;80000002,1".
            row.m_reward = "80000001," + std::to_string(id) + ";80000002,1";
            row.m_preheat_reward = "80000003,5";
            row.SavePublicData(w);
        }
        SandcastleDefManagerInstance::instance().LoadBytes(w.Take());
        // A text holds its own id, as in "t70396", so an expectation on a label shows which text
        // the tab picked.
        for (int id : {901916, 70396, 8808138, 100501011})
            LanguageManager::instance().m_language.InsertOrAssign(id, "t" + std::to_string(id));
        GuildInfo::instance().set_Leagueid(5);
    }
    // Time tasks are run by hand after each world step; without that the tab's once-a-second check
    // would not fire. With the default step, thirty frames make one second.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    // The window gets six frames to come up before command "4" switches it to the castle tab, and
    // two more for the tab to settle. The result is null when the layout has no such node or the
    // node has no UISandcastle.
    UISandcastle* Open() {
        UIGuild* window = ui().OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(6);
        window->SetCommand("4");
        Frames(2);
        Engine::Transform* t = window->transform()->Find("UIGuild(Clone)/Join/Sand");
        return t ? t->sceneObject()->GetComponent<UISandcastle>() : nullptr;
    }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    // Looks at the object's active flag and not at isEnabled: a visible but greyed-out button
    // counts as shown, a missing one as hidden.
    static bool Shown(const Engine::Ref<Engine::UI::Button>& b) {
        return b.Get() && b.Get()->sceneObject()->active();
    }
    std::optional<SentFrames> sent;
};

// The four rows' claim states by the player's side and the award values; the preheat rewards with
// war round 1; a count of 1 shows no number.
TEST_F(SandcastleTabTest, RewardRowStates) {
    UISandcastle* tab = Open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Items.size(), 4u);
    GuildInfo& guild = GuildInfo::instance();
    // Per row: button shown, claimed mark shown.
    using States = std::array<std::pair<bool, bool>, 4>;
    // Side 1 reads the lord, winner and daily awards, side 2 the loser award, and side 3 none.
    // Value 1 shows the button, 2 the claimed mark and 0 neither. In the first case {1, 2, 1, 0}
    // on side 1 gives a lord button and a winner mark, and the loser's 1 is ignored.
    const struct {
        int side;
        std::array<int, 4> awards;  // lord, winner, loser, daily
        States rows;
    } cases[] = {
        {1, {1, 2, 1, 0}, {{{true, false}, {false, true}, {false, false}, {false, false}}}},
        {2, {1, 1, 2, 1}, {{{false, false}, {false, false}, {false, true}, {false, false}}}},
        {2, {0, 0, 1, 0}, {{{false, false}, {false, false}, {true, false}, {false, false}}}},
        {3, {1, 1, 1, 1}, {{{false, false}, {false, false}, {false, false}, {false, false}}}},
    };
    for (const auto& c : cases) {
        guild.m_HostType = c.side;
        guild.host_player_award = c.awards[0];
        guild.winer_award = c.awards[1];
        guild.loser_award = c.awards[2];
        guild.host_league_daily_award = c.awards[3];
        // State 1 leaves the claimed mark as it was: each case starts without it.
        for (const auto& item : tab->Items)
            item->getOver->set_active(false);
        // SetData reads GuildInfo at the moment of the call, so the fields are written first and
        // no frame is needed.
        tab->SetData();
        for (std::size_t r = 0; r < 4; ++r) {
            SandcastleItem* row = tab->Items[r].Get();
            EXPECT_EQ(Shown(row->drawBtn), c.rows[r].first) << "side " << c.side << " row " << r;
            EXPECT_EQ(row->getOver->active(), c.rows[r].second) << "side " << c.side << " row " << r;
        }
    }
    SandcastleItem* lord = tab->Items[0].Get();
    ASSERT_EQ(lord->items.size(), 2u);
    EXPECT_EQ(lord->items[0]->ItemID(), 80000001);
    auto num = [](SandcastleItem* row, int slot) {
        Engine::Transform* t = row->rewards[static_cast<std::size_t>(slot)]->transform()->Find("num");
        return t->sceneObject()->GetComponent<Engine::UI::Label>()->text();
    };
    // The lord's row is row 1, so both of its counts are 1 and both numbers stay blank; the third
    // row's first count is 3.
    EXPECT_EQ(num(lord, 0), "");
    EXPECT_EQ(num(lord, 1), "");
    EXPECT_EQ(num(tab->Items[2].Get(), 0), "3");
    // Two rewards fill two of the slots, and the spare one is hidden.
    EXPECT_FALSE(lord->rewards[2]->active());
    // Round 1 switches the row from its normal reward string to the preheat one, a single item
    // with count 5, so the item list shrinks from two to one.
    guild.war_round_type = 1;
    tab->SetData();
    ASSERT_EQ(lord->items.size(), 1u);
    EXPECT_EQ(lord->items[0]->ItemID(), 80000003);
    EXPECT_EQ(num(lord, 0), "5");
    // A long count still ends inside its cell's frame, in the corner.
    {
        Engine::Transform* cell = lord->rewards[0]->transform();
        auto* count = cell->Find("num")->sceneObject()->GetComponent<Engine::UI::Label>();
        count->set_text("10000");
        // The box holds the text's left, bottom, right and top edges relative to the label. The
        // label is a direct child of the cell, so adding its local position gives the edges in the
        // cell's space.
        const Engine::Vector4 box = count->drawingDimensions();
        const Engine::Vector3 at = count->transform()->localPosition();
        const auto* frame = cell->sceneObject()->GetComponent<Engine::UI::Sprite>();
        ASSERT_NE(frame, nullptr);
        // Half the width also serves as the distance to the foot, so the cell is taken as square
        // with its origin in the middle.
        const float half = static_cast<float>(frame->width()) / 2;
        EXPECT_LE(at.x + box.z, half - 1) << "the count keeps inside the frame's right edge";
        EXPECT_GE(at.x + box.x, -half);
        EXPECT_GE(at.y + box.y, -half) << "and above its foot";
        // With a frame 80 wide, half is 40: the text's right edge must lie above 20 and at most at
        // 39.
        EXPECT_GT(at.x + box.z, half / 2) << "at the corner, not the middle";
    }
    // More entries than slots: logged, the row keeps what it showed.
    lord->SetData("1,1;2,1;3,1;4,1", 0);
    EXPECT_EQ(lord->items.size(), 1u);
    // Messages recorded so far are dropped, so the one claim found below can only come from this
    // click.
    sent->Clear();
    lord->DrawBtnCallBack();
    const auto claims = SentOf<P::c2gs_get_shabake_war_award>(
        *sent, static_cast<int>(P::GameCode::cmd_c2gs_get_shabake_war_award));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].type(), 1);
}

// The tab shows at once what the guild had; the host's answer that comes while it is shown fills
// the names and rows: the daily reward just claimable shows its button without a second opening.
TEST_F(SandcastleTabTest, AHostReplyWhileShown_FillsTheRows) {
    UISandcastle* tab = Open();
    ASSERT_NE(tab, nullptr);
    GuildInfo& guild = GuildInfo::instance();
    // The daily award starts at 0 and its button hidden, so a button seen later must come from the
    // reply.
    guild.m_HostType = 0;
    guild.host_league_daily_award = 0;
    tab->SetData();
    SandcastleItem* daily = tab->Items[3].Get();
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(Shown(daily->drawBtn));
    // Position 1 with a daily award of 1 is the combination that makes the fourth row claimable.
    P::gs2c_shabake_war_host host;
    host.set_self_position(1);
    host.set_host_league_daily_award(1);
    host.set_host_league_name("Holders");
    guild.GetOpenShabakeMsg(host);
    // The test does not call SetData after the reply: one frame has to be enough for the shown tab
    // to notice the change.
    Frames(1);
    EXPECT_TRUE(Shown(daily->drawBtn));
    EXPECT_EQ(tab->nowguild_Label->text(), "Holders");
    // Nothing new: the rows are not filled again (a claimed mark set since stays).
    daily->getOver->set_active(true);
    Frames(2);
    EXPECT_TRUE(daily->getOver->active());
}

// Lord and guild names, the nobody text for empty ones; the button by the war state.
TEST_F(SandcastleTabTest, NamesAndButton) {
    UISandcastle* tab = Open();
    ASSERT_NE(tab, nullptr);
    GuildInfo& guild = GuildInfo::instance();
    guild.host_player_name = "[ff0000]Lord";
    guild.host_league_name = "";
    guild.m_ActivityState = 0;
    tab->SetData();
    EXPECT_EQ(tab->now_Label->text(), Engine::UI::EscapeMarkup("[ff0000]Lord"));
    EXPECT_EQ(tab->nowguild_Label->text(), "t901916");
    EXPECT_EQ(tab->appluJoinLabelBtn->text(), "t70396");
    // The button is disabled here, not hidden; its visibility is decided by the run-state check.
    EXPECT_FALSE(tab->appluJoinBtn->isEnabled());
    EXPECT_FALSE(tab->m_effect->active());
    guild.m_ActivityState = 2;
    // The new state is read from GuildInfo, so m_ActivityState is set before the call. State 2
    // changes the label, enables the button and turns on the effect together.
    tab->ChangeApplyJoinLabel(0);
    EXPECT_EQ(tab->appluJoinLabelBtn->text(), "t8808138");
    EXPECT_TRUE(tab->appluJoinBtn->isEnabled());
    EXPECT_TRUE(tab->m_effect->active());
    guild.m_ActivityState = 9;
    tab->ChangeApplyJoinLabel(0);
    EXPECT_EQ(tab->appluJoinLabelBtn->text(), "t8808138") << "other states change nothing";
}

// The run-state check once a second: the enter button only strictly inside the war's window,
// whatever the war state says; the left-time line otherwise.
TEST_F(SandcastleTabTest, RunStateCheck) {
    const std::int64_t start = 1700000000;
    SandCityManager& war = SandCityManager::instance();
    war.sandcityStartTime = GameHelpers::GetDateTime(static_cast<std::int32_t>(start));
    war.sandcityEndTime = GameHelpers::GetDateTime(static_cast<std::int32_t>(start + 3600));
    // State 2 is the one that enables the button, set here to show that the window's times alone
    // decide whether it is visible.
    GuildInfo::instance().m_ActivityState = 2;
    UISandcastle* tab = Open();
    ASSERT_NE(tab, nullptr);
    // Both ends are excluded: the exact start and the exact end, start + 3600, count as not
    // running, while one second after the start does.
    const struct {
        std::int64_t at;
        bool running;
    } cases[] = {{start - 10, false}, {start, false}, {start + 1, true}, {start + 3600, false}};
    for (const auto& c : cases) {
        WinMain::PinServerTime(c.at * 1000);
        // Forty frames are about 1.3 seconds, so at least one check runs after the clock was
        // moved.
        Frames(40);
        EXPECT_EQ(Shown(tab->appluJoinBtn), c.running) << c.at - start;
        EXPECT_EQ(tab->m_LabLeftTime->sceneObject()->active(), !c.running) << c.at - start;
        if (!c.running) {
            // The loaded text has no placeholder, so this proves which text was chosen and not the
            // time in it.
            EXPECT_EQ(tab->m_LabLeftTime->text(), "t100501011");
        }
    }
    WinMain::PinServerTime(std::nullopt);
}

// The applied guilds: rebuilt only after a new list, rows reused, names escaped.
TEST_F(SandcastleTabTest, AppliedGuilds) {
    UISandcastle* tab = Open();
    ASSERT_NE(tab, nullptr);
    P::gs2c_shabake_war_apply_list list;
    // The values differ by row, and the first name carries a markup tag; its count of 10 out of 30
    // must read "10/30".
    for (int i = 0; i < 3; ++i) {
        auto* g = list.add_apply_list();
        g->set_name(i == 0 ? "[b]Bold" : "G" + std::to_string(i));
        g->set_level(i + 1);
        g->set_fight(1000 * (i + 1));
        g->set_count(10 + i);
        g->set_max_count(30);
    }
    GuildInfo& guild = GuildInfo::instance();
    guild.GetShabakeApplyListMsg(list);
    tab->ShowGuild();
    EXPECT_TRUE(tab->ShowGuildPanel->active());
    ASSERT_EQ(tab->ShowGuildLists.size(), 3u);
    const auto label = [](Engine::SceneObject* row, const char* name) {
        return row->transform()->Find(name)->sceneObject()->GetComponent<Engine::UI::Label>()->text();
    };
    Engine::SceneObject* first = tab->ShowGuildLists[0].Get();
    EXPECT_EQ(label(first, "guildname"), Engine::UI::EscapeMarkup("[b]Bold"));
    EXPECT_EQ(label(first, "guildnum"), "10/30");
    EXPECT_EQ(label(first, "guildfight"), "1000");
    EXPECT_EQ(label(first, "guildlevel"), "1");
    // m_RefApplyList marks a list not yet shown; ShowGuild fills the rows while it is set and then
    // clears it.
    EXPECT_FALSE(guild.m_RefApplyList);
    tab->CloseShowGuild();
    // The list is cut to one guild without raising the flag, so a rebuild would show itself by
    // hiding rows 2 and 3.
    guild.m_ShabakeApplyList.resize(1);
    tab->ShowGuild();
    EXPECT_EQ(tab->ShowGuildLists.size(), 3u);
    EXPECT_TRUE(tab->ShowGuildLists[2]->active()) << "no new list: nothing rebuilt";
    guild.m_RefApplyList = true;
    tab->ShowGuild();
    // With the flag raised the one remaining guild takes the first row, and the spare rows are
    // hidden but kept, which is why index 2 can still be read.
    EXPECT_FALSE(tab->ShowGuildLists[2]->active());
    EXPECT_TRUE(tab->ShowGuildLists[0]->active());
}

}  // namespace
