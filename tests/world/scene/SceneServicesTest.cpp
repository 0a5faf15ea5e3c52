/*
 * Drives small scene services directly and reads back what each one keeps. The scene list is
 * filled from XML text or from a file in the data folder and then queried by map id. Saved colours
 * are keyed by a unit's address and taken back later. The event test raises a key on one component
 * and watches another switch an animator, while the sound test counts plays as frames of a chosen
 * length go by.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "platform/Animator.h"
#include "platform/PersistentFiles.h"
#include "ui/framework/UIEventManager.h"
#include "world/SceneTestSupport.h"
#include "world/scene/SceneColorInstance.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneEventReceiver.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneGroupData.h"
#include "world/scene/SceneObjectSFXPlayer.h"

namespace {

class SceneServicesTest : public SceneTest {};

TEST_F(SceneServicesTest, SceneList_EmptyNameRepeats_DuplicateOrBrokenEntryEndsTheLoad) {
    // `ids` is the whole list expected after the load, in order. `names` holds lookups, some for
    // ids that must not have been loaded: those read back as an empty string.
    struct Case {
        const char* xml;
        std::vector<std::string> ids;
        std::vector<std::pair<int, std::string>> names;
    };
    // In the first case map 2 has an empty sceneName and takes over the name before it, so both
    // ids answer "A".
    const Case cases[] = {
        {"<s><e mapID=\"1\" sceneName=\"A\"/><e mapID=\"2\" sceneName=\"\"/></s>",
         {"1", "2"},
         {{1, "A"}, {2, "A"}}},
        // The second 1 ends the list: 3 is never read and the first 1 keeps its scene.
        {"<s><e mapID=\"1\" sceneName=\"A\"/><e mapID=\"1\" sceneName=\"B\"/><e mapID=\"3\" "
         "sceneName=\"C\"/></s>",
         {"1"},
         {{1, "A"}, {3, ""}}},
        // An entry without its sceneName attribute ends the list.
        {"<s><e mapID=\"1\" sceneName=\"A\"/><e mapID=\"2\"/><e mapID=\"3\" sceneName=\"C\"/></s>",
         {"1"},
         {{1, "A"}, {2, ""}}},
        {"<s/>", {}, {{1, ""}}},
    };
    for (const Case& c : cases) {
        SceneGroup group;
        group.Load(std::string(c.xml));
        EXPECT_EQ(group.GetSceneMapList(), c.ids) << c.xml;
        for (const auto& [id, name] : c.names)
            EXPECT_EQ(group.Get(id), name) << c.xml << " " << id;
    }
}

TEST_F(SceneServicesTest, SceneListFromTheDataFolder_MissingFileLogged_OutsidePathsRefused) {
    SceneGroupData& data = SceneGroupData::instance();
    // Nothing has been written yet, so this load finds no file and map 1 stays without a name.
    data.Load("Scenes.xml");
    EXPECT_EQ(data.GetSceneNameByMapID(1), "");
    ASSERT_TRUE(Engine::PersistentFiles::WriteText("Scenes.xml", "<s><e mapID=\"1\" sceneName=\"A\"/></s>"));
    data.Load("Scenes.xml");
    EXPECT_EQ(data.GetSceneNameByMapID(1), "A");
    // The path climbs out of the folder. The list from the previous load must survive the refused
    // one, so map 1 still answers "A".
    data.Load("../Scenes.xml");
    EXPECT_EQ(data.GetSceneNameByMapID(1), "A");
}

TEST_F(SceneServicesTest, SavedColours_TwoUnits_EachGetsItsOwnBack_ThenTheBaseColour) {
    int unitA = 0, unitB = 0;
    const Engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    SceneColorInstance::SaveColor(&unitA, red);
    // A second save for the same unit doesn't replace the first: the colours come back in the
    // order they were saved, red and then white.
    SceneColorInstance::SaveColor(&unitA, white);
    SceneColorInstance::SaveColor(&unitB, blue);
    // B's poison ends first: it must not get A's red.
    EXPECT_EQ(SceneColorInstance::TakeColor(&unitB), blue);
    EXPECT_EQ(SceneColorInstance::TakeColor(&unitB), SceneColorInstance::m_baseColor);
    EXPECT_EQ(SceneColorInstance::TakeColor(&unitA), red);
    EXPECT_EQ(SceneColorInstance::TakeColor(&unitA), white);
    SceneColorInstance::SaveColor(&unitA, red);
    // Forgetting a unit drops the red still waiting for it, so the next take falls back to the
    // base colour.
    SceneColorInstance::Forget(&unitA);
    EXPECT_EQ(SceneColorInstance::TakeColor(&unitA), SceneColorInstance::m_baseColor);
    EXPECT_FLOAT_EQ(SceneColorInstance::m_baseColor.r, 0.78431374f);
}

TEST_F(SceneServicesTest, SenderRaisesItsKey_ReceiverEnablesItsAnimatorAndFollowsTheUiSwitch) {
    Engine::SceneObject* o = Engine::SceneObject::Create("stage");
    auto* animator = o->AddComponent<Engine::Animator>();
    // Starts switched off, so that only the event can explain its being on later.
    animator->set_enabled(false);
    auto* receiver = o->AddComponent<SceneEventReceiver>();
    receiver->m_enum = Scene::SceneEventEnum::SceneChoiceRole_Animation_Over;
    receiver->m_animator = animator;
    auto* sender = o->AddComponent<SceneEventSender>();
    sender->m_enum = Scene::SceneEventEnum::SceneChoiceRole_Animation_Over;
    Frames(1);
    sender->Send();
    EXPECT_TRUE(animator->enabled());
    UIEM::instance().OnEvent(UIEventEnum::AnimatorEnabled, false);
    EXPECT_FALSE(animator->enabled());
    // With the receiver gone the same key reaches nobody, and the animator keeps the false set by
    // the UI event.
    Engine::DestroyNow(receiver);
    sender->Send();
    EXPECT_FALSE(animator->enabled());
}

TEST_F(SceneServicesTest, SoundPlayer_StartTimeZeroPlaysAfterATenth_ThenEveryLoop) {
    auto* sound = Engine::SceneObject::Create("fountain")->AddComponent<SceneObjectSFXPlayer>();
    sound->m_audioName = "water";
    sound->m_loopTime = 5000;
    // Each play leaves one effect player behind while the (missing) clip "plays".
    auto plays = [] { return OrrinCommon::AudioPlay::AudioManager::instance()->sfxCount(); };
    // Two frames of 0.04 s make 80 ms, short of the 100 ms that replace a start time of zero; two
    // more make 160 ms and bring the first play.
    Frames(2, 0.04f);
    EXPECT_EQ(plays(), 0u);
    Frames(2, 0.04f);
    EXPECT_EQ(plays(), 1u);
    EXPECT_EQ(sound->m_startTime, 100);
    // Forty frames add 4 s, still inside the 5000 ms loop. The next twelve bring it to 5.2 s,
    // enough for exactly one more play.
    Frames(40, 0.1f);
    EXPECT_EQ(plays(), 1u);
    Frames(12, 0.1f);
    EXPECT_EQ(plays(), 2u);
}

}  // namespace
