#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "core/LayerDefault.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "login/AutoLoginDriver.h"
#include "platform/BoxCollider.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/SkillButton.h"
#include "world/combat/ui/SkillItem.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/scene/SceneHelper.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"

namespace {

constexpr std::int32_t kSlow = 100011;   // cooldown 5000 ms, public 800 ms
constexpr std::int32_t kOther = 100021;  // no public cooldown set: 1 s
constexpr std::int32_t kThird = 100031;

class SkillButtonTest : public UITest {
protected:
    void SetUp() override {
        Install(1280, 720);
        Start({{"SkillButton", DataFile("UI/SkillButton.xml")}});
        TableWriter w;
        for (auto [id, cd, animating] :
             {std::tuple{kSlow, 5000, 800}, std::tuple{kOther, 3000, 0}, std::tuple{kThird, 2000, 500}}) {
            SkillDef row;
            row.m_id = id;
            row.m_cd = cd;
            row.m_animatingCD = animating;
            row.m_name = "skill" + std::to_string(id);
            row.m_icon = "icon" + std::to_string(id);
            row.SavePublicData(w);
        }
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
        AutoRealize::instance().set_AutoFightState(false);
        SceneHelper::s_currentMapType = Map_Type::World_Map;
    }
    void TearDown() override {
        SkillButton::DestroyCurrent();
        AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_ALL);
        Install(1280, 720);
    }
    static void Install(int w, int h) {
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(w, h);
        Engine::Device::Install(std::move(device));
    }
    // Frames as the game runs them: the frame timers step once per frame, last.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    SkillButton* Bar(std::vector<std::int32_t> slots) {
        for (std::size_t i = 0; i < slots.size(); ++i)
            MainCharacterSkills::instance().m_slot[i] = slots[i];
        SkillButton* bar = SkillButton::Create();
        EXPECT_NE(bar, nullptr);
        Frames(2);
        return bar;
    }
    static SkillItem* Item(SkillButton* bar, int i) {
        return bar->m_skills[static_cast<std::size_t>(i)].Get();
    }
    static void Use(int slot, float cd) { UIEM::instance().OnEvent(UIEventEnum::SkillUse, slot, cd, true); }
};

TEST_F(SkillButtonTest, Layout_IsSound_AndTheBarSitsInTheBottomRightCorner) {
    for (const auto& problem : Engine::UI::CheckLayout("UI/SkillButton.xml", DataFile("UI/SkillButton.xml")))
        ADD_FAILURE() << problem.ToString();
    SkillButton* bar = Bar({kSlow});
    ASSERT_EQ(bar->m_skills.size(), 9u);
    EXPECT_EQ(bar->transform()->parent()->sceneObject()->name(), "Anchor(BottomRight)");
    EXPECT_EQ(bar->m_button1.Get(), Item(bar, 0)->sceneObject());
    EXPECT_EQ(SkillButton::Create(), bar);
}

TEST_F(SkillButtonTest, Refresh_ShowsSlotsRecords_EmptySlotsAndRowlessIds) {
    SkillButton* bar = Bar({kSlow, 0, 424242});
    SkillItem* first = Item(bar, 0);
    ASSERT_TRUE(first->IsHave());
    EXPECT_EQ(first->LocalCool()->SkillName, "skill100011");
    EXPECT_FLOAT_EQ(first->LocalCool()->m_animationCD, 0.8f);
    EXPECT_FALSE(Item(bar, 1)->IsHave());
    EXPECT_FALSE(Item(bar, 1)->m_icon->sceneObject()->active());
    // An empty wheel slot is hidden, not a bare square; slots with a skill show.
    EXPECT_FALSE(Item(bar, 1)->sceneObject()->active());
    EXPECT_TRUE(first->sceneObject()->active());
    EXPECT_TRUE(Item(bar, 2)->sceneObject()->active());
    // A row id without a row still gets a record: empty icon, no public cooldown.
    ASSERT_TRUE(Item(bar, 2)->IsHave());
    EXPECT_EQ(Item(bar, 2)->LocalCool()->SkillIcon, "");
    EXPECT_FLOAT_EQ(Item(bar, 2)->LocalCool()->m_animationCD, 0.0f);
    EXPECT_EQ(GameHelpers::instance().coolLocal.size(), 2u);
    // A second refresh finds the records again.
    bar->Refresh();
    EXPECT_EQ(GameHelpers::instance().coolLocal.size(), 2u);
}

