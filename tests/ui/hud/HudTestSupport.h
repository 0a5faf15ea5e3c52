/*
 * Builds the shared HUD fixture on top of UITest: SetUp resets the engine, writes the resource
 * files, starts the UI with the main view's layout, then attaches the recording connection and a
 * listener for hint messages. A derived fixture extends Resources(), creates a player and then
 * calls OpenMain, which steps frames so that the view can settle. Tests read the results back
 * through Sent and the hints vector. TearDown puts back the static map type and review state,
 * which would otherwise carry over into the next test.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UIMain.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

// The data pack's main view, opened on a fresh engine with a player character and a recording
// game-server connection.
class HudTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        StoreReviewMgr::set_Review(0);
        // The virtual call picks up the derived fixture's list. Its paths have no extension, so
        // ".xml" is added for the file itself, while Start gets the bare list.
        for (const auto& [name, path] : Resources())
            world.WriteResource(path + ".xml", DataFile(path + ".xml"));
        Start({{"UIMain", DataFile("UI/UIMain.xml")}}, Resources());
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        DebugHelper::m_debugError = true;
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { hints.push_back(t); });
    }
    void TearDown() override {
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        StoreReviewMgr::set_Review(0);
    }

    // Extra entries of the resource path list (name, path without extension), copied from the
    // data pack.
    virtual std::vector<std::pair<std::string, std::string>> Resources() const { return {}; }

    // The player's own unit with the given record.
    MainCharacterController* MakePlayer(int level = 12) {
        // This is a reference into GameGlobalData, so the edits stay in the global record, and the
        // same values are then given to the unit by SetInfo.
        GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
        info.m_ID = 1001;
        info.m_name = "Hero";
        info.m_level = level;
        info.m_career = 1;
        info.m_sex = 1;
        info.m_objType = eObjectType::NTYPE_PLAYER;
        Engine::SceneObject* o = Engine::SceneObject::Create("Player");
        auto* player = o->AddComponent<MainCharacterController>();
        o->AddComponent<MainCharacter>()->m_control = player;
        player->Info().SetInfo(info);
        player->mMainCharacter = true;
        return player;
    }

    UIMain* OpenMain(int frames = 8) {
        UIMain* view = ui().OpenUI<UIMain>();
        Frames(frames);
        return view;
    }

    // Timed tasks run after each world step. At the default dt, Frames(30) covers one second.
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> hints;
};
