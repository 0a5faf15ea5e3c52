/*
 * Turns two game-server messages into changes of game state: the answer to entering the world and
 * the return to role choice. An accepted entry copies map, position and creation time into the
 * global data, removes the windows and moves to game play. A refusal only opens a hint whose
 * button leads back to the role choice. The return resets the per-role managers before it fills
 * the role list and changes state.
 */
#include "login/EnterGameProcessers.h"

#include <cstdint>
#include <memory>

#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "login/ChoiceRoleData.h"
#include "login/EnterGame.h"
#include "login/UIChoiceRole.h"
#include "net/NetworkHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/CacheScene.h"
#include "world/scene/MapData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_enter_game_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_return_select_role);

namespace NetWorkMessage {

namespace {

constexpr std::int32_t kMayEnter = 0;

// The refusal; the button brings back the role choice.
void ShowRefused() {
    UIManager& ui = UIManager::instance();
    UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(760043),
                  GameHelpers::Language(70001), [] {
                      // Runs when the button is pressed, after ShowRefused has returned, so it
                      // captures nothing and fetches the manager again.
                      UIManager& manager = UIManager::instance();
                      manager.CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
                      manager.OpenUI<UIChoiceRole>(ePanelShowStyle::Nomal, EUICameraType::Normal);
                  });
}

}  // namespace

void Processergs2c_enter_game_ret::process() {
    NetworkHelper::CloseHoldOn();
    const ProtoNetWorkMessage::gs2c_enter_game_ret& reply = *m_ProtoObj;
    // Only 0 lets the role in; a state this client does not know is a refusal too, so the player
    // is never left without a window.
    if (reply.rolestate() != kMayEnter) {
        ShowRefused();
        return;
    }
    AudioPlayHelper::Clear();
    GameGlobalData& global = GameGlobalData::instance();
    MapData& map = global.mapData();
    // Map id and position are in place before the state change below is requested, so game play
    // starts from this reply's values.
    map.set_m_isChangingMap(true);
    map.m_mapID = reply.map_data_id();
    PlayerData& player = global.playerData();
    player.m_info.m_pos = Vector3SCChange::S2C(reply.x(), reply.y(), reply.z());
    // Zeroed so that no target position from an earlier map carries over into this one.
    map.m_nextPos = Engine::Vector3{};
    player.m_info.m_createTime = reply.createtime();
    UIManager::instance().CloseAllUI();
    UIManager::instance().DelAllUI();
    GameStateMachine::instance().NextState(GameStateEnum::Game_Play);
    // The creation time is kept twice: m_createTime as the server sent it, in seconds, and
    // RoleCreateTime in milliseconds, so 1700000000 becomes 1700000000000.
    CacheScene::Clear();
    // Seconds to milliseconds; wraps rather than overflowing on a nonsense time.
    player.RoleCreateTime =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(reply.createtime()) * std::uint64_t{1000});
}

void Processergs2c_return_select_role::process() {
    NetworkHelper::CloseHoldOn();
    // A reset step that throws leaves process() here, and none of the steps below runs.
    EnterGame::BeforeOnEnter();
    UIManager::instance().DelAllUI();
    ChoiceRoleData& roles = ChoiceRoleData::instance();
    roles.Init(&m_ProtoObj->player_list());
    roles.set_useKey(-1);
    GameStateMachine::instance().NextState(GameStateEnum::Choice_Role);
}

}  // namespace NetWorkMessage
