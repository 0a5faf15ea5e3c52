#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/resources/ResourceSystem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/auto/ClickCheck.h"

// A fresh engine with the data pack's UI root in the scene, the given layouts in the resource
// folder and a path list naming them.
class UITest : public ::testing::Test {
protected:
    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // name -> layout text; every data-pack layout the tests use is listed too.
    // `resources`: further path-list entries, name to path, for files the test writes itself.
    void Start(const std::vector<std::pair<std::string, std::string>>& layouts,
               const std::vector<std::pair<std::string, std::string>>& resources = {}) {
        std::string list = "<root>";
        for (const auto& [name, path] : resources)
            list += "<e head=\"" + name + "\" value=\"" + path + "\" type=\"1\"/>";
        for (const auto& [name, xml] : layouts) {
            world.WriteResource("UI/" + name + ".xml", xml);
            list += "<e head=\"" + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
        }
        list += "</root>";
        world.WriteResource("ResourcePathList.xml", list);
        // The atlas the data-pack layouts draw from.
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
        ClickCheck::set_NeedCheck(true);
        root = UIRootInstrance::instance();
        ASSERT_TRUE(root->Center);
    }

    // A plain layout whose root carries the window controller and a panel.
    static std::string Layout(const std::string& name, int depth = 1) {
        return "<Object name=\"" + name + "\"><Panel depth=\"" + std::to_string(depth) +
               "\"/><UIPanelControl/></Object>";
    }

    UIManager& ui() { return UIManager::instance(); }

    Engine::TestWorld world;
    UIRootInstrance* root = nullptr;
};