// The used slot runs its own cooldown for 5 s; the others, not cooling, the 0.8 s public one; a
// slot already cooling keeps its own fill. A slot change rebuilds the bar: both cooldowns go on.
TEST_F(SkillButtonTest, OwnAndPublicCooldowns_ContinueThroughARebuiltBar) {
    SkillButton* bar = Bar({kOther, kThird, 0, kSlow});
    Use(1, 2000);  // slot 1 cools for 2 s; slot 0 and 3 get 0.5 s public
    Frames(30);    // 1 s: the public cooldown is over
    Use(3, 5000);
    SkillItem* used = Item(bar, 3);
    SkillItem* other = Item(bar, 0);
    SkillItem* cooling = Item(bar, 1);
    EXPECT_FLOAT_EQ(used->fillAmount(), 1.0f);
    EXPECT_TRUE(used->blocked());
    EXPECT_TRUE(other->publicRunning());
    EXPECT_FALSE(cooling->publicRunning());
    EXPECT_FALSE(Item(bar, 2)->publicRunning());  // empty

    Frames(12);  // 0.4 s
    EXPECT_NEAR(other->fillAmount(), 0.5f, 0.06f);
    EXPECT_NEAR(used->fillAmount(), 4.6f / 5.0f, 0.02f);
    EXPECT_NEAR(cooling->fillAmount(), 0.6f / 2.0f, 0.03f);

    // A slot change: the model raises the slot data and the bar refreshes every item.
    MainCharacterSkills::instance().SetSlot(2, kOther);
    EXPECT_FALSE(Item(bar, 0)->IsHave());
    EXPECT_EQ(Item(bar, 2)->LocalCool()->LocalSkillID, kOther);
    EXPECT_TRUE(used->CoolDown());
    EXPECT_TRUE(other->publicRunning());
    Frames(1);
    EXPECT_NEAR(used->fillAmount(), (5000.0f - 433.0f) / 5000.0f, 0.02f);

    Frames(12);  // past 0.8 s: the public cooldown has ended
    EXPECT_FLOAT_EQ(other->fillAmount(), 0.0f);
    EXPECT_FALSE(other->blocked());
    EXPECT_FALSE(other->publicRunning());
    EXPECT_TRUE(used->CoolDown());

    Frames(110);  // 4.5 s
    EXPECT_TRUE(used->CoolDown());
    EXPECT_GT(used->fillAmount(), 0.0f);
    Frames(20);
    EXPECT_FALSE(used->CoolDown());
    EXPECT_FLOAT_EQ(used->fillAmount(), 0.0f);
    EXPECT_FALSE(used->blocked());
}

TEST_F(SkillButtonTest, RebuildWhileCooling_UsesTheTableCooldown_AndTheRecordsStartTime) {
    SkillButton* bar = Bar({kSlow});
    UIEM::instance().OnEvent(UIEventEnum::SkillUse, 0, 2500.0f, true);  // factor 0.5
    Frames(30);
    bar->Refresh();
    SkillItem* item = Item(bar, 0);
    EXPECT_FLOAT_EQ(item->useTime, 5000.0f);
    Frames(1);
    EXPECT_NEAR(item->fillAmount(), (5000.0f - 1033.0f) / 5000.0f, 0.01f);
    EXPECT_NEAR(GameHelpers::instance().coolLocal[0].LocalUseTime.GetPassTime(), 1.03f, 0.01f);
}

