/*
 * Keeps one HUD tip icon in step with the tips held by NewTipsManager, and takes the player to
 * whatever a tip is about. Hub events add or remove tips in the manager, and Init() then hides the
 * icon or gives it the manager's first tip. Another event brings a tip to GoToUI(), which picks
 * the window by tipsType. The tips themselves are not stored here, and GoToUI() removes none.
 */
#include "ui/hud/NewTipsInfo.h"

#include "guild/GuildInfo.h"
#include "guild/UIGuild.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Markup.h"
#include "protocol/block_29xxx.pb.h"
#include "social/AcrossCloudArrowManager.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "social/UISocial.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MainItemTips.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/widgets/UICommonHint.h"

const Engine::ClassInfo<NewTipsInfo> NewTipsInfo::s_class =
    Engine::ClassInfo<NewTipsInfo>("NewTipsInfo").Field("tipsObj", &NewTipsInfo::tipsObj);

namespace {

// The hint is closed first, then the answer goes out. The type is 2 for the button labelled with
// text 70002 and 1 for the one with text 70001.
void AnswerInvite(std::int64_t leagueId, int type) {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ProtoNetWorkMessage::c2gs_op_league_invite req;
    req.set_league_id(leagueId);
    req.set_type(type);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_op_league_invite);
}

}  // namespace

void NewTipsInfo::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::AddNewTips, this, &NewTipsInfo::AddNewTips);
    hub.AddEvent(UIEventEnum::RefreshShowTips, this, &NewTipsInfo::RefreshTips);
    hub.AddEvent(UIEventEnum::TipsShowGoTo, this, &NewTipsInfo::GoToUI);
    hub.AddEvent(UIEventEnum::RemoveTipsData, this, &NewTipsInfo::RemoveOldTips);
}

void NewTipsInfo::OnStart() {
    Init();
}

// Mirrors OnCreate(): the hub was given this object, so a registration left behind would outlive
// it.
void NewTipsInfo::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::AddNewTips, this, &NewTipsInfo::AddNewTips);
    hub.RemoveEvent(UIEventEnum::RefreshShowTips, this, &NewTipsInfo::RefreshTips);
    hub.RemoveEvent(UIEventEnum::TipsShowGoTo, this, &NewTipsInfo::GoToUI);
    hub.RemoveEvent(UIEventEnum::RemoveTipsData, this, &NewTipsInfo::RemoveOldTips);
}

void NewTipsInfo::AddNewTips(std::shared_ptr<NewTipsData> data) {
    NewTipsManager::instance().AddTipsData(std::move(data));
    Init();
}

void NewTipsInfo::RemoveOldTips(NewTipsType type) {
    NewTipsManager::instance().RemoveTipsData(type);
    Init();
}

void NewTipsInfo::Init() {
    // Without an icon nothing is drawn, but tips added or removed stay so in the manager.
    MainItemTips* icon = tipsObj.Get();
    if (!icon)
        return;
    if (NewTipsManager::instance().NewTipsDic().empty()) {
        icon->sceneObject()->set_active(false);
        return;
    }
    icon->sceneObject()->set_active(true);
    RefreshTips();
}

void NewTipsInfo::RefreshTips() {
    // Also runs by itself on RefreshShowTips. With no first tip the icon keeps what it shows;
    // hiding it is left to Init().
    if (std::shared_ptr<NewTipsData> first = NewTipsManager::instance().First())
        if (MainItemTips* icon = tipsObj.Get())
            icon->SetData(std::move(first));
}

void NewTipsInfo::GoToUI(std::shared_ptr<NewTipsData> data) {
    if (!data)
        return;
    UIManager& ui = UIManager::instance();
    switch (data->tipsType) {
        case NewTipsType::Tips_Mall:
            // Mail and friend tips open the same window with the same arguments; the static set
            // before each opening is the difference between them.
            MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
            ui.OpenUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
            break;
        case NewTipsType::Tips_Friend:
            FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Validate);
            ui.OpenUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
            break;
        case NewTipsType::Tips_UnionAccept: {
            if (data->tipsCount.empty())
                return;
            const auto* invite =
                std::get_if<std::shared_ptr<const LeagueInvite>>(&data->tipsCount.front().first);
            // Two things can be missing: get_if gives null when the payload holds another type,
            // and the shared pointer inside may itself be empty.
            if (!invite || !*invite)
                return;
            // A copy, which both button handlers capture: the invite stays alive until the answer,
            // even if the tip is removed while the hint is open.
            const std::shared_ptr<const LeagueInvite> offer = *invite;
            UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            if (!hint)
                return;
            // The names are other players' text: shown as written, never as mark-up.
            hint->SetHint(
                HintType::Both | HintType::Text,
                Format(GameHelpers::Language(400005006), Engine::UI::EscapeMarkup(offer->invitor),
                       Engine::UI::EscapeMarkup(offer->leaugename)),
                GameHelpers::Language(70002), [offer] { AnswerInvite(offer->leagueid, 2); },
                GameHelpers::Language(70001), [offer] { AnswerInvite(offer->leagueid, 1); });
            break;
        }
        case NewTipsType::Tips_Team:
            UIEM::instance().OnEvent(UIEventEnum::Show_RequestList);
            break;
        case NewTipsType::Tips_PrivateChat: {
            if (data->tipsCount.empty())
                return;
            const auto* sender = std::get_if<std::string>(&data->tipsCount.front().first);
            // An empty name would leave the private chat without a partner, so it opens nothing.
            if (!sender || sender->empty())
                return;
            SMSManager& chat = SMSManager::instance();
            // The channel and the name are set before the window opens, and PrivateOnClick follows
            // once OpenUI() has returned.
            chat.sendChannel = ChatChannel_Type::Private;
            chat.privateChatName = *sender;
            chat.ChatChangeType = static_cast<int>(ChatChannel_Type::Private);
            ui.OpenUI<UIChat>(ePanelShowStyle::Nomal);
            UICBE::instance().OnEvent(ChatBroadcast::PrivateOnClick);
            break;
        }
        case NewTipsType::Tips_Union:
            // While this gives false, neither ClearState() nor the opening of the guild window is
            // reached.
            if (!GuildInfo::instance().GetIsUnLock(true))
                return;
            ui.ClearState();
            if (UIGuild* guild =
                    ui.OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
                guild->SetCommand("5");
            break;
        case NewTipsType::Tips_AccrossCloudArrow:
            // Shown by its own manager, not opened here through UIManager.
            AcrossCloudArrowManager::instance().Show();
            break;
    }
}
