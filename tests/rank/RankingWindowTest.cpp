#include <algorithm>

#include <gtest/gtest.h>

#include "RankTestSupport.h"
#include "helpers/GameHelpers.h"
#include "helpers/WholePointTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "rank/UIRankingList.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "ui/widgets/Menu.h"

namespace {

using ProtoNetWorkMessage::GameCode;

class RankingWindowTest : public RankTest {
protected:
    void SetUp() override {
        RankTest::SetUp();
        RankingList::needResetTop = true;
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{760019, "no guild"},
                                                                               {760020, "not listed"},
                                                                               {10124, "chat"},
                                                                               {10125, "view"},
                                                                               {10126, "friend"},
                                                                               {10127, "team"},
                                                                               {20011, "warrior"}})
            Text(id, text);
        Player().m_info.m_name = "Me";
    }
    RankingList* Open() {
        UIRankingList* window = ui().OpenUI<UIRankingList>(ePanelShowStyle::Nomal);
        Frames(6);
        return window ? window->sceneObject()->GetComponentInChildren<RankingList>(true) : nullptr;
    }
    // A full board of `all` entries, answered page by page, then its rows filled.
    void Answer(int type, int all, int myRank = 0) {
        FirstPage(type, std::min(all, 20), all, myRank);
        for (int page = 2; (page - 1) * 20 < std::min(all, 60); ++page)
            Page(type, page, std::min(20, std::min(all, 60) - (page - 1) * 20), (page - 1) * 20 + 1);
        Frames(65);
    }
    template <class Row>
    static std::vector<std::string> Names(const std::vector<Engine::Ref<Row>>& rows) {
        std::vector<std::string> names;
        for (const auto& r : rows)
            if (r && r->sceneObject()->activeInHierarchy())
                names.push_back(r->m_name->text());
        return names;
    }
};

