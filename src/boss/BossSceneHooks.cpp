#include "boss/BossSceneHooks.h"

#include <string>

#include "boss/BossHomeData.h"
#include "boss/TianFuBossManager.h"
#include "boss/UICopyBossHome.h"
#include "boss/WorldBossManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneServices.h"

namespace BossSceneHooks {

void Install(Scene::SceneServices& services) {
    services.copies.getPersonBossCd = [] { WorldBossManager::GetPersonBossCd(); };
    services.copies.requestBossHome = [] {
        BossHomeData::RequestBossHomeInfo();
        BossHomeData::RequestMonsterState();
    };
    // Only a manager that exists can have been told of an entry into the talent copy.
    services.copies.talentBossLeft = [] {
        if (TianFuBossManager::HasInstance())
            TianFuBossManager::instance().OnSceneChangeOver();
    };
    // The boss-home overlay by the name the map change uses; other names go on to the hooks set
    // before.
    auto open = std::move(services.windows.open);
    services.windows.open = [open](const std::string& name) {
        if (name == "UICopyBossHome")
            UIManager::instance().OpenUI<UICopyBossHome>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        else if (open)
            open(name);
    };
    auto del = std::move(services.windows.del);
    services.windows.del = [del](const std::string& name) {
        if (name == "UICopyBossHome")
            UIManager::instance().DelUI<UICopyBossHome>();
        else if (del)
            del(name);
    };
}

}  // namespace BossSceneHooks

ORRIN_REGISTER {
    Scene::SceneServices::Installers().Add(&BossSceneHooks::Install);
}
