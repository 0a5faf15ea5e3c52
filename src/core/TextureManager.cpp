#include "core/TextureManager.h"

#include <mutex>

#include "core/DebugHelper.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

namespace {

std::mutex& Lock() {
    static auto* m = new std::mutex;
    return *m;
}

std::unique_ptr<TextureManager>& Instance() {
    static auto* p = new std::unique_ptr<TextureManager>;
    return *p;
}

const int g_reset = Engine::Singletons::AddReset([] { TextureManager::Release(); });

}  // namespace

TextureManager& TextureManager::GetInstance(bool init) {
    (void)g_reset;
    std::lock_guard lock(Lock());
    if (!Instance()) {
        Instance() = std::make_unique<TextureManager>();
        if (init)
            Instance()->LoadAtlas();
    }
    return *Instance();
}

void TextureManager::Release() {
    std::lock_guard lock(Lock());
    Instance().reset();
}

bool TextureManager::LoadAtlas() {
    for (const std::string& name : DEFAULT_PATHS) {
        auto atlas = Engine::UI::Atlas::Load("GUI_Atlas/" + name);
        if (!atlas)
            continue;
        for (const auto& sprite : atlas->sprites())
            m_atlas.try_emplace(sprite.name, atlas);
    }
    return true;
}

std::shared_ptr<const Engine::UI::Atlas> TextureManager::FindAtlasByTextureName(std::string& textureName) {
    if (!textureName.empty()) {
        if (auto it = m_atlas.find(textureName); it != m_atlas.end())
            return it->second;
    }
    Engine::Log::Message("TextureName: " + textureName +
                         " is not exist in XMLConfig, its name is replaced by <" + kFallbackName + ">.");
    textureName = kFallbackName;
    return nullptr;
}

bool TextureManager::ChangeSpriteByName(Engine::UI::Sprite& sprite, const std::string& textureName) {
    std::string name = textureName;
    auto atlas = FindAtlasByTextureName(name);
    if (atlas) {
        sprite.set_atlas(atlas->path());
        sprite.set_spriteName(textureName);
        return true;
    }
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, "SpriteName: " + textureName + " Not in current atlas");
    return false;
}
