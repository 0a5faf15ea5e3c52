#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/init/GS_Init.h"
#include "app/init/UISplash.h"
#include "core/DebugHelper.h"
#include "core/states/GameStateData.h"
#include "core/states/GameStateMachine.h"
#include "platform/Device.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TableWebRequest.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

// A fresh engine with the data pack's UI root (and its splash) in the first scene, its path list
// and the layouts start-up opens or reads, a test device and the table web service.
class InitTest : public ::testing::Test {
protected:
    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void SetUp() override {
        auto d = std::make_unique<Engine::TestDevice>();
        device = d.get();
        Engine::Device::Install(std::move(d));
        auto w = std::make_unique<Engine::TableWebRequest>();
        web = w.get();
        Engine::WebRequest::Install(std::move(w));
        DebugHelper::ResetSwitches();
        for (const char* file : {"ResourcePathList.xml", "UI/UIRoot.xml", "UI/UICommonHint.xml",
                                 "UI/UIDownload.xml", "UI/UIChoiceRole.xml", "UI/UIChoiceServer.xml",
                                 "UI/UIReviveHint.xml", "UI/UIMessage.xml", "UI/UIMessageNode.xml"})
            world.WriteResource(file, DataFile(file));
    }

    // The first scene: the UI root with the splash.
    void FirstScene() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
    }

    // One frame as the game loop runs it: engine callbacks, then the init state's step. The state
    // is stepped by itself so that the server list it hands over to stays unentered.
    void Frame() {
        world.Step(1);
        if (m_init)
            m_init->Update(data);
    }

    std::shared_ptr<GS_Init> StartInit() {
        m_init = std::make_shared<GS_Init>();
        GameStateMachine::instance().NextState(m_init);
        GameStateMachine::instance().Update(data);
        return m_init;
    }

public:
    // The init state has asked for the server list.
    static bool HandedOver() {
        auto next = GameStateMachine::instance().GetNextState();
        return next && next->KindOf(GameStateEnum::LoginServerList);
    }

protected:
    static UISplash* Splash() {
        Engine::SceneObject* root = Engine::SceneObject::Find("UI Root");
        if (!root)
            return nullptr;
        Engine::Transform* node = root->transform()->Find("Camera/Anchor/Panel/Anchor(Center)/UISplash");
        return node ? node->sceneObject()->GetComponent<UISplash>() : nullptr;
    }

    Engine::TestWorld world;
    Engine::TestDevice* device = nullptr;
    Engine::TableWebRequest* web = nullptr;
    GameStateData data;
    std::shared_ptr<GS_Init> m_init;
};
