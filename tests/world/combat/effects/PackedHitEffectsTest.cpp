#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Painter.h"
#include "platform/Quaternion.h"
#include "world/combat/effects/EffectTestSupport.h"

namespace {

// Hit effects of a kind whose model is one particle system play from the effects' packed list
// once a unit of the kind has loaded; what the painter shows of them is what it showed of units.
class PackedHitEffectsTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // A second kind of one system, in a colour its model gives it.
        world.WriteResource("Effect/fx_c.xml",
                            "<Object name=\"fx_c\"><Object name=\"Spark\"><ParticleSystem duration=\"0.8\" "
                            "startLifetime=\"0.4\" rateOverTime=\"5\" startSizeMultiplier=\"1.5\" "
                            "startColor=\"#ff6a1a\"/></Object></Object>");
        std::string list = "<root>";
        for (const char* name : {"fx_a", "fx_c", "fx_loop"})
            list += std::string("<e head=\"") + name + "\" value=\"Effect/" + name + "\" type=\"1\"/>";
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        auto* cam = Engine::SceneObject::Create("Main Camera");
        cam->transform()->set_position({0, 30, 0});
        cam->transform()->set_rotation(Engine::Quaternion::Euler(90, 0, 0));
        cam->AddComponent<Engine::Camera>()->set_isMain(true);
    }
    static std::size_t Units() { return ParticleSystemManager::instance().m_set.size(); }
    static std::size_t Packed() { return EffectManager::instance().PackedCount(); }
    std::vector<std::uint32_t> Picture() {
        painter.Draw();
        const std::uint32_t* p = painter.pixels();
        return {p, p + static_cast<std::size_t>(painter.width()) * painter.height()};
    }
    int Pixels(const std::vector<std::uint32_t>& picture, std::uint32_t rgb) const {
        int n = 0;
        for (std::uint32_t p : picture)
            n += p == (0xFF000000u | rgb);
        return n;
    }

    Engine::Painter painter;
    // Overlapping, of three ages: the order they are drawn in shows where they overlap.
    const Engine::Vector3 at[3] = {{0, 0, -5}, {0.4f, 0, -5}, {0.8f, 0, -4.6f}};
};

TEST_F(PackedHitEffectsTest, APackedHitEffectDrawsWhatItsUnitDrew_InTheSameOrder) {
    const char* kinds[3] = {"fx_a", "fx_c", "fx_a"};
    // The first of each kind is a unit; once its model is there the kind is known.
    const EffectManager::HitTally start = EffectManager::instance().hitTally();
    EffectManager::instance().PlayHitAt(kinds[0], at[0]);
    EffectManager::instance().PlayHitAt(kinds[1], at[1]);
    ASSERT_EQ(Units(), 2u);
    EXPECT_EQ(EffectManager::instance().hitTally().played - start.played, 2);
    EXPECT_EQ(EffectManager::instance().hitTally().packed - start.packed, 0);
    ParticleSystemBase* made[3] = {ParticleSystemManager::instance().m_set[0].Get(),
                                   ParticleSystemManager::instance().m_set[1].Get(), nullptr};
    ASSERT_TRUE(WaitLoaded(made[0]) && WaitLoaded(made[1]));
    made[2] = PlayLoaded(kinds[2]);
    ASSERT_TRUE(made[2]);
    // Pooled so that each pool hands them out in the order they were made (the order they stand
    // in under the root): the units below then draw in the order they play, as the list does.
    for (int i = 2; i >= 0; --i)
        EffectManager::instance().Remove(made[i]);
    Frame();

    // The old road: warm units from the pools, placed and played as a hit effect was.
    for (int i = 0; i < 3; ++i) {
        ParticleSystemBase* unit = EffectManager::instance().Play<ParticleSystemBase>(kinds[i], 1);
        ASSERT_EQ(unit, made[i]);
        unit->transform()->set_position(at[i]);
        unit->AutoRemoveByLoopOnce();
        Frames(0.3f);
    }
    ASSERT_EQ(Packed(), 0u);
    const std::vector<std::uint32_t> units = Picture();
    ParticleSystemManager::instance().Remove();
    Frame();
    // A model without a colour shows in its name's tone.
    const std::uint32_t colors[2] = {Engine::Painter::SpriteColor("effect", "fx_a"), 0xff6a1a};
    ASSERT_NE(colors[0], colors[1]);
    EXPECT_EQ(Pixels(Picture(), colors[0]) + Pixels(Picture(), colors[1]), 0);

    const EffectManager::HitTally before = EffectManager::instance().hitTally();
    for (int i = 0; i < 3; ++i) {
        EffectManager::instance().PlayHitAt(kinds[i], at[i]);
        Frames(0.3f);
    }
    EXPECT_EQ(Units(), 0u);
    EXPECT_EQ(Packed(), 3u);
    // The tally the fight's summary prints.
    EXPECT_EQ(EffectManager::instance().hitTally().played - before.played, 3);
    EXPECT_EQ(EffectManager::instance().hitTally().packed - before.packed, 3);
    const std::vector<std::uint32_t> packed = Picture();
    EXPECT_GT(Pixels(units, colors[0]), 100);
    EXPECT_GT(Pixels(units, colors[1]), 100);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < units.size(); ++i)
        differ += units[i] != packed[i];
    EXPECT_EQ(differ, 0u);

    // Gone from the picture once their particles are over, from the list after the unit's 3 s.
    Frames(1.6f);
    const std::vector<std::uint32_t> later = Picture();
    EXPECT_EQ(Pixels(later, colors[0]) + Pixels(later, colors[1]), 0);
    EXPECT_EQ(Packed(), 3u);
    Frames(1.2f);
    EXPECT_EQ(Packed(), 0u);
}

