#include "pvp/PvpSceneHooks.h"

#include <string>

#include "pvp/NewShaBaKeManager.h"
#include "pvp/UIArena.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneServices.h"

namespace PvpSceneHooks {

void Install(Scene::SceneServices& services) {
    // Only a manager that exists can hold a notice.
    auto waiting = std::move(services.copies.waitingNotices);
    services.copies.waitingNotices = [waiting] {
        if (waiting)
            waiting();
        if (NewShaBaKeManager::HasInstance())
            NewShaBaKeManager::instance().GoToNewShaBaKe();
    };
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

ORRIN_REGISTER {
    Scene::SceneServices::Installers().Add(&PvpSceneHooks::Install);
}
