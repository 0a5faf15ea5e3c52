/*
 * Opens the NPC function window from its real layout and checks its pages, lists, buttons and the
 * requests they send. A test writes table rows as bytes, loads them into the table managers, opens
 * the window for an NPC row and a service number, then clicks and reads the captured frames, hints
 * and messages. The window object is reused between openings, so several tests open it twice to
 * see what is rebuilt and what stays. Server time is pinned and the singletons are reset around
 * each test, which keeps day counts and shared state predictable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "growth/character/GuardExpProcesser.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "guild/GuildInfo.h"
#include "helpers/HelpersTestSupport.h"
#include "instance/CopyMapManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "tasks/npc/NpcFunc.h"
#include "tasks/npc/UINpcFunc.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/units/NpcManager.h"

namespace {

// Seconds since the epoch. The pinned server time and the opening time are both derived from it,
// so a number of open days comes out exact.
constexpr std::int64_t kNow = 1'700'000'000;

// The function window from its data-pack layout, opened through the NPC manager's remote record,
// with NPC, copy and map rows written by the test and the requests sent.
class NpcFuncTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(std::getenv("ECHO") != nullptr);
        Start(
            {{"UINpcFunc", DataFile("UI/UINpcFunc.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        // The pin takes milliseconds, hence the factor 1000; it sits 100 ms past the full second.
        WinMain::PinServerTime(kNow * 1000 + 100);
        OpenDays(0);
        // The rows in the tests are chosen around level 30 and VIP 5: an enter level of 99 or a
        // VIP limit of 9 refuses this player, a level of 1 admits him.
        Player().m_info.m_level = 30;
        Player().m_vipLevel = 5;
        // Constant 157 is the open day from which the second pair of a copy list replaces the
        // first.
        Consts({{157, 4}});
        // The hint's type and button callbacks are static, so those of an earlier test would
        // otherwise still be there to be read or called.
        CommonHint::ResetShared();
        // Collects the texts of the NewMessage event, so a test can tell a refusal with a message
        // from a silent one.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        // This pointer refers to a row of the NPC table, so it is cleared before the singletons
        // are reset. The capture ends before that too, and the clock is unpinned so that later
        // tests do not inherit the fixed time.
        NpcManager::instance()._noNpcDef = nullptr;
        sent.reset();
        WinMain::PinServerTime(std::nullopt);
        WinMain::ResetServerTime();
        Engine::ResetSingletons();
    }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    // The id is the current package size plus one and doubles as the package position, so items
    // added one after another do not collide: the first gets 1, the second 2.
    static void Bag(std::int32_t itemId, std::int32_t count) {
        auto item = std::make_shared<Item>();
        item->m_ItemID = itemId;
        item->m_count = std::make_shared<Counter>(count);
        item->m_ID = static_cast<std::int64_t>(Player().m_items.PackageItems().size()) + 1;
        item->m_packagePos = static_cast<std::int32_t>(item->ID());
        Player().m_items.AddItem(item);
    }
    // The subtraction is done in 64 bits and the result still fits 32. For 3 days it is 1700000000
    // - 259200 = 1699740800.
    static void OpenDays(int days) {
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - days * 86400LL);
    }
    static void Consts(const std::vector<std::pair<int, int>>& rows) {
        TableWriter w;
        for (auto [id, value] : rows) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Name and talk contain the row id, so a caption shows which row it came from. The sell cell
    // is a list of pairs split by semicolons; the first number is a copy, map or activity id
    // depending on the service, the second is the language id of a caption where one is used.
    static void Npcs(const std::vector<std::pair<int, std::string>>& rows) {
        TableWriter w;
        for (const auto& [id, sell] : rows) {
            NpcDef row;
            row.m_id = id;
            row.m_name = "npc" + std::to_string(id);
            row.m_talk1 = "talk" + std::to_string(id);
            row.m_description = "info{0}";
            row.m_sell = sell;
            row.SavePublicData(w);
        }
        NpcDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The defaults let {9001, 1} stand for a copy open from level 1 without a VIP limit or a
    // price.
    struct Copy {
        int id;
        int enterLevel;
        int vipLimit = 0;
        std::string cost{};
        std::string items{};
    };
    // Copy rows, and the player's entry of each with `remain` free entries.
    static void Copies(const std::vector<Copy>& copies, int remain = 1) {
        TableWriter w;
        for (const Copy& c : copies) {
            Copy_infoDef row;
            row.m_id = c.id;
            row.m_mapType = 3;
            row.m_enterLevel = c.enterLevel;
            row.m_maxenterZhuansheng = 10;
            row.m_vIPLimit = c.vipLimit;
            row.m_cost = c.cost;
            row.m_items = c.items;
            row.m_free_cd = 2;
            row.m_duration = 600000;
            // Item id and count: a one-key finish needs two of item 700, which the test of the
            // finish relies on.
            row.m_fuzi = "700,2";
            row.m_double_reward_cost = 50;
            row.SavePublicData(w);
        }
        // The rows have to be loaded before the loop below, since each entry's m_info is looked up
        // in this table. The entries are rebuilt on every call, so none keeps a pointer from an
        // earlier load.
        Copy_infoDefManagerInstance::instance().LoadBytes(w.Take());
        auto& manager = CopyMapManager::instance();
        manager.m_dic.clear();
        for (const Copy& c : copies) {
            CopyMap& entry = manager.m_dic[c.id];
            entry.m_mapID = c.id;
            entry.m_remainCount = remain;
            entry.m_info = Copy_infoDefManagerInstance::instance().GetDataByID(c.id);
        }
    }
    // Opens the window for NPC row `id` with `service`, as a shortcut does.
    NpcFunc* Open(int id, int service) {
        // The row and the service are recorded first because the window reads them while it opens.
        // If the window already exists it is opened again without being closed, so the same
        // NpcFunc returns with whatever the new opening did not change. The result is null when
        // the window is missing.
        NpcManager& npcs = NpcManager::instance();
        npcs._noNpcDef = NpcDefManagerInstance::instance().GetDataByID(id);
        npcs._noNpcType = service;
        if (!ui().GetUI<UINpcFunc>()) {
            ui().OpenUI<UINpcFunc>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            Frames(10);
        } else {
            ui().OpenUI<UINpcFunc>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            Frames(2);
        }
        auto* window = ui().GetUI<UINpcFunc>();
        return window ? window->sceneObject()->GetComponentInChildren<NpcFunc>(true) : nullptr;
    }
    // The world is stepped before the timers in each frame, so delayed work of the window runs on
    // the advanced clock.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1);
            TimeTaskManager::instance().Update();
        }
    }
    std::vector<int> Sent() {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        return ids;
    }
    // Parsing clears the message first, so with several matching frames the last one wins. With
    // none, a default message comes back, and a check for a nonzero id then fails.
    template <class M>
    M Last(int id) {
        M m;
        for (const auto& f : sent->Frames())
            if (f.id == id)
                m.ParseFromString(f.body);
        return m;
    }
    // Joins the names of the active pages with a plus sign. A page that should have been hidden
    // therefore shows up as "text+mat" instead of going unnoticed.
    static std::string Page(const NpcFunc& f) {
        std::string out;
        for (auto [name, page] : {std::pair{"text", &f.textFunc}, std::pair{"mat", &f.matFunc},
                                  std::pair{"tel", &f.telFunc}, std::pair{"guard", &f.guardFunc}})
            if (page->Get() && page->Get()->active())
                out += out.empty() ? name : std::string("+") + name;
        return out;
    }
    // Toggles and labels are paired by index. Inactive toggles are skipped, so spare ones kept
    // from a longer list do not count as entries.
    static std::vector<std::string> ToggleLabels(const NpcFunc& f) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < f.toggleList.size(); ++i)
            if (f.toggleList[i]->sceneObject()->active())
                out.push_back(f.toggleLabList[i]->text());
        return out;
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};

// Each service shows its page, its copy list (at its height) and reward panel as tabled; a service
// outside the table keeps the previous texts.
TEST_F(NpcFuncTest, EachServiceShowsItsPage) {
    Npcs({{1, "9001,500"}, {2, "9001,500"}});
    Copies({{9001, 1}});
    // Service 42 chooses its page by the waiting experience: with 0 it shows the text page
    // expected in the table, with 1000 the guard page checked at the end.
    ShouWeiWuShengMgr::instance().SetGuardExp(0);
    struct Case {
        int service;
        const char* page;
        bool toggles;
        float y;
        bool rewards;
    };
    // The order matters for the heights: 38 follows 37 and expects 0, so a list position left at
    // -4 by the opening before would be caught.
    const Case cases[] = {
        {35, "text", false, 0, false}, {36, "text", true, -94, true}, {37, "text", true, -4, false},
        {38, "text", false, 0, false}, {39, "text", true, 82, false}, {40, "mat", false, 0, false},
        {41, "tel", false, 0, false},  {42, "text", false, 0, false}, {45, "text", false, 0, false},
        {55, "text", false, 0, false}, {57, "text", false, 0, false}, {3, "text", false, 0, false},
    };
    for (const Case& c : cases) {
        NpcFunc* f = Open(1, c.service);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Page(*f), c.page) << c.service;
        EXPECT_EQ(f->togglePanel->active(), c.toggles) << c.service;
        EXPECT_EQ(f->togglePanel->transform()->localPosition().y, c.y) << c.service;
        EXPECT_EQ(f->rewardPanel->active(), c.rewards) << c.service;
        EXPECT_FALSE(f->detailPanel->active());
    }
    // Gives the title a known value first. NPC 2 is then opened with service 3, and "npc1" can
    // only have stayed from this opening.
    NpcFunc* f = Open(1, 36);
    EXPECT_EQ(f->titleLabel->text(), "npc1");
    f = Open(2, 3);
    EXPECT_EQ(f->titleLabel->text(), "npc1") << "a service outside the table leaves the texts";

    // Guard experience waiting: the guard page alone.
    ShouWeiWuShengMgr::instance().SetGuardExp(1000);
    EXPECT_EQ(Page(*Open(1, 42)), "guard");
}

// A malformed entry of the NPC's list stops the dispatch: the list of the opening before stays.
TEST_F(NpcFuncTest, MalformedListEntry_KeepsThePreviousList) {
    // The second row begins with a valid entry, 9003. It must not appear either: the list is
    // replaced as a whole or not at all.
    Npcs({{1, "9001,500;9002,501"}, {2, "9003,500;oops"}});
    Copies({{9001, 1}, {9002, 1}, {9003, 1}});
    NpcFunc* f = Open(1, 38);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ids, (std::vector<std::int32_t>{9001, 9002}));
    f = Open(2, 38);
    EXPECT_EQ(f->ids, (std::vector<std::int32_t>{9001, 9002}));
}

// The copy list: the second pair replaces the first from the open day of constant 157, labels
// by position; 5101 only after the second merge; toggles cloned 40 apart; the last admitted copy
// is chosen, refused ones are grey and off.
TEST_F(NpcFuncTest, CopyList_DayAndMergeSwitches_LastAdmittedChosen) {
    // Gives the language ids 500, 501 and 502 the captions A, B and C.
    for (auto id : {500, 501, 502})
        LanguageManager::instance().m_language.InsertOrAssign(
            id, std::string(1, static_cast<char>('A' + id - 500)));
    Npcs({{1, "9101,500;9102,501;9103,500;9104,501"}, {2, "5101,502;9001,500;9002,501;9003,502"}});
    Copies({{9101, 1}, {9102, 1}, {9103, 1}, {9104, 1}, {5101, 1}, {9001, 1}, {9002, 99}, {9003, 1}});
    // Two days after opening is the third open day, below the 4 of constant 157, so the first pair
    // shows. With OpenDays(3) the fourth day is reached and the second pair takes over.
    OpenDays(2);
    NpcFunc* f = Open(1, 37);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ids, (std::vector<std::int32_t>{9101, 9102}));
    EXPECT_EQ(ToggleLabels(*f), (std::vector<std::string>{"A", "B"}));
    OpenDays(3);
    f = Open(1, 37);
    EXPECT_EQ(f->ids, (std::vector<std::int32_t>{9103, 9104}));
    EXPECT_EQ(ToggleLabels(*f), (std::vector<std::string>{"A", "B"}));

    // One merge is not enough for 5101, so the list starts with 9001 although 5101 stands first in
    // the cell. The count of 2 further down brings it in.
    ActivityManager::instance().MergerServerTimes = 1;
    f = Open(2, 37);
    EXPECT_EQ(f->ids, (std::vector<std::int32_t>{9001, 9002, 9003}));
    ASSERT_GE(f->toggleList.size(), 3u);
    EXPECT_EQ(
        f->toggleList[2]->transform()->localPosition().y - f->toggleList[1]->transform()->localPosition().y,
        -40.0f);
    EXPECT_FALSE(f->toggleList[1]->value()) << "9002 needs level 99";
    // Grey is told by the red channel alone: 0.5 marks the refused entry.
    EXPECT_EQ(f->toggleLabList[1]->color().r, 0.5f);
    EXPECT_TRUE(f->toggleList[2]->value());
    ASSERT_NE(f->enterMap, nullptr);
    EXPECT_EQ(f->enterMap->m_mapID, 9003) << "the last admitted copy";
    ActivityManager::instance().MergerServerTimes = 2;
    f = Open(2, 37);
    EXPECT_EQ(f->ids.front(), 5101);
}

// Enter rules: a map activity sends its id and closes; a copy above the VIP level offers recharge
// when free, or a paid entry without the level check; a copy the player may enter is entered.
TEST_F(NpcFuncTest, EnterButton_RulesByServiceAndVip) {
    Npcs({{1, "77,500"}, {2, "9001,500"}, {3, "9002,500"}, {4, "9003,500"}});
    // Copy 9001 exceeds the player's VIP level and has no price, 9002 exceeds it but costs 20 and
    // also needs level 99, and 9003 admits him.
    Copies({{9001, 1, 9, ""}, {9002, 99, 9, "80000010,20"}, {9003, 1}});
    // Copies fills the table row and a few fields of the entry, not the price list, so the price
    // is put there by hand.
    CopyMapManager::instance().m_dic[9002].m_costNumber = {20};
    NpcFunc* f = Open(1, 45);
    ASSERT_NE(f, nullptr);
    f->EnterBtnClick(nullptr);
    EXPECT_EQ(Sent(), (std::vector<int>{31001}));
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_pre_enter_map_activity>(31001).activity_id(), 77);
    sent->Clear();

    f = Open(2, 38);
    f->EnterBtnClick(nullptr);
    EXPECT_EQ(CommonHint::g_type, HintType::Both | HintType::Text);
    EXPECT_TRUE(Sent().empty());

    f = Open(3, 38);
    f->EnterBtnClick(nullptr);
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Emptied so that the check below proves that confirming the payment set it. The player has
    // level 30 and the copy asks for 99, yet the request goes out.
    CopyMapManager::instance().m_curItem = nullptr;
    CommonHint::g_rightEvent();
    EXPECT_EQ(Sent(), (std::vector<int>{13014})) << "paid entry skips the level check";
    EXPECT_EQ(CopyMapManager::instance().m_curItem, CopyMapManager::instance().Get(9002));
    sent->Clear();

    f = Open(4, 38);
    f->EnterBtnClick(nullptr);
    EXPECT_EQ(Sent(), (std::vector<int>{13014}));
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_pre_enter_copy_map>(13014).copy_id(), 9003);
    // The in-copy panel's countdown reads the copy being entered.
    EXPECT_EQ(CopyMapManager::instance().m_curItem, CopyMapManager::instance().Get(9003));
}

// The guild services: without a guild nothing is sent; the battlefield enters only while open; the
// boss map enters with its activity id; both close the window.
TEST_F(NpcFuncTest, EnterButton_GuildServices) {
    // Each text is its own id, so the collected message tells exactly which refusal was given.
    for (int id : {1011356, 1011521})
        LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id));
    Npcs({{1, ""}});
    auto pvp = std::make_shared<GuildPVPActivityData>();
    pvp->m_id = 52001;
    pvp->state = eActivityStateType::Close;
    auto boss = std::make_shared<GuildBossActivityData>();
    boss->m_id = 51001;
    ActivityManager::instance().data = {pvp, boss};
    GuildInfo& guild = GuildInfo::instance();

    // Without a guild both services give the same message. The list is cleared in each round, so a
    // second message from one click would be noticed.
    for (int service : {56, 57}) {
        NpcFunc* f = Open(1, service);
        ASSERT_NE(f, nullptr);
        f->EnterBtnClick(nullptr);
        EXPECT_EQ(messages, (std::vector<std::string>{"1011356"})) << service;
        messages.clear();
    }
    EXPECT_TRUE(Sent().empty());

    guild.m_haveGuild = true;
    NpcFunc* f = Open(1, 57);
    f->EnterBtnClick(nullptr);
    EXPECT_EQ(messages, (std::vector<std::string>{"1011521"}));
    EXPECT_TRUE(Sent().empty());
    // The refused entry leaves the window open, which lets the next step click the same object
    // again.
    EXPECT_NE(ui().GetUI<UINpcFunc>(), nullptr);

    // The state is changed without opening the window again, so the click has to read it at that
    // moment and not at opening.
    pvp->state = eActivityStateType::Open;
    f->EnterBtnClick(nullptr);
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_pre_enter_map_activity>(31001).activity_id(), 52001);
    sent->Clear();

    f = Open(1, 56);
    f->EnterBtnClick(nullptr);
    EXPECT_EQ(Sent(), (std::vector<int>{31001}));
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_pre_enter_map_activity>(31001).activity_id(), 51001);
}

// The transfer page binds its buttons for each opening: a second NPC's list sends to its own maps
// (the buttons were built for the first one).
TEST_F(NpcFuncTest, TransferPage_SecondNpcSendsToItsOwnMaps) {
    TableWriter w;
    // With the player at level 30, map 2 is refused for its level of 40. Map 3 passes with 20 but
    // is refused for its second requirement of 2. Maps 1 and 4 ask for nothing he lacks.
    for (auto [id, level, zs] :
         {std::tuple{1, 1, 0}, std::tuple{2, 40, 0}, std::tuple{3, 20, 2}, std::tuple{4, 1, 0}}) {
        MapDef row;
        row.m_id = id;
        // The map name is a language id, 600 plus the map id, so map 3 reads text 603, "M3".
        row.m_mapName = 600 + id;
        row.m_minLevel = level;
        row.m_minZhuansheng = zs;
        row.SavePublicData(w);
    }
    MapDefManagerInstance::instance().LoadBytes(w.Take());
    for (int id : {601, 602, 603, 604})
        LanguageManager::instance().m_language.InsertOrAssign(id, "M" + std::to_string(id - 600));
    LanguageManager::instance().m_language.InsertOrAssign(1011655, "{0}zs{1}");
    Npcs({{1, "1,0;2,0"}, {2, "3,0;4,0"}});
    NpcFunc* f = Open(1, 41);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->tel_buttonList.size(), 2u);
    EXPECT_EQ(f->tel_buttonLabList[0]->text(), "M1");
    // A level that is too low adds a red code and the needed level to the name; map 1 beside it
    // stays plain.
    EXPECT_EQ(f->tel_buttonLabList[1]->text(), "M2[ff0000](40)");
    EXPECT_EQ(f->tel_buttonList[1]->transform()->localPosition().x -
                  f->tel_buttonList[0]->transform()->localPosition().x,
              186.0f);

    // The window is still the one built for NPC 1. The first button must now carry map 3 in both
    // its caption and its click; a binding kept from the first opening would send map 1.
    f = Open(2, 41);
    EXPECT_EQ(f->tel_buttonLabList[0]->text(), "M3[ff0000]zs2");
    Engine::UI::EventListener::Get(f->tel_buttonList[0]->sceneObject())
        ->onClick(f->tel_buttonList[0]->sceneObject());
    EXPECT_EQ(Sent(), (std::vector<int>{12039}));
    const auto go = Last<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(12039);
    // The red caption only marks the missing requirement: the click still sends the request for
    // map 3.
    EXPECT_EQ(go.map_data_id(), 3);
    EXPECT_EQ(go.use_type(), 9);
}

// The material list is the row of the largest day not above open days + 1.
TEST_F(NpcFuncTest, MaterialList_FallsBackToTheLastDayRow) {
    TableWriter w;
    for (auto [day, copies] : {std::pair{1, "9001;9002"}, std::pair{4, "9003"}}) {
        MateriaCopyOpenDaysDef row;
        row.m_iD = day;
        row.m_copyID = copies;
        row.SavePublicData(w);
    }
    MateriaCopyOpenDaysDefManagerInstance::instance().LoadBytes(w.Take());
    Npcs({{1, ""}});
    Copies({{9001, 1}, {9002, 1}, {9003, 1}});
    // The day looked up is open days + 1. 0 gives day 1 and its row; 2 gives day 3, which has no
    // row and falls back to day 1; 3 gives day 4 exactly; 9 gives day 10 and falls back to day 4.
    for (auto [days, want] :
         {std::pair{0, std::vector<std::int32_t>{9001, 9002}},
          std::pair{2, std::vector<std::int32_t>{9001, 9002}}, std::pair{3, std::vector<std::int32_t>{9003}},
          std::pair{9, std::vector<std::int32_t>{9003}}}) {
        OpenDays(days);
        NpcFunc* f = Open(1, 40);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ids, want) << days;
        // The count of buttons is the same for two copies as for one, so it says nothing about how
        // many entries ids has.
        EXPECT_EQ(f->mat_buttonList.size(), 6u);
    }
}

// The link to the talisman names it. A double finish that needs a purchase confirms the purchase
// (type 56), then the double price (type 168), whose right button sends the finish; a normal
// finish with the don't-show-again key set sends at once.
TEST_F(NpcFuncTest, OneKeyFinish_DialogChains) {
    TableWriter items;
    ItemDef talisman;
    talisman.m_id = 700;
    talisman.m_name = "talisman";
    talisman.SavePublicData(items);
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    TableWriter w;
    MateriaCopyOpenDaysDef day;
    day.m_iD = 1;
    day.m_copyID = "9001";
    day.SavePublicData(w);
    MateriaCopyOpenDaysDefManagerInstance::instance().LoadBytes(w.Take());
    Npcs({{1, ""}});
    // No free entry is left, and the next lines allow two purchases, so a finish has to buy an
    // entry first. That is what brings up the purchase confirmation.
    Copies({{9001, 1}}, 0);
    CopyMap& copy = CopyMapManager::instance().m_dic[9001];
    copy.m_canBuyCount = 2;
    copy.m_vip_costItemArr = {std::make_shared<Item>(80000010, 30)};
    // More than the purchase price of 30 and the double price of 50 together, so the chain is not
    // cut short by a lack of gold.
    Player().m_gold = 100;
    NpcFunc* f = Open(1, 40);
    ASSERT_NE(f, nullptr);
    // Chooses the first copy of the list and opens its details; the one-key step below works on
    // that choice.
    f->mat_buttonClick(0);
    EXPECT_TRUE(f->detailPanel->active());
    EXPECT_TRUE(f->det_buyBtn->active());
    LanguageManager::instance().m_language.InsertOrAssign(304801002, "get {0}");
    f->OneKeyCopy(nullptr);
    EXPECT_TRUE(f->oneKeyPanel->active());
    // The link names the talisman it leads to.
    EXPECT_EQ(f->GetFuZiLab->text(), "get talisman");

    // With too few talismans the finish is refused.
    Engine::UI::EventListener::Get(f->DoubleGetBtn.Get())->onClick(f->DoubleGetBtn.Get());
    // The refusal shows as exactly one message and no request.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(messages.size(), 1u);

    // Two talismans owned: the chain of two confirmations.
    Bag(700, 2);
    // The bag now holds the two talismans that the copy row asks for, so the same click gets past
    // the refusal.
    f->OneKeyCopy(nullptr);
    Engine::UI::EventListener::Get(f->DoubleGetBtn.Get())->onClick(f->DoubleGetBtn.Get());
    EXPECT_EQ(CommonHint::g_type, HintType::Both | HintType::Remember | HintType::Text);
    // Confirming the purchase opens the second hint, which replaces both the type and the
    // callback. Nothing may be sent until that second callback runs.
    CommonHint::g_rightEvent();
    EXPECT_EQ(CommonHint::g_type, HintType::Both | HintType::Text | HintType::LabelBtn);
    EXPECT_TRUE(Sent().empty());
    CommonHint::g_rightEvent();
    EXPECT_EQ(Sent(), (std::vector<int>{13065}));
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_onekey_finish_single_copy>(13065).type(), 2);
    sent->Clear();

    // The key belongs to the purchase hint. The copy still has no free entry, so without the key
    // this click would ask first.
    ui().AddKeyToDontShowAgain(f->m_dontShowName);
    Engine::UI::EventListener::Get(f->NormalGetBtn.Get())->onClick(f->NormalGetBtn.Get());
    EXPECT_EQ(Sent(), (std::vector<int>{13065}));
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_onekey_finish_single_copy>(13065).type(), 1);
}

// The guard page: the waiting experience and the rest to the level's reward; the claim sends the
// chosen multiplier and leaves the experience until the server's next report clears it.
TEST_F(NpcFuncTest, GuardClaim_ClearedByTheNextReport) {
    Consts({{157, 4}});
    // The first cell maps levels to reward factors and the second maps multipliers to prices:
    // double costs 50, triple 100. Level 30 lies between 1 and 50, so the factor is 5.
    ShouWeiWuShengMgr::instance().Load("1,5;50,9", "2,50;3,100");
    TableWriter w;
    MonsterPropertyDef monster;
    monster.m_id = 300000;
    monster.m_hp = 600;
    monster.SavePublicData(w);
    MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
    LanguageManager::instance().m_language.InsertOrAssign(400005002, "free");
    LanguageManager::instance().m_language.InsertOrAssign(902113, "cost {0}");
    LanguageManager::instance().m_language.InsertOrAssign(27028, "yb");
    Npcs({{1, "9001,500"}});
    Copies({{9001, 1}});
    ShouWeiWuShengMgr::instance().SetGuardExp(1000);
    // Enough for the price of 50 but not for 100, so the second cost line is green and the third
    // red.
    Player().m_gold = 80;
    NpcFunc* f = Open(1, 42);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Page(*f), "guard");
    // The full reward is 5 times the monster's 600, which is 3000. With 1000 waiting, 2000 remain.
    EXPECT_EQ(f->guard_expLabel->text(), "1000\n2000");
    EXPECT_EQ(f->guard_costLabel->text(), "free\n[00ff00]cost 50yb[-]\n[ff0000]cost 100yb[-]\n");
    ASSERT_EQ(f->guard_toggleList.size(), 3u);
    // The first toggle is on by default, so a claim without a further choice sends type 1, the
    // free one.
    EXPECT_TRUE(f->guard_toggleList[0]->value());
    f->GuardBtnClick(nullptr);
    EXPECT_EQ(Sent(), (std::vector<int>{32067}));
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_receive_guard_exp>(32067).type(), 1);
    EXPECT_EQ(ShouWeiWuShengMgr::instance().GuardExp(), 1000) << "kept until the server reports";

    // The report is turned into bytes and handed to a handler from the message builder, so parsing
    // is tested along with processing. The body must stay alive while Create reads it, and the
    // handler is given back with Release, not deleted.
    ProtoNetWorkMessage::gs2c_guard_exp report;
    report.set_exp(0);
    const std::string body = report.SerializeAsString();
    MessageBase* h = NetWorkMessage::Processergs2c_guard_exp::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
    // With the experience at 0 the next opening falls back to the text page, which shows that the
    // report, not the claim, cleared it.
    EXPECT_EQ(Page(*Open(1, 42)), "text");
}

}  // namespace
