/*
 * Follows effect names through the data files under ORRIN_SOURCE_DIR. Both tests collect names
 * from columns of SkillDef.txt, look each one up in ResourcePathList.xml to get a path, then parse
 * and instantiate the prefab at that path. DataFile and Split do the reading for both. No effect
 * is played: the checks read the fields of the instantiated particle systems.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "world/combat/effects/ParticleSystemBase.h"

namespace {

// A file that can't be opened gives an empty string, not an error, so callers have to assert on
// the content.
std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty cells between separators are kept, so a cell's index matches its header, but nothing
// follows a trailing separator: "a,,b," split at the comma gives "a", "" and "b". A row can
// therefore be shorter than the header, which is why callers compare the column with the row's
// size.
std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, sep);)
        out.push_back(cell);
    return out;
}

// Every effect the skill rows name, and the ones the units play by name, has a model in the data
// pack with particle systems whose timing the effect code can wait for.
TEST(EffectDataTest, EveryEffectNamedBySkillsHasADescriptorWithParticles) {
    // A set, so a name used by many rows is parsed once.
    std::set<std::string> names = {"hurt_blood", "fs_gyd_l", "dianjiquan", "flyshoeseffect"};
    std::stringstream rows(DataFile("ConfigFiles/SkillDef.txt"));
    std::string line;
    ASSERT_TRUE(std::getline(rows, line));
    const std::vector<std::string> header = Split(line, '\t');
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == "m_casterRes" || header[i] == "m_skillres" || header[i] == "m_recipientRes")
            columns.push_back(i);
    // Without this a renamed header would leave only the four names above to be checked.
    ASSERT_EQ(columns.size(), 3u);
    while (std::getline(rows, line)) {
        const std::vector<std::string> cells = Split(line, '\t');
        for (std::size_t c : columns)
            if (c < cells.size() && !cells[c].empty())
                names.insert(cells[c]);
    }

    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(DataFile("ResourcePathList.xml").c_str()));
    Engine::TestWorld world;
    for (const std::string& name : names) {
        // pugixml returns a null node when nothing matches, even below a missing root, so one
        // assertion covers both cases.
        const pugi::xml_node entry = list.child("root").find_child_by_attribute("head", name.c_str());
        ASSERT_TRUE(entry) << name << " has no path";
        const std::string path = entry.attribute("value").value();
        std::string error;
        auto prefab = Engine::Prefab::Parse(path, path + ".xml", DataFile(path + ".xml"), error);
        ASSERT_TRUE(prefab) << name << ": " << error;
        Engine::SceneObject* model = prefab->Instantiate();
        const auto systems = model->GetComponentsInChildren<Engine::ParticleSystem>(true);
        EXPECT_FALSE(systems.empty()) << name;
        // A system that doesn't loop needs a positive total: duration 0 with a lifetime of 0.5
        // passes, 0 with 0 fails.
        for (const Engine::ParticleSystem* p : systems)
            EXPECT_TRUE(p->loop || p->duration + p->startLifetime > 0) << name;
    }
}

// The hits a skill row shows on its target are each one burst of one system in a colour of its
// own, over before the effect's removal: a crowd's hits then play from the packed list, and a
// player tells a slash from a fire hit by its colour.
TEST(EffectDataTest, EveryHitEffectIsOneShortBurstInAColourOfItsOwn) {
    std::stringstream rows(DataFile("ConfigFiles/SkillDef.txt"));
    std::string line;
    ASSERT_TRUE(std::getline(rows, line));
    const std::vector<std::string> header = Split(line, '\t');
    // The header's size stands for "not found" until the loop replaces it.
    std::size_t column = header.size();
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == "m_recipientRes")
            column = i;
    ASSERT_LT(column, header.size());
    std::set<std::string> names;
    while (std::getline(rows, line)) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (column < cells.size() && !cells[column].empty())
            names.insert(cells[column]);
    }
    // Keeps the loop below from passing on an empty or nearly empty set.
    EXPECT_GE(names.size(), 5u);

    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(DataFile("ResourcePathList.xml").c_str()));
    Engine::TestWorld world;
    std::set<std::string> colours;
    for (const std::string& name : names) {
        const pugi::xml_node entry = list.child("root").find_child_by_attribute("head", name.c_str());
        ASSERT_TRUE(entry) << name << " has no path";
        const std::string path = entry.attribute("value").value();
        std::string error;
        auto prefab = Engine::Prefab::Parse(path, path + ".xml", DataFile(path + ".xml"), error);
        ASSERT_TRUE(prefab) << name << ": " << error;
        Engine::SceneObject* model = prefab->Instantiate();
        ASSERT_EQ(model->transform()->childCount(), 1) << name;
        const auto systems = model->GetComponentsInChildren<Engine::ParticleSystem>(true);
        ASSERT_EQ(systems.size(), 1u) << name;
        const Engine::ParticleSystem& p = *systems[0];
        EXPECT_FALSE(p.loop) << name;
        // The last particle's end, not the end of emission, has to come before the limit.
        EXPECT_LT(Engine::ParticleClock::EmitEnd(p) + p.startLifetime, ParticleSystemBase::m_maxTimeDefine)
            << name;
        EXPECT_GE(p.startRgb(), 0) << name;
        colours.insert(p.startColor.ToHex());
    }
    // Names are unique, so the sizes differ exactly when two names insert the same hex string: six
    // names with five colours fail.
    EXPECT_EQ(colours.size(), names.size()) << "two kinds of hit share a colour";
}

}  // namespace
