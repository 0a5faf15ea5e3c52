/*
 * Runs the social panel, in which one pool of rows shows friends, requests, nearby players or
 * enemies according to the selected tab. Tabs and rows do not call the panel; they raise events
 * through UIEM, and Friend subscribes to them in OnCreate. The lists belong to FriendManager, and
 * the panel copies the current one into its rows. Buttons and menus only send requests to the
 * server, so the rows change when a later list event arrives and not at the click. m_option holds
 * the tab on display and m_item the highlighted row.
 */
#include "social/Friend.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/eConstDefine.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "instance/EndlessPurgatoryManager.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "protocol/GameCode.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "shop/UIMall.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "social/UISocial.h"
#include "social/ZRedDotSocialReminders.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/Menu.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

using UICommon::UICommonMethod;

// The compiler does not tie these strings to the members beside them, so renaming a member leaves
// its registered name as it was.
const Engine::ClassInfo<FriendItem> FriendItem::s_class =
    Engine::ClassInfo<FriendItem>("FriendItem")
        .Field("m_career", &FriendItem::m_career)
        .Field("m_level", &FriendItem::m_level)
        .Field("m_name", &FriendItem::m_name)
        .Field("m_fighting", &FriendItem::m_fighting)
        .Field("m_online", &FriendItem::m_online)
        .Field("m_onlineColor", &FriendItem::m_onlineColor)
        .Field("m_offlineColor", &FriendItem::m_offlineColor)
        .Field("m_select", &FriendItem::m_select)
        .Field("m_button", &FriendItem::m_button)
        .Field("m_collider", &FriendItem::m_collider)
        .Field("m_look", &FriendItem::m_look)
        .Field("m_apply", &FriendItem::m_apply)
        .Field("m_chat", &FriendItem::m_chat)
        .Field("m_agree", &FriendItem::m_agree)
        .Field("m_refuse", &FriendItem::m_refuse)
        .Field("m_revenge", &FriendItem::m_revenge)
        .Method("OnRowClick", &FriendItem::OnRowClick)
        .Method("OnOperationClick", &FriendItem::OnOperationClick)
        .Method("OnLookClick", &FriendItem::OnLookClick)
        .Method("OnApplyClick", &FriendItem::OnApplyClick)
        .Method("OnChatClick", &FriendItem::OnChatClick)
        .Method("OnAgreeClick", &FriendItem::OnAgreeClick)
        .Method("OnRefuseClick", &FriendItem::OnRefuseClick)
        .Method("OnEnemyOperationClick", &FriendItem::OnEnemyOperationClick)
        .Method("OnRevengeClick", &FriendItem::OnRevengeClick);

const Engine::ClassInfo<FriendOption> FriendOption::s_class =
    Engine::ClassInfo<FriendOption>("FriendOption")
        .Field("m_button", &FriendOption::m_button)
        .Field("m_normal", &FriendOption::m_normal)
        .Field("m_disabled", &FriendOption::m_disabled)
        .Field("m_normalText", &FriendOption::m_normalText)
        .Field("m_disabledText", &FriendOption::m_disabledText)
        .Field("m_option", &FriendOption::m_option)
        .Method("OnClick", &FriendOption::OnClick);
// The tab classes reach the shared fields and OnClick through Base<FriendOption>; only
// FriendValidate adds a field of its own.
const Engine::ClassInfo<MyFriend> MyFriend::s_class =
    Engine::ClassInfo<MyFriend>("MyFriend").Base<FriendOption>();
const Engine::ClassInfo<FriendValidate> FriendValidate::s_class =
    Engine::ClassInfo<FriendValidate>("FriendValidate")
        .Base<FriendOption>()
        .Field("m_reminder", &FriendValidate::m_reminder);
const Engine::ClassInfo<NearbyPlayer> NearbyPlayer::s_class =
    Engine::ClassInfo<NearbyPlayer>("NearbyPlayer").Base<FriendOption>();
const Engine::ClassInfo<Enemy> Enemy::s_class = Engine::ClassInfo<Enemy>("Enemy").Base<FriendOption>();

const Engine::ClassInfo<AddFriend> AddFriend::s_class =
    Engine::ClassInfo<AddFriend>("AddFriend")
        .Field("m_title", &AddFriend::m_title)
        .Field("m_cancelLabel", &AddFriend::m_cancelLabel)
        .Field("m_sureLabel", &AddFriend::m_sureLabel)
        .Field("m_input", &AddFriend::m_input)
        .Method("CancelOnClick", &AddFriend::CancelOnClick)
        .Method("SureOnClick", &AddFriend::SureOnClick)
        .Method("OnInputChange", &AddFriend::OnInputChange);

