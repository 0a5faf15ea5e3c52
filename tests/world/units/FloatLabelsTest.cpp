#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Camera.h"
#include "platform/Painter.h"
#include "platform/Prefab.h"
#include "platform/Quaternion.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/player/MainCharacterHead.h"
#include "world/units/FloatLabels.h"
#include "world/units/ObjectHead.h"

namespace {

// A monster's damage numbers from the shipped bind layout, set up by the head as in play.
class FloatLabelsTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/MonsterBind");
        ASSERT_TRUE(prefab);
        Engine::SceneObject* copy = prefab->Instantiate();
        ASSERT_NE(copy, nullptr);
        auto* head = copy->GetComponentInChildren<MonsterHead>(true);
        ASSERT_NE(head, nullptr);
        labels = head->m_Behit.Get();
        ASSERT_NE(labels, nullptr) << "the head binds its floating numbers";
        world.Step(1, 0.01f);
    }
    Engine::UI::Label* LabelOf(std::size_t i) { return labels->mList.at(i).label.Get(); }

    FloatLabels* labels = nullptr;
};

TEST_F(FloatLabelsTest, NumbersOfOneSignMergeWithinASecond) {
    labels->Add(0.0, "hit", 0, ShowHUDType::CENTER);
    EXPECT_FALSE(labels->isVisible());  // zero shows nothing
    labels->Add(-30.0, "hit", 0, ShowHUDType::TOP);
    world.Step(10, 0.05f);
    labels->Add(-20.0, "hit", 0, ShowHUDType::CENTER);
    ASSERT_EQ(labels->mList.size(), 1u);
    EXPECT_EQ(LabelOf(0)->text(), "-50");
    EXPECT_EQ(labels->mList[0].showType, ShowHUDType::CENTER);  // takes the new direction
    labels->Add(30.0, "hit", 0, ShowHUDType::CENTER);
    ASSERT_EQ(labels->mList.size(), 2u);
    EXPECT_EQ(labels->mList.back().label.Get()->text(), "+30");
    labels->Add(std::string("Dodge"), Engine::Color::White(), 0, ShowHUDType::TALK);
    EXPECT_EQ(labels->mList.size(), 3u);
    EXPECT_EQ(labels->mList.back().label.Get()->fontSize(), FloatLabels::FONTSIZE);
}

TEST_F(FloatLabelsTest, FadesAndRetiresAtThreeSeconds_LabelsRecycled) {
    const float start = Engine::Time::realTime();
    labels->Add(-30.0, "hit", 0, ShowHUDType::CENTER);
    Engine::UI::Label* label = LabelOf(0);
    auto stepTo = [&](float t) {
        while (Engine::Time::realTime() - start < t - 1e-4f)
            world.Step(1, 0.05f);
    };
    stepTo(0.9f);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    stepTo(2.0f);
    EXPECT_NEAR(label->alpha(), 0.5f, 0.03f);
    stepTo(3.0f);
    EXPECT_TRUE(labels->isVisible());
    world.Step(2, 0.05f);
    EXPECT_FALSE(labels->isVisible());
    ASSERT_EQ(labels->mUnused.size(), 1u);
    labels->Add(-5.0, "hit", 0, ShowHUDType::CENTER);
    EXPECT_EQ(LabelOf(0), label);  // reused, not made again
    EXPECT_EQ(labels->counter, 1);
}

TEST_F(FloatLabelsTest, CentredTextsStack_NewestLowest) {
    for (const char* t : {"a", "b", "c"})
        labels->Add(std::string(t), Engine::Color::White(), 0, ShowHUDType::CENTER);
    world.Step(8, 0.05f);  // fully scaled in
    const float newest = LabelOf(2)->transform()->localPosition().y;
    EXPECT_FLOAT_EQ(newest, labels->mList[2].offset - 50);
    EXPECT_GT(LabelOf(1)->transform()->localPosition().y, newest);
    EXPECT_GT(LabelOf(0)->transform()->localPosition().y, LabelOf(1)->transform()->localPosition().y);
}

