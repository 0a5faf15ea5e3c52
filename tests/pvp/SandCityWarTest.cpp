/*
 * Checks the statue table, the war panel's holder lines and score board, its countdown and its
 * routes to the statues. The fixture loads three statues, builds the activity entry, hands it to
 * SandCityManager and then opens the HUD, in that order, so the panel comes up with its slots
 * known. Tests feed the panel server messages through their processors, or set the war's window on
 * the manager, and then read the widgets' texts and active flags. The pinned server time is static
 * and outlives a test, so a test that pins it releases it at its end.
 */
#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "activity/hub/ActivityDataBase.h"
#include "app/WinMain.h"
#include "config/tables/Activities.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "guild/GuildInfo.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/SandCityManager.h"
#include "pvp/SandCityProcessers.h"
#include "pvp/SandCityWar.h"
#include "pvp/SandCityWarActivityData.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;

// The result is null both when Build refuses the row and when it makes some other activity type,
// so one null check covers the two.
std::shared_ptr<SandCityWarActivityData> Entry(const ActivityDef& def) {
    return std::dynamic_pointer_cast<SandCityWarActivityData>(ActivityDataBase::Build(&def));
}

// Row 27 is the one the activity factory turns into a SandCityWarActivityData; Entry's cast
// depends on it.
ActivityDef WarRow() {
    ActivityDef def;
    def.m_iD = 27;
    def.m_detailType = 27;
    return def;
}

// The statue table: ids to slots in the table's order (an unparsable id still takes its place),
// positions by slot, a malformed position left at the origin; a repeated id or a fourth position
// builds no entry.
TEST(SandCityWarDataTest, StatueTables) {
    // No fixture stands behind a plain TEST, so the singletons are reset by hand before the table
    // is loaded.
    Engine::ResetSingletons();
    const ActivityDef def = WarRow();
    // The "x" takes slot 1 without an entry, which is why 210004 keeps slot 2 and still matches
    // the third position. "4,5" has two parts instead of three, and the spaces around 8 are
    // accepted.
    LoadStatues("210002;x;210004", "1,2,3;4,5;7.5, 8 ,-9");
    auto entry = Entry(def);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->dic(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{210002, 0}, {210004, 2}}));
    EXPECT_EQ(entry->SlotOf(210003), -1);
    EXPECT_EQ(entry->pos()[0], Engine::Vector3(1, 2, 3));
    EXPECT_EQ(entry->pos()[1], Engine::Vector3(0, 0, 0));
    EXPECT_EQ(entry->pos()[2], Engine::Vector3(7.5f, 8, -9));
    EXPECT_EQ(entry->panelType(), eActivityPanelType::None);
    const struct {
        const char* statues;
        const char* positions;
    } refused[] = {{"210002;210002", "1,2,3"}, {"210002", "1,2,3;1,2,3;1,2,3;4,5,6"}};
    for (const auto& r : refused) {
        LoadStatues(r.statues, r.positions);
        EXPECT_EQ(Entry(def), nullptr) << r.statues << " / " << r.positions;
    }
}

// The panel pointer is borrowed from the HUD's tree, while the entry is shared.
class SandCityWarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        LoadStatues("210002;210003;210004", "10,0,20;30,0,40;50,1.5,60");
        // In these texts {0} is the slot and {1} the holder's name: slot 2 held by "Blue" reads
        // "[url=2]901302:Blue[/url]". The number inside the url is what a click later hands to
        // FindHonourPath.
        for (int id : {901300, 901301, 901302})
            Text(id, "[url={0}]" + std::to_string(id) + ":{1}[/url]");
        Text(901303, "nobody");
        // Guild 7 is the player's own, so a score row with guild 7 feeds the own score and rank
        // labels.
        GuildInfo::instance().set_Leagueid(7);
        entry = Entry(WarRow());
        ASSERT_NE(entry, nullptr);
        SandCityManager::instance().Init(entry);
        OpenMain();
        const auto panels = root->sceneObject()->GetComponentsInChildren<SandCityWar>(true);
        // front() on an empty list is undefined, so the count is asserted before the panel is
        // taken.
        ASSERT_EQ(panels.size(), 1u);
        panel = panels.front();
    }
    // The names go by slot, a for slot 0 up to c for slot 2; an empty one means that statue has no
    // holder.
    void Holders(const char* a, const char* b, const char* c) {
        P::gs2c_shabake_info info;
        info.set_league_name1(a);
        info.set_league_name2(b);
        info.set_league_name3(c);
        Deliver<Processergs2c_shabake_info>(info);
    }
    struct Row {
        std::int64_t guild;
        int rank;
        const char* name;
        int score;
    };
    // One message carries the whole board: what an earlier call listed does not stay visible after
    // the next.
    void Scores(std::initializer_list<Row> rows) {
        P::gs2c_update_shabake_score m;
        for (const Row& r : rows) {
            auto* s = m.add_info();
            s->set_league_id(r.guild);
            s->set_rank(r.rank);
            s->set_rankname(r.name);
            s->set_score(r.score);
        }
        Deliver<Processergs2c_update_shabake_score>(m);
    }
    static std::string TextAt(Engine::SceneObject* row, const char* path) {
        Engine::Transform* t = row ? row->transform()->Find(path) : nullptr;
        auto* label = t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    static bool ShownAt(Engine::SceneObject* row, const char* path) {
        Engine::Transform* t = row ? row->transform()->Find(path) : nullptr;
        return t && t->sceneObject()->active();
    }
    // Hidden rows stay in the list for reuse, so this count can be lower than the list's size.
    int Visible() const {
        int n = 0;
        for (const auto& row : panel->mSandScoreItemList)
            n += row.Get() && row.Get()->active();
        return n;
    }
    std::shared_ptr<SandCityWarActivityData> entry;
    SandCityWar* panel = nullptr;
};