TEST_F(RankingWindowTest, Layout_NamesOnlyWhatExists) {
    std::string text;
    for (const auto& problem :
         Engine::UI::CheckLayout("UI/UIRankingList.xml", DataFile("UI/UIRankingList.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

// First opening: Fighting with All, asked twice (board, then career), rows hidden until the reply;
// the pages arrive and the rows fill one per frame, each an offset below the last.
TEST_F(RankingWindowTest, FirstOpening_AsksFightingAndFillsTheRowsFromThePages) {
    RankingList* body = Open();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Opens(), (std::vector<int>{1, 1}));
    EXPECT_EQ(body->m_type, eRankingListType::Fighting);
    ASSERT_FALSE(body->m_rankingList.empty());
    EXPECT_FALSE(body->m_rankingList[0]->sceneObject()->active());
    sent->Clear();
    Answer(1, 45, 17);
    EXPECT_EQ(Flips(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Opens(), std::vector<int>{});  // the redraws draw from the cache
    EXPECT_TRUE(Cache().m_msg);
    ASSERT_EQ(body->m_rankingList.size(), 45u);
    EXPECT_EQ(Names(body->m_rankingList).size(), 45u);
    EXPECT_EQ(body->m_rankingList[44]->m_name->text(), "p45");
    const float step = body->m_offset.y;
    EXPECT_FLOAT_EQ(body->m_rankingList[2]->transform()->localPosition().y, -2 * step);
    EXPECT_EQ(body->m_myRank->text(), "17");
    EXPECT_TRUE(body->m_fighting->active());

    // A shorter list on the same rows (the warrior list) hides the surplus rows.
    body->m_rankingsTop[1]->ButtonOnClick();
    FirstPage(2, 3, 3);
    Frames(50);
    EXPECT_EQ(body->m_rankingList.size(), 45u);
    EXPECT_EQ(Names(body->m_rankingList), (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_EQ(body->m_myRank->text(), "not listed");
}

// A page arriving later grows the rows while a fill is under way: a fresh copy waits hidden until
// the fill places it, so that no row shows on another's place (the copies are born on the first).
TEST_F(RankingWindowTest, PagesArrivingLater_NoRowShowsOnAnothersPlace) {
    RankingList* body = Open();
    ASSERT_NE(body, nullptr);
    auto shownPlaces = [&] {
        std::vector<float> ys;
        for (const auto& r : body->m_rankingList)
            if (r && r->sceneObject()->activeInHierarchy())
                ys.push_back(r->transform()->localPosition().y);
        return ys;
    };
    auto distinct = [](std::vector<float> ys) {
        std::sort(ys.begin(), ys.end());
        return std::adjacent_find(ys.begin(), ys.end()) == ys.end();
    };
    FirstPage(1, 20, 45);
    Page(1, 2, 20, 21);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(distinct(shownPlaces())) << "frame " << frame;
        Frames(1);
    }
    Page(1, 3, 5, 41);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(distinct(shownPlaces())) << "after the third page, frame " << frame;
        Frames(1);
    }
    Frames(60);
    EXPECT_EQ(shownPlaces().size(), 45u);
    EXPECT_TRUE(distinct(shownPlaces()));
}

// A career tab's list stays through a redraw; a board tab always lands on All; the guild board hides
// the career bar and says whether the player has a guild.
TEST_F(RankingWindowTest, CareerAndBoardTabs) {
    RankingList* body = Open();
    ASSERT_NE(body, nullptr);
    Answer(1, 20);
    sent->Clear();
    TopList* taoist = body->m_rankingsTop[3].Get();
    taoist->ButtonOnClick();
    EXPECT_EQ(Opens(), std::vector<int>{4});
    Answer(4, 5);
    EXPECT_EQ(body->m_toptype, eRankingTopType::Taoist);
    EXPECT_EQ(Names(body->m_rankingList).size(), 5u);
    EXPECT_FALSE(taoist->m_button->isEnabled());

    sent->Clear();
    RankingButton* wing = body->m_rankings[2].Get();
    wing->ButtonOnClick();
    EXPECT_EQ(body->m_type, eRankingListType::Wing);
    EXPECT_EQ(body->m_toptype, eRankingTopType::All);
    EXPECT_EQ(Opens(), std::vector<int>{6});
    EXPECT_FALSE(body->m_fighting->active());
    EXPECT_TRUE(body->m_wing->active());

    sent->Clear();
    body->m_rankings[5]->ButtonOnClick();
    EXPECT_EQ(Opens(), std::vector<int>{5});
    EXPECT_FALSE(body->m_topList->active());
    EXPECT_TRUE(body->m_myFaction->active());
    EXPECT_EQ(body->m_myRank->text(), "no guild");
    Player().m_leagueName = "Mine";
    Answer(5, 2);
    EXPECT_EQ(body->m_myRank->text(), "not listed");
    EXPECT_EQ(body->m_factionList[0]->m_number->text(), "0/0");

    // The competition panel's board 3 is Office, tab 5.
    ui().GetUI<UIRankingList>()->SetIndexOption(3);
    EXPECT_EQ(body->m_type, eRankingListType::Office);
}

// The menu beside a player's name: four actions on that player; own name and guild rows open none;
// any selection closes it.
TEST_F(RankingWindowTest, PlayerMenu_ActionsAndClosing) {
    RankingList* body = Open();
    ASSERT_NE(body, nullptr);
    ProtoNetWorkMessage::gs2c_rank_open msg;
    msg.set_type(1);
    *msg.add_rank_list() = Record(1, "Me");
    *msg.add_rank_list() = Record(2, "[ff0000]Red[-]");
    msg.set_all_rank_num(2);
    RunHandler<NetWorkMessage::Processergs2c_rank_open>(msg);
    Frames(10);
    Menu* menu = body->m_menu.Get();
    ASSERT_NE(menu, nullptr);
    // Another player's name is shown literally.
    EXPECT_NE(body->m_rankingList[1]->m_name->text(), "[ff0000]Red[-]");

    body->m_rankingList[0]->NameOnClick();
    EXPECT_FALSE(menu->sceneObject()->active());
    EXPECT_FALSE(body->m_selected->active());

    const std::int64_t id = 5000000002LL;
    struct Action {
        int place, id;
    };
    for (const Action& a : {Action{1, static_cast<int>(GameCode::cmd_c2gs_rank_look)},
                            Action{2, static_cast<int>(GameCode::cmd_c2gs_add_friend)},
                            Action{3, static_cast<int>(GameCode::cmd_c2gs_invite_team)}}) {
        SCOPED_TRACE(a.place);
        body->m_rankingList[1]->NameOnClick();
        ASSERT_TRUE(menu->sceneObject()->active());
        ASSERT_EQ(menu->m_menu.size(), 4u);
        EXPECT_EQ(menu->m_menu[0].first->text(), "chat");
        EXPECT_TRUE(body->m_selected->active());
        sent->Clear();
        menu->m_menu[static_cast<std::size_t>(a.place)].second("");
        const auto frames = sent->Frames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].id, a.id);
        if (a.id == static_cast<int>(GameCode::cmd_c2gs_invite_team)) {
            ProtoNetWorkMessage::c2gs_invite_team m;
            m.ParseFromString(frames[0].body);
            EXPECT_EQ(m.invitee_id(), id);
        } else if (a.id == static_cast<int>(GameCode::cmd_c2gs_rank_look)) {
            EXPECT_EQ(GameHelpers::instance().SeeType(), eBeforeSeeType::RankList_See);
            ProtoNetWorkMessage::c2gs_rank_look m;
            m.ParseFromString(frames[0].body);
            EXPECT_EQ(m.player_id(), id);
        } else {
            ProtoNetWorkMessage::c2gs_add_friend m;
            m.ParseFromString(frames[0].body);
            EXPECT_EQ(m.player_id(), id);
        }
    }
    // A career selection closes the menu and the highlight.
    body->m_rankingList[1]->NameOnClick();
    body->m_rankingsTop[1]->ButtonOnClick();
    EXPECT_FALSE(menu->sceneObject()->active());
    EXPECT_FALSE(body->m_selected->active());

    // Private chat: the chat store addressed to the row's player, the leaderboard closed.
    body->m_rankingsTop[0]->ButtonOnClick();
    Frames(10);
    body->m_rankingList[1]->NameOnClick();
    menu->m_menu[0].second("");
    EXPECT_EQ(SMSManager::instance().privateChatName, "[ff0000]Red[-]");
    EXPECT_EQ(SMSManager::instance().sendChannel, ChatChannel_Type::Private);
    EXPECT_FALSE(ui().GetUI<UIRankingList>()->sceneObject()->active());
    EXPECT_NE(ui().GetUI<UIChat>(), nullptr);

    // A guild row's name click reaches no menu.
    UIRLBE::instance().OnEvent<FactionListItem*>(RankingListBroadcast::NameButtonClick, nullptr);
}

// However often the window is made and started, each board has one whole-hour mark, and none
// outlives the cache (run under the address sanitizer, a mark of a freed board would be caught).
TEST_F(RankingWindowTest, FiftyOpenings_OneMarkPerBoard_NoneAfterTheCache) {
    WholePointTime& clock = WholePointTime::instance();
    clock.Start(23 * 3600 + 59 * 60 + 59);
    for (int i = 0; i < 50; ++i) {
        ASSERT_NE(Open(), nullptr);
        ui().CloseUI<UIRankingList>(ePanelShowStyle::Nomal);
        // A window made anew starts anew.
        Engine::Destroy(ui().GetUI<UIRankingList>()->sceneObject());
        Frames(1);
        if (i % 10 == 4) {
            Cache().Destroy();
            Frames(1);
        }
    }
    EXPECT_EQ(clock.m_list.size(), 41u);
    Cache().Destroy();
    Frames(1);
    EXPECT_TRUE(clock.m_list.empty());
    Frames(4, 1.0f);
    clock.Stop();
}

}  // namespace
