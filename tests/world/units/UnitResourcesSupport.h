/*
 * Prepares a test world in which units can load real models and binds. Setup copies chosen files
 * from the source tree's data folder into the world's resource folder while building the path list
 * that names them, then starts the resource system and finally places the UI root in the scene.
 * Tests derived from it can create units straight away and run frames until their parts have
 * arrived.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "core/resources/ResourceSystem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "world/units/UnitTestSupport.h"

// UnitTest with the data pack's bodies, weapon, helmet and bind layouts in the resource folder,
// a path list naming them and the UI root in the scene (heads join its HUD panel).
class UnitResourcesTest : public UnitTest {
protected:
    // A missing file gives an empty string and no error here; the trouble shows only when the
    // resource is used.
    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void SetUp() override {
        UnitTest::SetUp();
        std::string list = "<root>";
        // The file name serves for both source and target, while the listed path has no extension:
        // "NPCBind" is listed as "UI/NPCBind" and copied from "UI/NPCBind.xml".
        auto add = [&](const std::string& name, const std::string& path, const std::string& file) {
            world.WriteResource(file, DataFile(file));
            list += "<e head=\"" + name + "\" value=\"" + path + "\" type=\"1\"/>";
        };
        for (const char* name : {"OtherPlayerBind", "MonsterBind", "NPCBind", "MainCharacterBind"})
            add(name, std::string("UI/") + name, std::string("UI/") + name + ".xml");
        for (const char* name : {"L01_ZS_M_neiyi", "L01_ZS_F_neiyi", "L01_FS_M_neiyi", "L01_FS_F_neiyi",
                                 "L01_DS_M_neiyi", "L01_DS_F_neiyi", "WQ_LV01_MuJian",
                                 "Helmet_Fasion_TY_ChengZhu", "Monster_003_DaoCaoRen", "BB_KuLou_Lv01"})
            add(name, std::string("Models/") + name, std::string("Models/") + name + ".xml");
        // The test tables' monster body is the scarecrow.
        world.WriteResource("Models/Monster_Body.xml", DataFile("Models/Monster_003_DaoCaoRen.xml"));
        // Written by hand because add() uses one name for both ends, and here the copy is stored
        // under a different name.
        list += "<e head=\"Monster_Body\" value=\"Models/Monster_Body\" type=\"1\"/>";
        list += "</root>";
        world.WriteResource("Texture/Weapon/WQ_LV01_MuJian01.texture",
                            DataFile("Texture/Weapon/WQ_LV01_MuJian01.texture"));
        // The list is complete and in place before the resource system starts below.
        world.WriteResource("ResourcePathList.xml", list);
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        // Loaded by its path directly from the resource folder, so it needs no entry in the list.
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
    }
};