// Holder lines by slot with the holder's name escaped, or the text for nobody; an unknown statue
// changes no line.
TEST_F(SandCityWarTest, HolderLines) {
    // The name carries a colour tag of its own; unescaped it would be read as markup inside the
    // link.
    Holders("[ff0000]Red", "", "Blue");
    EXPECT_EQ(panel->m_honour0->text(),
              "[url=0]901300:" + Engine::UI::EscapeMarkup("[ff0000]Red") + "[/url]");
    EXPECT_EQ(panel->m_honour1->text(), "[url=1]901301:nobody[/url]");
    EXPECT_EQ(panel->m_honour2->text(), "[url=2]901302:Blue[/url]");
    P::gs2c_update_shabake_info update;
    update.set_id(999);
    update.set_league_name("Gold");
    Deliver<Processergs2c_update_shabake_info>(update);
    // The same message goes out again with a known id: 210003 sits in slot 1, so the second line
    // takes "Gold" and the third stays.
    update.set_id(210003);
    Deliver<Processergs2c_update_shabake_info>(update);
    EXPECT_EQ(panel->m_honour1->text(), "[url=1]901301:Gold[/url]");
    EXPECT_EQ(panel->m_honour2->text(), "[url=2]901302:Blue[/url]");
}

// The score board: the tips by the list and the holders, own score and rank ("--" for rank 0 or no
// entry), rows grown and hidden, the statue markers on the holders' rows.
TEST_F(SandCityWarTest, ScoreBoard) {
    // No message has come yet, so these are the values the panel opens with.
    EXPECT_TRUE(panel->m_moveTip->active());
    EXPECT_FALSE(panel->m_winTip->active());
    EXPECT_EQ(panel->mScoreLab->text(), "0");
    EXPECT_EQ(panel->mRankLab->text(), "--");
    EXPECT_EQ(Visible(), 0);

    Holders("A", "", "A");
    // The own guild comes with rank 0, which shows as "--" while its score of 20 still shows. Rows
    // follow the list's order, so "Mine" is the second row despite its rank.
    Scores({{3, 1, "A", 500}, {7, 0, "Mine", 20}, {9, 2, "[u]B", 10}});
    EXPECT_FALSE(panel->m_moveTip->active());
    EXPECT_FALSE(panel->m_winTip->active()) << "one statue has no holder";
    EXPECT_EQ(panel->mScoreLab->text(), "20");
    EXPECT_EQ(panel->mRankLab->text(), "--");
    ASSERT_EQ(panel->mSandScoreItemList.size(), 3u);
    EXPECT_EQ(Visible(), 3);
    Engine::SceneObject* first = panel->mSandScoreItemList[0].Get();
    EXPECT_EQ(TextAt(first, "ranllab"), "[fff225]1[-]");
    EXPECT_EQ(TextAt(first, "guildname"), "A");
    EXPECT_EQ(TextAt(first, "score"), "500");
    EXPECT_EQ(TextAt(panel->mSandScoreItemList[2].Get(), "guildname"), Engine::UI::EscapeMarkup("[u]B"));
    // Child pos_N belongs to slot N-1: guild A holds slots 0 and 2, so pos_1 and pos_3 show and
    // pos_2 does not.
    EXPECT_TRUE(ShownAt(first, "pos_1"));
    EXPECT_FALSE(ShownAt(first, "pos_2"));
    EXPECT_TRUE(ShownAt(first, "pos_3"));
    // The markers are moved under the holder's row rather than copied, so their parent tells whose
    // row they are on.
    EXPECT_EQ(panel->m_left->transform()->parent(), first->transform()->Find("pos_1"));
    EXPECT_EQ(panel->m_Right->transform()->parent(), first->transform()->Find("pos_3"));
    EXPECT_FALSE(ShownAt(panel->mSandScoreItemList[1].Get(), "pos_1"));

    // The win tip needs a holder in each of the three slots, not three different guilds: A holds
    // two of them here.
    Holders("A", "Mine", "A");
    Scores({{7, 4, "Mine", 30}});
    EXPECT_TRUE(panel->m_winTip->active());
    EXPECT_EQ(panel->mRankLab->text(), "4");
    EXPECT_EQ(panel->mSandScoreItemList.size(), 3u) << "a shorter list creates nothing";
    EXPECT_EQ(Visible(), 1);
    // The first row was A's and is now filled for "Mine", holder of slot 1, so its marker has to
    // follow the new guild.
    EXPECT_TRUE(ShownAt(panel->mSandScoreItemList[0].Get(), "pos_2"));
}

