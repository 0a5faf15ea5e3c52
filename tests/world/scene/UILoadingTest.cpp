/*
 * Opens the loading window on a simulated screen of a given size and checks its progress bar, tip,
 * picture, lifetime and scaling. Each test calls Open first and then steps the world so that the
 * layout can load, because the window exists before its widgets do. The closing test also follows
 * the player's status bits, which reach the unit only when the window goes away. The coverage
 * tests read positions from a dump of the UI tree instead of from the window.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "platform/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UITreeDump.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/UILoading.h"

namespace {

class UILoadingTest : public UITest {
protected:
    // Order matters here: the device is installed before the UI starts, so the UI comes up at the
    // wanted size, and the pictures and the global table are in place before the window opens.
    void Open(int width, int height) {
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(width, height);
        Engine::Device::Install(std::move(device));
        Start({{"Loading", DataFile("UI/Loading.xml")}});
        world.WriteResource("UITexture/ui_loading_0.xml", "<Object name=\"pic\"/>");
        world.WriteResource("UITexture/ui_loading_1.xml", "<Object name=\"pic\"/>");
        GlobalVariableDef global;
        global.m_id = 1;
        global.m_loadingStringLength = 10;
        TableWriter w;
        global.SavePublicData(w);
        GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
        window = ui().OpenUI<UILoading>();
        ASSERT_NE(window, nullptr);
    }
    // Turns false once the window is destroyed, which is how the closing test sees the deletion.
    Engine::Ref<UILoading> window;
};

TEST_F(UILoadingTest, ProgressBeforeTheLayoutIsDropped_AfterItReachesTheBar_TipIsOneOfTheTable) {
    Open(1280, 720);
    // The layout isn't there yet, so this value is lost and not kept for later: the bar still
    // reads 0 after the steps below.
    window->SetPer(0.1f);
    world.Step(5);
    ASSERT_TRUE(window->m_isMeshSetOver);
    Engine::UI::ProgressBar* bar = window->m_slider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    for (float per : {0.3f, 0.5f, 1.0f}) {
        window->SetPer(per);
        EXPECT_FLOAT_EQ(bar->value(), per);
    }
    EXPECT_FLOAT_EQ(window->scaleheightValue(), 1);
    EXPECT_EQ(window->transform()->localScale(), Engine::Vector3::One());
    EXPECT_EQ(window->sceneObject()->name(), "Loading");
    ASSERT_NE(window->m_tips1.Get(), nullptr);
    // Texts missing from the language table show their ids: 1001 to 1009 for ten tips.
    const int tip = std::stoi(window->m_tips1->text());
    EXPECT_GE(tip, 1001);
    EXPECT_LE(tip, 1009);
    ASSERT_NE(window->m_tex.Get(), nullptr);
    // rfind with position 0 works as a starts-with test, so either of the two pictures is
    // accepted.
    EXPECT_EQ(window->m_tex->mainTexture().rfind("UITexture/ui_loading_", 0), 0u);
}

TEST_F(UILoadingTest, CloseAllLeavesIt_CloseDeletesIt_AndOnlyThenAppliesTheStatusBits) {
    Open(1280, 720);
    // A main character with its controller is needed as the target of the status bits.
    Engine::SceneObject* o = Engine::SceneObject::Create("MainCharacter");
    auto* unit = o->AddComponent<MainCharacterController>();
    o->AddComponent<MainCharacter>()->m_control = unit;
    const std::int32_t state = GameDefaultSet::VIP_STATE | GameDefaultSet::PK_STATE;
    GameGlobalData::instance().playerData().m_info.m_state = state;
    world.Step(5);
    ui().CloseAllUI();
    world.Step(1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->sceneObject()->activeInHierarchy());
    // The state was set and several steps have passed, yet the unit is unchanged: the bits wait
    // for the window to close.
    EXPECT_FALSE(unit->m_isVIP);
    ui().CloseUI<UILoading>();
    // The deletion and the applying of the bits are checked only after these steps, not straight
    // after the call.
    world.Step(2);
    EXPECT_FALSE(window);
    EXPECT_EQ(ui().GetUI<UILoading>(), nullptr);
    EXPECT_TRUE(unit->m_isVIP);
    EXPECT_TRUE(unit->m_isPK);
    EXPECT_EQ(unit->Info().m_state, state);
}

TEST_F(UILoadingTest, WideScreen_WidensTheWindowAndMovesTheTip) {
    Open(2560, 1080);
    world.Step(5);
    // The screen's ratio is 2560 / 1080 = 2.370 and the reference ratio 1280 / 720 = 1.778; their
    // quotient is 1.3333. Only the width is stretched by it.
    EXPECT_NEAR(window->scaleheightValue(), 1.3333f, 1e-3f);
    EXPECT_NEAR(window->transform()->localScale().x, 1.3333f, 1e-3f);
    EXPECT_FLOAT_EQ(window->transform()->localScale().y, 1);
}

// The picture and the tip's strip reach every edge of the screen, however wide: no strip of the
// world shows round the loading window.
void ExpectCoversTheScreen(int w, int h) {
    const nlohmann::json dump = UITreeDump::Build();
    // Without this flag a dump holding no picture would pass, since the loop would have nothing to
    // check.
    bool seen = false;
    for (const auto& o : dump["objects"]) {
        const std::string path = o.value("path", "");
        const bool picture = path.ends_with("/Texture") && path.find("Loading") != std::string::npos;
        const bool strip = path.ends_with("/TipsStrip");
        if ((!picture && !strip) || !o.contains("rect"))
            continue;
        // The values are left, top, right and bottom. One unit of slack is allowed at each edge,
        // and the strip is held only to the left and right ones.
        const auto& r = o["rect"];
        EXPECT_LE(r[0].get<float>(), 1) << path;
        EXPECT_GE(r[2].get<float>(), w - 1) << path;
        if (picture) {
            seen = true;
            EXPECT_LE(r[1].get<float>(), 1) << path;
            EXPECT_GE(r[3].get<float>(), h - 1) << path;
        }
    }
    EXPECT_TRUE(seen);
}

TEST_F(UILoadingTest, ThePictureCoversTheWholeScreen_AtTheReferenceScreen) {
    Open(1280, 720);
    world.Step(5);
    ExpectCoversTheScreen(1280, 720);
}

TEST_F(UILoadingTest, ThePictureCoversTheWholeScreen_AtAWideOne) {
    // A ratio of 2.167 against the reference 1.778, so the picture has to be about 1.22 times as
    // wide to reach both sides.
    Open(2340, 1080);
    world.Step(5);
    ExpectCoversTheScreen(2340, 1080);
}

}  // namespace