TEST_F(SkillButtonTest, PublicCooldown_ShorterKeepsTheRunningTimer_LongerRestartsIt) {
    SkillButton* bar = Bar({kSlow, kOther, kThird});
    SkillItem* item = Item(bar, 1);
    item->BeginPublicCoolDown(1.0f);
    Frames(6);  // 0.2 s
    const auto running = item->onlyTimeTask;
    item->BeginPublicCoolDown(0.5f);
    EXPECT_EQ(item->onlyTimeTask, running);
    EXPECT_FLOAT_EQ(item->fillAmount(), 1.0f);
    item->BeginPublicCoolDown(0.8f);
    EXPECT_NE(item->onlyTimeTask, running);
    Frames(23);
    EXPECT_TRUE(item->publicRunning());
    Frames(2);
    EXPECT_FALSE(item->publicRunning());
    EXPECT_FLOAT_EQ(item->fillAmount(), 0.0f);
    // A zero length ends at once rather than blocking the slot for good.
    item->BeginPublicCoolDown(0);
    EXPECT_FALSE(item->publicRunning());
    EXPECT_FALSE(item->blocked());
}

TEST_F(SkillButtonTest, OwnCooldownEnd_PlaysAReadyFlash_UnlessAutoFightIsOn) {
    SkillButton* bar = Bar({kThird, kThird + 10});
    UIEM::instance().OnEvent(UIEventEnum::SkillUse, 0, 100.0f, false);
    UIEM::instance().OnEvent(UIEventEnum::SkillUse, 1, 100.0f, false);
    Frames(5);
    Engine::SceneObject* first = Item(bar, 0)->m_jnlq.Get();
    Engine::SceneObject* second = Item(bar, 1)->m_jnlq.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The template is taken first; while it plays, the next slot gets a copy of it.
    EXPECT_EQ(first, bar->ui_jnlq.Get());
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), Item(bar, 0)->transform());
    EXPECT_EQ(bar->jnlqObjList.size(), 2u);

    AutoRealize::instance().set_AutoFightState(true);
    Item(bar, 0)->m_jnlq.Reset();
    UIEM::instance().OnEvent(UIEventEnum::SkillUse, 0, 100.0f, false);
    Frames(5);
    EXPECT_FALSE(Item(bar, 0)->CoolDown());
    EXPECT_EQ(Item(bar, 0)->m_jnlq.Get(), nullptr);
    AutoRealize::instance().set_AutoFightState(false);
}

TEST_F(SkillButtonTest, ZeroAnimatingCD_ImposesOneSecond) {
    SkillButton* bar = Bar({kOther, kSlow});
    Use(0, 3000);
    EXPECT_NEAR(Item(bar, 1)->publicRemaining(), 1.0f, 1e-4f);
}

TEST_F(SkillButtonTest, CDToOver_EndsTheOwnCooldownAtOnce) {
    SkillButton* bar = Bar({kSlow});
    Use(0, 5000);
    UIEM::instance().OnEvent(UIEventEnum::SkillCDToOver, 0);
    UIEM::instance().OnEvent(UIEventEnum::SkillCDToOver, 42);
    EXPECT_FALSE(Item(bar, 0)->CoolDown());
    EXPECT_FLOAT_EQ(Item(bar, 0)->fillAmount(), 0.0f);
    // A use of an empty slot or one outside the bar is ignored.
    Use(5, 1000);
    Use(12, 1000);
    EXPECT_FALSE(Item(bar, 5)->CoolDown());
}

TEST_F(SkillButtonTest, WideScreen_MovesTheBar) {
    struct Case {
        int w, h;
        bool moved;
    };
    // Where the layout itself puts the bar.
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_string(DataFile("UI/SkillButton.xml").c_str()));
    float laidX = 0, laidY = 0;
    ASSERT_EQ(std::sscanf(layout.document_element().child("Transform").attribute("position").value(), "%f,%f",
                          &laidX, &laidY),
              2);
    for (const Case c : {Case{2400, 1080, true}, Case{1920, 1080, false}}) {
        SkillButton::DestroyCurrent();
        Install(c.w, c.h);
        SkillButton* bar = Bar({kSlow});
        const Engine::Vector3 p = bar->transform()->localPosition();
        if (c.moved) {
            EXPECT_FLOAT_EQ(p.x, -39);
            EXPECT_FLOAT_EQ(p.y, -5);
        } else {
            EXPECT_FLOAT_EQ(p.x, laidX) << c.w;
            EXPECT_FLOAT_EQ(p.y, laidY) << c.w;
        }
    }
}