// The countdown's text, and the ticker stopping at the end with the last positive second's text.
TEST_F(SandCityWarTest, Countdown) {
    // Minutes and seconds without padding or an hours part: 125 is 2 * 60 + 5, so "2:5", and 3600
    // is "60:0".
    const struct {
        std::int64_t left;
        const char* text;
    } cases[] = {{125, "2:5"}, {60, "1:0"}, {59, "0:59"}, {3600, "60:0"}};
    for (const auto& c : cases)
        EXPECT_EQ(SandCityWar::LeftText(c.left), c.text);
    const std::int64_t now = 1700000000;
    // The pinned time is in milliseconds while the war's window is in seconds. The window ends at
    // now + 2, so two seconds are left at first.
    WinMain::PinServerTime(now * 1000);
    SandCityManager::instance().Close(static_cast<std::int32_t>(now - 100),
                                      static_cast<std::int32_t>(now + 2));
    Frames(40);
    EXPECT_EQ(panel->m_countdown->text(), "0:2");
    WinMain::PinServerTime((now + 1) * 1000);
    // At thirty frames a second, 31 frames are just over one second, enough for the next tick to
    // see the new time.
    Frames(31);
    EXPECT_EQ(panel->m_countdown->text(), "0:1");
    // Three seconds past the end nothing positive is left, so the tick stops the task and leaves
    // "0:1" instead of writing zero or a negative count.
    WinMain::PinServerTime((now + 5) * 1000);
    Frames(31);
    EXPECT_EQ(panel->m_countdown->text(), "0:1");
    EXPECT_TRUE(panel->mtimetask->m_bIsStop);
    WinMain::PinServerTime(std::nullopt);
}

// Before the server's clock is heard the device's stands in for it: a device days past the war's
// end leaves the count empty but going, and the server's clock, once heard, fills it.
TEST_F(SandCityWarTest, Countdown_WaitsForTheServersClock) {
    const std::int64_t now = 1700000000;  // years before any device's clock
    // Both steps are needed: the reset forgets the server's clock and the unpinning removes the
    // fixed time; the assert below proves that the clock is unknown.
    ServerClock::Reset();
    WinMain::PinServerTime(std::nullopt);
    ASSERT_FALSE(ServerClock::Known());
    SandCityManager::instance().Close(static_cast<std::int32_t>(now - 100),
                                      static_cast<std::int32_t>(now + 2));
    Frames(40);
    EXPECT_EQ(panel->m_countdown->text(), "");
    ASSERT_TRUE(panel->mtimetask);
    EXPECT_FALSE(panel->mtimetask->m_bIsStop) << "the count waits for the server's clock";
    // Pinning makes the server's clock known. The task was still running, so its next tick finds
    // two seconds left without the war being set again.
    WinMain::PinServerTime(now * 1000);
    Frames(31);
    EXPECT_EQ(panel->m_countdown->text(), "0:2");
    WinMain::PinServerTime(std::nullopt);
}

// A holder line's link routes to its statue; targets that are not a slot do nothing.
TEST_F(SandCityWarTest, RouteToStatue) {
    // The map id is set before the click because the target carries the current map along with the
    // position.
    GameGlobalData::instance().mapData().m_mapID = 3001;
    AutoRealize& autoPlay = AutoRealize::instance();
    // "3" is one past the last slot. The id is zeroed before each try, so a target left by an
    // earlier one cannot pass for this one's.
    for (const char* url : {"", "x", "-1", "3"}) {
        autoPlay.m_useId = 0;
        panel->FindHonourPath(url);
        EXPECT_EQ(autoPlay.m_useId, 0) << url;
    }
    // The right button stands for slot 2, so the id and the position must both come from the third
    // table entry.
    panel->ClickRight();
    EXPECT_EQ(autoPlay.m_useType, eShoesUseType::Monster);
    EXPECT_EQ(autoPlay.m_useId, 210004);
    ASSERT_TRUE(autoPlay.Target().has_value());
    EXPECT_EQ(autoPlay.Target()->targetUUID, 3001);
    EXPECT_EQ(autoPlay.Target()->targetPos, Engine::Vector3(50, 1.5f, 60));
}

}  // namespace
