/*
 * Connects the scene's service table to the instance singletons, so a map change can reach copy
 * records, re-entry state and windows through plain callbacks. The copy callbacks look up their
 * singleton when they are called, so they report the state of that moment. The window callbacks
 * form a chain: each handles a few names itself and hands the rest to the callback that was
 * installed before it.
 */
#include "instance/InstanceSceneHooks.h"

#include <string>

#include "boss/PveBossAgainData.h"
#include "instance/CopyMapManager.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/TransManager.h"
#include "instance/UIBraveTrailActivity.h"
#include "instance/UICopyInfoFace.h"
#include "instance/UIEndlessPurgatory.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneServices.h"

namespace InstanceSceneHooks {

void Install(Scene::SceneServices& services) {
    auto& copies = services.copies;
    copies.rewardNpcId = [] { return TransManager::instance().RewardNpcID; };
    copies.setRewardNpcId = [](std::int32_t id) { TransManager::instance().RewardNpcID = id; };
    copies.transportSucceeded = [] { return TransManager::instance().IsSuccess; };
    copies.initCurCopyMap = [](std::int32_t mapId) { CopyMapManager::instance().InitCurCopyMap(mapId); };
    // Gives no value both for an unknown copy id and for a copy without its info record, so the
    // caller must handle the empty case.
    copies.copyRecordMapType = [](std::int32_t copyId) -> std::optional<std::int32_t> {
        const CopyMap* copy = CopyMapManager::instance().Get(copyId);
        if (!copy || !copy->m_info)
            return std::nullopt;
        return copy->m_info->m_mapType;
    };
    copies.setCanAgainPre = [](bool on) { PveBossAgainData::instance().isCanAgainPre = on; };
    copies.canAgainPre = [] { return PveBossAgainData::instance().isCanAgainPre; };
    copies.preGoAgain = [] { PveBossAgainData::instance().PreGoAgain(); };
    // True only when the tower was in its UnLoading state, which Leave::Purgatory sets. The state
    // is reset to None in the same call, so a second call returns false until another unloading
    // begins.
    copies.endEndlessPurgatoryUnloading = [] {
        EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
        if (tower.mapLifecycle() != eMapLifecycleType::UnLoading)
            return false;
        tower.SetMapLifecycle(eMapLifecycleType::None);
        return true;
    };
    // The in-copy window by the name the map change uses; other names go on to the hooks set
    // before (the window manager's by default).
    auto open = std::move(services.windows.open);
    // The previous callback is held by value, since the slot it came from is overwritten here. It
    // may be empty, so it is tested before the call.
    services.windows.open = [open](const std::string& name) {
        UIManager& windows = UIManager::instance();
        if (name == "UICopyInfoFace")
            windows.OpenUI<UICopyInfoFace>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        else if (name == "UIEndlessPurgatory")
            windows.OpenUI<UIEndlessPurgatory>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        else if (name == "UIBraveTrailActivity")
            windows.OpenUI<UIBraveTrailActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        else if (open)
            open(name);
    };
    auto close = std::move(services.windows.close);
    // Only one name is handled here; closing either of the other two windows goes to the previous
    // callback.
    services.windows.close = [close](const std::string& name) {
        if (name == "UIBraveTrailActivity")
            UIManager::instance().CloseUI<UIBraveTrailActivity>();
        else if (close)
            close(name);
    };
    auto del = std::move(services.windows.del);
    services.windows.del = [del](const std::string& name) {
        if (name == "UICopyInfoFace")
            UIManager::instance().DelUI<UICopyInfoFace>();
        else if (del)
            del(name);
    };
}

}  // namespace InstanceSceneHooks

// Install wraps whatever window callbacks it finds, so its place among the installers decides
// which callbacks it falls back to.
ORRIN_REGISTER {
    Scene::SceneServices::Installers().Add(&InstanceSceneHooks::Install);
}
