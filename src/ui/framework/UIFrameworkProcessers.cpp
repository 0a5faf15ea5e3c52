/*
 * Handles four server messages: the task star goes out as an event, a failed friend request opens
 * a one-button hint, and a team invitation opens a two-button hint whose answer is sent as an
 * event with the inviter's id. Nothing here replies to the server directly; the listeners of those
 * events take over.
 */
#include "ui/framework/UIFrameworkProcessers.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ui/Markup.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_refresh_daily_task_star);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_add_friend);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_add_friend_by_name);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_invite);

namespace NetWorkMessage {

namespace {

// The one-button refusal hint, on the camera the reply asks for.
void ShowRefusal(int retCode, EUICameraType camera) {
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, camera);
    if (!hint)
        return;
    // The button closes with the same style and camera the hint was opened with, so the camera is
    // captured by value.
    hint->SetHint(HintType::Center | HintType::Text, AddFriendRefusal(retCode), GameHelpers::Language(70001),
                  [camera] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, camera); });
}

}  // namespace

std::string AddFriendRefusal(int retCode) {
    // Maps -1 to -6 onto text ids by subtraction: -1 gives 760001 and -6 gives 760006. Another
    // code gives an empty text, and ShowRefusal still opens the hint with it.
    if (retCode >= -6 && retCode <= -1)
        return GameHelpers::Language(760000 - retCode);
    return {};
}

void Processergs2c_refresh_daily_task_star::process() {
    UITBE::instance().OnEvent<std::int32_t>(TaskBroadcast::RefreshDailyTaskStar, m_ProtoObj->star());
}

void Processergs2c_add_friend::process() {
    // Zero means no refusal, and nothing is shown.
    if (m_ProtoObj->ret_code() != 0)
        ShowRefusal(m_ProtoObj->ret_code(), EUICameraType::High);
}

void Processergs2c_add_friend_by_name::process() {
    if (m_ProtoObj->ret_code() != 0)
        ShowRefusal(m_ProtoObj->ret_code(), EUICameraType::Normal);
}

void Processergs2c_team_invite::process() {
    const std::int64_t inviter = m_ProtoObj->inviter_id();
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The name is another player's text: shown literally, never as mark-up.
    const std::string name = Engine::UI::EscapeMarkup(m_ProtoObj->inviter_name());
    // Builds the action of either button. The inviter's id is captured by value, since the player
    // answers after process() has returned.
    const auto answer = [inviter](UIEventEnum key) {
        return [inviter, key] {
            // Closed before the event is sent, so that a common hint opened by a listener is not
            // the one closed here.
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            UIEM::instance().OnEvent<std::int64_t>(key, inviter);
        };
    };
    hint->SetHint(HintType::Both | HintType::Text, Format(GameHelpers::Language(70007), name),
                  GameHelpers::Language(70002), answer(UIEventEnum::Refuse_Invite),
                  GameHelpers::Language(70001), answer(UIEventEnum::Agree_Invite));
}

}  // namespace NetWorkMessage