const Engine::ClassInfo<Friend> Friend::s_class = Engine::ClassInfo<Friend>("Friend")
                                                      .Field("m_options", &Friend::m_options)
                                                      .Field("m_items", &Friend::m_items)
                                                      .Field("m_menu", &Friend::m_menu)
                                                      .Field("m_enemyMenu", &Friend::m_enemyMenu)
                                                      .Field("m_addNewFriend", &Friend::m_addNewFriend)
                                                      .Field("m_panel", &Friend::m_panel)
                                                      .Field("m_grid", &Friend::m_grid)
                                                      .Field("m_addFriendBtn", &Friend::m_addFriendBtn)
                                                      .Field("m_agreeAllBtn", &Friend::m_agreeAllBtn)
                                                      .Field("m_refuseAllBtn", &Friend::m_refuseAllBtn)
                                                      .Field("m_refreshBtn", &Friend::m_refreshBtn)
                                                      .Field("m_addFriendLabel", &Friend::m_addFriendLabel)
                                                      .Field("m_agreeAllLabel", &Friend::m_agreeAllLabel)
                                                      .Field("m_refuseAllLabel", &Friend::m_refuseAllLabel)
                                                      .Field("m_refreshLabel", &Friend::m_refreshLabel)
                                                      .Field("m_countCaption", &Friend::m_countCaption)
                                                      .Field("m_none", &Friend::m_none)
                                                      .Field("m_countValue", &Friend::m_countValue)
                                                      .Field("m_title", &Friend::m_title)
                                                      .Method("AgreeOnClick", &Friend::AgreeOnClick)
                                                      .Method("RefuseOnClick", &Friend::RefuseOnClick)
                                                      .Method("RefreshOnClick", &Friend::RefreshOnClick)
                                                      .Method("AddFriendOnClick", &Friend::AddFriendOnClick);

namespace {

// The upper number in the count label, used for friends and enemies alike.
constexpr int kFriendLimit = 20;
constexpr int kNoneListed = 9170503;  // "暂无玩家"

// The id travels separately from the message and nothing checks that they belong together, so each
// caller must pair a request with its own command.
template <class M>
void Send(const M& message, ProtoNetWorkMessage::GameCode id) {
    MapServer::instance().Send(&message, id);
}

// respond is 1 to accept and 0 to refuse, both for a single row and for the answer-all buttons.
void SendRespond(std::int64_t id, int respond) {
    ProtoNetWorkMessage::c2gs_respond_add_friend request;
    request.set_player_id(id);
    request.set_respond(respond);
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_respond_add_friend);
}

void SendAddFriend(std::int64_t id) {
    ProtoNetWorkMessage::c2gs_add_friend request;
    request.set_player_id(id);
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend);
}

// The origin is recorded before the request leaves, so it is already in place when the answer
// comes.
void SendLook(std::int64_t id) {
    GameHelpers::instance().set_SeeType(eBeforeSeeType::Social_See);
    ProtoNetWorkMessage::c2gs_rank_look request;
    request.set_player_id(id);
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_look);
}

void SendInvite(std::int64_t id) {
    ProtoNetWorkMessage::c2gs_invite_team request;
    request.set_invitee_id(id);
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_invite_team);
}

// Can return null, so every caller tests the result before setting text on it.
UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using HintWindow::CloseHint;

void CloseSocial() {
    UIManager::instance().CloseUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal);
}

// Another player's name, shown literally.
std::string Plain(const std::string& name) {
    return Engine::UI::EscapeMarkup(name);
}

// The search resumes behind the inserted text, so a replacement that contains the searched string
// is not replaced again. In "a/nb" the match is at 1, and after the line break goes in the search
// continues at 2. `from` must not be empty, since an empty string matches at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// --- one row ---

void FriendItem::OnCreate() {
    const std::int32_t token = GameHelpers::GetConstInt(eConstDefine::FuChouLing);
    // A zero constant counts as not configured and leaves the member's own default in place.
    if (token != 0)
        m_fuChouLingItemId = token;
}

// Rows are reused across tabs, so each button is set explicitly, on or off, or it would keep the
// state of the previous tab. Requests show agree and refuse, enemies show revenge, friends and
// nearby players show chat. The look and apply buttons stay hidden on every tab.
void FriendItem::Init(eFriendOptionType option, std::shared_ptr<FriendData> data) {
    m_option = option;
    m_data = std::move(data);
    if (m_data) {
        UICommonMethod::SetSprite(m_career.Get(),
                                  GameHelpers::GetCareer(m_data->career(), m_data->sex(), true));
        Refresh();
    }
    UICommonMethod::SetActive(m_agree.Get(), option == eFriendOptionType::Validate);
    UICommonMethod::SetActive(m_refuse.Get(), option == eFriendOptionType::Validate);
    UICommonMethod::SetActive(m_revenge.Get(), option == eFriendOptionType::Enemy);
    UICommonMethod::SetActive(m_chat.Get(),
                              option == eFriendOptionType::Friend || option == eFriendOptionType::Nearby);
    UICommonMethod::SetActive(m_look.Get(), false);
    UICommonMethod::SetActive(m_apply.Get(), false);
    // A reused row may still be highlighted for its former player. Friend::Refresh restores the
    // highlight afterwards if the selected player is still listed.
    SetSelected(false);
    UICommonMethod::SetActive(sceneObject(), true);
}

