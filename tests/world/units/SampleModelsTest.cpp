/*
 * Checks the model files in the source tree's data folder against what the unit code needs from
 * them, by parsing each one and instantiating it in a test world. One test works through a fixed
 * list of bodies, a weapon and a wing; the other collects body names from the NPC and monster
 * tables and follows each through the path list to its model. Both load through one helper that
 * records a failure itself and returns null, so a broken file does not stop the remaining names
 * from being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/Animator.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TestWorld.h"
#include "world/player/WingMeshControll.h"
#include "world/units/PlayerMeshControl.h"

namespace {

// A file that cannot be opened yields empty text, which goes to the parser like any other. A null
// result has already been recorded as a failure with the parser's message, so callers just skip
// that name.
std::shared_ptr<Engine::Prefab> Model(const std::string& name) {
    const std::string file = std::string(ORRIN_SOURCE_DIR) + "/data/Models/" + name + ".xml";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto prefab = Engine::Prefab::Parse("Models/" + name, file, text.str(), error);
    EXPECT_TRUE(prefab) << name << ": " << error;
    return prefab;
}

// The sample bodies carry the bones the dressing needs and the clips whose events drive the states.
TEST(SampleModelsTest, BodiesHaveBonesAndTheirEvents) {
    Engine::TestWorld world;
    for (const char* name : {"L01_ZS_M_neiyi", "L01_ZS_F_neiyi", "Monster_003_DaoCaoRen", "BB_KuLou_Lv01"}) {
        std::vector<std::string> problems;
        auto prefab = Model(name);
        if (!prefab)
            continue;
        Engine::SceneObject* obj = prefab->Instantiate(nullptr, &problems);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // reached while the vector is empty.
        EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
        auto* mesh = obj->GetComponent<PlayerMeshControl>();
        // ASSERT leaves the whole test, not just this pass: the lines below dereference mesh, and
        // the names after this one go unchecked.
        ASSERT_TRUE(mesh) << name;
        EXPECT_TRUE(mesh->m_weaponBone && mesh->m_wingBone && mesh->m_heltmetBone && mesh->m_hitBone) << name;
        EXPECT_TRUE(obj->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) << name;
        Engine::Animator* animator = obj->GetComponent<Engine::Animator>();
        ASSERT_TRUE(animator) << name;
        for (const char* p : {"idle", "move", "hit", "dead", "skill", "wakuang"})
            EXPECT_TRUE(animator->HasParameter(p)) << name << " " << p;
    }
    // The weapon and the wing have no skeleton or animator checks; they only have to instantiate
    // without reported problems.
    for (const char* name : {"WQ_LV01_MuJian", "Wing_01"}) {
        std::vector<std::string> problems;
        if (auto prefab = Model(name)) {
            prefab->Instantiate(nullptr, &problems);
            EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
        }
    }
}

// The body every NPC and monster row names is a listed model with the unit's bones: a name with
// no entry leaves the unit without a body and logs on every spawn.
TEST(SampleModelsTest, EveryBodyTheUnitRowsNameIsAListedModel) {
    // A missing file comes back as an empty string; the first getline below catches that for a
    // table, and load_string fails on it for the path list.
    auto file = [](const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // A set, so a body shared by many rows is loaded once.
    std::set<std::string> bodies;
    for (const char* table : {"ConfigFiles/NpcDef.txt", "ConfigFiles/MonsterPropertyDef.txt"}) {
        std::stringstream rows(file(table));
        std::string line;
        ASSERT_TRUE(std::getline(rows, line)) << table;
        // Zero doubles as "header not found", so m_body_id may not be the first column. With the
        // header cells "a", "b", "m_body_id" the index becomes 2.
        std::size_t column = 0;
        {
            std::stringstream header(line);
            std::string cell;
            for (std::size_t i = 0; std::getline(header, cell, '\t'); ++i)
                if (cell == "m_body_id")
                    column = i;
        }
        ASSERT_GT(column, 0u) << table;
        while (std::getline(rows, line)) {
            std::stringstream cells(line);
            std::string cell;
            // Empty cells between tabs are still counted, which keeps the index in step with the
            // header. A row that ends early or leaves the cell empty adds no body.
            for (std::size_t i = 0; std::getline(cells, cell, '\t'); ++i)
                if (i == column && !cell.empty())
                    bodies.insert(cell);
        }
    }
    // Without this the loop over bodies could run zero times and the test would pass having
    // checked nothing.
    ASSERT_FALSE(bodies.empty());
    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(file("ResourcePathList.xml").c_str()));
    Engine::TestWorld world;
    for (const std::string& body : bodies) {
        const pugi::xml_node entry = list.child("root").find_child_by_attribute("head", body.c_str());
        ASSERT_TRUE(entry) << body << " has no path";
        const std::string path = entry.attribute("value").value();
        // Model() builds its file name from the body name and not from this entry, so the two must
        // agree for the check below to cover the file the list points to.
        ASSERT_EQ(path, "Models/" + body);
        if (auto prefab = Model(body)) {
            EXPECT_TRUE(prefab->Instantiate()->GetComponent<PlayerMeshControl>()) << body;
        }
    }
}

}  // namespace
