/*
 * Drives the medal screens much as a player would: tables and texts are loaded into the global
 * managers, a window is built from its layout, taps go to its buttons, and replies pass through
 * their handlers as bytes. The first tests cover the handbook's medal page and its preview, which
 * share the HonourDef chain; the last ones cover the one-key level-up run of the treasure window,
 * which uses MedalDef rows and timed ticks. Tables, points and the held medal are set before a
 * window opens, as the page fills itself from them when shown.
 */
#include <gtest/gtest.h>

#include "../../items/tips/TipsTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "core/MessageBase.h"
#include "growth/medal/MedalProcessers.h"
#include "growth/medal/MedalWindow.h"
#include "growth/medal/UIMedal.h"
#include "growth/medal/UIMedalPreview.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "tasks/ChengJiuManager.h"
#include "world/player/PlayerProcessers.h"

namespace {

class MedalTest : public TipsTest {
protected:
    template <class H, class M>
    static void Deliver(const M& message) {
        const std::string body = message.SerializeAsString();
        MessageBase* h = H::GetBuilder()->Create();
        ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
        h->process();
        h->Release();
    }
    Engine::SceneObject* Make(const std::string& name, const std::string& xml) {
        // The layout is written as a resource first because Load finds it by path, without the
        // .xml ending. A failed load is recorded and gives null, which the callers check.
        world.WriteResource("UI/" + name + ".xml", xml);
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/" + name);
        EXPECT_TRUE(prefab);
        return prefab ? prefab->Instantiate(root->Center->transform()) : nullptr;
    }
    // The handbook window from its shipped layout, on its medal tab as a tap on the tab shows it.
    MedalWindow* HandbookMedalPage() {
        Engine::SceneObject* handbook = Make("UIEquipHandbook", DataFile("UI/UIEquipHandbook.xml"));
        // The search includes inactive objects, as the page is looked up before its tab has been
        // tapped.
        MedalWindow* page = handbook ? handbook->GetComponentInChildren<MedalWindow>(true) : nullptr;
        // EXPECT with a plain return, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        world.Step(2);
        Click(handbook->transform()->Find("Content/BtnGrid/xunZhangbtn")->sceneObject());
        world.Step(2);
        EXPECT_TRUE(page->sceneObject()->activeInHierarchy());
        return page;
    }
    // Calls the object's listener directly, with no screen position, so it does not show that a
    // player could reach the button; Shown is there for visibility.
    static void Click(Engine::SceneObject* o) { Engine::UI::EventListener::Get(o)->HandleClick(); }
    // A wrong path or an object without a label gives a marker text, which fails the comparison
    // instead of crashing and differs from an empty label.
    static std::string LabelAt(Engine::SceneObject* root, const std::string& path) {
        Engine::Transform* t = root->transform()->Find(path);
        auto* label = t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Takes the parents into account. A path that doesn't exist also counts as not shown, so a
    // false result alone doesn't prove the object is there.
    static bool Shown(Engine::SceneObject* root, const std::string& path) {
        Engine::Transform* t = root->transform()->Find(path);
        return t && t->sceneObject()->activeInHierarchy();
    }
    // Rows are written as positional lists, so the order of these members matters to the tests:
    // {3, 2, 0, 0, 0, 0, 0, 5} is medal 3 after medal 2, last in the chain, with hp 5. A pre or
    // next of 0 means no neighbour.
    struct Honour {
        int id = 0, pre = 0, next = 0;
        int phyBottom = 0, phyTop = 0, magicBottom = 0, magicTop = 0, hp = 0, renXin = 0;
        // The second number of the cost is the points needed: "1,300" shows as 150/300 when 150
        // are held.
        std::string picture{}, cost = "1,300";
        int group = 0;
    };
    static void Honours(std::initializer_list<Honour> rows) {
        TableWriter w;
        for (const Honour& h : rows) {
            HonourDef row;
            row.m_id = h.id;
            row.m_pre_id = h.pre;
            row.m_next_id = h.next;
            row.m_name = 800000 + h.id;
            row.m_picture = h.picture;
            row.m_costitem = h.cost;
            row.m_needachievegroup = h.group;
            row.m_phy_attack_bottom = h.phyBottom;
            row.m_phy_attack_top = h.phyTop;
            row.m_magic_attack_bottom = h.magicBottom;
            row.m_magic_attack_top = h.magicTop;
            row.m_hp = h.hp;
            row.m_ren_xin = h.renXin;
            row.SavePublicData(w);
            Text(800000 + h.id, "medal" + std::to_string(h.id));
        }
        HonourDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The page adds the colon to the attack words itself: "phy" appears as "phy:", while "hp:" is
    // shown unchanged.
    void Captions() {
        // As the shipped texts are: the attack words bare, the others with their colon.
        Text(302000017, "phy");
        Text(1011372, "magic");
        Text(1010498, "hp:");
        Text(1010573, "tenacity:");
    }
    // The rows' captions and values, in order, of the active rows under a grid.
    static std::vector<std::string> Rows(Engine::SceneObject* grid) {
        std::vector<std::string> out;
        for (int i = 0; i < grid->transform()->childCount(); ++i) {
            Engine::SceneObject* row = grid->transform()->GetChild(i)->sceneObject();
            if (!row->active())
                continue;
            out.push_back(
                row->GetComponent<Engine::UI::Label>()->text() + "=" +
                row->transform()->Find("value")->sceneObject()->GetComponent<Engine::UI::Label>()->text());
        }
        return out;
    }
};

// Medal 1 has no medal before it and medal 3 none after, so the back and forward buttons vanish at
// the ends. Attributes at zero get no row, and an attack is written as bottom-top, as in 10-20.
// The picture of medal 2 can't be loaded.
TEST_F(MedalTest, Preview_WalksTheChainWithItsPresentAttributesAndKeepsAMissingPicture) {
    Captions();
    world.WriteResource("MedalTex/m1.texture", R"({"width": 64, "height": 48})");
    Honours({{1, 0, 2, 10, 20, 0, 0, 300, 15, "m1"},
             {2, 1, 3, 0, 0, 30, 40, 0, 0, "missing"},
             {3, 2, 0, 0, 0, 0, 0, 5}});
    MedalWindow* page = HandbookMedalPage();
    ASSERT_TRUE(page && page->_previewScript);
    UIMedalPreview* preview = page->_previewScript.Get();
    Engine::SceneObject* panel = preview->sceneObject();
    Click(page->m_viewBtn.Get());
    world.Step(1);
    ASSERT_TRUE(panel->activeInHierarchy());
    // Set by hand so that the walk starts at medal 1 whatever medal the view button opened.
    preview->Init(HonourDefManagerInstance::instance().GetDataByID(1));
    Engine::SceneObject* grid = panel->transform()->Find("LeftInfos/BaseAttributeGrid")->sceneObject();
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"phy:=10-20", "hp:=300", "tenacity:=15"}));
    EXPECT_FALSE(Shown(panel, "RightInfos/LastBtn"));
    EXPECT_TRUE(Shown(panel, "RightInfos/NextBtn"));
    auto* tex =
        panel->transform()->Find("RightInfos/Tex")->sceneObject()->GetComponent<Engine::UI::Texture>();
    EXPECT_EQ(tex->width(), 64);
    const std::string picture = tex->mainTexture();
    EXPECT_FALSE(picture.empty());

