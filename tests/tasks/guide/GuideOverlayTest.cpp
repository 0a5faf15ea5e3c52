/*
 * Plays guide steps against the overlay window and the goal window, frame by frame, with clicks
 * and events raised by hand. GuideOverlayTest creates targets under the root panel, loads steps,
 * triggers one and lets frames pass until the overlay has found and lifted its target. The checks
 * then cover how the step ends: the guide flag, the record of finished steps, the next step and
 * the target's restored layer and clicks. GuideGoalTest writes one table cell, opens the goal
 * window and compares the buttons built from it.
 */
#include <gtest/gtest.h>

#include "GuideTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/NpcDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "platform/Layers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "tasks/guide/Guide.h"
#include "tasks/guide/GuideGoal.h"
#include "tasks/guide/UIGuideGoal.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UIButtonList.h"
#include "world/player/PlayerData.h"

namespace {

using T = eGuideTriggerType;

class GuideOverlayTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // Guide paths such as "Hud/Bag" are looked up below this panel, so the targets are created
        // there.
        panel = root->m_UIRoot->transform()->Find("Camera/Anchor/Panel");
        ASSERT_TRUE(panel);
    }
    // A button at "Camera/Anchor/Panel/Hud/<name>" with a click of its own.
    Engine::SceneObject* Target(const std::string& name) {
        // The Hud node is made on the first call and shared by later targets of the same test.
        Engine::Transform* hud = panel->Find("Hud");
        if (!hud) {
            Engine::SceneObject* h = Engine::SceneObject::Create("Hud");
            h->transform()->SetParent(panel, false);
            hud = h->transform();
        }
        Engine::SceneObject* go = Engine::SceneObject::Create(name);
        go->transform()->SetParent(hud, false);
        // The UI layer is the starting point that tests compare with after the overlay has let go
        // of the target.
        go->set_layer(Engine::Layers::kUI);
        go->AddComponent<Engine::UI::Sprite>()->set_width(80);
        // Counts the target's own work, apart from anything the guide adds to a press.
        Engine::UI::EventListener::Get(go)->onClick = [this](Engine::SceneObject*) { ++ownClicks; };
        return go;
    }
    // Returns null while the guide window does not exist; callers that go on to use it assert
    // first.
    Guide* Overlay() {
        UIGuide* window = ui().GetUI<UIGuide>();
        return window ? window->sceneObject()->GetComponentInChildren<Guide>(true) : nullptr;
    }
    // Advances the world and then the timed tasks once per frame, so n frames cover n * dt seconds
    // for both: 70 frames at 0.1 are 7 seconds.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    static int GuideLayer() { return Engine::Layers::FromName("Guide"); }

    Engine::Transform* panel = nullptr;
    int ownClicks = 0;
};

TEST_F(GuideOverlayTest, TargetFound_IsLiftedAFrameLater_AndPutBackWhenPressed) {
    Engine::SceneObject* target = Target("Bag");
    // A step lists its id, trigger kind, trigger value, next step and target path. Accepting task
    // 9 starts step 30 here, and 31 has no trigger of its own but follows it.
    Steps({{30, 6, 9, 31, "Hud/Bag"}, {31}});
    GuideData().TriggerGuide(T::AcceptTask, 9);
    // The search and the lift take several frames, so the overlay is not inspected right after the
    // trigger.
    Frames(10);
    Guide* overlay = Overlay();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->TriggerTrans);
    EXPECT_EQ(target->layer(), GuideLayer());
    ASSERT_TRUE(target->GetComponent<Engine::UI::Panel>());
    EXPECT_EQ(target->GetComponent<Engine::UI::Panel>()->depth(), 10);

    // Calls the listener directly, as a press would; both the target's own handler and the end of
    // the step must run.
    Engine::UI::EventListener::Get(target)->onClick(target);
    Frames(2);
    EXPECT_EQ(ownClicks, 1) << "the target still does its own job";
    EXPECT_EQ(target->layer(), Engine::Layers::kUI);
    EXPECT_FALSE(target->GetComponent<Engine::UI::Panel>());
    EXPECT_EQ(GuideData().CurrentIndex, 31) << "the next step follows";
    EXPECT_FALSE(GuideData().HavThisGuide(30));
    EXPECT_TRUE(GuideData().OverGroup.empty()) << "the record went out";
    // A second press after the step has ended reaches the target's own handler alone, taking the
    // count from 1 to 2.
    Engine::UI::EventListener::Get(target)->onClick(target);
    EXPECT_EQ(ownClicks, 2);
}