// Rewrites the texts that can change while the row stays on screen. The career picture is set in
// Init alone, so a change of career or sex needs a new Init.
void FriendItem::Refresh() {
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_level.Get(),
                             GameHelpers::instance().GetTransmigrationLevel(m_data->level(), true));
    UICommonMethod::SetLabel(m_name.Get(), Plain(m_data->name()));
    UICommonMethod::SetLabel(m_fighting.Get(), std::to_string(m_data->fighting()));
    // Any state other than Online takes the offline colour and wording.
    const bool online = m_data->online() == eOnlineStateType::Online;
    UICommonMethod::SetLabel(m_online.Get(), online ? m_onlineColor : m_offlineColor,
                             GameHelpers::Language(online ? 10054 : 10055));
}

// Dropping the data matters as much as hiding the row: the panel finds rows by the player id in
// m_data, and a spare row must not match.
void FriendItem::Clear() {
    m_data.reset();
    UICommonMethod::SetActive(sceneObject(), false);
}

void FriendItem::SetSelected(bool selected) {
    UICommonMethod::SetActive(m_select.Get(), selected);
}

// The order counts: the first event makes this row the panel's selection, the second builds and
// opens its menu. DeleteEnemy, reached from that menu, does nothing without a selected row.
void FriendItem::OnRowClick() {
    UIEM::instance().OnEvent<FriendItem*>(UIEventEnum::FriendOnClick, this);
    UIEM::instance().OnEvent<FriendItem*>(UIEventEnum::FriendOperation, this);
}

// Going through OnRowClick means the row is also selected and its menu opened before the request
// is sent.
void FriendItem::OnLookClick() {
    OnRowClick();
    if (m_data)
        SendLook(m_data->friendId());
}

void FriendItem::OnApplyClick() {
    OnRowClick();
    if (m_data)
        SendAddFriend(m_data->friendId());
}

void FriendItem::OnChatClick() {
    UIEM::instance().OnEvent<FriendItem*>(UIEventEnum::FriendChat, this);
}

void FriendItem::OnAgreeClick() {
    if (m_data)
        SendRespond(m_data->friendId(), 1);
}

void FriendItem::OnRefuseClick() {
    if (m_data)
        SendRespond(m_data->friendId(), 0);
}

// Selects the row without opening the menu, unlike OnRowClick.
void FriendItem::OnEnemyOperationClick() {
    UIEM::instance().OnEvent<FriendItem*>(UIEventEnum::FriendOnClick, this);
}

// Asks for confirmation first; the token count, the target's online state and the tower rule are
// examined in Revenge, after the player agrees.
void FriendItem::OnRevengeClick() {
    if (!m_data || GameHelpers::RestrictTeleport())
        return;
    UICommonHint* hint = OpenHint();
    if (!hint)
        return;
    std::string text = GameHelpers::Language(10059);
    // The language text marks line breaks with the two characters "/n", which a label would print
    // as they are.
    ReplaceAll(text, "/n", "\n");
    // The dialog can outlast the row, so the callback holds a Ref and does nothing if the row is
    // gone.
    Engine::Ref<FriendItem> self(this);
    hint->SetHint(HintType::Both | HintType::Text, Format(text, Plain(m_data->name())),
                  GameHelpers::Language(70002), CloseHint, GameHelpers::Language(70001), [self] {
                      CloseHint();
                      if (FriendItem* row = self.Get())
                          row->Revenge();
                  });
}

// The checks run in a fixed order: token owned, target online, teleport allowed, token usable in
// this tower. Each failure ends the attempt before anything is sent. Owning no token skips the
// other checks and leads to the offer to open the mall.
void FriendItem::Revenge() {
    if (!m_data)
        return;
    const PlayerData& player = GameHelpers::playerData();
    // The token is only counted, not removed from the local package.
    if (player.m_items.GetPackageIDItemNum(m_fuChouLingItemId) >= 1) {
        if (m_data->online() == eOnlineStateType::Offline) {
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(10062));
            return;
        }
        // Tested again although OnRevengeClick did so, because the player's situation can change
        // while the dialog is open.
        if (GameHelpers::RestrictTeleport())
            return;
        if (SceneHelper::s_currentMapType == Map_Type::Tower &&
            EndlessPurgatoryManager::instance().IsLimitUseProp(m_fuChouLingItemId)) {
            const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(m_fuChouLingItemId);
            // Without an item row the message is still shown, with an empty name.
            const std::string name =
                row ? GameHelpers::instance().GetStringByQuality(std::string(row->m_name), row->m_quality)
                    : std::string();
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, Format(GameHelpers::Language(70344), name));
            return;
        }
        ProtoNetWorkMessage::c2gs_revenge_army request;
        request.set_player_id(m_data->friendId());
        Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_revenge_army);
        CloseSocial();
        CloseHint();
        return;
    }
    // Reached only when the player has no token. The confirming callback closed the first dialog
    // before calling Revenge, so this one is opened anew.
    UICommonHint* hint = OpenHint();
    if (!hint)
        return;
    hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(900248),
                  GameHelpers::Language(70002), CloseHint, GameHelpers::Language(70001), [] {
                      CloseHint();
                      UIManager& ui = UIManager::instance();
                      CloseSocial();
                      ui.OpenUI<UIMall>();
                      ui.PushRelevan<UIMall, UISocial>();
                  });
}

