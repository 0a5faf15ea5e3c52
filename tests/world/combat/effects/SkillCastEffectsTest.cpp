/*
 * Casts skills whose rows differ in effect type and checks which effect class appears and where it
 * stands. Both roads to an effect are covered: another unit's OtherSkillState, driven by animation
 * events the test sends by hand, and the player's MainCharacterSkillState, whose Effect is called
 * directly. The effect itself is found through the ParticleSystemManager's set, so each cast in a
 * loop starts from a cleared one. A further test follows a projectile over time to see when its
 * hit counts as shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "platform/Quaternion.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/combat/effects/DirEffect.h"
#include "world/combat/effects/EffectTestSupport.h"
#include "world/combat/effects/TargetEffect.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterSkillState.h"
#include "world/units/CharacterBase.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/OtherStates.h"
#include "world/units/UnitProcessers.h"

namespace {

using NetWorkMessage::Processergs2c_look_info_monster;

enum class EffectKind { Target, Dir, Pos };

// The casts' effects by the skill row's effect type: 1 flies to the target and reports the hit on
// arrival, 2 flies ahead, 3 stands at the target, 4 at the caster; 2 to 4 live 4 s.
class SkillCastEffectsTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        TableWriter w;
        // One pool per effect name and kind: each kind its own model.
        const char* models[] = {"fx_loop0", "fx_loop1", "fx_loop2", "fx_loop2"};
        // Type 1 becomes skill 7001 with models[0], and so on up to 7004. Types 3 and 4 share
        // fx_loop2 because both are expected as PosEffect, so one pool serves them.
        for (int type = 1; type <= 4; ++type) {
            SkillDef row;
            row.m_id = 7000 + type;
            row.m_effectType = type;
            row.m_skillres = models[type - 1];
            row.m_moveSpeed = 5;
            row.SavePublicData(w);
        }
        // Of effect type 3 like 7003, but with a model of its own; the player's test also checks
        // the rotation of this one.
        SkillDef rotated;
        rotated.m_id = 7013;
        rotated.m_effectType = 3;
        rotated.m_skillres = "ds_sszjs";
        rotated.SavePublicData(w);
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
        world.WriteResource("Effect/ds_sszjs.xml",
                            "<Object name=\"ds_sszjs\"><Object name=\"Sword\"><ParticleSystem loop=\"true\"/>"
                            "</Object></Object>");
        // Takes the place of the list the base fixture wrote, so just these four models are listed
        // here. Init runs once more to read it.
        std::string list = "<root><e head=\"ds_sszjs\" value=\"Effect/ds_sszjs\" type=\"1\"/>";
        for (const char* name : {"fx_loop0", "fx_loop1", "fx_loop2"})
            list += std::string("<e head=\"") + name + "\" value=\"Effect/" + name + "\" type=\"1\"/>";
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    }
    // The monster is made by delivering its look message and is then moved directly, so the place
    // holds whatever position the message carried. Returns null if no character with that id came
    // of it.
    CharacterBase* Monster(std::int64_t id, Engine::Vector3 at) {
        Deliver<Processergs2c_look_info_monster>(MonsterLook(id));
        CharacterBase* unit = CharacterManager::instance().GetCharacter(id);
        if (unit)
            unit->transform()->set_position(at);
        return unit;
    }
    // The one live effect, or null.
    static ParticleSystemBase* Taken() {
        // With several live effects the last in the set would win, so the answer is only
        // meaningful after ClearEffects and a single cast.
        ParticleSystemBase* found = nullptr;
        for (const auto& ref : ParticleSystemManager::instance().m_set)
            if (ParticleSystemBase* unit = ref.Get();
                unit && ParticleSystemManager::instance().Contains(unit))
                found = unit;
        return found;
    }
    static bool IsKind(ParticleSystemBase* unit, EffectKind kind) {
        switch (kind) {
            case EffectKind::Target:
                return dynamic_cast<TargetEffect*>(unit) != nullptr;
            case EffectKind::Dir:
                // The second cast keeps a PosEffect from passing as a plain DirEffect, so that the
                // two kinds stay distinct.
                return dynamic_cast<DirEffect*>(unit) && !dynamic_cast<PosEffect*>(unit);
            case EffectKind::Pos:
                return dynamic_cast<PosEffect*>(unit) != nullptr;
        }
        return false;
    }
    void ClearEffects() {
        EffectManager::instance().Remove();
        Frame();
    }

    struct Case {
        std::int32_t skill;
        EffectKind kind;
        Engine::Vector3 at;  // where it stands right after the cast (0.1 up for the placed kinds)
    };
};

TEST_F(SkillCastEffectsTest, OtherUnitsCast_EachEffectTypeTakesItsKind) {
    MessageCharacterController* caster = dynamic_cast<MessageCharacterController*>(Monster(2, {0, 0, 0}));
    ASSERT_TRUE(caster);
    Monster(3, {10, 0, 0});
    const Case cases[] = {
        {7001, EffectKind::Target, {0, 0, 0}},
        {7002, EffectKind::Dir, {0, 0.1f, 0}},
        {7003, EffectKind::Pos, {10, 0.1f, 0}},
        {7004, EffectKind::Pos, {0, 0.1f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        ClearEffects();
        // The 3 is the id of the monster at x = 10. The last number tells the casts apart: 7101
        // for skill 7001, 7102 for 7002.
        auto cast = std::make_shared<OtherSkillState>(0, 3, c.skill, 100 + c.skill);
        caster->NextState(cast);
        Frame();
        // The event is sent by hand, so the test needs no animation to reach its cast frame. No
        // frame passes between it and the position check below, so a projectile is still measured
        // at its start.
        cast->OnEvent(caster, "SkillCast");
        ParticleSystemBase* fx = Taken();
        // An ASSERT, since the effect is dereferenced below; a failure here ends the whole test
        // and not just this case.
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(IsKind(fx, c.kind));
        const Engine::Vector3 p = fx->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f);
        EXPECT_NEAR(p.y, c.at.y, 1e-4f);
        EXPECT_NEAR(p.z, c.at.z, 1e-4f);
    }
}

// A projectile reports its hit when it arrives, so the server's damage is shown then, not at the
// animation's hit frame nor at the 3 s re-check.
TEST_F(SkillCastEffectsTest, Projectile_HitShownOnArrival) {
    MessageCharacterController* caster = dynamic_cast<MessageCharacterController*>(Monster(2, {0, 0, 0}));
    ASSERT_TRUE(caster);
    Monster(3, {3, 0, 0});
    SkillUseCheckManager& casts = SkillUseCheckManager::instance();
    // Registers the cast under caster 2 and number 555. The state below carries the same number,
    // and IsShown asks by the same pair.
    casts.Use(2, 7001, 555);
    auto cast = std::make_shared<OtherSkillState>(0, 3, 7001, 555);
    caster->NextState(cast);
    Frame();
    cast->OnEvent(caster, "SkillCast");
    cast->OnEvent(caster, "Hit");
    EXPECT_FALSE(casts.IsShown(2, 555)) << "a projectile's animation hit is not its hit";
    // At 5 a second the projectile has covered 2 of the 3 units after 0.4 s. The next 0.3 s bring
    // it to 0.7 s, enough for 3.5 units, and still far from the 3 s re-check.
    Frames(0.4f);
    EXPECT_FALSE(casts.IsShown(2, 555));
    Frames(0.3f);
    EXPECT_TRUE(casts.IsShown(2, 555)) << "3 away at 5 a second: there after 0.6 s";
}

// Caster and target differ in both x and z, (2, 0, 0) against (0, 0, 8), so an effect placed at
// the wrong one of them can't pass by chance.
TEST_F(SkillCastEffectsTest, PlayerCast_EachEffectTypeTakesItsKind_TheSwordStandsUnturned) {
    Monster(3, {0, 0, 8});
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    // The character's link to its controller is set by hand, and the id, career and direction are
    // filled in below, as no login or look message builds this player.
    character->m_control = own->AddComponent<MainCharacterController>();
    MainCharacterController* player = character->m_control.Get();
    player->transform()->set_position({2, 0, 0});
    player->Info().m_ID = 9;
    player->Info().m_career = 1;
    player->Info().m_dir = {0, 0, 1};
    const Case cases[] = {
        {7001, EffectKind::Target, {2, 0, 0}}, {7002, EffectKind::Dir, {2, 0.1f, 0}},
        {7003, EffectKind::Pos, {0, 0.1f, 8}}, {7004, EffectKind::Pos, {2, 0.1f, 0}},
        {7013, EffectKind::Pos, {0, 0.1f, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        ClearEffects();
        const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(c.skill);
        ASSERT_NE(row, nullptr);
        // The state is a local that is never entered: Effect alone places the effect, and it is
        // checked without a frame in between.
        MainCharacterSkillState cast(*row, 3, std::nullopt, false);
        cast.Effect(player);
        ParticleSystemBase* fx = Taken();
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(IsKind(fx, c.kind));
        const Engine::Vector3 p = fx->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f);
        EXPECT_NEAR(p.y, c.at.y, 1e-4f);
        EXPECT_NEAR(p.z, c.at.z, 1e-4f);
        if (c.skill == 7013)
            EXPECT_EQ(fx->transform()->rotation(), Engine::Quaternion::Identity());
    }
    // Its target gone, the effect at the target is not shown.
    ClearEffects();
    // The target goes before the cast is made, while the state still names id 3. The effects were
    // cleared first, so a null from Taken means that this cast showed nothing.
    CharacterManager::instance().DelCharacterUnit(3);
    MainCharacterSkillState lost(*SkillDefManagerInstance::instance().GetDataByID(7003), 3, std::nullopt,
                                 false);
    lost.Effect(player);
    EXPECT_EQ(Taken(), nullptr);
}

}  // namespace
