/*
 * Loads map configs on demand, with a vector that owns them in load order and a hash map that
 * finds them by id.
 */
#include "config/XmlConfigMapData.h"

#include "core/GameServices.h"

XmlConfigMapData::XmlConfigMapData() {
    m_XmlConMapDataDic.reserve(200);
    m_index.reserve(200);
}

const XmlConfigMap* XmlConfigMapData::GetMapXml(const std::string& mapid) {
    if (const auto it = m_index.find(mapid); it != m_index.end())
        return it->second;
    auto config = std::make_unique<XmlConfigMap>();
    config->LoadFile("Xml/" + mapid);
    // Taken before the move empties config; the object stays at this address when the vector
    // grows.
    const XmlConfigMap* kept = config.get();
    m_XmlConMapDataDic.emplace_back(mapid, std::move(config));
    m_index.emplace(mapid, kept);
    return kept;
}

const XmlConfigMapData::Cache& XmlConfigMapData::GetXMLConfigMapDataDic() {
    if (!isLoadAll) {
        isLoadAll = true;
        const auto& sceneMapList = GameServices::Get().sceneMapList;
        // Maps requested earlier come from the index and keep their place.
        for (const std::string& mapid : sceneMapList ? sceneMapList() : std::vector<std::string>{})
            GetMapXml(mapid);
    }
    return m_XmlConMapDataDic;
}