TEST_F(GuideOverlayTest, TargetMissing_SearchGivesUpAfterEightSeconds_AndTheStepEnds) {
    Steps({{32, 6, 9, 33, "Hud/Nowhere"}, {33}});
    GuideData().TriggerGuide(T::AcceptTask, 9);
    // 7 seconds have passed, still inside the 8-second limit; the 15 frames further down bring it
    // to 8.5.
    Frames(70, 0.1f);
    EXPECT_EQ(Engine::Log::Count("找不到路径Hud/Nowhere"), 0u) << "still searching at 7 s";
    EXPECT_TRUE(GuideData().IsGuideIng);
    Frames(15, 0.1f);
    EXPECT_EQ(Engine::Log::Count("找不到路径Hud/Nowhere"), 1u);
    Frames(2);
    EXPECT_FALSE(GuideData().IsGuideIng) << "nothing holds the player";
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(ClickCheck::NeedCheck()) << "world taps are back";
    EXPECT_EQ(GuideData().CurrentIndex, 32) << "no next step follows a step nobody could press";
    // The target appears after the search has ended, and ten more frames must not pick it up.
    Target("Nowhere");
    Frames(10);
    EXPECT_FALSE(Overlay()->TriggerTrans);
}

// The over button ends whatever step is shown, a lifted target going back to its place.
TEST_F(GuideOverlayTest, OverButton_EndsTheStepAndFreesThePlayer) {
    Engine::SceneObject* target = Target("Bag");
    Steps({{30, 6, 9, 31, "Hud/Bag"}, {31}});
    GuideData().TriggerGuide(T::AcceptTask, 9);
    Frames(10);
    Guide* overlay = Overlay();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->TriggerTrans);
    Engine::SceneObject* over = overlay->OverBtn.Get();
    ASSERT_TRUE(over && over->activeInHierarchy());
    EXPECT_EQ(over->layer(), GuideLayer()) << "the guide camera reaches it";
    auto* listener = Engine::UI::EventListener::Get(over);
    // Stops the test before an empty handler would be called.
    ASSERT_TRUE(listener->onClick);
    listener->onClick(over);
    Frames(2);
    EXPECT_FALSE(GuideData().IsGuideIng);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(ClickCheck::NeedCheck());
    EXPECT_EQ(target->layer(), Engine::Layers::kUI);
    EXPECT_FALSE(target->GetComponent<Engine::UI::Panel>());
    EXPECT_FALSE(GuideData().HavThisGuide(30)) << "recorded as over";
    EXPECT_TRUE(GuideData().OverGroup.empty()) << "the record went out";
    EXPECT_EQ(GuideData().CurrentIndex, 30) << "skipped, not followed";
    // The count is 1 and not 2 because the over button ended the step without pressing the target.
    Engine::UI::EventListener::Get(target)->onClick(target);
    EXPECT_EQ(ownClicks, 1) << "the target is the player's again";
}

