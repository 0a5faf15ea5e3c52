/*
 * Fills the framework's service table with functions of the game's higher layers, so that core
 * code can reach them through the table alone. The lambdas capture nothing and look up their
 * singletons when called, so the wiring itself touches none of those.
 */
#include "core/GameServices.h"
#include "core/SettingData.h"
#include "core/UserData.h"
#include "core/hotfix/HotFixManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "items/model/Item.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/ui/ExpBallData.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneGroup.h"

namespace {

// Runs while the game library loads, before anything can ask the framework for a service.
bool WireGameServices() {
    GameServices& s = GameServices::Get();
    s.nowToTimestamp = [] { return TimeUtility::nowToTimestamp(); };
    s.playerCareer = [] { return GameHelpers::playerInfo().m_career; };
    s.sceneMapList = [] { return SceneGroupInstance::instance().GetSceneMapList(); };
    s.callHotFixStatic = [](std::string_view pClass, std::string_view pMethod) {
        HotFixManager::CallStaticMethod(pClass, pMethod);
    };

    s.makeUserData = &GameServices::Make<UserData>;
    s.makeMapData = &GameServices::Make<MapData>;
    s.makePlayerData = &GameServices::Make<PlayerData>;
    s.makeSettingData = &GameServices::Make<SettingData>;
    s.makeExpBallData = &GameServices::Make<ExpBallData>;
    s.showPlayerTypeChanged = [] { SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerTypeChange); };
    // The ball takes the message first, and CurrentItem is read afterwards. With no current item,
    // both the lucky value and the button refresh are skipped.
    s.updateExpBall = [](ExpBallData& ball, const ProtoNetWorkMessage::gs2c_add_item_exp& msg) {
        ball.UpdateExpData(msg);
        if (const auto& item = ball.CurrentItem()) {
            item->UpdateLuckyValue(msg.exp());
            UIEM::instance().OnEvent(UIEventEnum::UpdateExpBtn);
        }
    };
    return true;
}

// Exists for the side effect of its initializer. Initializers in other source files must not rely
// on the table, since C++ leaves the order between files open.
[[maybe_unused]] const bool s_wired = WireGameServices();

}  // namespace