    Click(panel->transform()->Find("RightInfos/NextBtn")->sceneObject());
    EXPECT_EQ(LabelAt(panel, "RightInfos/Name"), "medal2");
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"magic:=30-40"}));
    EXPECT_EQ(tex->mainTexture(), picture) << "a missing picture keeps the one before";
    Click(panel->transform()->Find("RightInfos/NextBtn")->sceneObject());
    EXPECT_FALSE(Shown(panel, "RightInfos/NextBtn"));
    EXPECT_TRUE(Shown(panel, "RightInfos/LastBtn"));
    Click(panel->transform()->Find("RightInfos/LastBtn")->sceneObject());
    EXPECT_EQ(LabelAt(panel, "RightInfos/Name"), "medal2");
}

void Achievements(std::initializer_list<std::tuple<int, int, int>> rows) {
    TableWriter w;
    for (auto [id, group, name] : rows) {
        AchievementDef row;
        row.m_achieveID = id;
        row.m_achievegroupID = group;
        row.m_groupname = name;
        row.SavePublicData(w);
    }
    AchievementDefManagerInstance::instance().LoadBytes(w.Take());
}

// A new player of career 2 sees the first medal of the career with its group, which is found by
// its group id; the bar is the points over the needed as a fraction.
TEST_F(MedalTest, Page_NewPlayer_FirstMedalByCareer_GroupFoundByGroup_FractionOfPoints) {
    Captions();
    Text(1010871, "no medal");
    Text(1094402, "next: {0}");
    Text(5001, "group five");
    Text(1011217, "group not done");
    Player().m_info.m_career = 2;
    // The page takes 1200 as the first medal for career 2; the tests for career 1 use 1100. Medal
    // 1200 needs 300 points and group 5.
    Honours({{1200, 0, 1201, 0, 0, 0, 0, 500, 0, "", "1,300", 5}, {1201, 1200, 0}});
    // Achievement 5 belongs to another group: looking up by achievement id would name it.
    Achievements({{5, 9, 9009}, {51, 5, 5001}, {52, 5, 5002}});
    ChengJiuManager::instance().currentChengJiuId = 0;
    ChengJiuManager::instance().currentChengJiuPoint = 150;
    MedalWindow* window = HandbookMedalPage();
    ASSERT_TRUE(window);
    Engine::SceneObject* page = window->sceneObject();
    EXPECT_EQ(LabelAt(page, "Left/Title"), "no medal");
    EXPECT_TRUE(Shown(page, "Left/None")) << "the empty side says no medal is held";
    EXPECT_EQ(LabelAt(page, "Right/Title"), "next: medal1200")
        << "the attributes shown are the first medal's";
    EXPECT_EQ(LabelAt(page, "Group"), "group five");
    EXPECT_EQ(LabelAt(page, "Progress/Label"), "150/300");
    EXPECT_FLOAT_EQ(
        page->transform()->Find("Progress")->sceneObject()->GetComponent<Engine::UI::ProgressBar>()->value(),
        0.5f);
    EXPECT_EQ(Rows(page->transform()->Find("Right/Grid")->sceneObject()),
              (std::vector<std::string>{"hp:=500"}));
    EXPECT_FALSE(Shown(page, "GainBtn/Red"));
    // Drops what opening the page may have sent, so that the count below covers the tap alone.
    sent.Clear();
    Click(page->transform()->Find("GainBtn")->sceneObject());
    EXPECT_EQ(messages.back(), "group not done");
    EXPECT_EQ(Sent(32125), 0);

    // The whole group claimed: the dot shows and the gain asks for medal 1200.
    ProtoNetWorkMessage::achieve_infos done;
    done.set_state(1);
    // Keyed by the group id 5, with both entries in state 1. The dictionary is written directly
    // and not through a reply, so the page is then told to refresh.
    ChengJiuManager::instance().m_changeDic[5] = {done, done};
    window->UpdateMedalInfo(0);
    EXPECT_TRUE(Shown(page, "GainBtn/Red"));
    Click(page->transform()->Find("GainBtn")->sceneObject());
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_get_medal>(32125);
    EXPECT_EQ(request.id(), 1200);

    // Gained: 1200 is current, the next one shown; a refusal changes nothing.
    ProtoNetWorkMessage::gs2c_get_medal_result result;
    result.set_id(1200);
    // Here 1 means success and 2 is a refusal, unlike the level-up reply further down, where 0
    // lets the run go on.
    result.set_retcode(2);
    Deliver<NetWorkMessage::Processergs2c_get_medal_result>(result);
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuId, 0);
    result.set_retcode(1);
    // The accepted reply reaches the open page by itself: no UpdateMedalInfo call is made before
    // the titles are checked.
    Deliver<NetWorkMessage::Processergs2c_get_medal_result>(result);
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuId, 1200);
    EXPECT_EQ(LabelAt(page, "Left/Title"), "medal1200");
    EXPECT_FALSE(Shown(page, "Left/None"));
    EXPECT_EQ(LabelAt(page, "Right/Title"), "next: medal1201");
    EXPECT_EQ(LabelAt(page, "Progress/Label"), "150/300");

    // A logout forgets the worn medal; the next entry's record brings it back to the page.
    ChengJiuManager::instance().Destroy();
    ProtoNetWorkMessage::gs2c_player_property entry;
    entry.set_medal_id(1200);
    Deliver<NetWorkMessage::Processergs2c_player_property>(entry);
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuId, 1200);
    window->UpdateMedalInfo(ChengJiuManager::instance().currentChengJiuId);
    EXPECT_EQ(LabelAt(page, "Left/Title"), "medal1200");
}