// --- the list tabs ---

void FriendOption::Normal() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(true);
    UICommonMethod::SetActive(m_normal.Get(), true);
    UICommonMethod::SetActive(m_disabled.Get(), false);
}

// This is the look of the selected tab: its button is switched off, so a player cannot select the
// open tab again.
void FriendOption::Disabled() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(false);
    UICommonMethod::SetActive(m_disabled.Get(), true);
    UICommonMethod::SetActive(m_normal.Get(), false);
}

// s_selected is shared by all tabs, which is how the old one is found and released. The release
// comes first because Friend::Show can click the tab that is already selected: Normal followed by
// Disabled leaves it selected, while the reverse order would leave it looking unselected. The
// event goes last, when the tabs are already in their new state.
void FriendOption::OnClick() {
    if (FriendOption* previous = s_selected.Get())
        previous->Normal();
    s_selected = Engine::Ref<FriendOption>(this);
    Disabled();
    UIEM::instance().OnEvent<eFriendOptionType>(UIEventEnum::FriendOption, m_option);
}

// Both looks get the same text, so the caption stays the same when the tab switches between them.
void FriendOption::SetCaption(int language) {
    UICommonMethod::SetLabel(m_normalText.Get(), GameHelpers::Language(language));
    UICommonMethod::SetLabel(m_disabledText.Get(), GameHelpers::Language(language));
}

void FriendValidate::OnStart() {
    SetCaption(80002);
    // The red dot callback may run after the tab is destroyed; the Ref then yields null and the
    // call has no effect.
    Engine::Ref<FriendValidate> self(this);
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedDotFriend>(RedDot::ZRedDotEnum::Friend,
                                                [self](bool show) {
                                                    if (FriendValidate* tab = self.Get())
                                                        UICommonMethod::SetActive(tab->m_reminder.Get(),
                                                                                  show);
                                                }),
        this);
}

// --- the add-by-name popup ---

void AddFriend::OnStart() {
    UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(80026));
    UICommonMethod::SetLabel(m_cancelLabel.Get(), GameHelpers::Language(80024));
    UICommonMethod::SetLabel(m_sureLabel.Get(), GameHelpers::Language(80023));
    if (Engine::UI::InputField* input = m_input.Get()) {
        input->set_defaultText(GameHelpers::Language(80027));
        Engine::Ref<AddFriend> self(this);
        input->AddOnChange([self](const std::string&) {
            if (AddFriend* popup = self.Get())
                popup->OnInputChange();
        });
    }
}

void AddFriend::Open() {
    UICommonMethod::SetActive(sceneObject(), true);
}

// Only hides the popup; whatever was typed is still in the field at the next Open.
void AddFriend::CancelOnClick() {
    UICommonMethod::SetActive(sceneObject(), false);
}

// Cleans the name after each edit: spaces are removed, then the end is cut until the text fits.
// Length is measured in UTF-16 units with markup stripped, so formatting codes do not use up the
// allowance.
void AddFriend::OnInputChange() {
    Engine::UI::InputField* input = m_input.Get();
    if (!input || m_changing)
        return;
    std::string text = input->value();
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    // characterLimit only decides whether trimming happens at all; the length enforced is
    // kMaxVisible.
    if (input->characterLimit() > 0)
        while (!text.empty() && Engine::UI::Utf16Length(Engine::UI::StripMarkup(text)) > kMaxVisible) {
            // Drop the last whole character, not a byte of it.
            std::size_t cut = text.size() - 1;
            // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back over them to
            // the lead byte. For a final character stored as E4 B8 AD, cut moves from AD to B8 to
            // E4 and all three bytes go. Removing AD alone would leave broken text.
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
            text.erase(cut);
        }
    if (text != input->value()) {
        // Setting the value can raise the change callback again; the flag makes that nested call
        // return at once.
        m_changing = true;
        input->set_value(text);
        m_changing = false;
    }
}

// Uses the text as OnInputChange left it, and hides the popup without waiting for the server's
// answer.
void AddFriend::SureOnClick() {
    ProtoNetWorkMessage::c2gs_add_friend_by_name request;
    request.set_name(m_input ? m_input->value() : std::string());
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend_by_name);
    UICommonMethod::SetActive(sceneObject(), false);
}

// --- the panel ---

