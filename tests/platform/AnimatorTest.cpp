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

namespace {

TEST(AnimatorTest, NamedClips_CrossFadeBlendsThenPlaysToTheEnd_UnknownClipChangesNothing) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    std::string error;
    auto prefab =
        Engine::Prefab::Parse("Models/Camera", "Models/Camera.xml",
                              "<Object name=\"Camera\"><Animator clips=\"A:1;B:2;bad:x\"/></Object>", error);
    ASSERT_TRUE(prefab) << error;
    Animator* anim = prefab->Instantiate()->GetComponent<Animator>();
    ASSERT_TRUE(anim);
    ASSERT_EQ(anim->clips().size(), 2u);
    EXPECT_EQ(anim->clips()[1].length, 2.0f);

    EXPECT_TRUE(anim->CrossFade("A", 0.5f));
    world.Step(3, 0.25f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->CrossFade("B", 0.5f));
    EXPECT_EQ(anim->fadingFrom(), "A");
    EXPECT_FALSE(anim->CrossFade("C"));
    EXPECT_EQ(anim->currentClip(), "B");
    world.Step(3, 0.25f);
    EXPECT_EQ(anim->fadingFrom(), "");
    EXPECT_FLOAT_EQ(anim->fadeWeight(), 1.0f);
    world.Step(6, 0.25f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentClip(), "B");
    anim->Stop();
    EXPECT_EQ(anim->currentClip(), "");
}

}  // namespace
