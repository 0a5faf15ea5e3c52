/*
 * Delivers server messages and checks which registry ends up holding each unit, how an id is
 * resolved across the registries, and which calls forget units again. Units arrive through look
 * messages, so those come before lookups, removals and clears. The registries and the index are
 * singletons, reached through static accessors and shared by the code under test. The index test
 * works on the index directly, without the fixture, and compares it with a std::map holding the
 * expected contents, then puts the index back to its starting size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "core/resources/GameUnitCreater.h"
#include "pvp/CarriageManager.h"
#include "world/player/MainCharacter.h"
#include "world/scene/Trap.h"
#include "world/scene/TrapManager.h"
#include "world/units/MineManager.h"
#include "world/units/MonsterManager.h"
#include "world/units/NpcManager.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitIndex.h"
#include "world/units/UnitProcessers.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;

class CharacterManagerTest : public UnitTest {
protected:
    // The kind sits from bit 47 upward and the rest of the id below it, so low must stay under
    // 2^47 or it would alter the kind. WithKind(0, 5) is plain 5, while WithKind(6, 1) and
    // WithKind(12, 1) share their low part and differ in kind alone.
    static std::int64_t WithKind(std::int64_t kind, std::int64_t low) { return (kind << 47) | low; }
};

TEST_F(CharacterManagerTest, LookMessages_OneUnitPerId_CarriageByMonsterType) {
    Deliver<Processergs2c_look_info_player>(PlayerLook(1));
    Deliver<Processergs2c_look_info_player>(PlayerLook(1));  // still in view: nothing new
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(3, 170));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(4, 999));  // no row
    CharacterManager& cm = CharacterManager::instance();
    // Ids 1, 2 and 3 count here whatever registry holds them; id 4 produced no unit. The player
    // registry below holds id 1 alone.
    EXPECT_EQ(cm.m_players.size(), 3u);
    EXPECT_EQ(PlayerManager::instance().m_dic.size(), 1u);
    EXPECT_EQ(cm.GetCharacter(3), CarriageManager::instance().Find(3));
    EXPECT_EQ(cm.GetCharacter(3)->Info().m_objType, eObjectType::NTYPE_CARRIAGE);
    EXPECT_EQ(cm.GetCharacter(4), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("MonsterID = 999"));
}

TEST_F(CharacterManagerTest, GetCharacter_OwnUnitFirst) {
    Deliver<Processergs2c_look_info_player>(PlayerLook(7));
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    character->m_control->Info().m_ID = 7;
    // Both units now carry id 7, and the player's own controller must win over the one from the
    // look message.
    EXPECT_EQ(CharacterManager::instance().GetCharacter(7), character->m_control.Get());
    // Writing a new id into the own record is enough for 7 to resolve to the other player; nothing
    // is registered again in between.
    character->m_control->Info().m_ID = 8;
    EXPECT_EQ(CharacterManager::instance().GetCharacter(7), PlayerManager::instance().Find(7));
}

// An id two registries hold at once is found in their order: the player's unit, then, once it is
// gone or removed, the monster; an id of one registry reads null once its unit is destroyed.
TEST_F(CharacterManagerTest, GetCharacter_IdOfTwoRegistries_InTheirOrder_DestroyedUnitReadsNull) {
    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(5));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(6));
    CharacterManager& cm = CharacterManager::instance();
    PlayerBase* player = PlayerManager::instance().Find(5);
    MonsterBase* monster = MonsterManager::instance().Find(5);
    ASSERT_TRUE(player && monster);
    EXPECT_EQ(cm.GetCharacter(5), player);
    // This destroys the scene object, and the id is taken out of the player registry separately
    // below. The monster must be found in both situations.
    Engine::DestroyNow(player->sceneObject());
    EXPECT_EQ(cm.GetCharacter(5), monster);
    PlayerManager::instance().m_dic.Remove(5);
    EXPECT_EQ(cm.GetCharacter(5), monster);
    MonsterManager::instance().m_dic.Remove(5);
    EXPECT_EQ(cm.GetCharacter(5), nullptr);

    MonsterBase* other = MonsterManager::instance().Find(6);
    ASSERT_TRUE(other);
    EXPECT_EQ(cm.GetCharacter(6), other);
    // No removal from the registry follows, so the lookup itself must turn a destroyed unit into
    // null instead of returning a stale pointer.
    Engine::DestroyNow(other->sceneObject());
    EXPECT_EQ(cm.GetCharacter(6), nullptr);
}

// The index against a plain map over many adds and removes by two kinds, so that growing,
// closing the gaps removals leave and marking the ids both kinds hold never lose an id or its
// handle.
TEST(UnitIndexTest, ManyAddsAndRemovesOfTwoKinds_MatchAPlainMap) {
    UnitIndex& index = UnitIndex::Get();
    // The index is shared by the whole process and may already hold ids, so sizes are compared
    // with this starting value.
    const std::size_t before = index.size();
    // What the index should know of one id: a bit for each kind holding it, and the handle's slot,
    // which matters while a single kind has held it.
    struct Held {
        unsigned kinds = 0;
        // Sticky: once two kinds have met on an id it stays set when one of them leaves, and goes
        // when the record is erased with its last kind.
        bool shared = false;
        std::uint32_t slot = 0;
    };
    std::map<std::int64_t, Held> held;
    // The fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    std::mt19937_64 random(7);
    constexpr std::int64_t kBase = std::int64_t{1} << 40;  // clear of ids other tests use
    const UnitIndex::Kind kinds[] = {UnitIndex::Kind::Monster, UnitIndex::Kind::Pet};
    for (int step = 0; step < 20000; ++step) {
        // Ids that collide in the low bits too, as server ids of one kind do.
        const std::int64_t id = kBase + static_cast<std::int64_t>(random() % 3000) * 1024;
        const unsigned kind = random() % 8 == 0 ? 1 : 0;
        const unsigned bit = 1u << kind;
        // Two steps in three add and one removes. Over 20000 steps and 3000 ids, an id is touched
        // between six and seven times on average, enough for repeats, overlaps and re-adds.
        if (random() % 3 != 0) {
            const auto slot = static_cast<std::uint32_t>(random() % 1000 + 1);
            index.Add(id, kinds[kind], {slot, 1});
            // try_emplace leaves an existing record alone, so added is false for an id already
            // held and the branches below decide what changes.
            auto [it, added] = held.try_emplace(id, Held{bit, false, slot});
            Held& h = it->second;
            if (added)
                continue;
            // A second kind joins. With Monster held (kinds 1), adding Pet gives kinds 3 and marks
            // the id shared; its slot is not compared from then on.
            if ((h.kinds & bit) == 0) {
                h.kinds |= bit;
                h.shared = true;
            } else if (!h.shared) {
                // The same kind adding an unshared id again replaces the handle, so the newest
                // slot is the expected one.
                h.slot = slot;
            }
        } else {
            index.Remove(id, kinds[kind]);
            const auto it = held.find(id);
            // The condition also clears the bit. Removing Pet from kinds 3 leaves 1 and keeps the
            // record; removing Monster next reaches 0 and erases it. Removing a kind that does not
            // hold the id changes nothing.
            if (it != held.end() && (it->second.kinds & bit) && (it->second.kinds &= ~bit) == 0)
                held.erase(it);
        }
    }
    // The size counts ids, not pairs of id and kind, so an id held by both kinds adds one.
    EXPECT_EQ(index.size() - before, held.size());
    std::size_t shared = 0;
    for (std::int64_t k = 0; k < 3000; ++k) {
        const std::int64_t id = kBase + k * 1024;
        const auto it = held.find(id);
        UnitIndex::Hit hit;
        ASSERT_EQ(index.Find(id, hit), it != held.end()) << k;
        if (it == held.end())
            continue;
        EXPECT_EQ(hit.shared, it->second.shared) << k;
        shared += hit.shared;
        // A shared hit promises no particular handle, so the handle is compared for unshared ids
        // alone.
        if (!it->second.shared)
            EXPECT_EQ(hit.handle, (Engine::detail::Handle{it->second.slot, 1})) << k;
    }
    // Without at least one shared id the checks of that case would pass without testing anything.
    EXPECT_GT(shared, 0u);
    // A unit without a handle is left to the registries, and its id leaves the index whole.
    const std::int64_t bare = kBase + 1;
    index.Add(bare, UnitIndex::Kind::Monster, {});
    UnitIndex::Hit hit;
    ASSERT_TRUE(index.Find(bare, hit));
    EXPECT_TRUE(hit.shared);
    index.Remove(bare, UnitIndex::Kind::Monster);
    EXPECT_FALSE(index.Find(bare, hit));
    // Removes each kind still recorded, so that the index is left as it was found for whatever
    // runs next in the process.
    for (const auto& [id, h] : held)
        for (unsigned kind = 0; kind < 2; ++kind)
            if (h.kinds & (1u << kind))
                index.Remove(id, kinds[kind]);
    EXPECT_EQ(index.size(), before);
}

TEST_F(CharacterManagerTest, DisappearList_KindBitsChooseTheRemover) {
    const std::int64_t drop = WithKind(6, 1), trap = WithKind(12, 1), unit = WithKind(0, 5);
    // Monsters are registered even under the drop and trap ids. A remover that ignored the kind
    // bits would delete them, and the checks below would notice.
    Deliver<Processergs2c_look_info_monster>(MonsterLook(drop));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(trap));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(unit));
    TrapManager& traps = TrapManager::instance();
    ASSERT_TRUE(traps.Add(trap, 3, {}));
    ASSERT_TRUE(traps.Add(WithKind(12, 2), 3, {}));
    Engine::Ref<Trap> model(traps.Find(trap));
    ProtoNetWorkMessage::gs2c_actor_disapearlist gone;
    gone.add_id_list(drop);
    gone.add_id_list(trap);
    gone.add_id_list(unit);
    gone.add_id_list(424242);  // nobody holds it
    Deliver<Processergs2c_actor_disapearlist>(gone);
    // Only the character id reached the unit registries.
    EXPECT_NE(MonsterManager::instance().Find(drop), nullptr);
    EXPECT_NE(MonsterManager::instance().Find(trap), nullptr);
    EXPECT_EQ(MonsterManager::instance().Find(unit), nullptr);
    EXPECT_FALSE(CharacterManager::instance().m_players.Contains(unit));
    // The trap id removed the trap, model and all; the other trap stays.
    EXPECT_EQ(traps.Find(trap), nullptr);
    // The trap registry forgets the id at once; the model's reference is read after a frame has
    // run.
    Frame();
    EXPECT_EQ(model.Get(), nullptr);
    EXPECT_NE(traps.Find(WithKind(12, 2)), nullptr);
}

TEST_F(CharacterManagerTest, DelCharacterUnit_MineAndNpcBothForgotten) {
    auto* mine = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCMine>();
    mine->Info().m_ID = 9;
    MineManager::instance().AddMine(mine);
    // The same object sits in two registries under id 9, so one delete call has to clear both and
    // not stop at the first match.
    NpcManager::instance().m_dic.Add(9, mine);
    CharacterManager::instance().DelCharacterUnit(9);
    EXPECT_TRUE(MineManager::instance().MineList.empty());
    EXPECT_EQ(NpcManager::instance().Find(std::int64_t{9}), nullptr);
}

TEST_F(CharacterManagerTest, ClearX_KeepsPetRecords_ClearDropsThem) {
    ProtoNetWorkMessage::gs2c_pet_info info;
    info.set_id(30);
    Deliver<Processergs2c_pet_info>(info);
    ProtoNetWorkMessage::gs2c_look_info_pet pet;
    pet.set_id(30);
    pet.set_objtype(1);
    Deliver<Processergs2c_look_info_pet>(pet);
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    ASSERT_NE(CharacterManager::instance().GetCharacter(30), nullptr);

    CharacterManager::instance().ClearX();
    EXPECT_EQ(CharacterManager::instance().GetCharacter(30), nullptr);
    EXPECT_EQ(CharacterManager::instance().GetCharacter(2), nullptr);
    EXPECT_NE(PetManager::instance().GetPetInfo(30), nullptr);

    // ClearX dropped the unit, so the pet is brought back into view; otherwise the null check
    // after Clear would prove nothing.
    Deliver<Processergs2c_look_info_pet>(pet);
    CharacterManager::instance().Clear();
    EXPECT_EQ(CharacterManager::instance().GetCharacter(30), nullptr);
    EXPECT_EQ(PetManager::instance().GetPetInfo(30), nullptr);
    EXPECT_TRUE(CharacterManager::instance().m_players.empty());
}

TEST_F(CharacterManagerTest, GetNearFlag_LastLivingFlagInRegistryOrder) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(1, 210));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2, 210));
    // The last monster added is of another type, so an answer of 3 would mean the type was
    // ignored. Of the two flags, 2 comes later and wins until it is marked dead.
    Deliver<Processergs2c_look_info_monster>(MonsterLook(3, 100));
    EXPECT_EQ(MonsterManager::instance().GetNearFlag({}), MonsterManager::instance().Find(2));
    MonsterManager::instance().Find(2)->m_bDead = true;
    EXPECT_EQ(MonsterManager::instance().GetNearFlag({}), MonsterManager::instance().Find(1));
}

}  // namespace