void Friend::OnCreate() {
    UICommonMethod::SetLabel(m_countCaption.Get(), GameHelpers::Language(80007));
    UICommonMethod::SetLabel(m_addFriendLabel.Get(), GameHelpers::Language(80009));
    UICommonMethod::SetLabel(m_agreeAllLabel.Get(), GameHelpers::Language(80012));
    UICommonMethod::SetLabel(m_refuseAllLabel.Get(), GameHelpers::Language(80013));
    Engine::Ref<Friend> self(this);
    // The countdown task is created once and stopped straight away, so it does not tick until
    // RefreshOnClick starts it. Stopping it later keeps it available for the next refresh.
    refreshCount = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (Friend* panel = self.Get())
                panel->RefreshTick();
        },
        0, 1, {});
    if (refreshCount)
        refreshCount->Stop();
    // Each subscription here has its counterpart in OnDestroy. An event added in one place must be
    // added in the other, or the hub would keep calling a destroyed panel.
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::FriendOption, this, &Friend::FriendOptionOnClick);
    hub.AddEvent(UIEventEnum::FriendInit, this, &Friend::OnFriendInit);
    hub.AddEvent(UIEventEnum::FriendAdd, this, &Friend::OnFriendAdd);
    hub.AddEvent(UIEventEnum::FriendUpdate, this, &Friend::OnFriendUpdate);
    hub.AddEvent(UIEventEnum::FriendDelete, this, &Friend::OnFriendDelete);
    hub.AddEvent(UIEventEnum::FriendOnClick, this, &Friend::FriendOnClick);
    hub.AddEvent(UIEventEnum::FriendOperation, this, &Friend::FriendOperation);
    hub.AddEvent(UIEventEnum::FriendChat, this, &Friend::FriendChat);
}

void Friend::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::FriendOption, this, &Friend::FriendOptionOnClick);
    hub.RemoveEvent(UIEventEnum::FriendInit, this, &Friend::OnFriendInit);
    hub.RemoveEvent(UIEventEnum::FriendAdd, this, &Friend::OnFriendAdd);
    hub.RemoveEvent(UIEventEnum::FriendUpdate, this, &Friend::OnFriendUpdate);
    hub.RemoveEvent(UIEventEnum::FriendDelete, this, &Friend::OnFriendDelete);
    hub.RemoveEvent(UIEventEnum::FriendOnClick, this, &Friend::FriendOnClick);
    hub.RemoveEvent(UIEventEnum::FriendOperation, this, &Friend::FriendOperation);
    hub.RemoveEvent(UIEventEnum::FriendChat, this, &Friend::FriendChat);
    // At shutdown the task manager may be gone before this panel, so its existence is checked
    // before instance() is used.
    if (refreshCount && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(refreshCount);
    refreshCount.reset();
}

// Opens on the tab used last. All tabs are first reset, then the remembered one is clicked in
// code, and that click raises the event that fills the list. Showing the panel therefore needs no
// separate call to Refresh.
void Friend::Show() {
    UICommonMethod::SetActive(sceneObject(), true);
    UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(80072));
    FriendManager::instance().FirstRequestInit();
    for (const auto& tab : m_options)
        if (FriendOption* o = tab.Get())
            o->Normal();
    // The stored number is the enum value of the tab and serves as an index, so m_options must be
    // in enum order. A negative value becomes a huge one in the cast and fails the range test
    // below.
    const auto at = static_cast<std::size_t>(FriendManager::m_FriendOption);
    if (!m_options.empty() && at < m_options.size())
        if (FriendOption* o = m_options[at].Get())
            o->OnClick();
}

void Friend::Hide() {
    UICommonMethod::SetActive(sceneObject(), false);
}

// Enemies return null because their list is of another element type; FriendInit copies that list
// itself. The default branch depends on FriendOptionOnClick having pointed m_friendData at the
// friend or request list.
const FriendManager::Friends* Friend::ListShown() const {
    FriendManager& mgr = FriendManager::instance();
    switch (m_option) {
        case eFriendOptionType::Enemy:
            return nullptr;
        case eFriendOptionType::Nearby:
            return &mgr.socialNearby();
        default:
            return m_friendData;
    }
}

