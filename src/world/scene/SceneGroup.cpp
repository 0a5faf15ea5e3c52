/*
 * Parses the scene list into a vector that keeps list order and an index from map id to vector
 * position. Load rebuilds the two together, so every stored position stays valid. Get goes through
 * the index, while GetSceneMapList walks the vector.
 */
#include "world/scene/SceneGroup.h"

#include <pugixml.hpp>

#include "config/TableHelper.h"
#include "core/DebugHelper.h"

SceneGroup::SceneGroup() : XmlResourceBinaryFile("Scenes") {
    m_scenes.reserve(200);
    m_index.reserve(200);
}

void SceneGroup::Load(const std::string& text) {
    // Cleared before parsing, so text that fails to parse leaves an empty list.
    m_scenes.clear();
    m_index.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, std::string("Scenes : ") + parsed.description());
        return;
    }
    // Declared outside the loop so that values carry over: (5, "a") followed by an entry with just
    // mapID 6 gives 6 the scene "a" too.
    std::string mapId;
    std::string sceneName;
    for (const pugi::xml_node entry : doc.first_child().children()) {
        if (const char* v = entry.attribute("mapID").value(); *v)
            mapId = v;
        if (const char* v = entry.attribute("sceneName").value(); *v)
            sceneName = v;
        std::int32_t id = 0;
        if (!TableHelper::TryParseInt32(mapId, id)) {
            // A list entry without a usable map id names no map: skipped, the rest still read.
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                      "Scenes : map id \"" + mapId + "\" is not a number");
            continue;
        }
        // The size before appending is the new entry's position. A repeated id keeps its place and
        // takes the later name: 5 "a", 6 "b", 5 "c" ends as 5 "c", 6 "b".
        const auto [it, added] = m_index.try_emplace(id, m_scenes.size());
        if (added)
            m_scenes.emplace_back(id, sceneName);
        else
            m_scenes[it->second].second = sceneName;
    }
}

std::vector<std::string> SceneGroup::GetSceneMapList() const {
    std::vector<std::string> ids;
    ids.reserve(m_scenes.size());
    for (const auto& [id, name] : m_scenes)
        ids.push_back(std::to_string(id));
    return ids;
}

std::string SceneGroup::Get(std::int32_t mapId) const {
    const auto it = m_index.find(mapId);
    return it == m_index.end() ? std::string() : m_scenes[it->second].second;
}
