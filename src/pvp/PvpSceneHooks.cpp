#include "pvp/PvpSceneHooks.h"

#include <string>

#include "pvp/UIArena.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneServices.h"

namespace PvpSceneHooks {

void Install(Scene::SceneServices& services) {
    // The arena window by the name the map change uses; other names go on to the hooks set before.
    auto open = std::move(services.windows.open);
    services.windows.open = [open](const std::string& name) {
        if (name == UIArena::Name)
            UIManager::instance().OpenUI<UIArena>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        else if (open)
            open(name);
    };
}

}  // namespace PvpSceneHooks