// Blows fly from near the head in every direction, and two that rise or sink together keep a line
// apart, whichever way they go.
TEST_F(FloatLabelsTest, DirectionalTextsStartNearTheHead_TwoInARowALineApart) {
    const ShowHUDType types[] = {ShowHUDType::TOPLEFT,     ShowHUDType::TOPRIGHT, ShowHUDType::BOTTOMLEFT,
                                 ShowHUDType::BOTTOMRIGHT, ShowHUDType::TOP,      ShowHUDType::BOTTOM,
                                 ShowHUDType::RIGHT,       ShowHUDType::LEFT};
    for (ShowHUDType type : types) {
        labels->ClearAll();
        world.Step(100, 0.05f);  // the last type's texts retired
        labels->Add(std::string("a"), Engine::Color::White(), 0, type);
        world.Step(4, 0.05f);
        labels->Add(std::string("b"), Engine::Color::White(), 0, type);
        world.Step(6, 0.05f);  // both fully scaled in
        ASSERT_EQ(labels->mList.size(), 2u) << static_cast<int>(type);
        const Engine::Vector3 older = LabelOf(0)->transform()->localPosition();
        const Engine::Vector3 newer = LabelOf(1)->transform()->localPosition();
        // Each starts at most 50 from the head, at random, and the older one is pushed a line past
        // the newer: the farthest either can lie is two spreads and a line.
        const float nearHead = 2 * 50 + 2 * static_cast<float>(FloatLabels::kFontSize);
        for (const Engine::Vector3& p : {older, newer}) {
            EXPECT_LT(std::abs(p.x), nearHead) << static_cast<int>(type);
            EXPECT_LT(std::abs(p.y), nearHead) << static_cast<int>(type);
        }
        if (type != ShowHUDType::RIGHT && type != ShowHUDType::LEFT)
            EXPECT_GE(std::abs(older.y - newer.y), static_cast<float>(FloatLabels::kFontSize))
                << static_cast<int>(type);
    }
}

// The player's experience gains over its head in the HUD, drawn as the client draws them, with a
// world camera tilted over the map as in play.
class RisingGainsTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        auto* eye = Engine::SceneObject::Create("Main Camera");
        // Over a player far from the map's origin: what this camera draws lies elsewhere.
        eye->transform()->set_position({40, 20, 20});
        eye->transform()->set_rotation(Engine::Quaternion::Euler(45, 20, 0));
        eye->AddComponent<Engine::Camera>()->set_isMain(true);
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/MainCharacterBind");
        ASSERT_TRUE(prefab);
        Engine::SceneObject* copy = prefab->Instantiate();
        ASSERT_NE(copy, nullptr);
        head = copy->GetComponentInChildren<MainCharacterHead>(true);
        ASSERT_NE(head, nullptr);
        UIRootInstrance::instance()->JoinPanel(head->sceneObject(), eAnchorType::HUDPanel, true);
        head->transform()->set_localPosition({});
        world.Step(1, 1.0f / 30);
        ASSERT_TRUE(head->m_EXP.Get());
    }
    // The rows of the picture that show the gains' yellow, as runs of rows [top, bottom), and the
    // columns they take.
    struct Band {
        int top, bottom;
    };
    std::vector<Band> YellowRows(int& left, int& right) {
        painter.Draw();
        std::vector<Band> out;
        left = painter.width(), right = -1;
        bool in = false;
        for (int y = 0; y < painter.height(); ++y) {
            bool any = false;
            for (int x = 0; x < painter.width(); ++x) {
                const std::uint32_t p = painter.PixelAt(x, y);
                if ((p >> 16 & 255) > 200 && (p >> 8 & 255) > 200 && (p & 255) < 90) {
                    any = true;
                    left = std::min(left, x), right = std::max(right, x);
                }
            }
            if (any && !in)
                out.push_back({y, y + 1});
            else if (any)
                out.back().bottom = y + 1;
            in = any;
        }
        return out;
    }

    MainCharacterHead* head = nullptr;
    Engine::Painter painter{1280, 720};
};

TEST_F(RisingGainsTest, SuccessiveGainsRiseUprightOverTheHead_EachOnItsOwnLine) {
    for (int i = 0; i < 3; ++i) {
        head->AddExp(40000 + i);
        world.Step(12, 1.0f / 30);  // 0.4 s: the gains come faster than they rise a line
    }
    world.Step(6, 1.0f / 30);  // the last one scaled in
    ASSERT_EQ(head->m_EXP.Get()->mList.size(), 3u);
    int left = 0, right = 0;
    const std::vector<Band> rows = YellowRows(left, right);
    // Each text upright at its font's size, on a line of its own: three bands of rows, none on
    // another. A text drawn through the world camera, or stacked on another, makes no such bands.
    ASSERT_EQ(rows.size(), 3u);
    for (const Band& b : rows) {
        EXPECT_GE(b.bottom - b.top, 12) << "rows " << b.top;
        EXPECT_LE(b.bottom - b.top, 24) << "rows " << b.top;
    }
    // Over the head (the screen's centre here), above its name line, about as wide as one text.
    const int cx = painter.width() / 2, cy = painter.height() / 2;
    EXPECT_LT(rows.back().bottom, cy - 12) << "drawn over the name";
    EXPECT_GT(rows.front().top, cy - 200);
    EXPECT_GT(left, cx - 80);
    EXPECT_LT(right, cx + 80);
}

}  // namespace