// Step 8 and a step without a path have nothing to press: they end at the next frame; the
// fly-shoes step waits for its route.
TEST_F(GuideOverlayTest, StepWithoutATarget_EndsUnlessItIsTheFlyShoesStep) {
    // Trigger values 9 and 10 pick step 8 and the pathless step 40. Step 88 has no trigger and is
    // started further down.
    Steps({{8, 6, 9}, {40, 6, 10}, {88}});
    for (int trigger : {9, 10}) {
        SCOPED_TRACE(trigger);
        GuideData().TriggerGuide(T::AcceptTask, trigger);
        // Shows that the step really began, so the later check proves an ending and not a trigger
        // that did nothing.
        ASSERT_TRUE(GuideData().IsGuideIng);
        Frames(10);
        EXPECT_FALSE(GuideData().IsGuideIng);
        EXPECT_FALSE(OverlayShown());
    }
    // Step 88 is started by TriggerFluGuide and not by a task, with one FlyItemID item placed in
    // the bag first.
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    bag.set_CurGridNum(10);
    auto shoes = std::make_shared<Item>();
    shoes->m_ItemID = GuideData().FlyItemID;
    shoes->m_count = std::make_shared<Counter>(1);
    bag.AddItem(shoes);
    GuideData().TriggerFluGuide();
    ASSERT_EQ(GuideData().CurrentIndex, 88);
    Frames(5);
    EXPECT_TRUE(GuideData().IsGuideIng) << "ends with its route";
}

TEST_F(GuideOverlayTest, StepThree_EndsOnADragEnd_NotOnAClick) {
    Engine::SceneObject* target = Target("Drag");
    Steps({{3, 6, 9, 0, "Hud/Drag"}});
    GuideData().TriggerGuide(T::AcceptTask, 9);
    Frames(10);
    ASSERT_TRUE(Overlay()->TriggerTrans);
    // A click does the target's own work but leaves this step running; the drag end alone finishes
    // it.
    Engine::UI::EventListener::Get(target)->onClick(target);
    EXPECT_TRUE(GuideData().IsGuideIng);
    EXPECT_EQ(ownClicks, 1);
    Engine::UI::EventListener::Get(target)->onDragEnd(target);
    Frames(1);
    EXPECT_FALSE(GuideData().IsGuideIng);
    EXPECT_EQ(target->layer(), Engine::Layers::kUI);
}

TEST_F(GuideOverlayTest, StepThirteen_EndsOnlyWhenTheSkillSlotsChange) {
    Engine::SceneObject* target = Target("Skill");
    Steps({{13, 6, 9, 0, "Hud/Skill"}});
    GuideData().TriggerGuide(T::AcceptTask, 9);
    Frames(10);
    ASSERT_TRUE(Overlay()->TriggerTrans);
    EXPECT_FALSE(target->GetComponent<Engine::UI::Panel>()) << "no extra panel in step 13";
    // The event carries whether the slots changed: false leaves the step running, true ends it at
    // once, without a frame in between.
    UIEM::instance().OnEvent<bool>(UIEventEnum::GuideSkillSlot, false);
    EXPECT_TRUE(GuideData().IsGuideIng);
    UIEM::instance().OnEvent<bool>(UIEventEnum::GuideSkillSlot, true);
    EXPECT_FALSE(GuideData().IsGuideIng);
    EXPECT_EQ(target->layer(), Engine::Layers::kUI);
}

TEST_F(GuideOverlayTest, StepThirteenEndedFromOutside_LeavesNoSkillSlotListener) {
    Target("Skill");
    // Step 14 is there to be hit by a listener that step 13 failed to remove.
    Steps({{13, 6, 9, 0, "Hud/Skill"}, {14, 6, 10, 0}});
    GuideData().TriggerGuide(T::AcceptTask, 9);
    Frames(10);
    UIEM::instance().OnEvent(UIEventEnum::OverGuide);
    EXPECT_FALSE(GuideData().IsGuideIng);
    GuideData().TriggerGuide(T::AcceptTask, 10);
    // Raised before any frame runs, because step 14 has no path and would end by itself at the
    // next frame.
    UIEM::instance().OnEvent<bool>(UIEventEnum::GuideSkillSlot, true);
    EXPECT_TRUE(GuideData().IsGuideIng) << "a later skill change ends nothing";
}

