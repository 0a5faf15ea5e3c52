#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

using Engine::Animator;

TEST(AnimatorTest, LayoutDeclaresParameters_CodeSetsThemByNameAndKind) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    Engine::Log::Clear();
    std::string error;
    auto prefab =
        Engine::Prefab::Parse("Models/Unit", "Models/Unit.xml",
                              "<Object name=\"Unit\"><Animator "
                              "parameters=\"mood:int;run:bool;speed;hit:trigger;odd:vector\"/></Object>",
                              error);
    ASSERT_TRUE(prefab) << error;
    Engine::SceneObject* unit = prefab->Instantiate();
    Animator* animator = unit->GetComponent<Animator>();
    ASSERT_TRUE(animator);

    std::vector<std::string> names;
    for (const Animator::Parameter& p : animator->parameters())
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"mood", "run", "speed", "hit"}));
    EXPECT_TRUE(Engine::Log::Contains("odd:vector"));
    EXPECT_FALSE(animator->AddParameter("run", Animator::ParameterType::Float));  // name taken

    animator->SetInteger("mood", 3);
    animator->SetBool("run", true);
    animator->SetFloat("speed", 1.5f);
    animator->SetFloat("mood", 9);  // another kind: ignored
    animator->SetBool("nothing", true);
    EXPECT_EQ(animator->GetInteger("mood"), 3);
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("mood"), 0);
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->parameters()[3].boolValue);
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->parameters()[3].boolValue);
}

}  // namespace
