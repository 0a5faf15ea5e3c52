#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::UI {
class Atlas;
class Sprite;
}  // namespace Engine::UI

// Finds the UI atlas that holds a sprite name and puts atlas and name on a sprite widget. The
// atlases listed in DEFAULT_PATHS (none in the client) are indexed once, when the instance is made.
class TextureManager {
public:
    static constexpr const char* kFallbackName = "Normal_600004";

    static TextureManager& GetInstance() { return GetInstance(true); }
    // Creation is guarded by a lock; `init` indexes the atlases when this call makes the instance.
    static TextureManager& GetInstance(bool init);
    static TextureManager& instance() { return GetInstance(); }
    // Forgets the instance; the next GetInstance makes a new one.
    static void Release();

    bool LoadAtlas();
    // The atlas of the name, or null with the name replaced by the fallback and a plain log line.
    std::shared_ptr<const Engine::UI::Atlas> FindAtlasByTextureName(std::string& textureName);
    // False, with an error line, and the sprite untouched when no indexed atlas has the name.
    bool ChangeSpriteByName(Engine::UI::Sprite& sprite, const std::string& textureName);

    std::vector<std::string> DEFAULT_PATHS;
    std::unordered_map<std::string, std::shared_ptr<const Engine::UI::Atlas>> m_atlas;
};