TEST_F(GuideOverlayTest, FirstStep_BeginButtonEndsIt_NoReportNoNextStep) {
    Steps({{1, 0, 0, 2}, {2}});
    int autoTask = 0;
    // The task's run starts with the guide no longer holding tasks back.
    bool guidingThen = true;
    UIEM::instance().AddEvent<>(UIEventEnum::AutoTaskByEvent, this, nullptr, [&] {
        ++autoTask;
        guidingThen = GuideData().IsGuideIng;
    });
    // TriggerGuide without arguments starts the step named by CurrentIndex, so the index is set
    // first.
    GuideData().CurrentIndex = 1;
    GuideData().TriggerGuide();
    Frames(10);
    Guide* overlay = Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->Birth->active());
    Engine::Transform* begin = overlay->Birth->transform()->Find("BeginBtn");
    ASSERT_TRUE(begin);
    Engine::UI::EventListener::Get(begin->sceneObject())->onClick(begin->sceneObject());
    // The handler captures locals by reference and must not outlive them.
    UIEM::instance().RemoveEvent<>(UIEventEnum::AutoTaskByEvent, this, nullptr);
    EXPECT_FALSE(GuideData().IsGuideIng);
    EXPECT_EQ(autoTask, 1);
    EXPECT_FALSE(guidingThen);
    // The finished step is still held here, unlike in the other steps, where OverGroup is empty
    // once the record went out.
    EXPECT_EQ(GuideData().OverGroup, "_1@0") << "the first step alone waits";
    EXPECT_EQ(GuideData().CurrentIndex, 1);
}

// The new-goods step offers the bag's first 70000013: equipment the role may wear is put on, any
// other item is used once, equipment for another career or sex is refused and the step stays.
TEST_F(GuideOverlayTest, NewGoodsStep_UseButtonEquipsOrUses_RefusesAnotherCareerOrSex) {
    struct Case {
        int type, career, sex;
        int sentId;  // 0: nothing sent
        int notice;  // 0: none
    };
    // The player has career 1 and sex 1. Type 3 is equipment: career 0 and sex 2 fit this player,
    // as does the exact match 1 and 1, so both send 17004. Type 1 is used instead, with 16009.
    // Career 2 is refused with notice 70080, and career 0 with sex 0 is refused with 100101001.
    const Case cases[] = {
        {3, 0, 2, 17004, 0}, {3, 1, 1, 17004, 0},     {1, 0, 2, 16009, 0},
        {3, 2, 2, 0, 70080}, {3, 0, 0, 0, 100101001},
    };
    // Each notice text is its own id, so the text received tells which notice was shown.
    for (int id : {70080, 100101001})
        LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id));
    std::vector<std::string> notices;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&notices](const std::string& t) { notices.push_back(t); });
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_info.m_career = 1;
    player.m_info.m_sex = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.career) + "/" + std::to_string(c.sex));
        TableWriter w;
        ItemDef row;
        row.m_id = Guide::kNewGoodsItemID;
        row.m_type = c.type;
        row.m_equipment = 1;
        row.m_usecareer = c.career;
        row.m_usesex = c.sex;
        row.m_overlaycnt = 1;
        row.m_bagicon = "icon_goods";
        row.m_description = "a fine sword";
        row.SavePublicData(w);
        // The table is loaded anew for each case, before the item is built, so the item meets the
        // row of its own case.
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        // Clears the slot the previous case filled, so that the new item takes index 7.
        player.m_items.RemoveItem(7);
        ProtoNetWorkMessage::item_info record;
        record.set_id(900);
        record.set_item_id(Guide::kNewGoodsItemID);
        record.set_count(1);
        record.set_index(7);
        player.m_items.AddItem(std::make_shared<Item>(record));
        notices.clear();
        Steps({{2}});
        // Starts step 2 directly, as the row has neither a trigger nor a path.
        GuideData().TriggerGuideTest(2);
        Frames(6);
        Guide* overlay = Overlay();
        ASSERT_TRUE(overlay);
        ASSERT_TRUE(overlay->NewGoods->active());
        EXPECT_EQ(overlay->GoodsLabel->text(), "a fine sword");
        EXPECT_EQ(overlay->GoodsIcon->spriteName(), "icon_goods");
        // Drops what was sent while the step opened; the counts below belong to the button alone.
        sent->Clear();
        Engine::SceneObject* use = overlay->UseBtn.Get();
        ASSERT_TRUE(use);
        Engine::UI::EventListener::Get(use)->onClick(use);
        int equips = 0, uses = 0;
        for (const auto& f : sent->Frames()) {
            if (f.id == 17004) {
                ProtoNetWorkMessage::c2gs_equip_item m;
                m.ParseFromString(f.body);
                // The equip request names the bag slot, 7, and not the record id 900.
                EXPECT_EQ(m.index(), 7);
                ++equips;
            }
            if (f.id == 16009) {
                ProtoNetWorkMessage::c2gs_use_item m;
                m.ParseFromString(f.body);
                EXPECT_EQ(m.num(), 1);
                ++uses;
            }
        }
        EXPECT_EQ(equips, c.sentId == 17004 ? 1 : 0);
        EXPECT_EQ(uses, c.sentId == 16009 ? 1 : 0);
        if (c.notice) {
            // The whole list is compared, so a second notice would fail the case too.
            EXPECT_EQ(notices, (std::vector<std::string>{std::to_string(c.notice)}));
            EXPECT_TRUE(overlay->NewGoods->active()) << "the step stays open";
        } else {
            EXPECT_TRUE(notices.empty());
            EXPECT_FALSE(overlay->NewGoods->active());
        }
        // A refused item leaves the step open, so it is ended by hand, and two frames pass before
        // the next case reuses the overlay.
        GuideData().OverGuide();
        Frames(2);
    }
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
}

