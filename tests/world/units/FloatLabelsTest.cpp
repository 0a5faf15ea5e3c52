#include <gtest/gtest.h>

#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "support/ShippedWindow.h"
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

}  // namespace
