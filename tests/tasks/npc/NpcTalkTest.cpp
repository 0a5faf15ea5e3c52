#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "shop/UIShop.h"
#include "shop/UIShopData.h"
#include "tasks/TaskManager.h"
#include "tasks/model/Task.h"
#include "tasks/npc/NpcTalk.h"
#include "tasks/npc/TaskNpc.h"
#include "tasks/npc/TaskNpcItem.h"
#include "tasks/npc/UINpcTalk.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NpcManager.h"

namespace {

// The dialogue from its data-pack layout, with NPC rows, tasks and the requests sent.
class NpcTalkTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(getenv("ECHO") != nullptr);
        Start({{"UINPCTalk", DataFile("UI/UINPCTalk.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        for (int id : {500, 501, 502, 503, 600})
            LanguageManager::instance().m_language.InsertOrAssign(id, "T" + std::to_string(id));
        LanguageManager::instance().m_language.InsertOrAssign(11114, "<{0}>");
        TableWriter consts;
        ConstDefineDef interval;
        interval.m_id = 73;
        interval.m_value_int = 2;
        interval.SavePublicData(consts);
        ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
    }
    void TearDown() override {
        TaskNpc::g_data.reset();
        sent.reset();
        Engine::ResetSingletons();
    }

    struct Row {
        int id;
        std::string function;
        std::string sell;
        std::string uiname;
    };
    static void Rows(const std::vector<Row>& rows) {
        TableWriter w;
        for (const Row& r : rows) {
            NpcDef row;
            row.m_id = r.id;
            row.m_name = "npc" + std::to_string(r.id);
            row.m_talk = "hello " + std::to_string(r.id);
            row.m_function = r.function;
            row.m_sell = r.sell;
            row.m_uiname = r.uiname;
            row.SavePublicData(w);
        }
        NpcDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The NPC of row `id` becomes the current one.
    NPCBase* Talk(int id) {
        ProtoNetWorkMessage::gs2c_look_info_npc look;
        look.set_id(++m_nextId);
        look.set_npc_data_id(id);
        NPCBase* npc = NpcManager::instance().Create(m_nextId, look);
        npc->m_def = NpcDefManagerInstance::instance().GetDataByID(id);
        NpcManager::instance().CurrentNpc = Engine::Ref<NPCBase>(npc);
        return npc;
    }
    void Open() {
        ui().OpenUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(10);
    }
    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    static std::shared_ptr<Task> Add(int id, int npc, Task_Type kind, TaskState state) {
        TaskDef def;
        def.m_id = id;
        def.m_startNpc = npc;
        def.m_endNpc = npc;
        auto task = std::make_shared<Task>();
        task->OwnRow(def);
        task->m_taskName = "task" + std::to_string(id);
        task->m_taskMainType = kind;
        task->m_taskState = state;
        task->m_startNpcTalk = {"start talk"};
        task->m_endNpcTalk = {"end talk"};
        TaskManager& book = TaskManager::instance();
        if (state == TaskState::TaskCanGet)
            book.m_canGetDic.Set(id, task);
        else
            book.m_getDic.Set(id, task);
        return task;
    }
    NpcTalk* Dialogue() {
        auto* window = ui().GetUI<UINpcTalk>();
        return window ? window->sceneObject()->GetComponentInChildren<NpcTalk>(true) : nullptr;
    }
    TaskNpc* Tasks() {
        auto* window = ui().GetUI<UINpcTalk>();
        return window ? window->sceneObject()->GetComponentInChildren<TaskNpc>(true) : nullptr;
    }
    bool WindowShown() {
        auto* window = ui().GetUI<UINpcTalk>();
        return window && window->m_isShow;
    }
    std::vector<int> Sent() {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        return ids;
    }
    static std::vector<std::string> Buttons(const NpcTalk& talk) {
        std::vector<std::string> out;
        for (const auto& b : talk.m_cloneLis)
            if (const Engine::UI::Label* label = b.Get())
                out.push_back(label->sceneObject()->active()
                                  ? label->sceneObject()->name() + "=" + label->text()
                                  : "-");
        return out;
    }

    std::optional<SentFrames> sent;
    std::int64_t m_nextId = 100;
};

TEST_F(NpcTalkTest, BothNpcLayoutsAreSound) {
    for (const char* name : {"UI/UINPCTalk.xml", "UI/UINpcFunc.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

// The buttons of the first NPC are reused, in place, for the next: renamed by the service's
// enumeration name, re-captioned, the spare ones hidden; a service from 34 on makes no button.
TEST_F(NpcTalkTest, ServiceButtons_AreReusedForTheNextNpc) {
    Rows({{1, "23,502;2,500;40,503;9,501", "", ""}, {2, "13,600", "", ""}});
    Talk(1);
    Open();
    NpcTalk* talk = Dialogue();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->m_title->text(), "npc1");
    EXPECT_EQ(talk->m_talk->text(), "hello 1");
    EXPECT_EQ(Buttons(*talk),
              (std::vector<std::string>{"Npc_RankingList=[u]T502[/u]", "Npc_Accessories=[u]T500[/u]",
                                        "Npc_Weapon=[u]T501[/u]"}))
        << "in the order of the cell";
    const Engine::Vector3 secondRow = talk->m_cloneLis[1]->transform()->localPosition();
    EXPECT_EQ(talk->m_cloneLis[0]->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(secondRow.y, -82.0f);

    ui().CloseUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Talk(2);
    Open();
    EXPECT_EQ(Buttons(*talk), (std::vector<std::string>{"Npc_Book=[u]T600[/u]", "-", "-"}));
    EXPECT_EQ(talk->m_cloneLis[0]->transform()->localPosition().y, 0.0f);
}

// A shop service hands the NPC's goods to the shop, in buy mode and with the service that chose
// it, and opens the shop window.
TEST_F(NpcTalkTest, ShopService_FillsTheShopDataAndOpensTheShop) {
    Rows({{7, "12,500", "50000000;10090001", ""}});
    Talk(7);
    Open();
    NpcTalk* talk = Dialogue();
    ASSERT_NE(talk, nullptr);
    ASSERT_FALSE(talk->m_cloneLis.empty());
    UIShopData::m_CurrentType = 3;
    talk->ServicesCallBack(talk->m_cloneLis[0]->sceneObject());
    EXPECT_EQ(UIShopData::m_CurrentType, 1);
    EXPECT_EQ(UIShopData::m_NpcID, 7);
    EXPECT_EQ(UIShopData::m_NpcServericeType, eNpcServicesType::Npc_Drug);
    ASSERT_EQ(UIShopData::m_ShopList.size(), 2u);
    EXPECT_EQ(UIShopData::m_ShopList[1].m_Item->ItemID(), 10090001);
    EXPECT_NE(ui().GetUI<UIShop>(), nullptr);
}

// A pure transport NPC opens its list at once; a target without an NPC row is not offered (it
// would keep the name and target of an earlier NPC's entry).
TEST_F(NpcTalkTest, TransferList_OpensAtOnce_AndHidesTargetsWithoutARow) {
    Rows({{1, "1,500", "3;99;4", ""},
          {3, "2,500", "", "Town"},
          {4, "2,500", "", "Field"},
          {5, "1,600", "4;3", ""}});
    Talk(5);
    Open();
    NpcTalk* talk = Dialogue();
    ASSERT_NE(talk, nullptr);
    ASSERT_TRUE(talk->m_Transfer->active());
    EXPECT_EQ(Buttons(*talk), (std::vector<std::string>{"Npc_Transfer=（T600）"}));
    EXPECT_FALSE(talk->m_cloneLis[0]->transform()->GetChild(0)->sceneObject()->active());
    EXPECT_EQ(talk->m_TransferTable[0]->name(), "4");
    EXPECT_TRUE(talk->m_TransferTable[1]->active());
    // The list takes the service buttons' place: they are put away with it open and come back as
    // it closes; the greeting stays.
    EXPECT_TRUE(talk->m_talk->sceneObject()->active());
    EXPECT_FALSE(talk->m_topLeft->sceneObject()->active());
    talk->CloseTransfreCallBack();
    EXPECT_TRUE(talk->m_topLeft->sceneObject()->active());

    ui().CloseUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Talk(1);
    Open();
    ASSERT_TRUE(talk->m_Transfer->active());
    const auto entry = [talk](int k) { return talk->m_TransferTable[static_cast<std::size_t>(k)].Get(); };
    const auto caption = [&](int k) {
        return entry(k)->transform()->Find("Label")->sceneObject()->GetComponent<Engine::UI::Label>()->text();
    };
    EXPECT_TRUE(entry(0)->active());
    EXPECT_EQ(entry(0)->name(), "3");
    EXPECT_EQ(caption(0), "[u]Town");
    EXPECT_FALSE(entry(1)->active()) << "no row for NPC 99";
    EXPECT_TRUE(entry(2)->active());
    EXPECT_EQ(entry(2)->name(), "4");
    EXPECT_EQ(caption(2), "[u]Field");
    EXPECT_FALSE(entry(3)->active());
}

// On the guild battlefield a transfer moves on only when the guild may: out of time, nothing is sent
// and the dialogue closes.
TEST_F(NpcTalkTest, TransferOnTheBattlefield_AsksTheGuild) {
    LanguageManager::instance().m_language.InsertOrAssign(1011476, "time is up");
    std::vector<std::string> tips;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&tips](const std::string& t) { tips.push_back(t); });
    Rows({{5, "1,600", "4", ""}, {4, "2,500", "", "Field"}});
    SceneHelper::s_currentMapType = Map_Type::GuildPVP;
    Talk(5);
    Open();
    NpcTalk* talk = Dialogue();
    ASSERT_NE(talk, nullptr);
    ASSERT_TRUE(talk->m_Transfer->active());
    talk->TransfreCallBack(talk->m_TransferTable[0].Get());
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(tips, (std::vector<std::string>{"time is up"}));
    EXPECT_FALSE(WindowShown());
}

// An NPC with tasks shows no service button; the task part lists the tasks, a daily task's row
// stays hidden in its place.
TEST_F(NpcTalkTest, NpcWithTasks_ListsThemInsteadOfServices) {
    Rows({{1, "2,500;9,501", "", ""}});
    Add(10, 1, Task_Type::Main, TaskState::TaskCanComplete);
    Add(11, 1, Task_Type::Daily, TaskState::TaskCanGet);
    Add(12, 1, Task_Type::Feeder, TaskState::TaskCanGet);
    Talk(1);
    Open();
    NpcTalk* talk = Dialogue();
    TaskNpc* tasks = Tasks();
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(talk->m_cloneLis.empty()) << "a new button is not made while the NPC has tasks";
    EXPECT_TRUE(tasks->m_taskList->active());
    EXPECT_FALSE(tasks->m_specificTask->active());
    ASSERT_GE(tasks->m_list.size(), 4u);
    EXPECT_EQ(tasks->m_list[0]->m_name->text(), "<task10>");
    EXPECT_FALSE(tasks->m_list[1]->sceneObject()->active());
    EXPECT_TRUE(tasks->m_list[2]->sceneObject()->active());
    EXPECT_EQ(tasks->m_list[2]->data()->taskId(), 12);
    EXPECT_FALSE(tasks->m_list[3]->sceneObject()->active());
}

// A daily task waiting at an NPC is never listed by the dialogue: alone, it leaves the NPC its
// greeting and its services (it would leave an empty dialogue with the task's talk).
TEST_F(NpcTalkTest, OnlyADailyTaskHere_GreetingAndServicesStay) {
    Rows({{1, "2,500;9,501", "", ""}});
    Add(11, 1, Task_Type::Daily, TaskState::TaskCanGet)->m_startNpcTalk = {"0"};
    Talk(1);
    Open();
    NpcTalk* talk = Dialogue();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->m_talk->text(), "hello 1");
    EXPECT_EQ(Buttons(*talk),
              (std::vector<std::string>{"Npc_Accessories=[u]T500[/u]", "Npc_Weapon=[u]T501[/u]"}));
}

// The auto timer hands in only a task that can be handed in, only while its view shows, and
// only once: a task to take is never handed in, and leaving the view stops it.
TEST_F(NpcTalkTest, AutoTimer_HandsInOnlyAShownTaskThatCanBeHandedIn) {
    Rows({{1, "2,500", "", ""}});
    auto take = Add(20, 1, Task_Type::Main, TaskState::TaskCanGet);
    auto done = Add(21, 1, Task_Type::Main, TaskState::TaskCanComplete);
    Talk(1);
    Open();
    TaskNpc* tasks = Tasks();
    ASSERT_NE(tasks, nullptr);

    tasks->NpcTaskItemOnClick(take);
    EXPECT_TRUE(tasks->m_receiveTask->active());
    EXPECT_EQ(tasks->m_talk->text(), "start talk");
    Frames(90, 0.1f);
    EXPECT_TRUE(Sent().empty()) << "a task to take is not handed in by the timer";

    // Leaving the view stops the timer, even for a task that can be handed in.
    tasks->NpcTaskItemOnClick(done);
    tasks->LeaveOnClick();
    EXPECT_TRUE(tasks->m_taskList->active());
    Frames(90, 0.1f);
    EXPECT_TRUE(Sent().empty());

    tasks->NpcTaskItemOnClick(done);
    EXPECT_TRUE(tasks->m_receiveAward->active());
    EXPECT_EQ(tasks->m_talk->text(), "end talk");
    Frames(30, 0.1f);
    EXPECT_EQ(Sent(), (std::vector<int>{19006}));
    EXPECT_FALSE(WindowShown());
    Frames(60, 0.1f);
    EXPECT_EQ(Sent(), (std::vector<int>{19006})) << "hidden with the dialogue, the timer is gone";
}

// The task the auto-go features opens at once; a featured task the NPC does not list is
// forgotten and the list shows. Accepting a main task sends the accept and closes the dialogue.
TEST_F(NpcTalkTest, FeaturedTask_OpensItsView_AndAcceptCloses) {
    Rows({{1, "2,500", "", ""}});
    auto take = Add(30, 1, Task_Type::Main, TaskState::TaskCanGet);
    TaskNpc::g_data = std::make_shared<Task>();
    Talk(1);
    Open();
    TaskNpc* tasks = Tasks();
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->m_taskList->active());
    EXPECT_FALSE(TaskNpc::g_data);

    ui().CloseUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    TaskNpc::g_data = take;
    Open();
    EXPECT_TRUE(tasks->m_specificTask->active());
    EXPECT_EQ(tasks->m_data, take);
    EXPECT_FALSE(TaskNpc::g_data);
    tasks->ReceiveTaskOnClick();
    EXPECT_EQ(Sent(), (std::vector<int>{19003}));
    ProtoNetWorkMessage::c2gs_accept_task accept;
    accept.ParseFromString(sent->Frames().front().body);
    EXPECT_EQ(accept.task_data_id(), 30);
    EXPECT_FALSE(WindowShown());
}

}  // namespace