// Works in two halves: the first switch hides the buttons of the tab being left, the second shows
// those of the new one. m_option must change between them, since the first half reads the old
// value. Selecting the same tab again hides and then shows its buttons.
void Friend::FriendOptionOnClick(eFriendOptionType option) {
    switch (m_option) {
        case eFriendOptionType::Nearby:
            UICommonMethod::SetActive(m_refreshBtn.Get(), false);
            break;
        case eFriendOptionType::Validate:
            UICommonMethod::SetActive(m_agreeAllBtn.Get(), false);
            UICommonMethod::SetActive(m_refuseAllBtn.Get(), false);
            break;
        case eFriendOptionType::Friend:
            UICommonMethod::SetActive(m_addFriendBtn.Get(), false);
            break;
        default:
            break;
    }
    m_option = option;
    FriendManager& mgr = FriendManager::instance();
    switch (option) {
        case eFriendOptionType::Nearby:
            UICommonMethod::SetActive(m_refreshBtn.Get(), true);
            // The countdown words the button while it runs; before the first refresh it says what
            // it does.
            if (!m_countdown)
                UICommonMethod::SetLabel(m_refreshLabel.Get(), GameHelpers::Language(1011244));
            // The countdown goes on while another tab is open, so a player who leaves with six
            // seconds remaining and returns at once still finds the button off.
            if (Engine::SceneObject* b = m_refreshBtn.Get())
                if (auto* button = b->GetComponent<Engine::UI::Button>())
                    button->set_isEnabled(!m_countdown);
            // Called before the Refresh below, which reads the nearby list.
            mgr.NearbyRefresh();
            mgr.updateSocialNearby();
            break;
        case eFriendOptionType::Validate:
            UICommonMethod::SetActive(m_agreeAllBtn.Get(), true);
            UICommonMethod::SetActive(m_refuseAllBtn.Get(), true);
            m_friendData = &mgr.validate();
            break;
        case eFriendOptionType::Friend:
            UICommonMethod::SetActive(m_addFriendBtn.Get(), true);
            m_friendData = &mgr.friends();
            break;
        default:
            break;
    }
    // The selection is dropped before the list is rebuilt. Otherwise Refresh would carry the
    // player's id over and highlight a friend again who also appears among the nearby players.
    if (FriendItem* row = m_item.Get())
        row->SetSelected(false);
    m_item = {};
    Refresh(m_option, true);
    // Remembered in a static of FriendManager, from which Show picks the tab to reopen.
    FriendManager::m_FriendOption = static_cast<int>(option);
    if (option == eFriendOptionType::Validate)
        UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, NewTipsType::Tips_Friend);
}

// Rebuilds the rows and keeps the selection by player, not by position. If player 42 was in row 3
// and someone above was deleted, the same player is now in row 2, and that row gets the highlight.
// A call for a tab that is not on display is ignored, since choosing that tab rebuilds the rows
// anyway.
void Friend::Refresh(eFriendOptionType option, bool resetPanel) {
    if (option != m_option)
        return;
    FriendItem* selected = m_item.Get();
    // The id has to be read before FriendInit, which hands the rows new data. Zero stands for no
    // selection.
    const std::int64_t keep = selected && selected->m_data ? selected->m_data->friendId() : 0;
    FriendInit(resetPanel);
    m_item = {};
    if (keep == 0)
        return;
    for (const auto& r : m_items)
        if (FriendItem* row = r.Get())
            if (row->sceneObject()->active() && row->m_data && row->m_data->friendId() == keep) {
                FriendOnClick(row);
                break;
            }
}

// Fills the pool from the current tab's list. The order is scroll reset, grid hidden, rows
// assigned, grid shown, layout; the label, counts and buttons follow.
void Friend::FriendInit(bool resetPanel) {
    if (resetPanel && m_panel)
        if (auto* scroll = m_panel->sceneObject()->GetComponent<Engine::UI::ScrollView>())
            scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        UICommonMethod::SetActive(grid->sceneObject(), false);
    FriendManager& mgr = FriendManager::instance();
    // A local list of base pointers lets enemies and the other kinds go through the same loop.
    // Copying shares the entries and does not duplicate them.
    std::vector<std::shared_ptr<FriendData>> entries;
    if (m_option == eFriendOptionType::Enemy)
        entries.assign(mgr.enemydata().begin(), mgr.enemydata().end());
    else if (const FriendManager::Friends* list = ListShown())
        entries = *list;
    GameHelpers::Constitute(m_items, static_cast<int>(entries.size()), false);
    // The pool can be larger than the list: with eight rows and five entries, rows 0 to 4 are
    // filled and rows 5 to 7 are cleared, so no earlier player stays visible.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (FriendItem* row = m_items[i].Get()) {
            if (i < entries.size())
                row->Init(m_option, entries[i]);
            else
                row->Clear();
        }
    if (Engine::UI::Grid* grid = m_grid.Get()) {
        // Shown first: laid out while hidden, a row cloned for a longer list would keep the first
        // row's place.
        UICommonMethod::SetActive(grid->sceneObject(), true);
        grid->Reposition();
    }
    // An empty list says so: no one near, no request, no enemy is not a blank page.
    if (Engine::UI::Label* none = m_none.Get()) {
        UICommonMethod::SetLabel(none, GameHelpers::Language(kNoneListed));
        UICommonMethod::SetActive(none->sceneObject(), entries.empty());
    }
    // Only the enemy tab counts its own list. The request and nearby tabs show the number of
    // friends, which tells the player how much room is left: with 7 friends the text is given 7
    // and 20.
    if (m_option == eFriendOptionType::Enemy) {
        UICommonMethod::SetLabel(m_countCaption.Get(), GameHelpers::Language(10056));
        UICommonMethod::SetLabel(m_countValue.Get(),
                                 Format(GameHelpers::Language(80008), mgr.enemydata().size(), kFriendLimit));
    } else {
        UICommonMethod::SetLabel(m_countCaption.Get(), GameHelpers::Language(80007));
        UICommonMethod::SetLabel(m_countValue.Get(),
                                 Format(GameHelpers::Language(80008), mgr.friends().size(), kFriendLimit));
    }
    if (m_option == eFriendOptionType::Validate) {
        // With nothing to answer both buttons are turned off. This runs at every rebuild, so they
        // go off once the last request has left the list.
        const bool pending = mgr.isExistNewValidate();
        for (Engine::SceneObject* b : {m_agreeAllBtn.Get(), m_refuseAllBtn.Get()})
            if (b)
                if (auto* button = b->GetComponent<Engine::UI::Button>())
                    button->set_isEnabled(pending);
        RedDot::ZRedDotMgr::instance().UpdateRedDot(
            {RedDot::ZRedDotEnum::Friend, RedDot::ZRedDotEnum::Social, RedDot::ZRedDotEnum::MainFriend});
    }
}

