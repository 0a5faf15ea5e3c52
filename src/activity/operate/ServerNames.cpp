/*
 * Gates texture and window names taken from activity data before they reach the resource loader or
 * the window manager. Both entry points test the name first, log a refusal when it fails, and only
 * then load or open. The window path adds a second gate: the name must belong to a creatable
 * registered class whose instance is an IUIPanel.
 */
#include "activity/operate/ServerNames.h"

#include <exception>

#include "core/DebugHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/Resources.h"
#include "platform/TextureAsset.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/IUIPanel.h"

namespace ServerNames {

namespace {

void LogRefused(const std::string& what, const std::string& name) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, "refused " + what + " \"" + name + "\"");
}

}  // namespace

bool IsPlainName(const std::string& name) {
    // The last test looks for ".." anywhere, so "a..b" is refused just like "../a".
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

bool LoadActivityTexture(Engine::UI::Texture* texture, const std::string& name) {
    if (!IsPlainName(name)) {
        LogRefused("activity texture", name);
        return false;
    }
    const std::string path = "UITexture/Activity/" + name;
    try {
        if (Engine::Resources::Exists(path))
            if (auto asset = Engine::Resources::Load<Engine::TextureAsset>(path)) {
                // A null widget still gives true: the result says that the asset was loaded, not
                // that it is on screen.
                if (texture)
                    texture->set_mainTexture(asset->name(), asset->width(), asset->height());
                return true;
            }
    } catch (const std::exception&) {
    }
    return false;
}

bool IsWindowName(const std::string& name) {
    if (!IsPlainName(name))
        return false;
    const Engine::ClassDef* def = Engine::ClassRegistry::Find(name);
    if (!def || !def->creatable() || def->name() != name)
        return false;
    // A bare instance, attached to nothing, tells whether the class is a window at all.
    const auto probe = def->Create();
    return dynamic_cast<IUIPanel*>(probe.get()) != nullptr;
}

IUIPanel* OpenWindow(const std::string& name, ePanelShowStyle style) {
    if (!IsWindowName(name)) {
        LogRefused("window", name);
        return nullptr;
    }
    return dynamic_cast<IUIPanel*>(UIManager::instance().OpenUI(name, style));
}

}  // namespace ServerNames
