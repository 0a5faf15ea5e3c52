#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/audio/AudioManager.h"
#include "core/resources/ResourceSystem.h"
#include "world/scene/MapChangeTestSupport.h"

namespace {

using OrrinCommon::AudioPlay::AudioManager;

std::string DataPackFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped maps start their own music when they load, through the music table.
class MapMusicTest : public MapChangeTesting::MapChangeTest {
protected:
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
    MusicDefManagerInstance::instance().LoadBytes(w.Take());
    AudioManager* audio = AudioManager::instance();

    Enter(kTown);
    EXPECT_EQ(audio->m_playMusicName, "bgm_town");
    ASSERT_NE(audio->musicPlayer(), nullptr);
    EXPECT_TRUE(audio->musicPlayer()->source()->source().IsPlaying());

    Enter(kField);
    EXPECT_EQ(audio->m_playMusicName, "bgm_field");
    ASSERT_NE(audio->musicPlayer(), nullptr);
    EXPECT_TRUE(audio->musicPlayer()->source()->source().IsPlaying());
}

}  // namespace