TEST_F(SkillButtonTest, Swipes_CountFromTwentyOnePixels_InTheCornerOnly) {
    SkillButton* bar = Bar({kSlow});
    Engine::SceneObject* first = bar->m_button1.Get();
    Engine::SceneObject* second = Item(bar, 1)->sceneObject();
    auto swipe = [&](Engine::Vector2 from, Engine::Vector2 to, Engine::SceneObject* on) {
        UIEM::instance().OnEvent<Engine::Vector2>(UIEventEnum::SkillDragStart, from);
        UIEM::instance().OnEvent<Engine::Vector2, Engine::SceneObject*>(UIEventEnum::SkillDratEnd, to, on);
    };
    Engine::Transform* wheel = bar->m_rota->transform();
    auto angle = [&] { return std::fmod(wheel->localEulerAngles().z + 360.0f, 360.0f); };

    swipe({1000, 100}, {1020, 100}, second);  // 20 px: nothing
    Frames(12);
    EXPECT_TRUE(bar->skillCanTween);
    EXPECT_NEAR(angle(), 0, 0.01f);
    swipe({1000, 100}, {900, 100}, second);  // ends outside the corner
    Frames(12);
    EXPECT_NEAR(angle(), 0, 0.01f);

    swipe({1000, 100}, {1021, 100}, second);  // 21 px right: minus 45 degrees four times
    EXPECT_FALSE(bar->skillCanTween);
    Frames(12);
    EXPECT_TRUE(bar->skillCanTween);
    EXPECT_NEAR(angle(), 180, 0.1f);

    swipe({1000, 100}, {1000, 130}, first);  // up on the first button: players
    EXPECT_EQ(AutoRealize::instance().AutoFightType(), eObjectType::NTYPE_PLAYER);
    EXPECT_EQ(bar->m_targetSprite->spriteName(), "Ui_Main_Btn_skill_bk_03");
    Frames(12);
    EXPECT_NEAR(angle(), 180, 0.1f);

    SceneHelper::s_currentMapType = Map_Type::FightLand;
    swipe({1000, 130}, {1000, 100}, first);  // down, refused on a fight land
    EXPECT_EQ(AutoRealize::instance().AutoFightType(), eObjectType::NTYPE_PLAYER);
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    swipe({1000, 130}, {1000, 100}, first);
    EXPECT_EQ(AutoRealize::instance().AutoFightType(), eObjectType::NTYPE_MONSTER);
    EXPECT_EQ(bar->m_targetSprite->spriteName(), "Ui_Main_Btn_skill_bk_04");

    swipe({1000, 100}, {1000, 130}, second);  // the same swipe on another button turns the wheel
    EXPECT_EQ(AutoRealize::instance().AutoFightType(), eObjectType::NTYPE_MONSTER);
    EXPECT_FALSE(bar->skillCanTween);
}

// A finger's swipe across the bar's first slot turns the wheel half round; its slots go round with
// it but stay upright, their names the right way up. The same swipe on a window that lies over the
// corner (a list scrolled there) is the window's, and leaves the wheel as it was.
TEST_F(SkillButtonTest, FingerSwipe_TurnsTheWheel_SlotsUpright_NotThroughAWindowOverIt) {
    SkillButton* bar = Bar({kSlow, kOther, kThird});
    Engine::Transform* wheel = bar->m_rota->transform();
    auto angle = [](float z) { return std::fmod(z + 720.0f, 360.0f); };
    Engine::Vector2 at;
    ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(bar->m_button1.Get(), at));
    auto swipe = [&] {
        Engine::InputDriver::BeginTouch(1, at);
        Frames(1);
        Engine::InputDriver::MoveTouch(1, Engine::Vector2(at.x - 60, at.y));
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(12);
    };
    swipe();
    EXPECT_NEAR(angle(wheel->localEulerAngles().z), 180, 0.1f);
    for (int i = 1; i < 9; ++i) {
        Engine::Transform* slot = Item(bar, i)->transform();
        const float upright = angle(slot->localEulerAngles().z + wheel->localEulerAngles().z);
        EXPECT_TRUE(upright < 0.1f || upright > 359.9f) << i << " turned by " << upright;
    }

    auto* window = Engine::SceneObject::Create("Window");
    window->set_layer(LayerDefault::UILayer);
    window->transform()->SetParent(root->Center->transform(), false);
    window->transform()->set_position(bar->m_button1->transform()->position());
    window->AddComponent<Engine::UI::Panel>()->set_depth(50);
    auto* face = window->AddComponent<Engine::UI::Sprite>();
    face->SetDimensions(300, 300);
    face->set_depth(5);
    window->AddComponent<Engine::BoxCollider>()->set_size({300, 300, 0});
    Frames(1);
    swipe();
    EXPECT_TRUE(bar->skillCanTween);
    EXPECT_NEAR(angle(wheel->localEulerAngles().z), 180, 0.1f) << "the window's swipe turned the wheel";
}

