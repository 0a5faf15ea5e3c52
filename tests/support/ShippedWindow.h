#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/Configure.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/HelpersTestSupport.h"
#include "login/AutoLoginDriver.h"
#include "platform/ClassRegistry.h"
#include "platform/FindMissHook.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/Taps.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneGroup.h"

// A window as the client opens it: the sample data pack (the build's resources folder), its UI
// root from the shipped layout, a player record and a game connection that records what is sent.
// Windows are then opened through the window manager and so load their layouts from data/UI.
class ShippedWindowTest : public ::testing::Test {
protected:
    static std::filesystem::path PackedResources() {
        return std::filesystem::path(ORRIN_BINARY_DIR) / "resources";
    }

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(PackedResources() / "ConfigFiles"))
            << "the data pack is not built";
        Engine::Paths::SetResourceRoot(PackedResources());
        // The entry object is there for the windows that ask it the server time, switched off:
        // the start-up steps it runs would load the tables again under the open windows.
        if (WinMain* entry = WinMain::instance())
            entry->set_enabled(false);
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        Configure::LoadConfigure("ConfigFiles/");
        SceneGroupInstance::instance().LoadFile("Xml/");
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
        ASSERT_TRUE(UIRootInstrance::instance()->Center);
        GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
        info.m_ID = 1001;
        info.m_name = "Hero";
        info.m_level = 60;
        info.m_career = 1;
        info.m_sex = 1;
        sent.emplace();
    }
    void TearDown() override { Engine::SetFindMissHook({}); }

    // Every registered class whose object the window manager drives, by name.
    static std::vector<std::string> WindowClassNames() {
        std::vector<std::string> out;
        for (const std::string& name : Engine::ClassRegistry::Names()) {
            const Engine::ClassDef* def = Engine::ClassRegistry::Find(name);
            if (!def || !def->creatable() || def->name() != name)
                continue;
            std::unique_ptr<Engine::Component> probe = def->Create();
            if (dynamic_cast<IUIPanel*>(probe.get()))
                out.push_back(name);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30);
            TimeTaskManager::instance().Update();
        }
    }

    static Engine::SceneObject* Node(Engine::Component* window, const std::string& path) {
        Engine::Transform* t = window ? window->transform()->Find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    static std::string Text(Engine::Component* window, const std::string& path) {
        Engine::SceneObject* o = Node(window, path);
        auto* label = o ? o->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    static std::string SpriteName(Engine::Component* window, const std::string& path) {
        Engine::SceneObject* o = Node(window, path);
        auto* sprite = o ? o->GetComponent<Engine::UI::Sprite>() : nullptr;
        return sprite ? sprite->spriteName() : "<none>";
    }
    // A touch on the widget's middle, through the event cameras as a player's finger goes.
    void Tap(Engine::Component* window, const std::string& path) {
        Engine::SceneObject* o = Node(window, path);
        ASSERT_NE(o, nullptr) << path;
        Engine::Vector2 at;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(o, at)) << path;
        taps::At(at, 3, [this] { Frames(1); });
    }

    Engine::TestWorld world;
    std::optional<SentFrames> sent;
};
