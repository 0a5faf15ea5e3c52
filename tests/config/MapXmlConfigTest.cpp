/*
 * Parses map files into XmlConfigMap and checks the typed sections that come out of it. A section
 * is chosen by its class attribute, not by its element name, and Get answers null for a kind the
 * file did not give. A fault ends the reading but leaves the sections finished before it. Most
 * tests build the XML from small string helpers; the last two go through XmlConfigMapData, which
 * keeps one parsed config per map name, and the final one reads the sample maps from disk.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "config/XmlConfigMapData.h"
#include "core/DebugHelper.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/TestWorld.h"
#include "world/scene/SceneGroup.h"

namespace {

// Puts the sections at the depth the parser expects, two levels below the document: the map
// element, then its sections element.
std::string Map(const std::string& sections) {
    return "<map><sections>" + sections + "</sections></map>";
}

// The position goes in as raw XML, so a caller can leave it out or write faulty values into it.
std::string Npc(int id, const std::string& position) {
    return "<npc><id value=\"" + std::to_string(id) + "\"/>" + position + "</npc>";
}

class MapXmlConfigTest : public ::testing::Test {
protected:
    XmlConfigMap Parse(const std::string& text) {
        XmlConfigMap config;
        config.Load(text);
        return config;
    }

    Engine::TestWorld world;
};

TEST_F(MapXmlConfigTest, SectionsAreReadByClassAndMissingOnesAreNull) {
    // The element named "anything" is read as portals because its class is PortalDef, and the
    // class SomethingElse is passed over without ending the read.
    const XmlConfigMap config = Parse(Map(
        "<mapinfo class=\"MapInfoDef\"/>"
        "<npcdef class=\"NpcDef\">" +
        Npc(7, "<position><x value=\"1.5\"/><y value=\"2\"/><z value=\"-3\"/></position>") + Npc(8, "") +
        Npc(9, "<position><x value=\"\"/><y value=\"oops\"/><z value=\"4\"/></position>") +
        "</npcdef>"
        "<monsterdef class=\"MonsterDef\"><m><id value=\"5\"/><radius value=\"2.5\"/><number value=\"3\"/>"
        "<number value=\"4\"/></m></monsterdef>"
        "<anything class=\"PortalDef\"><p><id value=\"1\"/><bornPosition><x "
        "value=\"9\"/></bornPosition></p></anything>"
        "<other class=\"SomethingElse\"/>"));
    const NpcXmlConfig* npcs = config.Get<NpcXmlConfig>();
    ASSERT_NE(npcs, nullptr);
    ASSERT_NE(npcs->Get(7), nullptr);
    EXPECT_EQ(npcs->Get(7)->position, Engine::Vector3(1.5f, 2, -3));
    // Entry 8 has no position element at all and still gets a usable position of zeros.
    EXPECT_EQ(npcs->Get(8)->position, Engine::Vector3(0, 0, 0));
    // An empty value keeps the default, one that is not a number gives 0.
    EXPECT_EQ(npcs->Get(9)->position, Engine::Vector3(0, 0, 4));
    EXPECT_EQ(npcs->Get(10), nullptr);

    const MonsterXmlConfig* monsters = config.Get<MonsterXmlConfig>();
    ASSERT_NE(monsters, nullptr);
    ASSERT_EQ(monsters->Data().size(), 1u);
    EXPECT_FLOAT_EQ(monsters->Data()[0].radius, 2.5f);
    EXPECT_EQ(monsters->Data()[0].number, 4);  // a field given twice takes its last value

    const PortalXmlConfig* portals = config.Get<PortalXmlConfig>();
    ASSERT_NE(portals, nullptr);
    EXPECT_EQ(portals->Get(1)->bornPosition, Engine::Vector3(9, 0, 0));
    // A class that does not occur in the file gives a null section, not an empty one, so callers
    // have to check before they use it.
    EXPECT_EQ(config.Get<SafeAreaXmlConfig>(), nullptr);
    EXPECT_EQ(config.Get<CarriagePathXmlConfig>(), nullptr);
}

// Each section read again from another element holds only that element's entries.
template <class Section>
std::size_t Reread(const char* element, const std::string& first, const std::string& second) {
    // Both documents stay alive until the function returns, because the nodes passed to Load are
    // handles into them.
    pugi::xml_document a, b;
    EXPECT_TRUE(a.load_string(("<" + std::string(element) + ">" + first + "</" + element + ">").c_str()));
    EXPECT_TRUE(b.load_string(("<" + std::string(element) + ">" + second + "</" + element + ">").c_str()));
    Section section;
    section.Load(a.first_child());
    section.Load(b.first_child());
    // Some sections expose their entries as m_data and others through Data(). The requires test
    // picks the one that compiles for this Section, and the other branch is not instantiated.
    if constexpr (requires { section.m_data; })
        return section.m_data.size();
    else
        return section.Data().size();
}

TEST_F(MapXmlConfigTest, EverySectionKind_ReadAgain_HoldsOnlyTheNewEntries) {
    // The second text has a different id and fewer entries than the first, so entries left over
    // from the first read would give 3 instead of 1.
    const std::string two = "<e><id value=\"1\"/></e><e><id value=\"2\"/></e>";
    const std::string one = "<e><id value=\"3\"/></e>";
    EXPECT_EQ(Reread<NpcXmlConfig>("npcdef", two, one), 1u);
    EXPECT_EQ(Reread<MonsterXmlConfig>("monsterdef", two, one), 1u);
    // The portal section clears too: a second read would otherwise keep the first file's portals.
    EXPECT_EQ(Reread<PortalXmlConfig>("portaldef", two, one), 1u);
    EXPECT_EQ(Reread<CarriagePathXmlConfig>("carriagepathdef", two, one), 1u);
}

TEST_F(MapXmlConfigTest, EachFieldIsReadOnItsOwn_WhateverElseTheEntryCarries) {
    const XmlConfigMap config =
        Parse(Map("<monsterdef class=\"MonsterDef\"><m><number value=\"6\"/></m>"
                  "<m><number value=\"2\"/><radius value=\"1.5\"/><id value=\"4\"/></m></monsterdef>"
                  "<portaldef class=\"PortalDef\"><p><bornPosition><z value=\"3\"/></bornPosition>"
                  "<id value=\"8\"/></p></portaldef>"));
    const MonsterXmlConfig* monsters = config.Get<MonsterXmlConfig>();
    ASSERT_NE(monsters, nullptr);
    // The first entry has no id and is still kept, since monsters are held as a list and not
    // looked up by id.
    ASSERT_EQ(monsters->Data().size(), 2u);
    EXPECT_EQ(monsters->Data()[0].number, 6);
    // The radius missing here is 0 and does not pick up the 1.5 of the entry that follows.
    EXPECT_FLOAT_EQ(monsters->Data()[0].radius, 0);
    EXPECT_EQ(monsters->Data()[1].number, 2);
    EXPECT_FLOAT_EQ(monsters->Data()[1].radius, 1.5f);
    EXPECT_EQ(monsters->Data()[1].id, 4);
    const PortalXmlConfig* portals = config.Get<PortalXmlConfig>();
    ASSERT_NE(portals, nullptr);
    ASSERT_NE(portals->Get(8), nullptr);
    EXPECT_EQ(portals->Get(8)->bornPosition, Engine::Vector3(0, 0, 3));
}

TEST_F(MapXmlConfigTest, RepeatedNpcIdKeepsTheFirstAndTheFileReadsOn) {
    // The switch is static and outlives this test, so it is set before parsing and put back by
    // ResetSwitches at the end.
    DebugHelper::m_debug = true;
    const XmlConfigMap config =
        Parse(Map("<npcdef class=\"NpcDef\">" + Npc(7, "<position><x value=\"1\"/></position>") +
                  Npc(7, "<position><x value=\"2\"/></position>") +
                  "</npcdef><monsterdef class=\"MonsterDef\"><m/></monsterdef>"));
    // An x of 1 shows that the first entry won; the repeat carries 2.
    EXPECT_EQ(config.Get<NpcXmlConfig>()->Get(7)->position.x, 1);
    EXPECT_TRUE(Engine::Log::Contains("NPC id already exists : 7"));
    // The monster section follows the repeated id, so finding it shows that the repeat did not end
    // the read.
    EXPECT_NE(config.Get<MonsterXmlConfig>(), nullptr);
    DebugHelper::ResetSwitches();
}

TEST_F(MapXmlConfigTest, FaultEndsTheReadAndKeepsTheSectionsBeforeIt) {
    DebugHelper::m_debugError = true;
    struct Case {
        const char* name;
        std::string text;
        bool hasNpc;
        const char* message;
    };
    const std::string npc = "<npcdef class=\"NpcDef\">" + Npc(1, "") + "</npcdef>";
    // This section stands behind the fault in the cases that use it, so finding it in the result
    // would mean that reading had gone on.
    const std::string after = "<monsterdef class=\"MonsterDef\"><m/></monsterdef>";
    const Case cases[] = {
        {"second section of a class", Map(npc + npc + after), true, "second section of class NpcDef"},
        {"safe area without a type",
         Map(npc + "<safeareadef class=\"SafeAreaDef\"><a areainfotype=\"x\"/></safeareadef>" + after), true,
         "areainfotype"},
        {"not XML", "<map><sections>", false, "not XML"},
        {"root without children", "<map/>", false, "no children"},
        {"text among the sections", "<map><sections>" + npc + "words" + after + "</sections></map>", true,
         "not an element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged by an earlier case could satisfy the check of a later
        // one.
        Engine::Log::Clear();
        const XmlConfigMap config = Parse(c.text);
        // hasNpc tells whether a complete NPC section stood before the fault. In the first case
        // the repeated section ends the read, yet the first one stays.
        EXPECT_EQ(config.Get<NpcXmlConfig>() != nullptr, c.hasNpc);
        EXPECT_EQ(config.Get<MonsterXmlConfig>(), nullptr);
        EXPECT_EQ(config.Get<SafeAreaXmlConfig>(), nullptr);
        EXPECT_TRUE(Engine::Log::Contains(c.message)) << c.message;
    }
    DebugHelper::ResetSwitches();
}

TEST_F(MapXmlConfigTest, SafeAreasSpanTheirCornersAndStopAtAnAreaWithoutAttributes) {
    // All corners share the height 7, which must not find its way into the rectangle: that is made
    // from x and z.
    auto corner = [](int x, int z) {
        return "<position><x value=\"" + std::to_string(x) + "\"/><y value=\"7\"/><z value=\"" +
               std::to_string(z) + "\"/></position>";
    };
    const XmlConfigMap config =
        Parse(Map("<safeareadef class=\"SafeAreaDef\">"
                  "<a areainfotype=\"2\">" +
                  corner(10, 20) + corner(30, 20) + corner(30, 50) + corner(10, 50) +
                  "</a>"
                  "<a areainfotype=\"0\">" +
                  corner(30, 50) + corner(10, 20) + corner(30, 20) + corner(10, 50) +
                  "</a>"
                  "<a/><a areainfotype=\"1\">" +
                  corner(1, 1) + "</a></safeareadef>"));
    const SafeAreaXmlConfig* areas = config.Get<SafeAreaXmlConfig>();
    ASSERT_NE(areas, nullptr);
    // The third area has no attributes and ends the section, so the fourth, although well formed,
    // is not in the list.
    ASSERT_EQ(areas->data().size(), 2u);
    EXPECT_EQ(areas->data()[0].m_areaType, AreaInfo_Type::RedVillage);
    EXPECT_EQ(areas->data()[0].m_rect, (Engine::UI::Rect{10, 20, 20, 30}));
    // This area lists its corners in another order, starting with the far one. The smallest x and
    // z, 10 and 20, and the extents 30 - 10 = 20 and 50 - 20 = 30 come out the same, so corner
    // order does not matter.
    EXPECT_EQ(areas->data()[1].m_rect, (Engine::UI::Rect{10, 20, 20, 30}));
    EXPECT_EQ(areas->data()[0].safeArea.size(), 4u);
}

TEST_F(MapXmlConfigTest, EachMapIsParsedOnceAndAMissingOneIsAnEmptyConfig) {
    world.WriteResource("Xml/5.xml", Map("<npcdef class=\"NpcDef\">" + Npc(3, "") + "</npcdef>"));
    XmlConfigMapData& cache = XmlConfigMapDataInstance::instance();
    const XmlConfigMap* first = cache.GetMapXml("5");
    // The file is replaced by one without sections; if the second request parsed it again, the NPC
    // would be gone.
    world.WriteResource("Xml/5.xml", Map(""));
    EXPECT_EQ(cache.GetMapXml("5"), first);
    EXPECT_NE(first->Get<NpcXmlConfig>()->Get(3), nullptr);

    // A name without a file gives an empty config instead of null, so callers can go on to ask it
    // for sections and get null from those.
    const XmlConfigMap* missing = cache.GetMapXml("404");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Get<NpcXmlConfig>(), nullptr);
    // The empty config is remembered like a parsed one: a file that appears later under the same
    // name is not picked up.
    world.WriteResource("Xml/404.xml", Map("<npcdef class=\"NpcDef\">" + Npc(3, "") + "</npcdef>"));
    EXPECT_EQ(cache.GetMapXml("404"), missing);
    EXPECT_EQ(missing->Get<NpcXmlConfig>(), nullptr);
}

// The maps of the sample data pack, read from its source folder as the client reads them.
TEST_F(MapXmlConfigTest, SampleMapsLoadWithTheirNpcsPortalsSafeAreasAndCarriagePaths) {
    // The resource root is moved from the test world to the source folder before the first load,
    // so the relative paths below lead to the real data files.
    Engine::Paths::SetResourceRoot(std::filesystem::path(ORRIN_SOURCE_DIR) / "data");
    SceneGroupInstance::instance().LoadFile("Xml/");
    // The maps are counted before this test asks for one by name, so the 40 entries do not come
    // from the lookups below.
    const auto& all = XmlConfigMapDataInstance::instance().GetXMLConfigMapDataDic();
    ASSERT_EQ(all.size(), 40u);
    // The entries can be reached by position as well as by name, and map 1001 is expected in
    // front.
    EXPECT_EQ(all[0].first, "1001");

    const XmlConfigMap* town = XmlConfigMapDataInstance::instance().GetMapXml("1001");
    ASSERT_NE(town->Get<NpcXmlConfig>(), nullptr);
    EXPECT_EQ(town->Get<NpcXmlConfig>()->Data().size(), 16u);
    EXPECT_EQ(town->Get<NpcXmlConfig>()->Get(10001)->position, Engine::Vector3(10.5f, 0, 30));
    // The portal section is used without a null check of its own here, so the sample data must
    // contain one for this map.
    ASSERT_NE(town->Get<PortalXmlConfig>()->Get(1), nullptr);
    EXPECT_EQ(town->Get<PortalXmlConfig>()->Get(1)->bornPosition, Engine::Vector3(88, 0, 12));
    EXPECT_EQ(town->Get<SafeAreaXmlConfig>()->data().at(0).m_rect, (Engine::UI::Rect{0, 0, 50, 40}));
    EXPECT_EQ(town->Get<MonsterXmlConfig>()->Data().at(0).number, 4);

    const XmlConfigMap* field = XmlConfigMapDataInstance::instance().GetMapXml("1002");
    EXPECT_EQ(field->Get<MonsterXmlConfig>()->Data().size(), 5u) << "three kinds and two elite monsters";
    EXPECT_EQ(field->Get<PortalXmlConfig>()->m_data.size(), 2u);

    const XmlConfigMap* escort = XmlConfigMapDataInstance::instance().GetMapXml("2001");
    ASSERT_NE(escort->Get<CarriagePathXmlConfig>(), nullptr);
    const auto& path = escort->Get<CarriagePathXmlConfig>()->Data();
    ASSERT_EQ(path.size(), 3u);
    // The path keeps its points as a list, so the third point is at index 2 and carries the id 3.
    EXPECT_EQ(path[2].id, 3);
    EXPECT_EQ(path[2].position, Engine::Vector3(100, 0, 80));
    EXPECT_EQ(escort->Get<SafeAreaXmlConfig>()->data().at(0).m_areaType, AreaInfo_Type::RedVillageSafeArea);
    // A map without monsters has no such section, and the lookup answers null just as it does for
    // the small texts above.
    EXPECT_EQ(escort->Get<MonsterXmlConfig>(), nullptr);
}

}  // namespace