// The handbook's layout from the data pack carries the medal page with every widget wired, and its
// view button opens the preview on the current side's medal.
TEST_F(MedalTest, HandbookLayout_WiresTheMedalPageAndItsPreview) {
    Captions();
    Text(1010871, "no medal");
    Player().m_info.m_career = 1;
    Honours({{1100, 0, 1101, 0, 0, 0, 0, 500, 0, "", "1,300", 5}, {1101, 1100, 0}});
    Achievements({{51, 5, 5001}});
    ChengJiuManager::instance().currentChengJiuId = 0;
    Engine::SceneObject* handbook = Make("UIEquipHandbook", DataFile("UI/UIEquipHandbook.xml"));
    ASSERT_TRUE(handbook);
    world.Step(2);
    MedalWindow* page = handbook->GetComponentInChildren<MedalWindow>(true);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->m_curMedalTitle && page->m_medalRedDot && page->m_curMedalTex && page->m_sysTipsBtn &&
                page->m_viewBtn && page->m_infodes && page->m_oldGrid && page->m_newGrid && page->m_slider &&
                page->m_progress && page->m_medalTex && page->m_gainBtn && page->m_rightCon &&
                page->m_rightTips && page->m_achievePoint && page->_previewScript);
    // Checked again with ASSERT because the EXPECT above lets the test go on, and the next line
    // goes through this pointer.
    ASSERT_TRUE(page->_previewScript);
    EXPECT_EQ(page->_previewScript->_fatherWin.Get(), page);
    page->sceneObject()->set_active(true);
    world.Step(2);
    EXPECT_EQ(LabelAt(page->sceneObject(), "Left/Title"), "no medal");
    EXPECT_EQ(Rows(page->m_newGrid->sceneObject()), (std::vector<std::string>{"hp:=500"}));
    Click(page->m_viewBtn.Get());
    EXPECT_TRUE(page->_previewScript->sceneObject()->activeInHierarchy());
    // With no medal held, the button falls back to the first medal of the career.
    EXPECT_EQ(LabelAt(page->_previewScript->sceneObject(), "RightInfos/Name"), "medal1100");
}