TEST_F(PackedHitEffectsTest, OtherKindsStayUnits_AndASceneChangeForgetsTheKinds) {
    // A looping model is seen until its removal: it keeps its unit.
    for (int i = 0; i < 3; ++i) {
        EffectManager::instance().PlayHitAt("fx_loop", at[i]);
        Frames(0.2f);
    }
    EXPECT_EQ(Packed(), 0u);
    EXPECT_EQ(Units(), 3u);

    EffectManager::instance().PlayHitAt("fx_a", at[0]);
    ASSERT_TRUE(WaitLoaded(ParticleSystemManager::instance().m_set.back().Get()));
    EffectManager::instance().PlayHitAt("fx_a", at[1]);
    EXPECT_EQ(Packed(), 1u);
    EffectManager::instance().Remove();
    EXPECT_EQ(Packed(), 0u);
    EXPECT_EQ(Units(), 0u);
    Frame();
    // Learned again from a unit, as the scene's models may be new.
    EffectManager::instance().PlayHitAt("fx_a", at[0]);
    EXPECT_EQ(Packed(), 0u);
    EXPECT_EQ(Units(), 1u);
}

TEST_F(PackedHitEffectsTest, TheUnitsACrowdMadeBeforeItsKindWasKnown_GoBarAFew) {
    for (int i = 0; i < 8; ++i)
        EffectManager::instance().PlayHitAt("fx_a", at[i % 3]);
    ASSERT_EQ(Units(), 8u);
    ASSERT_TRUE(WaitLoaded(ParticleSystemManager::instance().m_set.back().Get()));
    EffectManager::instance().PlayHitAt("fx_a", at[0]);
    EXPECT_EQ(Packed(), 1u);
    Frames(3.3f);
    EXPECT_EQ(Units(), 0u);
    EXPECT_EQ(Packed(), 0u);
    auto& pools = Common::Pool::Orrin::PoolManager::instance().m_poolSet;
    ASSERT_TRUE(pools.count("fx_a"));
    const auto* pool = dynamic_cast<Common::Pool::Orrin::UnitPool<ParticleSystemBase>*>(pools["fx_a"].get());
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->FreeCount(), 4u);
    int standing = 0;
    for (Engine::Transform* child : EffectManager::instance().root()->children())
        standing += child->sceneObject()->name() == "fx_a";
    EXPECT_EQ(standing, 4);
    // The kind's other roads still have their units.
    EXPECT_TRUE(PlayLoaded("fx_a"));
}

}  // namespace
