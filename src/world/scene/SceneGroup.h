#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/XmlResourceBinaryFile.h"
#include "core/SingleInstance.h"

// The scene list: which scene each map is shown in, read from the text resource Xml/Scenes.
class SceneGroup : public XmlResourceBinaryFile {
public:
    SceneGroup();

    // Replaces the list with the entries of the document's first node: one per child, from its
    // "mapID" and "sceneName" attributes; an empty attribute keeps the previous entry's value.
    void Load(const std::string& text) override;
    using XmlResourceBinaryFile::Load;

    // The map ids of the list, as texts, in list order.
    std::vector<std::string> GetSceneMapList() const;
    // The scene a map is shown in; empty when the list does not name the map.
    std::string Get(std::int32_t mapId) const;

private:
    // Map id to scene name, in list order.
    std::vector<std::pair<std::int32_t, std::string>> m_scenes;
    std::unordered_map<std::int32_t, std::size_t> m_index;
};

using SceneGroupInstance = SingleInstance::SingleInstance<SceneGroup>;