// A need of 0 would turn the fraction 7/0 into a division by zero; the page shows a full bar
// instead and still writes both numbers.
TEST_F(MedalTest, Page_ANeededCountOfZero_FillsTheBarWithoutDividing) {
    Honours({{1100, 0, 0, 0, 0, 0, 0, 1, 0, "", "1,0", 5}});
    Player().m_info.m_career = 1;
    ChengJiuManager::instance().currentChengJiuPoint = 7;
    MedalWindow* window = HandbookMedalPage();
    ASSERT_TRUE(window);
    Engine::SceneObject* page = window->sceneObject();
    EXPECT_EQ(LabelAt(page, "Progress/Label"), "7/0");
    EXPECT_FLOAT_EQ(
        page->transform()->Find("Progress")->sceneObject()->GetComponent<Engine::UI::ProgressBar>()->value(),
        1.0f);
}

// The medal level-up page of the treasure window, from its shipped layout.
class MedalLevelUpTest : public MedalTest {
protected:
    void SetUp() override {
        MedalTest::SetUp();
        Text(300003001, "one key");
        Text(300003002, "cancel");
        Text(70067, "top level");
        Consts({Const(49, 500)});
        TableWriter w;
        // Two levels: 5001 leads to 5002, whose next id 0 marks the top.
        for (auto [id, next] : {std::pair{5001, 5002}, std::pair{5002, 0}}) {
            MedalDef row;
            row.m_id = id;
            row.m_next_id = next;
            row.m_cost_item = "6001,2";
            row.m_level = 50;
            row.SavePublicData(w);
        }
        MedalDefManagerInstance::instance().LoadBytes(w.Take());
        Items({{6001, 1}});
        // Two pieces are the cost of one level. The replies in these tests take nothing from the
        // bag, so they also cover the second request.
        Put(6001, 1, 2);
        Engine::SceneObject* window = Make("UICimelia", DataFile("UI/UICimelia.xml"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // three pointers without checks.
        ASSERT_TRUE(window);
        medal = window->GetComponentInChildren<UIMedal>(true);
        ASSERT_TRUE(medal);
        page = medal->sceneObject();
        page->set_active(true);
        world.Step(2);
        Engine::Transform* lvUp = page->transform()->Find("LvUpBtn");
        ASSERT_TRUE(lvUp);
        button = lvUp->sceneObject();
    }
    void TearDown() override {
        // The waiting flag is static and outlives the window; left set by an unanswered request,
        // it would hold back the run in the next test.
        UIMedal::s_waitingReply = false;
        MedalTest::TearDown();
    }
    static void Reply(int code) {
        ProtoNetWorkMessage::gs2c_medal_level_up reply;
        reply.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_medal_level_up>(reply);
    }
    Engine::SceneObject* page = nullptr;
    UIMedal* medal = nullptr;
    Engine::SceneObject* button = nullptr;
};

// The same button starts and stops the run. The last part starts it with no current medal: the
// first tick comes at frame 15, so 20 frames contain it, and it ends the run without a request or
// a message.
TEST_F(MedalLevelUpTest, PressingTwice_EndsTheRun_AndARunWithoutAMedalEndsAtItsFirstTick) {
    Click(button);
    EXPECT_TRUE(medal->isOnekeyOn);
    EXPECT_EQ(LabelAt(page, "LvUpBtn/Label"), "cancel");
    Click(button);
    EXPECT_FALSE(medal->isOnekeyOn);
    EXPECT_TRUE(UIMedal::isStop);
    EXPECT_EQ(LabelAt(page, "LvUpBtn/Label"), "one key");
    sent.Clear();
    messages.clear();
    Click(button);
    Frames(20);
    EXPECT_FALSE(medal->isOnekeyOn);
    EXPECT_EQ(Sent(17013), 0);
    EXPECT_TRUE(messages.empty());
}

// Each tick sends only once the answer to the last request has come; a refusal ends the run.
TEST_F(MedalLevelUpTest, Run_WaitsForEachReply_ARefusalEndsIt) {
    // 77 is the id of this one item and 5001 its table row; the request has to carry 77.
    medal->currentItem = Owned(77, 5001, 3);
    medal->pos = 3;
    sent.Clear();
    Click(button);
    Frames(16);  // a tick each 0.5 s: one at 15 frames
    ASSERT_EQ(Sent(17013), 1);
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_medal_level_up>(17013);
    EXPECT_EQ(request.item_id(), 77);
    EXPECT_EQ(request.pos(), 3);
    // Three more ticks pass, at frames 30, 45 and 60 of the run, and are held back by the open
    // request.
    Frames(45);
    EXPECT_EQ(Sent(17013), 1) << "no answer yet";
    Reply(0);
    // The run is at frame 61 here, so the next tick at 75 falls within these 16 frames.
    Frames(16);
    EXPECT_EQ(Sent(17013), 2);
    Reply(3);
    EXPECT_FALSE(medal->isOnekeyOn);
    Frames(45);
    EXPECT_EQ(Sent(17013), 2);
}

// 5002 has no next row, so the first tick shows the text and ends the run without waiting for a
// reply. Unlike a run with no medal, this one tells the player why.
TEST_F(MedalLevelUpTest, TopLevel_SaysSoEndsTheRunAndHidesTheButton) {
    medal->currentItem = Owned(78, 5002, 3);
    Click(button);
    Frames(16);
    EXPECT_EQ(messages.back(), "top level");
    EXPECT_FALSE(medal->isOnekeyOn);
    EXPECT_FALSE(button->active());
}

}  // namespace
