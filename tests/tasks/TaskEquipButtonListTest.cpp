#include "DailyTaskTestSupport.h"

#include "activity/operate/UIOpenServerActivity.h"
#include "boss/UIWorldBoss.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "tasks/TaskEquipButtonList.h"
#include "tasks/UITaskEquipButtonList.h"
#include "tasks/model/Task.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UIButtonList.h"

namespace {

class TaskEquipButtonListTest : public DailyTaskTest {
protected:
    void SetUp() override {
        DailyTaskTest::SetUp();
        Text(300400001, "bosses");
        Text(304505049, "gift");
        Text(304505050, "compose");
        Text(70214, "go");
    }
    // Opens the shortcuts for a task whose row holds `cell`, as its auto-go would.
    TaskEquipButtonList* Open(const std::string& cell) {
        TableWriter w;
        TaskDef row;
        row.m_id = 500;
        row.m_type = 1;
        row.m_detailType = 30;
        row.m_minLevel = 1;
        row.m_equipBtnType = cell;
        row.SavePublicData(w);
        TaskDefManagerInstance::instance().LoadBytes(w.Take());
        Task::g_data = Task::Build(500);
        UITaskEquipButtonList* window = ui().OpenUI<UITaskEquipButtonList>(ePanelShowStyle::Nomal);
        Frames(6);
        return window ? window->sceneObject()->GetComponentInChildren<TaskEquipButtonList>(true) : nullptr;
    }
    bool ListOpen() {
        UITaskEquipButtonList* w = ui().GetUI<UITaskEquipButtonList>();
        return w && w->m_isShow;
    }
    bool BossOpen() {
        UIWorldBoss* w = ui().GetUI<UIWorldBoss>();
        return w && w->m_isShow;
    }
    Engine::Vector2 ScreenOf(Engine::SceneObject* object) {
        const Engine::Vector3 p = root->UICamera->WorldToScreenPoint(object->transform()->position());
        return {p.x, p.y};
    }
    static std::string LabelOf(const Engine::Ref<Engine::UI::Button>& b) {
        auto* l = b->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
        return l ? l->text() : "?";
    }
    static bool Flashing(const Engine::Ref<Engine::UI::Button>& b) {
        auto* t = b->sceneObject()->GetComponent<Engine::UI::TweenAlpha>();
        return t && t->enabled();
    }
};

// A single entry goes at once and the list closes: kind 3 opens the boss window, not the NPC.
TEST_F(TaskEquipButtonListTest, ASingleEntryGoesAtOnce) {
    ASSERT_TRUE(Open("3,0,10003"));
    EXPECT_TRUE(BossOpen());
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(Engine::UI::EventCamera::hasClickHook());
}

// Buttons by entry: clones of the first for longer lists, the background by their number, labels
// and flashing by the entry; an unknown kind keeps its label and does nothing.
TEST_F(TaskEquipButtonListTest, ButtonsByEntry) {
    TaskEquipButtonList* list = Open("1,1;3,0,10003");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_buttonList.size(), 2u);
    EXPECT_EQ(list->m_backGround->height(), 160);
    EXPECT_EQ(LabelOf(list->m_buttonList[0]), "bosses");
    EXPECT_EQ(LabelOf(list->m_buttonList[1]), "compose");
    EXPECT_TRUE(Flashing(list->m_buttonList[0]));
    EXPECT_FALSE(Flashing(list->m_buttonList[1]));
    EXPECT_EQ(list->m_equipNpcId, 10003);
    EXPECT_TRUE(ListOpen());
    ui().CloseUIPopState<UITaskEquipButtonList>(ePanelShowStyle::Nomal);
    Frames(2);

    // A later showing replaces a button's action rather than adding to it.
    list = Open("2,0;1,0");
    list->m_buttonList[0]->HandleClick();
    Frames(2);
    EXPECT_TRUE(ui().GetUI<UIOpenServerActivity>());
    EXPECT_FALSE(BossOpen());
    ui().CloseUIPopState<UITaskEquipButtonList>(ePanelShowStyle::Nomal);
    Frames(2);

    list = Open("9,0;2,0;4,0,10005");
    ASSERT_EQ(list->m_buttonList.size(), 3u);
    EXPECT_EQ(list->m_backGround->height(), 240);
    // The first button keeps the label of the earlier showing, and has no action now.
    EXPECT_EQ(LabelOf(list->m_buttonList[0]), "gift");
    ui().CloseUI<UIOpenServerActivity>();
    Frames(2);
    list->m_buttonList[0]->HandleClick();
    Frames(2);
    EXPECT_FALSE(ui().GetUI<UIOpenServerActivity>()->m_isShow);
    EXPECT_EQ(LabelOf(list->m_buttonList[1]), "gift");
    EXPECT_EQ(LabelOf(list->m_buttonList[2]), "go");
    EXPECT_EQ(list->m_npcId, 10005);
}

// While open the list owns the click hook: a tap on a shortcut keeps it open and runs the action,
// a tap anywhere else closes it and gives the hook up.
TEST_F(TaskEquipButtonListTest, AnOutsideClickClosesTheShortcuts) {
    TaskEquipButtonList* list = Open("1,0;2,0");
    ASSERT_TRUE(list);
    ASSERT_EQ(Engine::UI::EventCamera::clickHookOwner(), list);
    TapScreen(ScreenOf(list->m_buttonList[0]->sceneObject()));
    Frames(2);
    EXPECT_TRUE(BossOpen());
    EXPECT_TRUE(ListOpen());
    EXPECT_TRUE(Engine::UI::EventCamera::hasClickHook());

    TapScreen({5, 5});
    Frames(2);
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(Engine::UI::EventCamera::hasClickHook());
}

// The equipment-collection task reaching its target closes the list.
TEST_F(TaskEquipButtonListTest, TheFinishedEquipmentTaskClosesTheShortcuts) {
    ASSERT_TRUE(Open("1,0;2,0"));
    UITBE::instance().OnEvent(TaskBroadcast::EquipTaskFinishClose);
    Frames(2);
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(Engine::UI::EventCamera::hasClickHook());
}

}  // namespace
