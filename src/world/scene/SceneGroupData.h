#pragma once

#include <cstdint>
#include <string>

#include "core/SingleInstance.h"
#include "world/scene/SceneGroup.h"

// A second scene list, read from a file of the data folder (an editor's copy); the client itself
// reads the packed list of SceneGroup.
class SceneGroupData : public SingleInstance::SingleInstance<SceneGroupData> {
public:
    // The path is taken inside the persistent data folder; a missing file is logged.
    void Load(const std::string& path);
    std::string GetSceneNameByMapID(std::int32_t mapID) const { return m_scenes.Get(mapID); }

private:
    SceneGroup m_scenes;
};

// The scene list's singleton under its second name.
class LoadSceneGroup : public SingleInstance::SingleInstance<SceneGroup> {};
