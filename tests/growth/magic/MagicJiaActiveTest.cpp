/*
 * Opens the activation window over given boss records and checks which entry is expanded, what
 * each entry offers, how many pieces are lit and when a piece's clip plays. Open delivers the
 * magic info before it opens the window, so the page builds its list from those records. A record
 * pairs a boss id with 1 for a reward taken or 0 for one still waiting; a boss without a record
 * has not been beaten. The player's level also decides what an entry shows, so the tests set it
 * before opening.
 */
#include <gtest/gtest.h>

#include "MagicTestSupport.h"
#include "growth/magic/UIMagicJiaActive.h"

namespace {

// The activation window from the data pack, opened as the HUD opens it.
class MagicJiaActiveTest : public MagicTest {
protected:
    void SetUp() override {
        MagicTest::SetUp();
        Start({{"UIMagicJiaActive", DataFile("UI/UIMagicJiaActive.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
    MagicJiaActive* Open(const ProtoNetWorkMessage::gs2c_magic_info& info) {
        MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(info);
        UIMagicJiaActive* w =
            ui().OpenUI<UIMagicJiaActive>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(6);
        return w ? w->sceneObject()->GetComponentInChildren<MagicJiaActive>(true) : nullptr;
    }
    // The boss whose entry is expanded, 0 for none.
    static int Expanded(const MagicJiaActive& page) {
        // Besides a boss id or 0, the result can be -1, when more than one entry is expanded or an
        // expanded one has no row. A page with two open entries therefore fails the comparison
        // instead of passing on the last one.
        int boss = 0;
        for (const auto& ref : page.m_list)
            if (const MagicJiaActiveItem* item = ref.Get(); item->m_check.Get()->active())
                boss = boss == 0 && item->_def ? item->_def->m_monsterid : -1;
        return boss;
    }
    static int Pieces(const MagicJiaActive& page) {
        int n = 0;
        // An active part adds 1 and an inactive one 0.
        for (const auto& part : page.m_part)
            n += part.Get()->active();
        return n;
    }
};

TEST_F(MagicJiaActiveTest, Show_ExpandsTheEntryToActOn) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> bosses;
        int expanded;
        int pieces;
        bool activate;
    };
    // The entry to act on is the first whose reward has not been taken. With 9001 and 9002 taken
    // and 9003 waiting that is 9003, with two pieces lit; once 9003 is taken too it moves to 9004
    // with three. With all six taken nothing is expanded and the activation button appears.
    const Case cases[] = {
        {"nothing beaten", {}, 9001, 0, false},
        {"third reward waiting", {{9001, 1}, {9002, 1}, {9003, 0}}, 9003, 2, false},
        {"three taken", {{9001, 1}, {9002, 1}, {9003, 1}}, 9004, 3, false},
        {"all taken", {{9001, 1}, {9002, 1}, {9003, 1}, {9004, 1}, {9005, 1}, {9006, 1}}, 0, 6, true},
    };
    // High enough for the bosses used here, so only the records decide the outcome.
    Player().m_info.m_level = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagicJiaActive* page = Open(Info(0, 0, c.bosses));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->m_list.size(), 6u) << "the template is cloned per boss";
        EXPECT_EQ(Expanded(*page), c.expanded);
        EXPECT_EQ(Pieces(*page), c.pieces);
        EXPECT_EQ(page->m_active.Get()->active(), c.activate);
        // The window is closed and given two frames, so that the next case starts from its own
        // records and not from the page of the previous one.
        ui().CloseUI<UIMagicJiaActive>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(2);
    }
}

TEST_F(MagicJiaActiveTest, EntryAboveThePlayersLevel_HasNoMarkAndTheLockedColour) {
    Text(70062, "等级不足");
    Text(1013276, "已激活");
    Player().m_info.m_level = 15;
    MagicJiaActive* page = Open(Info(0, 0, {{9001, 1}, {9002, 0}}));
    ASSERT_TRUE(page);
    // Boss 9002 has a reward waiting, but the player's level 15 is too low for it, and the level
    // comes first: none of the three marks is shown.
    const MagicJiaActiveItem* second = page->m_list[1].Get();
    EXPECT_FALSE(second->m_norGain.Get()->active());
    EXPECT_FALSE(second->m_norChangle.Get()->active());
    EXPECT_FALSE(second->m_norDone.Get()->active());
    const MagicJiaActiveItem* first = page->m_list[0].Get();
    EXPECT_TRUE(first->m_norDone.Get()->active());
    // What the player reads beside each level: that the player's level is short of a boss above
    // it, never an offer to activate it.
    const MagicJiaActiveItem* third = page->m_list[2].Get();
    EXPECT_EQ(third->m_norLabel.Get()->text(), "等级不足");
    EXPECT_EQ(third->m_checkLabel.Get()->text(), "等级不足");
    EXPECT_EQ(first->m_norLabel.Get()->text(), "已激活");
}

TEST_F(MagicJiaActiveTest, EntryCaption_SaysWhatItsButtonOffers) {
    Text(1013276, "已激活");
    Text(1010528, "可领取");
    Text(304502020, "可挑战");
    // The records are the same as in the level 15 test; only the level differs, and now the second
    // entry offers its reward.
    Player().m_info.m_level = 60;
    MagicJiaActive* page = Open(Info(0, 0, {{9001, 1}, {9002, 0}}));
    ASSERT_TRUE(page);
    // Taken, reward waiting, still to beat: each caption names what its own button does (none,
    // take, challenge), never an activation the entry cannot give.
    const struct {
        std::size_t at;
        const char* caption;
    } rows[] = {{0, "已激活"}, {1, "可领取"}, {2, "可挑战"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at);
        const MagicJiaActiveItem* entry = page->m_list[row.at].Get();
        EXPECT_EQ(entry->m_norLabel.Get()->text(), row.caption);
        EXPECT_EQ(entry->m_checkLabel.Get()->text(), row.caption);
    }
    // The caption and the button are set separately, so the matching button is checked as well:
    // take for the second entry, challenge for the third.
    EXPECT_TRUE(page->m_list[1].Get()->m_checkGain.Get()->active());
    EXPECT_TRUE(page->m_list[2].Get()->m_checkChangle.Get()->active());
}

TEST_F(MagicJiaActiveTest, TakenReward_PlaysThatPiecesClipOnce) {
    Player().m_info.m_level = 60;
    MagicJiaActive* page = Open(Info(0, 0, {{9001, 1}, {9002, 0}}));
    ASSERT_TRUE(page);
    // A free reward is asked for at once.
    page->m_list[1].Get()->OnCickGainBtn();
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_magic_reward>(32265).boss_data_id(), 9002);
    // The reply is empty and names no boss. The count of taken rewards rises from 1 to 2, and that
    // makes the second piece's clip the one to play.
    MagicDeliver<NetWorkMessage::Processergs2c_magic_reward>(ProtoNetWorkMessage::gs2c_magic_reward());
    EXPECT_EQ(mgr().m_jiHuoCount, 2);
    EXPECT_EQ(page->m_playedClips, std::vector<std::string>{"HuanJia02"});
    // Playing the clip lowers the flag, so the extra refresh below finds nothing to play and the
    // list stays at one clip.
    EXPECT_FALSE(mgr().isCanPlayAni);
    page->FreshData();
    EXPECT_EQ(page->m_playedClips.size(), 1u);
}

}  // namespace
