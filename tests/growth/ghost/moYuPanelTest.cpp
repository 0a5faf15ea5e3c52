/*
 * Tests the page for entering a ghost copy: its entry count and recovery countdown, the condition
 * for the next copy level, the entry button and the gift for paying. Tests deliver copy, gift and
 * worn-ghost messages, move the server clock by hand, and read labels, timers and outgoing message
 * ids. Times inside messages are in seconds, while the server clock is set in milliseconds. A
 * delivered message can refresh the page by itself, so some checks follow it without another
 * InitShow.
 */
#include "GhostTestSupport.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "growth/ghost/moYuPanel.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "world/scene/MapData.h"

namespace {

// Copy levels 0 and 1; five entries at most, one back every 300 s; a gift for 100 paid.
class moYuPanelTest : public GhostTest {
protected:
    void SetUp() override {
        GhostTest::SetUp();
        // The reward text holds empty entries, between two semicolons and at its end, which the
        // gift panel must skip. Its other entries give an item id, an amount and a bind flag.
        Consts({Const(189, 0, "0;1"), Const(190, 3600), Const(191, 0, "5001,1,1;;5002,2,0;"), Const(192, 100),
                Const(193, 5), Const(194, 300)});
        Text(9101160, "{0} pts");
        Text(9101149, "needs level {0}");
        Text(100501004, "over");
        Text(1010528, "gift ready");
        Text(1011149, "already there");
        Text(80030, "taken");
        Text(9101161, "not paid");
        Text(9101151, "pay {0} ");
        TableWriter w;
        for (int level : {0, 1}) {
            GhostDemonsDef row;
            row.m_iD = level;
            row.m_copyId = 7000 + level;
            row.m_name = "level " + std::to_string(level);
            // Two lists of three, names before the semicolon and points after it: the page shows
            // the first name, imp, and the last number, 20.
            row.m_bossInformation = "imp,brute,lord;1,5,20";
            row.SavePublicData(w);
        }
        GhostDemonsDefManagerInstance::instance().LoadBytes(w.Take());
        // Ghost 11 and up reach copy level 1; 10 does not.
        Ghosts({{10, 1, 0}, {11, 1, 1}});
        Items({Row(10, 1), Row(11, 1), Row(5001, 1), Row(5002, 1)});
        world.WriteResource("UI/UIPrefab/moYuPanel.xml", DataFile("UI/UIPrefab/moYuPanel.xml"));
        std::vector<std::string> problems;
        Engine::SceneObject* obj =
            Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/moYuPanel")->Instantiate(nullptr, &problems);
        ASSERT_TRUE(obj);
        EXPECT_TRUE(problems.empty()) << problems.front();
        page = obj->GetComponent<moYuPanel>();
        ASSERT_TRUE(page);
        Frames(2);
    }
    // rest is the number of entries left. lastRecover, in seconds, is where the current recovery
    // period began, so the next entry is due 300 s after it.
    void CopyInfo(int level, int rest, std::int64_t lastRecover) {
        ProtoNetWorkMessage::gs2c_ghost_copy_info copy;
        copy.set_copy_level(level);
        copy.set_score(40);
        copy.set_rest_times(rest);
        copy.set_last_recover_time(static_cast<std::int32_t>(lastRecover));
        Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    }
    // money is what has been paid so far, measured against the 100 needed; taken is 1 once the
    // gift has been collected.
    void Gift(int money, int taken) {
        ProtoNetWorkMessage::gs2c_ghost_gift_info gift;
        gift.set_money(money);
        gift.set_is_get(taken);
        Deliver<NetWorkMessage::Processergs2c_ghost_gift_info>(gift);
    }
    static std::string Of(const Engine::Ref<Engine::UI::Label>& l) {
        return l && l->sceneObject()->active() ? l->text() : "-";
    }
    static bool On(const Engine::Ref<Engine::SceneObject>& o) { return o && o->active(); }
    moYuPanel* page = nullptr;
};

TEST_F(moYuPanelTest, RecoveryTimerRunsOnceWhileEntriesAreShortAndAsksOnceAtItsEnd) {
    // At the cap of five nothing is left to recover, so a last recovery 100 s ago must not start a
    // timer.
    CopyInfo(0, 5, kNow - 100);
    page->InitShow();
    EXPECT_TRUE(On(page->m_overlbl)) << "full";
    EXPECT_EQ(Of(page->m_timelbl), "-");
    EXPECT_FALSE(page->countDownTimer);
    EXPECT_EQ(Of(page->m_mobingName), "imp");
    EXPECT_EQ(Of(page->m_mowangJiFen), "20 pts");
    EXPECT_EQ(Of(page->m_leftCount), "5");
    EXPECT_EQ(Of(page->m_haveJifen), "40");

    CopyInfo(0, 4, kNow - 100);
    // Keeping the handle lets the test see that further refreshes leave the same timer running; a
    // second one could ask the server twice.
    const auto timer = page->countDownTimer;
    ASSERT_TRUE(timer);
    page->FreshData();
    page->InitShow();
    EXPECT_EQ(page->countDownTimer, timer) << "one timer";
    EXPECT_FALSE(On(page->m_overlbl));
    Frames(2, 1.0f);
    EXPECT_NE(Of(page->m_timelbl), "-");
    EXPECT_NE(Of(page->m_timelbl), "over");

    sent.Clear();
    // The entry is due at kNow - 100 + 300 = kNow + 200, so kNow + 250 lies past it. The three
    // frames that follow give a timer that failed to end the chance to ask again.
    WinMain::set_ServerTime((kNow + 250) * 1000);
    Frames(3, 1.0f);
    EXPECT_EQ(Sent(32412), 1) << "asked once";
    EXPECT_FALSE(page->countDownTimer);
    // The reply starts a new countdown from its own recovery time.
    CopyInfo(0, 4, kNow + 240);
    // The next entry is now due at kNow + 240 + 300 = kNow + 540, far beyond the clock, so the
    // further frames must not bring another request.
    EXPECT_TRUE(page->countDownTimer);
    Frames(3, 1.0f);
    EXPECT_EQ(Sent(32412), 1);
}

// What a player reads at the page's head and on its count: the floor's name once (its two labels
// lie one on the other, the second keeping the name the first fades in), and at the cap the full
// mark on the count's own line, with the recovery line and its word gone.
TEST_F(moYuPanelTest, TheFloorIsNamedOnceAndAFullCountReadsAsOneState) {
    CopyInfo(0, 5, kNow - 100);
    page->InitShow();
    Frames(3, 1.0f);
    Engine::UI::Label* name1 = page->m_curLevelName1.Get();
    Engine::UI::Label* name2 = page->m_curLevelName2.Get();
    ASSERT_TRUE(name1 && name2);
    EXPECT_EQ(name1->text(), "level 0");
    EXPECT_EQ(name2->text(), "level 0");
    EXPECT_EQ(name1->transform()->position(), name2->transform()->position());
    EXPECT_EQ(name1->fontSize(), name2->fontSize());

    Engine::Transform* count = page->m_leftCount.Get()->transform();
    Engine::Transform* full = page->m_overlbl.Get()->transform();
    ASSERT_TRUE(page->m_overlbl.Get()->activeInHierarchy());
    EXPECT_EQ(full->position().y, count->position().y);
    EXPECT_GT(full->position().x, count->position().x);
    // activeInHierarchy also takes hidden parents into account. That matters for Word, a child of
    // the time label, which disappears together with it.
    EXPECT_FALSE(page->m_timelbl.Get()->sceneObject()->activeInHierarchy());

    // Short of the cap the countdown has its word beside it.
    CopyInfo(0, 4, kNow - 100);
    Engine::Transform* word = page->m_timelbl.Get()->transform()->Find("Word");
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(page->m_overlbl.Get()->activeInHierarchy());
}

TEST_F(moYuPanelTest, UpgradeNeedsAllTenPartsAtTheNextLevel) {
    CopyInfo(0, 5, kNow);
    struct Case {
        int reaching;
        const char* progress;
        bool ready;
    };
    for (const Case& c : {Case{9, "[ff8080]9/10[-]", false}, Case{10, "[63e74d]10/10[-]", true}}) {
        ProtoNetWorkMessage::gs2c_ghost_info info;
        for (int part = 1; part <= 10; ++part) {
            auto* e = info.add_equip();
            e->set_part(part);
            // Parts beyond reaching wear ghost 10, whose level is 0. With reaching at 9, part 10
            // alone holds the upgrade back although a ghost is worn there.
            e->set_ghost_id(part <= c.reaching ? 11 : 10);
        }
        Deliver<NetWorkMessage::Processergs2c_ghost_info>(info);
        page->InitShow();
        EXPECT_EQ(Of(page->m_progress), c.progress);
        EXPECT_EQ(Of(page->m_tiaojian), "needs level 1");
        EXPECT_EQ(On(page->m_levelUpBtn), c.ready);
        EXPECT_EQ(On(page->m_noLevelUpBtn), !c.ready);
    }
    // The table has no row for copy level 2, so the upgrade section gives way to the top mark. The
    // message alone has to bring this about, as InitShow is not called again.
    CopyInfo(1, 5, kNow);
    EXPECT_FALSE(On(page->m_bottom)) << "the top copy level";
    EXPECT_TRUE(On(page->m_max));
}

TEST_F(moYuPanelTest, EnteringFromTheCopysOwnMapIsRefused) {
    CopyInfo(0, 5, kNow);
    page->InitShow();
    // 7000 is the copy id of level 0, so the player already stands on the map the button leads to.
    GameGlobalData::instance().mapData().m_mapID = 7000;
    WatchMessages();
    sent.Clear();
    page->OnClickEnterCopy();
    EXPECT_EQ(messages, std::vector<std::string>{"already there"});
    EXPECT_TRUE(SentIds().empty());
    // The map id is global data and could otherwise carry over into later tests.
    GameGlobalData::instance().mapData().m_mapID = 0;
}

TEST_F(moYuPanelTest, FirstDayGiftCountsDownWhileUnpaidAndLaterShowsOnlyWhenPaid) {
    CopyInfo(0, 5, kNow);
    // text is null where the label is not compared. timer marks the gift countdown, expected in
    // one of the six cases: first day, too little paid, not yet taken.
    struct Case {
        std::int64_t openedDaysAgo;
        int money, taken;
        bool hint, timer;
        const char* text;
    };
    // On the first day the hint shows until the gift is taken, paid or not. Later it shows just
    // for a player who has paid enough and not yet collected.
    for (const Case& c :
         {Case{0, 50, 0, true, true, nullptr}, Case{0, 100, 0, true, false, nullptr},
          Case{0, 50, 1, false, false, nullptr}, Case{3, 50, 0, false, false, nullptr},
          Case{3, 100, 0, true, false, "gift ready"}, Case{3, 100, 1, false, false, nullptr}}) {
        // The opening lies a minute before kNow plus whole days of 86400 s, so 0 falls within the
        // first day and 3 well after it. It is set before the gift message, so a refresh caused by
        // that message already sees it.
        ActivityManager::instance().openServerTime =
            static_cast<std::int32_t>(kNow - 60 - c.openedDaysAgo * 86400);
        Gift(c.money, c.taken);
        page->InitShow();
        EXPECT_EQ(page->IsFirstOpenDay(), c.openedDaysAgo == 0);
        EXPECT_EQ(On(page->m_gainObj), c.hint) << c.openedDaysAgo << " " << c.money << " " << c.taken;
        EXPECT_EQ(static_cast<bool>(page->prizecountDownTimer), c.timer) << c.openedDaysAgo << " " << c.money;
        if (c.text) {
            EXPECT_EQ(Of(page->m_gainLbl), c.text);
        }
        if (c.timer) {
            const auto timer = page->prizecountDownTimer;
            page->FreshData();
            EXPECT_EQ(page->prizecountDownTimer, timer) << "one timer";
            // The offer ends an hour into the first day.
            WinMain::set_ServerTime((kNow + 2 * 3600) * 1000);
            Frames(2, 1.0f);
            // With the clock two hours on, past the 3600 s of the offer, the timer has to end
            // itself and take the hint with it.
            EXPECT_FALSE(page->prizecountDownTimer);
            EXPECT_FALSE(On(page->m_gainObj));
            // The clock goes back to about kNow, or the cases after this one would run two hours
            // late.
            WinMain::set_ServerTime(kNow * 1000 + 100);
        }
    }
}

TEST_F(moYuPanelTest, GiftPanelSkipsEmptyRewardsAndRefusesLocally) {
    CopyInfo(0, 5, kNow);
    Gift(50, 0);
    page->InitShow();
    moYuGiftPanel* gift = page->m_giftPanel.Get();
    ASSERT_TRUE(gift);
    EXPECT_FALSE(gift->sceneObject()->active());
    page->OnClickGiftBtn();
    EXPECT_TRUE(gift->sceneObject()->active());
    ASSERT_EQ(gift->m_datas.size(), 2u);
    // Item 5001 has bind flag 1 and 5002 has 0, so this checks that order and flags survive the
    // skipping of empty entries.
    EXPECT_EQ(gift->m_datas[0].id(), 5001);
    EXPECT_TRUE(gift->m_datas[0].binding());
    EXPECT_FALSE(gift->m_datas[1].binding());
    // At least two, because the list of award icons may be longer than the list of rewards.
    EXPECT_GE(gift->m_awards.size(), 2u);
    EXPECT_EQ(gift->m_des->text(), "pay 100 [ff8080](50/100)[-]");
    WatchMessages();
    sent.Clear();
    gift->OnClickGain();
    EXPECT_EQ(messages, std::vector<std::string>{"not paid"});
    // Now more than the 100 needed is paid. The new record closes the panel, so it has to be
    // opened again before its text can be read.
    Gift(150, 0);
    EXPECT_FALSE(gift->sceneObject()->active()) << "hidden when the record changes";
    page->OnClickGiftBtn();
    EXPECT_EQ(gift->m_des->text(), "pay 100 [63e74d](150/100)[-]");
    gift->OnClickGain();
    // The sent list was last cleared before the unpaid click, so a count of one also means that
    // click sent nothing.
    EXPECT_EQ(Sent(32418), 1);
    // A gift already taken is refused by the panel itself: one more message appears while the
    // request count stays at 1.
    Gift(150, 1);
    page->OnClickGiftBtn();
    gift->OnClickGain();
    EXPECT_EQ(messages, (std::vector<std::string>{"not paid", "taken"}));
    EXPECT_EQ(Sent(32418), 1);
}

}  // namespace
