#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "world/units/FloatLabels.h"

namespace {

class FloatLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        labels = Engine::SceneObject::Create("FloatLabels")->AddComponent<FloatLabels>();
        labels->Init(25);
        world.Step(1, 0.01f);
    }
    Engine::UI::Label* LabelOf(std::size_t i) { return labels->mList.at(i).label.Get(); }

    Engine::TestWorld world;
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
