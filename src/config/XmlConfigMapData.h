#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/XmlConfigMap.h"
#include "core/SingleInstance.h"

// The parsed per-map configs, by map id text, each parsed on its first request and kept for the
// whole run.
class XmlConfigMapData {
public:
    using Cache = std::vector<std::pair<std::string, std::unique_ptr<XmlConfigMap>>>;

    XmlConfigMapData();

    // The config of a map (its id in decimal); a map without a resource gets a config without
    // sections, and is not looked for again. Never null.
    const XmlConfigMap* GetMapXml(const std::string& mapid);
    // Every config loaded so far, in load order, after loading every map of the scene list once.
    const Cache& GetXMLConfigMapDataDic();

private:
    bool isLoadAll = false;
    Cache m_XmlConMapDataDic;
    std::unordered_map<std::string, const XmlConfigMap*> m_index;
};

using XmlConfigMapDataInstance = SingleInstance::SingleInstance<XmlConfigMapData>;