// Repaints the texts of the matching row in place. The selection, the scroll position and the
// order of rows stay as they are, so a change that moves or removes an entry needs Refresh
// instead.
void Friend::OnFriendUpdate(eFriendOptionType option, std::int64_t id) {
    if (option != m_option)
        return;
    for (const auto& r : m_items)
        if (FriendItem* row = r.Get())
            if (row->m_data && row->m_data->friendId() == id)
                row->Refresh();
}

void Friend::OnFriendDelete(eFriendOptionType option) {
    // The scroll position is kept, which can leave the view beyond the end of the shorter list;
    // the next call handles that.
    Refresh(option, false);
    CorrectScroll();
}

// Springs the panel back when a deletion leaves it scrolled too far. Any missing part, be it the
// last row, the panel or its spring, means no correction.
void Friend::CorrectScroll() {
    if (m_items.empty())
        return;
    FriendItem* last = m_items.back().Get();
    Engine::UI::Panel* panel = m_panel.Get();
    if (!last || !panel)
        return;
    auto* spring = panel->sceneObject()->GetComponent<Engine::UI::SpringPanel>();
    if (!spring)
        return;
    const float y = last->transform()->localPosition().y;
    const float h = last->m_collider ? last->m_collider->size().y : 0.f;
    const float H = panel->baseClipRegion().w;
    const float p = panel->transform()->localPosition().y;
    // How far the content reaches past the clip height, rows lying at negative y. A last row at y
    // -900 with height 100 and a clip height of 500 gives 100 + 900 - 490 = 510. With the row at
    // -100 the result is -290: everything fits, and the panel springs back to 0.
    const float over = h - y - 0.98f * H;
    if (over > 0) {
        // In the first example the panel is left alone while its y is below 900. From 900 on it
        // has moved past the last row and is brought back to 510.
        if (-y - p > 0)
            return;
        Engine::UI::SpringPanel::Begin(panel->sceneObject(), {0, over, 0}, spring->strength());
    } else {
        Engine::UI::SpringPanel::Begin(panel->sceneObject(), {0, 0, 0}, spring->strength());
    }
}

// The old row is released before the new one is marked, so clicking the selected row again leaves
// it highlighted. A null row just clears the selection.
void Friend::FriendOnClick(FriendItem* row) {
    if (FriendItem* previous = m_item.Get())
        previous->SetSelected(false);
    m_item = Engine::Ref<FriendItem>(row);
    if (row)
        row->SetSelected(true);
}

// Builds the menu for one row. Both menus are emptied first, even when the row turns out to have
// no data, so entries for an earlier player cannot remain.
void Friend::FriendOperation(FriendItem* row) {
    Menu* menu = m_menu.Get();
    Menu* enemyMenu = m_enemyMenu.Get();
    if (menu)
        menu->Clear();
    if (enemyMenu)
        enemyMenu->Clear();
    if (!row || !row->m_data)
        return;
    const std::shared_ptr<FriendData> data = row->m_data;
    // The id and name are copied into the menu callbacks because the row may show another player
    // by the time an entry is chosen. The name is kept raw, as private chat needs it; it is
    // escaped only where it is displayed.
    const std::int64_t id = data->friendId();
    const std::string name = data->name();
    Engine::Ref<Friend> self(this);
    Menu* target = m_option == eFriendOptionType::Enemy ? enemyMenu : menu;
    if (!target)
        return;
    // These two entries appear on every tab; the switch adds the rest. Requests and enemies get
    // private chat here because their rows have no chat button, while friends and nearby players
    // have one.
    target->AddItem(GameHelpers::Language(80021), [id](const std::string&) { SendLook(id); });
    target->AddItem(GameHelpers::Language(80018), [id](const std::string&) { SendInvite(id); });
    switch (m_option) {
        case eFriendOptionType::Friend:
            target->AddItem(GameHelpers::Language(80020), [self, id, name](const std::string&) {
                if (Friend* panel = self.Get())
                    panel->DeleteFriend(id, name);
            });
            break;
        case eFriendOptionType::Validate:
            target->AddItem(GameHelpers::Language(80017), [self, name](const std::string&) {
                if (Friend* panel = self.Get())
                    panel->PrivateChat(name);
            });
            break;
        case eFriendOptionType::Nearby:
            target->AddItem(GameHelpers::Language(80016), [id](const std::string&) { SendAddFriend(id); });
            break;
        case eFriendOptionType::Enemy:
            target->AddItem(GameHelpers::Language(80017), [self, name](const std::string&) {
                if (Friend* panel = self.Get())
                    panel->PrivateChat(name);
            });
            target->AddItem(GameHelpers::Language(10058), [self, id](const std::string&) {
                if (Friend* panel = self.Get())
                    panel->DeleteEnemy(id);
            });
            break;
    }
    // The menu opens at the world position of the clicked row, after all its entries have been
    // added.
    const Engine::Vector3 at = row->transform()->position();
    target->SetPosition(at.x, at.y, at.z);
    target->Show(true);
}

