/*
 * Carries the server's friend, request and enemy messages into FriendManager and then tells the UI
 * about them. The handlers that change a list do so before they raise an event, so a listener that
 * reads the manager finds the new state. FriendAdd, FriendUpdate and FriendDelete carry an
 * eFriendOptionType that tells which list changed. Answers with a non-zero ret_code leave the
 * lists alone and open a hint instead.
 */
#include "social/FriendProcessers.h"

#include <cstdint>
#include <memory>

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIFrameworkProcessers.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"

// One line for each of the nine message classes whose process() is defined below.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_friend_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_friend_add);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_friend_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_add_friend_to_be_adder);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_respond_add_friend);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_del_friend);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_army_add);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_army_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_del_army);

namespace NetWorkMessage {

namespace {

// The option names the list that changed, so friends, requests and enemies share the same event
// keys. The two update handlers raise their event themselves, since theirs also carries the
// player's id.
void FriendEvent(UIEventEnum key, eFriendOptionType option) {
    UIEM::instance().OnEvent<eFriendOptionType>(key, option);
}

// The social window's friends tab follows the request list.
void RequestsChanged() {
    // Raised after the whole list arrives, after a request comes in and after one is answered.
    UIEM::instance().OnEvent(UIEventEnum::FriendReminder);
}

}  // namespace

void ShowFriendHint(const std::string& text, int camera) {
    const auto cam = static_cast<EUICameraType>(camera);
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, cam);
    if (!hint)
        return;
    // cam is captured by value because the button runs this after the function has returned, and
    // the hint must close on the camera it was opened on.
    hint->SetHint(HintType::Center | HintType::Text, text, GameHelpers::Language(70001),
                  [cam] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, cam); });
}

void Processergs2c_friend_list::process() {
    FriendManager::instance().Init(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::FriendInit);
    RequestsChanged();
    // Waiting requests give one tip for all of them, with 0 for both numbers; a single new request
    // passes 1 and the asker's id instead.
    if (m_ProtoObj->apply_list_size() > 0)
        UIEM::instance().OnEvent(UIEventEnum::AddNewTips,
                                 std::make_shared<NewTipsData>(NewTipsType::Tips_Friend, 0, std::int32_t{0}));
}

void Processergs2c_friend_add::process() {
    if (!m_ProtoObj->has_friend_())
        return;
    FriendManager::instance().AddFriend(m_ProtoObj->friend_());
    FriendEvent(UIEventEnum::FriendAdd, eFriendOptionType::Friend);
}

void Processergs2c_friend_update::process() {
    FriendManager::instance().FriendRefresh(*m_ProtoObj);
    UIEM::instance().OnEvent<eFriendOptionType, std::int64_t>(
        UIEventEnum::FriendUpdate, eFriendOptionType::Friend, m_ProtoObj->player_id());
}

void Processergs2c_add_friend_to_be_adder::process() {
    if (!m_ProtoObj->has_friend_())
        return;
    const ProtoNetWorkMessage::friend_info& asker = m_ProtoObj->friend_();
    FriendManager::instance().ValidateRefresh(asker);
    FriendEvent(UIEventEnum::FriendAdd, eFriendOptionType::Validate);
    RequestsChanged();
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::Friend, RedDot::ZRedDotEnum::Social, RedDot::ZRedDotEnum::MainFriend});
    // The tip is left out only when both remembered choices point at the request list: Validate in
    // the friend panel and Friend in the social window. With Enemy chosen in the friend panel it
    // is still raised.
    const bool listShown = FriendManager::m_FriendOption == static_cast<int>(eFriendOptionType::Validate) &&
                           MailManager::m_SocialType == static_cast<int>(eSocialType::Friend);
    if (!listShown)
        UIEM::instance().OnEvent(
            UIEventEnum::AddNewTips,
            std::make_shared<NewTipsData>(NewTipsType::Tips_Friend, 1, asker.player_id()));
}

void Processergs2c_respond_add_friend::process() {
    if (m_ProtoObj->ret_code() != 0) {
        ShowFriendHint(AddFriendRefusal(m_ProtoObj->ret_code()), static_cast<int>(EUICameraType::Normal));
        return;
    }
    // Reached only with ret_code 0: a refused answer keeps its request in the list. No friend is
    // added here; Processergs2c_friend_add does that.
    FriendManager::instance().ValidateDelete(m_ProtoObj->player_id());
    FriendEvent(UIEventEnum::FriendDelete, eFriendOptionType::Validate);
    RequestsChanged();
}

void Processergs2c_del_friend::process() {
    if (m_ProtoObj->ret_code() != 0) {
        ShowFriendHint({}, static_cast<int>(EUICameraType::Normal));
        return;
    }
    FriendManager::instance().FriendDelete(m_ProtoObj->player_id());
    FriendEvent(UIEventEnum::FriendDelete, eFriendOptionType::Friend);
}

void Processergs2c_army_add::process() {
    if (!m_ProtoObj->has_army())
        return;
    FriendManager::instance().AddEnemyData(m_ProtoObj->army());
    FriendEvent(UIEventEnum::FriendAdd, eFriendOptionType::Enemy);
}

void Processergs2c_army_update::process() {
    FriendManager::instance().UpdateEnemyData(*m_ProtoObj);
    UIEM::instance().OnEvent<eFriendOptionType, std::int64_t>(
        UIEventEnum::FriendUpdate, eFriendOptionType::Enemy, m_ProtoObj->player_id());
}

void Processergs2c_del_army::process() {
    if (m_ProtoObj->ret_code() != 0) {
        ShowFriendHint({}, static_cast<int>(EUICameraType::Normal));
        return;
    }
    FriendManager::instance().DeleteEnemyData(m_ProtoObj->player_id());
    FriendEvent(UIEventEnum::FriendDelete, eFriendOptionType::Enemy);
    // Unlike the removal of a friend, this one also puts out a text message.
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(301300001));
}

}  // namespace NetWorkMessage