// With no 70000013 in the bag (the gift opened already, or never given) the new-goods page has
// nothing to offer: it does not show, and the step ends as done, freeing the player.
TEST_F(GuideOverlayTest, NewGoodsStep_WithoutTheGift_EndsAsDone) {
    Steps({{2, 7, 1001}});
    GuideData().TriggerGuide(T::FinishTask, 1001);
    // The step does start; that there is nothing to offer shows in the frames that follow.
    ASSERT_TRUE(GuideData().IsGuideIng);
    Frames(6);
    EXPECT_FALSE(GuideData().IsGuideIng);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(GuideData().HavThisGuide(2)) << "recorded as done";
}

TEST_F(GuideOverlayTest, BoxLeftOfTheCentre_MirrorsTheArrow_TextToItsRight) {
    // -200 lies left of the centre and mirrors the arrow. 0 is the boundary and counts as not
    // left, so it keeps the unmirrored form.
    for (float x : {-200.f, 0.f}) {
        Engine::SceneObject* target = Target("Box");
        target->transform()->set_localPosition({x, 0, 0});
        Steps({{33, 6, 9, 0, "Hud/Box"}});
        // Resets the record of finished steps, without which step 33 would be over already for the
        // second position.
        GuideData().InitOverGuide("@0");
        GuideData().TriggerGuide(T::AcceptTask, 9);
        Frames(10);
        Guide* overlay = Overlay();
        ASSERT_TRUE(overlay && overlay->TriggerTrans);
        const bool left = x < 0;
        EXPECT_EQ(overlay->DescLabel->pivot(), left ? Engine::UI::Pivot::Left : Engine::UI::Pivot::Right)
            << x;
        // The step ends before its target is destroyed, so the overlay lets go of an object that
        // still exists.
        UIEM::instance().OnEvent(UIEventEnum::OverGuide);
        Engine::DestroyNow(target);
    }
}

