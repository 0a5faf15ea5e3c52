/*
 * Checks curves parsed from text, first on their own and then as a component field read from a
 * layout. An entry is a time and a value, optionally followed by two slopes, and entries are
 * separated by semicolons.
 */
#include <gtest/gtest.h>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

using Engine::AnimationCurve;

namespace {

class CurveHolder : public Engine::Behaviour {
public:
    AnimationCurve m_curve;
};
// The layout finds the component and its field by these strings, so they must match the XML in the
// last test.
ORRIN_CLASS(CurveHolder, "CurveHolderForTest").Field("m_curve", &CurveHolder::m_curve);

TEST(AnimationCurveTest, StraightKeysInterpolateLinearlyAndHoldTheEnds) {
    AnimationCurve curve;
    std::string error;
    // Out of order on purpose: keys are sorted by time.
    ASSERT_TRUE(AnimationCurve::Parse("1,-1; 0,1; 0.5,0", curve, error)) << error;
    ASSERT_EQ(curve.length(), 3);
    // 0.25 is halfway from 1 to 0, giving 0.5; 0.9 is four fifths of the way from 0 to -1, giving
    // -0.8. Times before the first key or after the last take that key's value.
    for (auto [t, v] : {std::pair{-3.0f, 1.0f},
                        {0.0f, 1.0f},
                        {0.25f, 0.5f},
                        {0.5f, 0.0f},
                        {0.9f, -0.8f},
                        {1.0f, -1.0f},
                        {7.0f, -1.0f}})
        EXPECT_NEAR(curve.Evaluate(t), v, 1e-5f) << t;
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurveTest, GivenSlopesShapeThePieceBetweenKeys) {
    AnimationCurve curve;
    std::string error;
    // Flat at both ends: an ease in and out from 0 to 1.
    ASSERT_TRUE(AnimationCurve::Parse("0,0,0,0;1,1,0,0", curve, error)) << error;
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat ends the piece is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
    EXPECT_GT(curve.Evaluate(0.9f), 0.9f);
}

TEST(AnimationCurveTest, BadTextIsRefusedWithTheEntry) {
    AnimationCurve curve;
    std::string error;
    // A word in a later entry, three numbers where two or four are due, and a value that is not a
    // number.
    for (const char* bad : {"0,1;x,2", "0,1,2", "nan,1"}) {
        error.clear();
        EXPECT_FALSE(AnimationCurve::Parse(bad, curve, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // Empty text is valid and means no keys.
    EXPECT_TRUE(AnimationCurve::Parse("", curve, error));
    EXPECT_EQ(curve.length(), 0);
}

TEST(AnimationCurveTest, ReadFromALayoutAndCopiedWithItsObject) {
    Engine::TestWorld world;
    world.WriteResource("UI/Curve.xml",
                        R"(<Object name="Curve"><CurveHolderForTest m_curve="0,-2;1,2"/></Object>)");
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/Curve");
    ASSERT_TRUE(prefab);
    Engine::SceneObject* obj = prefab->Instantiate(nullptr);
    ASSERT_TRUE(obj);
    auto* holder = obj->GetComponent<CurveHolder>();
    ASSERT_TRUE(holder);
    // The line runs from -2 to 2, so 0.75 gives -2 + 4 * 0.75 = 1 and 0.25 gives -1 on the second
    // object.
    EXPECT_NEAR(holder->m_curve.Evaluate(0.75f), 1.0f, 1e-6f);
    Engine::SceneObject* copy = prefab->Instantiate(nullptr);
    EXPECT_NEAR(copy->GetComponent<CurveHolder>()->m_curve.Evaluate(0.25f), -1.0f, 1e-6f);
}

}  // namespace
