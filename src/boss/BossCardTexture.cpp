/*
 * Checks a card picture's name, loads the picture from the card folder and hands its name and size
 * to the texture widget. Refused names and exceptions are logged when error logging is on.
 */
#include "boss/BossCardTexture.h"

#include <exception>

#include "core/DebugHelper.h"
#include "platform/TextureAsset.h"
#include "platform/Resources.h"
#include "platform/ui/Sprite.h"

// The result tells whether the picture could be loaded, not whether it was shown: a null texture
// still gives true.
bool LoadBossCardTexture(Engine::UI::Texture* texture, const std::string& name) {
    // The name comes from a table: keep it inside the card folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "boss card picture refused: " + name);
        return false;
    }
    const std::string path = "UITexture/boss_card_res/" + name;
    try {
        // A picture that does not exist ends in false without a log line.
        if (Engine::Resources::Exists(path))
            if (auto asset = Engine::Resources::Load<Engine::TextureAsset>(path)) {
                if (texture)
                    texture->set_mainTexture(asset->name(), asset->width(), asset->height());
                return true;
            }
    } catch (const std::exception& e) {
        // The exception stops here, so callers need to handle only the false result.
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "boss card picture " + name + ": " + e.what());
    }
    return false;
}
