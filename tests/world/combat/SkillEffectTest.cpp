/*
 * Checks how a skill row is turned into a visible effect: the row's effect type picks the kind of
 * effect group, and its resource names, distance and move speed decide what appears and where it
 * goes. Each case plays a row on a caster object, fetches the newest live effect and compares its
 * type, position and speed. Bad input is checked through the number of live effects and the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "world/combat/SkillEffect.h"
#include "world/combat/effects/EffectBase.h"
#include "world/combat/effects/EffectTestSupport.h"

namespace {

class SkillEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        TableWriter w;
        // Rows differ in type and resource names; speed 2.5 and distance 4 are the same for all,
        // so expected positions follow from those numbers.
        auto row = [&w](std::int32_t id, std::int32_t effectType, const char* caster,
                        const char* recipient = "") {
            SkillDef r;
            r.m_id = id;
            r.m_effectType = effectType;
            r.m_casterRes = caster;
            r.m_recipientRes = recipient;
            r.m_speed = 2.5f;
            r.m_distance = 4;
            // Only 7003 has a usable move speed. The others carry -1, and the type 3 case below
            // shows that such a row travels at one unit per second.
            r.m_moveSpeed = id == 7003 ? 2.0f : -1.0f;
            r.SavePublicData(w);
        };
        row(7001, 0, "fx_loop1", "fx_b");
        row(7002, 1, "fx_loop2");
        row(7003, 2, "fx_loop3");
        row(7004, 3, "fx_loop3");
        row(7005, 5, "fx_loop1");
        row(7006, 0, "fx_a");
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
        go = Engine::SceneObject::Create("Caster");
        go->transform()->set_localPosition({1, 0, 2});
        target = Engine::SceneObject::Create("Target");
        target->transform()->set_localPosition({5, 0, 2});
    }
    static const SkillDef* Def(std::int32_t id) {
        return SkillDefManagerInstance::instance().GetDataByID(id);
    }
    static std::size_t LiveCount() { return ParticleSystemManager::instance().m_set.size(); }
    // The effect the last Play started.
    template <class T>
    static T* Last() {
        const auto& live = ParticleSystemManager::instance().m_set;
        return live.empty() ? nullptr : dynamic_cast<T*>(live.back().Get());
    }

    Engine::SceneObject* go = nullptr;
    Engine::SceneObject* target = nullptr;
};

TEST_F(SkillEffectTest, EachEffectTypePlaysItsGroupAtNormalSpeed_TheSharedRowKeepsItsSpeed) {
    // The last argument picks the resource: true takes the caster's, false the recipient's.
    SkillEffect::Play(go, 7001, nullptr, true);
    auto* onCaster = Last<EffectGroup1>();
    ASSERT_TRUE(onCaster);
    EXPECT_EQ(onCaster->sceneObject()->name(), "fx_loop1");
    SkillEffect::Play(go, 7001, nullptr, false);
    auto* onRecipient = Last<EffectGroup1>();
    ASSERT_TRUE(onRecipient);
    EXPECT_EQ(onRecipient->sceneObject()->name(), "fx_b");
    // Not bound: under the effect root at the object's local position.
    EXPECT_EQ(onCaster->transform()->parent(), EffectManager::instance().root());
    EXPECT_EQ(onCaster->transform()->localPosition(), Engine::Vector3(1, 0, 2));

    SkillEffect::Play(go, 7002, nullptr, true);
    auto* ahead = Last<EffectGroup2>();
    ASSERT_TRUE(ahead);
    // The object stands at z 2 and the row's distance is 4, so the effect appears at z 6.
    EXPECT_EQ(ahead->transform()->localPosition(), Engine::Vector3(1, 0, 6));

    // Type 2 travels toward the point ahead of the object, type 3 toward the target.
    SkillEffect::Play(go, 7003, nullptr, true);
    auto* forward = Last<EffectGroup3>();
    ASSERT_TRUE(forward);
    SkillEffect::Play(go, 7004, target, true);
    auto* toTarget = Last<EffectGroup3>();
    ASSERT_TRUE(toTarget);
    ASSERT_NE(forward, toTarget);
    Frames(0.5f);
    // From z 2 at 2 units per second, half a second gives z 3; the tolerance allows for frame
    // steps.
    EXPECT_NEAR(forward->transform()->localPosition().z, 3, 0.1f);
    EXPECT_FLOAT_EQ(forward->transform()->localPosition().x, 1);
    // From x 1 toward the target at x 5, half a second at one unit per second gives 1.5.
    EXPECT_NEAR(toTarget->transform()->localPosition().x, 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(toTarget->transform()->localPosition().z, 2);

    for (auto* unit :
         std::initializer_list<ParticleSystemBase*>{onCaster, onRecipient, ahead, forward, toTarget})
        EXPECT_FLOAT_EQ(unit->m_speed, 1);
    // Rows are shared by all casts of a skill, so playing at speed 1 must not write into the row's
    // 2.5.
    for (std::int32_t id : {7001, 7002, 7003, 7004})
        EXPECT_FLOAT_EQ(Def(id)->m_speed, 2.5f) << id;
}

TEST_F(SkillEffectTest, MissingObjectRowTargetOrEffect_LogsAndPlaysNothing) {
    // The pool of fx_a holds plain effects, so a group of that name cannot be had.
    ASSERT_TRUE(EffectManager::instance().Play<ParticleSystemBase>("fx_a", 1));
    // Counted after the plain effect has started, so any difference later comes from the calls
    // below.
    const std::size_t before = LiveCount();
    Engine::Log::Clear();
    SkillEffect::Play(nullptr, 7001, nullptr, true);
    SkillEffect::Play(go, 7999, nullptr, true);
    SkillEffect::Play(go, 7004, nullptr, true);
    SkillEffect::Play(go, 7005, nullptr, true);
    SkillEffect::Play(go, 7006, nullptr, true);
    EXPECT_EQ(LiveCount(), before);
    EXPECT_TRUE(Engine::Log::Contains("技能ID7999不存在"));
    EXPECT_TRUE(Engine::Log::Contains("技能ID7004选择的目标为NULL"));
    EXPECT_TRUE(Engine::Log::Contains("技能ID7006 效果名是fx_a"));
    // An effect type with no handling, here 5, plays nothing and does not name its skill in the
    // log, unlike a missing row or target.
    EXPECT_FALSE(Engine::Log::Contains("技能ID7005"));
    EXPECT_FALSE(Engine::Log::Contains("技能ID7001"));
}

}  // namespace