void Friend::FriendChat(FriendItem* row) {
    if (row && row->m_data)
        PrivateChat(row->m_data->name());
}

// The channel and the name are stored before UIChat opens, so the window finds them already set.
// The broadcast follows the opening, since a listener inside the window could not hear it earlier.
void Friend::PrivateChat(const std::string& name) {
    SMSManager& chat = SMSManager::instance();
    chat.sendChannel = ChatChannel_Type::Private;
    chat.privateChatName = name;
    chat.ChatChangeType = static_cast<int>(ChatChannel_Type::Private);
    UIManager& ui = UIManager::instance();
    CloseSocial();
    ui.OpenUI<UIChat>(ePanelShowStyle::Nomal);
    UICBE::instance().OnEvent(ChatBroadcast::PrivateOnClick);
    ui.PushRelevan<UIChat, UISocial>();
}

// The confirm callback needs only the id, so it works even if the panel has closed in the
// meantime. It sends the request and leaves the local list alone.
void Friend::DeleteFriend(std::int64_t id, const std::string& name) {
    UICommonHint* hint = OpenHint();
    if (!hint)
        return;
    hint->SetHint(HintType::Exit | HintType::Both | HintType::Text,
                  Format(GameHelpers::Language(80025), Plain(name)), GameHelpers::Language(70002), CloseHint,
                  GameHelpers::Language(70001), [id] {
                      CloseHint();
                      ProtoNetWorkMessage::c2gs_del_friend request;
                      request.set_player_id(id);
                      Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_del_friend);
                  });
}

// Requires a selected row, but the player deleted is the one given by id, fixed when the menu was
// built.
void Friend::DeleteEnemy(std::int64_t id) {
    if (!m_item)
        return;
    UICommonHint* hint = OpenHint();
    if (!hint)
        return;
    hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(10063), GameHelpers::Language(70002),
                  CloseHint, GameHelpers::Language(70001), [id] {
                      CloseHint();
                      ProtoNetWorkMessage::c2gs_del_army request;
                      request.set_player_id(id);
                      Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_del_army);
                  });
}

// Sends a separate answer for each pending request; with three pending, three messages go out. An
// empty list sends nothing.
void Friend::RespondAll(int respond) {
    // A copy: the replies change the list, not this loop.
    const FriendManager::Friends pending = FriendManager::instance().validate();
    for (const auto& f : pending)
        SendRespond(f->friendId(), respond);
}

void Friend::AgreeOnClick() {
    RespondAll(1);
}

void Friend::RefuseOnClick() {
    RespondAll(0);
}

void Friend::AddFriendOnClick() {
    if (AddFriend* popup = m_addNewFriend.Get())
        popup->Open();
}

// Starts the cooldown and fetches the nearby players again. The flag is set along with the
// disabled button because FriendOptionOnClick reads it to restore the button when the player
// returns to this tab.
void Friend::RefreshOnClick() {
    leftSec = 10;
    UICommonMethod::SetLabel(m_refreshLabel.Get(), Format(GameHelpers::Language(80015), leftSec));
    m_countdown = true;
    if (refreshCount)
        refreshCount->Work();
    if (Engine::SceneObject* b = m_refreshBtn.Get())
        if (auto* button = b->GetComponent<Engine::UI::Button>())
            button->set_isEnabled(false);
    FriendManager& mgr = FriendManager::instance();
    mgr.NearbyRefresh();
    mgr.updateSocialNearby();
    // Redraws from the top of the list with what the manager holds now.
    Refresh(m_option, true);
}

// Counts down from the 10 set by RefreshOnClick. The first tick shows 9, the ninth shows 1, and
// the tenth reaches 0, where the task stops and the button gets its normal caption back. Zero
// itself is never displayed.
void Friend::RefreshTick() {
    --leftSec;
    if (leftSec < 1) {
        if (refreshCount)
            refreshCount->Stop();
        // Must be cleared here, or the nearby tab would keep the button disabled each time it is
        // opened.
        m_countdown = false;
        UICommonMethod::SetLabel(m_refreshLabel.Get(), GameHelpers::Language(1011244));
        if (Engine::SceneObject* b = m_refreshBtn.Get())
            if (auto* button = b->GetComponent<Engine::UI::Button>())
                button->set_isEnabled(true);
        return;
    }
    UICommonMethod::SetLabel(m_refreshLabel.Get(), Format(GameHelpers::Language(80015), leftSec));
}