TEST_F(GuideOverlayTest, LayoutsNameOnlyWhatExists) {
    for (const char* name : {"UI/UIGuide.xml", "UI/UIGuideGoal.xml", "UI/UIEliteChallenge.xml",
                             "UI/UIEliteChallengeAccept.xml", "UI/UIEquipHandbook.xml"}) {
        // Gathers the problems of one layout into a single text, so a failure lists them together.
        std::string text;
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            text += problem.ToString() + "\n";
        EXPECT_TRUE(text.empty()) << name << ":\n" << text;
    }
}

class GuideGoalTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // The two layouts are handed over before any window opens, as the goal window is built
        // from them.
        Start({{"UIGuide", DataFile("UI/UIGuide.xml")}, {"UIGuideGoal", DataFile("UI/UIGuideGoal.xml")}});
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{{300400001, "boss"},
                                                                               {304505049, "gift"},
                                                                               {304505050, "compose"},
                                                                               {70214, "hall"},
                                                                               {5500002, "dragon"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // Writes cell as the one goal row and opens the window on it. Entries are separated by
    // semicolons and may name an NPC after a comma: "3,5001" is type 3 with NPC 5001. Returns null
    // if the window did not open.
    GuideGoal* Open(const std::string& cell) {
        TableWriter w;
        GuidegoalDef row;
        row.m_id = 1;
        row.m_mapnpcid = cell;
        row.SavePublicData(w);
        GuidegoalDefManagerInstance::instance().LoadBytes(w.Take());
        UIGuideGoal* window = ui().OpenUI<UIGuideGoal>(ePanelShowStyle::Nomal);
        world.Step(4);
        return window ? window->sceneObject()->GetComponentInChildren<GuideGoal>(true) : nullptr;
    }
    static std::string LabelOf(const Engine::Ref<Engine::UI::Button>& b) {
        auto* l = b->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
        // A button without a label gives "?", which fails the comparison instead of dereferencing
        // null.
        return l ? l->text() : "?";
    }
};

TEST_F(GuideGoalTest, Column_FromTheCell_WithNpcsAndBackground) {
    // The black hall's entry names the NPC it goes to after the system's word.
    TableWriter npcs;
    NpcDef keeper;
    keeper.m_id = 5002;
    keeper.m_name = "Keeper";
    keeper.SavePublicData(npcs);
    NpcDefManagerInstance::instance().LoadBytes(npcs.Take());
    // Types 1 to 5 each get a button. 5001 has no NPC row, and type 3 reads plain "compose", while
    // type 4 adds the name of 5002 and becomes "hallKeeper".
    GuideGoal* goal = Open("1;2;3,5001;4,5002;5");
    ASSERT_TRUE(goal);
    ASSERT_EQ(goal->m_buttonList.size(), 5u);
    EXPECT_EQ(goal->m_backGround->height(), 320) << "set at the fourth button, kept at the fifth";
    const char* labels[] = {"boss", "gift", "compose", "hallKeeper", "dragon"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(LabelOf(goal->m_buttonList[i]), labels[i]);
    // The NPC of type 3 and that of type 4 are kept in separate fields.
    EXPECT_EQ(goal->m_equipNpcId, 5001);
    EXPECT_EQ(goal->m_npcId, 5002);
    EXPECT_EQ(Engine::UI::EventCamera::clickHookOwner(), goal);

    // Opened again: no action twice; an unknown type keeps its button as it was.
    ui().CloseUI<UIGuideGoal>();
    world.Step(2);
    // Two entries still leave the five buttons of the first opening, so reopening adds none. Type
    // 6 is unknown, and the first button keeps "boss".
    goal = Open("6;2");
    ASSERT_EQ(goal->m_buttonList.size(), 5u);
    EXPECT_EQ(LabelOf(goal->m_buttonList[0]), "boss");
    // The hook is kept by EventCamera and not by the window, so the test clears it itself.
    Engine::UI::EventCamera::ClearClickHook();
}

}  // namespace
