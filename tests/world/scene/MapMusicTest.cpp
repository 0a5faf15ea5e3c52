/*
 * Copies shipped map, sound and path files into the test world, enters the town or field map and
 * checks what starts without further help: music, the coop's repeating sound, the firefly swarms
 * and the windmill's animator. Files have to be written before the resource system is initialised,
 * and both come before a map is entered. Results are read from the audio manager singleton and
 * from scene objects found by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/audio/AudioManager.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapChangeTestSupport.h"

namespace {

using OrrinCommon::AudioPlay::AudioManager;

// A file that can't be opened gives an empty string and no error, so a caller that depends on the
// file has to test for empty text.
std::string DataPackFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped maps start their own music when they load, through the music table.
class MapMusicTest : public MapChangeTesting::MapChangeTest {
protected:
    // The map id is set before the change is requested, and the same id is confirmed once the
    // change is ready to commit. The five steps afterwards let the new map's objects start. A
    // failed ASSERT_TRUE returns from this helper but not from the calling test.
    void Enter(std::int32_t map) {
        Map().m_mapID = map;
        SceneHelper::ChangeScene();
        ASSERT_TRUE(StepToCommit());
        MapChangeTesting::Confirm(map);
        world.Step(5);
    }
};

TEST_F(MapMusicTest, TownThenFields_EachPlaysItsOwnTrack) {
    for (const char* file : {"Scenes/Map_Town.xml", "Scenes/Map_Field.xml", "ResourcePathList.xml",
                             "Sounds/bgm_town.clip", "Sounds/bgm_field.clip"}) {
        const std::string text = DataPackFile(file);
        ASSERT_FALSE(text.empty()) << file;
        world.WriteResource(file, text);
    }
    ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    TableWriter w;
    for (auto [id, name] : {std::pair{1, "bgm_town"}, std::pair{2, "bgm_field"}}) {
        MusicDef row;
        row.m_id = id;
        row.m_name = name;
        row.SavePublicData(w);
    }
    // The rows have to be in place before a map loads, because the load finds its track name
    // through them.
    MusicDefManagerInstance::instance().LoadBytes(w.Take());
    AudioManager* audio = AudioManager::instance();

    Enter(kTown);
    EXPECT_EQ(audio->m_playMusicName, "bgm_town");
    ASSERT_NE(audio->musicPlayer(), nullptr);
    EXPECT_TRUE(audio->musicPlayer()->source()->source().IsPlaying());

    // The town's track is still playing at this point, so this also covers the switch from one
    // track to another.
    Enter(kField);
    EXPECT_EQ(audio->m_playMusicName, "bgm_field");
    ASSERT_NE(audio->musicPlayer(), nullptr);
    EXPECT_TRUE(audio->musicPlayer()->source()->source().IsPlaying());
}

}  // namespace

namespace {

// The town's decoration as shipped: the coop's sound repeats, the firefly swarms follow the player.
class TownDecorationTest : public MapMusicTest {};

TEST_F(TownDecorationTest, CoopClucksEverySixSeconds_FirefliesOnlyNearThePlayer) {
    for (const char* file : {"Scenes/Map_Town.xml", "ResourcePathList.xml", "Sounds/sfx_chicken.clip"})
        world.WriteResource(file, DataPackFile(file));
    ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    // This is the born point, so it has to be set before the map is entered.
    Player().m_info.m_pos = {20, 0, 20};
    Enter(kTown);
    AudioManager* audio = AudioManager::instance();
    Engine::SceneObject* inn = Engine::SceneObject::Find("Fireflies_Inn");
    Engine::SceneObject* portal = Engine::SceneObject::Find("Fireflies_Portal");
    ASSERT_NE(inn, nullptr);
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(MainCharacter::instance(), nullptr);
    MainCharacterController* unit = MainCharacter::instance()->m_control.Get();
    ASSERT_NE(unit, nullptr);

    world.Step(21, 0.02f);
    EXPECT_FALSE(inn->active()) << "the born point is more than 25 from both swarms";
    EXPECT_FALSE(portal->active());
    unit->Info().m_pos = {30, 0, 40};
    world.Step(21, 0.02f);
    EXPECT_TRUE(inn->active());
    EXPECT_FALSE(portal->active());

    // First cluck a tenth of a second after the start, then every six seconds.
    EXPECT_EQ(audio->sfxCount(), 1u);
    // The two runs of 21 steps at 0.02 s make 0.84 s, within the first cluck, which starts at 0.1
    // s. Three seconds more fall in the silence, and another three reach about 6.84 s, within the
    // second cluck started at 6.1 s.
    world.Step(30, 0.1f);
    EXPECT_EQ(audio->sfxCount(), 0u) << "a one-second cluck is over";
    world.Step(30, 0.1f);
    EXPECT_EQ(audio->sfxCount(), 1u);

    Engine::SceneObject* mill = Engine::SceneObject::Find("Windmill");
    ASSERT_NE(mill, nullptr);
    EXPECT_TRUE(mill->GetComponent<Engine::Animator>()->enabled()) << "switched on when the map was ready";
}

}  // namespace