// With every slot filled, the four wheel slots facing the screen stand whole on it, their names
// too, and the four turned away are hidden, not cut at the edge; a swipe swaps the halves.
TEST_F(SkillButtonTest, FullWheel_ShownSlotsWholeOnTheScreen_TheOtherHalfHidden_AtBothScreens) {
    for (const auto& screen : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        const int w = screen.first, h = screen.second;
        SkillButton::DestroyCurrent();
        Install(w, h);
        SkillButton* bar = Bar({kSlow, kOther, kThird, kSlow, kOther, kThird, kSlow, kOther, kThird});
        const float unit = static_cast<float>(h) / 720.0f;
        auto shown = [&] {
            std::vector<int> out;
            for (int i = 1; i < 9; ++i) {
                Engine::SceneObject* slot = Item(bar, i)->sceneObject();
                if (!slot->activeInHierarchy())
                    continue;
                out.push_back(i);
                Engine::Vector2 at;
                EXPECT_TRUE(AutoLoginDriver::ScreenPointOf(slot, at));
                EXPECT_GE(at.x - 40 * unit, 0) << w << " slot " << i;
                EXPECT_LE(at.x + 40 * unit, static_cast<float>(w)) << w << " slot " << i;
                EXPECT_LE(at.y + 40 * unit, static_cast<float>(h)) << w << " slot " << i;
                // The name beneath, 52 below the slot's centre and 20 tall.
                EXPECT_GE(at.y - 62 * unit, 0) << w << " slot " << i << "'s name";
            }
            return out;
        };
        EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4})) << w;
        bar->SkillPanelDragTwo();
        bar->SkillPanelDragTwo();
        bar->SkillPanelDragTwo();
        bar->SkillPanelDragTwo();
        Frames(1);
        EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7, 8})) << w;
    }
}

TEST_F(SkillButtonTest, LongPress_OpensTheSlotPageAfterOneSecond) {
    TableWriter w;
    UnlockDef unlock;
    unlock.m_id = static_cast<std::int32_t>(Function_Type::Skill_Fun);
    unlock.m_unlockType = 2;  // by level, open from level 0
    unlock.SavePublicData(w);
    UnlockDefManagerInstance::instance().LoadBytes(w.Take());
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    SkillButton* bar = Bar({kSlow});
    SkillItem* item = Item(bar, 0);
    item->Press(item->sceneObject(), true);
    Frames(27);  // 0.9 s
    item->Press(item->sceneObject(), false);
    Frames(10);
    EXPECT_EQ(ui().GetUI<UISkill>(), nullptr);
    EXPECT_TRUE(sent.Frames().empty());

    UISkillMeshControl::m_currentSelect = SkillType::Actively;
    item->Press(item->sceneObject(), true);
    Frames(31);
    // The skill window, whose slot page the character window's skills page does not carry.
    EXPECT_NE(ui().GetUI<UISkill>(), nullptr);
    EXPECT_EQ(UISkillMeshControl::m_currentSelect, SkillType::Set);
    sent.Only<ProtoNetWorkMessage::c2gs_open_skill>(12033);
    EXPECT_EQ(item->m_time, nullptr);
}

}  // namespace
