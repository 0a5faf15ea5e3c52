/*
 * Drives the guild window's member page and applicant page. The outer face requests the list for
 * the page it shows; the data is read from the GuildInfo singleton when a Guild_Ref_Member or
 * Guild_Ref_Apply event runs the matching face's Init, which hands the entries to a list that
 * fills one row each. A clicked member row builds its own action menu, while a clicked applicant
 * row raises an event so that the applicant face can open its shared menu. Those actions end in
 * requests sent through MapServer, and the rows change at the next refresh event rather than at
 * the click.
 */
#include "guild/UIGuildMember.h"

#include <algorithm>

#include "core/GameGlobalData.h"
#include "guild/UIGuild.h"
#include "guild/ZRedDotGuildReminders.h"
#include "helpers/Format.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/hud/UIMain.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/Menu.h"
#include "ui/widgets/UIButtonList.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

namespace {

// Builds the class entry for list type D and lets its base UINodeList<N> add to it. The two list
// classes declare nothing of their own, so this one call covers both.
template <class D, class N>
Engine::ClassInfo<D> ListClass(const char* name) {
    Engine::ClassInfo<D> info(name);
    UINodeList<N>::Bind(info);
    return info;
}

using FloatingText::Post;

using HintWindow::CloseHint;

// May give null, so both callers test the result before they set any text.
UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// The two-button confirmation: 70001 does it and closes, 70002 only closes.
void Confirm(const std::string& text, std::function<void()> action) {
    // If the window can't be opened the action is dropped, so nothing is ever sent without the
    // player's consent.
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(
            HintType::Both | HintType::Text, text, GameHelpers::Language(70001),
            [action = std::move(action)] {
                action();
                CloseHint();
            },
            GameHelpers::Language(70002), [] { CloseHint(); });
}

// One request serves several role operations, told apart by type: 1 gives a member a role, 2
// removes a member, 3 leaves the guild and 5 dissolves it. A role or id of 0 means "does not
// apply" and stays unset in the message: SendRole(1, 5, id) fills all three fields, SendRole(3, 0,
// 0) only the type.
void SendRole(std::int32_t type, std::int32_t role, std::int64_t id) {
    ProtoNetWorkMessage::c2gs_op_role_league request;
    request.set_type(type);
    if (role != 0)
        request.set_role(role);
    if (id != 0)
        request.set_role_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_op_role_league);
}

// Types 1 and 3 accept or refuse the one applicant named by id; types 2 and 4 do the same for all
// of them and are sent with id 0. Unlike SendRole, the id is set even when it is 0.
void SendApplyOp(std::int64_t id, std::int32_t type) {
    ProtoNetWorkMessage::c2gs_apply_op_league request;
    request.set_player_id(id);
    request.set_type(type);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_apply_op_league);
}

// Used by member rows and applicant rows alike. The see type is stored before the request goes
// out, so it is already in place when an answer arrives.
void LookPlayer(std::int64_t id) {
    GameHelpers::instance().set_SeeType(eBeforeSeeType::Guild_See);
    ProtoNetWorkMessage::c2gs_rank_look request;
    request.set_player_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_look);
}

std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

// A member's name goes into dialog texts and labels that read colour and link mark-up.
std::string NameOf(const GuildMemberInfo& info) {
    return Engine::UI::EscapeMarkup(info.m_name);
}

// Fills the five labels that member rows and applicant rows have in common. A career without a
// text leaves its label untouched instead of blanking it.
void FillCommon(const GuildMemberInfo& info, Engine::UI::Label* name, Engine::UI::Label* level,
                Engine::UI::Label* career, Engine::UI::Label* fight, Engine::UI::Label* state) {
    UICommonMethod::SetLabel(name, NameOf(info));
    UICommonMethod::SetLabel(level, GameHelpers::instance().GetTransmigrationLevel(info.m_level, true));
    if (const std::string text = GuildCareerText(info.m_career); !text.empty())
        UICommonMethod::SetLabel(career, text);
    UICommonMethod::SetLabel(fight, std::to_string(info.m_fight));
    UICommonMethod::SetLabel(state, GuildOnlineText(info.m_online));
}

}  // namespace

// Careers 1 to 3 map to texts 20011 to 20013, so career 2 reads text 20012. Anything else gives an
// empty string, which FillCommon takes as "leave the label alone".
std::string GuildCareerText(std::int32_t career) {
    return career >= 1 && career <= 3 ? GameHelpers::Language(20010 + career) : std::string();
}

// Knows roles 1, 2, 5 and 6; the numbers are not contiguous, so they can't be computed into text
// ids as careers are. An unknown role gives an empty string, and the row then keeps its post label
// as it is.
std::string GuildRoleText(std::int32_t role) {
    switch (role) {
        case 1:
            return GameHelpers::Language(600014);
        case 2:
            return GameHelpers::Language(600015);
        case 5:
            return GameHelpers::Language(4200008);
        case 6:
            return GameHelpers::Language(600016);
        default:
            return {};
    }
}

// The value -1 means online now; otherwise it is the number of seconds since the member was last
// online. Only the largest whole unit is shown and the rest is cut off: 90000 seconds gives 1 day,
// 7199 gives 1 hour, and 59 falls through to the last line as 59.
std::string GuildOnlineText(std::int32_t online) {
    if (online == -1)
        return GameHelpers::Language(600059);
    if (online >= 86400)
        return Format(GameHelpers::Language(600075), online / 86400);
    if (online >= 3600)
        return Format(GameHelpers::Language(600076), online / 3600);
    if (online >= 60)
        return Format(GameHelpers::Language(600077), online / 60);
    return Format(GameHelpers::Language(600078), online);
}

const Engine::ClassInfo<UIMemberNode> UIMemberNode::s_class =
    Engine::ClassInfo<UIMemberNode>("UIMemberNode")
        .Field("m_name", &UIMemberNode::m_name)
        .Field("m_level", &UIMemberNode::m_level)
        .Field("m_caraa", &UIMemberNode::m_caraa)
        .Field("m_fight", &UIMemberNode::m_fight)
        .Field("m_post", &UIMemberNode::m_post)
        .Field("m_give", &UIMemberNode::m_give)
        .Field("m_state", &UIMemberNode::m_state)
        .Field("m_go", &UIMemberNode::m_go)
        .Field("m_ctrl", &UIMemberNode::m_ctrl)
        .Method("OperationButton", &UIMemberNode::OperationButton);
const Engine::ClassInfo<UIMemberList> UIMemberList::s_class =
    ListClass<UIMemberList, UIMemberNode>("UIMemberList");
const Engine::ClassInfo<UIMemberFace> UIMemberFace::s_class =
    Engine::ClassInfo<UIMemberFace>("UIMemberFace")
        .Field("m_node", &UIMemberFace::m_node)
        .Field("onlineLbe", &UIMemberFace::onlineLbe)
        .Method("Dissolve", &UIMemberFace::Dissolve)
        .Method("Exit", &UIMemberFace::Exit);
const Engine::ClassInfo<ApplyNode> ApplyNode::s_class = Engine::ClassInfo<ApplyNode>("ApplyNode")
                                                            .Field("m_name", &ApplyNode::m_name)
                                                            .Field("m_level", &ApplyNode::m_level)
                                                            .Field("m_caraa", &ApplyNode::m_caraa)
                                                            .Field("m_fight", &ApplyNode::m_fight)
                                                            .Field("m_state", &ApplyNode::m_state);
const Engine::ClassInfo<ApplyList> ApplyList::s_class = ListClass<ApplyList, ApplyNode>("ApplyList");
const Engine::ClassInfo<ApplyFace> ApplyFace::s_class = Engine::ClassInfo<ApplyFace>("ApplyFace")
                                                            .Field("m_list", &ApplyFace::m_list)
                                                            .Field("m_menu", &ApplyFace::m_menu)
                                                            .Method("AllAgree", &ApplyFace::AllAgree)
                                                            .Method("AllRefuse", &ApplyFace::AllRefuse);
const Engine::ClassInfo<UIMemberInterFace> UIMemberInterFace::s_class =
    Engine::ClassInfo<UIMemberInterFace>("UIMemberInterFace")
        .Field("m_buttonName", &UIMemberInterFace::m_buttonName)
        .Field("m_applyFace", &UIMemberInterFace::m_applyFace)
        .Field("m_memberFace", &UIMemberInterFace::m_memberFace)
        .Field("m_applyreminder", &UIMemberInterFace::m_applyreminder)
        .Field("applybutton", &UIMemberInterFace::applybutton)
        .Field("disbutton", &UIMemberInterFace::disbutton)
        .Method("Click", &UIMemberInterFace::Click);

// --- UIMemberNode ---

void UIMemberNode::OnCreate() {
    UICommonMethod::SetUiEventListenerClick(sceneObject(),
                                            [this](Engine::SceneObject*) { OperationButton(); });
}

// Keeps the member in m_info as well as showing it, because the menu and its actions read their
// id, name and role from there long after this call.
void UIMemberNode::SetNode(const GuildMemberInfo& info) {
    m_info = info;
    FillCommon(info, m_name.Get(), m_level.Get(), m_caraa.Get(), m_fight.Get(), m_state.Get());
    if (const std::string role = GuildRoleText(info.m_role); !role.empty())
        UICommonMethod::SetLabel(m_post.Get(), role);
    UICommonMethod::SetLabel(m_give.Get(), std::to_string(info.m_totalDevote));
    // Green for a member who is online, light grey for one who is not.
    if (Engine::UI::Label* state = m_state.Get())
        state->set_color(info.m_online == -1 ? Engine::Color{9 / 255.f, 1, 39 / 255.f, 1}
                                             : Engine::Color{226 / 255.f, 226 / 255.f, 226 / 255.f, 1});
}

// Returns the language ids of the actions allowed on this row, which OperationButton turns into
// buttons in the same order. A player with role 1 is offered each role the member does not hold
// yet: for a member of role 5 that adds 600065, 600071 and 600066 but not 4200006.
std::vector<int> UIMemberNode::MenuTexts() const {
    std::vector<int> texts;
    // The player's own row has no actions; the empty result makes OperationButton hide the menu.
    if (m_info.m_id == OwnId())
        return texts;
    texts = {600070, 600069, 600068, 600067};
    const GuildInfo& guild = GuildInfo::instance();
    if (guild.m_role == 1) {
        texts.push_back(600065);
        if (m_info.m_role != 6)
            texts.push_back(600071);
        if (m_info.m_role != 2)
            texts.push_back(600066);
        if (m_info.m_role != 5)
            texts.push_back(4200006);
    }
    // Removal hangs on checkLeagueLeader, the check that also guards the applicants, and not on
    // role 1 like the entries above.
    if (guild.checkLeagueLeader())
        texts.push_back(600064);
    return texts;
}

// Builds names and actions side by side, one of each per id, so that button i runs action i. Each
// id must therefore add exactly one entry to both vectors.
void UIMemberNode::OperationButton() {
    std::vector<std::string> names;
    std::vector<std::function<void()>> actions;
    for (int id : MenuTexts()) {
        names.push_back(GameHelpers::Language(id));
        switch (id) {
            case 600070:
                actions.emplace_back([this] { LookInfo(); });
                break;
            case 600069:
                actions.emplace_back([this] { SendMsg(); });
                break;
            case 600068:
                actions.emplace_back([this] { InviterFriend(); });
                break;
            case 600067:
                actions.emplace_back([this] { InviterTeam(); });
                break;
            case 600065:
                actions.emplace_back([this] { ChangeLeader(); });
                break;
            case 600071:
                actions.emplace_back([this] { Exempt(); });
                break;
            case 600066:
                actions.emplace_back([this] { ScendLeader(); });
                break;
            case 4200006:
                actions.emplace_back([this] { Lite(); });
                break;
            default:
                // Handles 600064, the one id without a case of its own. An id newly added to
                // MenuTexts needs its own case above, or its button would remove the member.
                actions.emplace_back([this] { KickOut(); });
                break;
        }
    }
    UIButtonListControl* menu = m_ctrl.Get();
    if (!menu)
        return;
    // Reached for the player's own row; hiding the column also takes away buttons left open from
    // another row.
    if (names.empty()) {
        menu->sceneObject()->set_active(false);
        return;
    }
    menu->sceneObject()->set_active(true);
    // Beside the window, not on the row: the column names whom it acts on.
    menu->SetButtons(&names, &actions, m_info.m_name);
}

void UIMemberNode::LookInfo() {
    LookPlayer(m_info.m_id);
}

// The private channel and the target's name are stored before the chat window opens, so it can
// find them when it starts up. If the guild window is visible it is closed and paired with the
// chat through PushRelevan; otherwise the chat is opened in relation to UIMain.
void UIMemberNode::SendMsg() {
    SMSManager& sms = SMSManager::instance();
    sms.sendChannel = ChatChannel_Type::Private;
    sms.privateChatName = m_info.m_name;
    sms.ChatChangeType = static_cast<int>(ChatChannel_Type::Private);
    UIManager& ui = UIManager::instance();
    UIGuild* guild = ui.GetUI<UIGuild>();
    if (guild && guild->sceneObject()->activeInHierarchy()) {
        ui.CloseUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        ui.OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ui.PushRelevan<UIChat, UIGuild>();
    } else {
        ui.Open<UIChat, UIMain>(true, false, ePanelShowStyle::Nomal);
    }
    // Raised after either branch has opened the chat, so that the window is there to react to it.
    UICBE::instance().OnEvent(ChatBroadcast::PrivateOnClick);
}

void UIMemberNode::InviterFriend() {
    ProtoNetWorkMessage::c2gs_add_friend request;
    request.set_player_id(m_info.m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend);
}

void UIMemberNode::InviterTeam() {
    ProtoNetWorkMessage::c2gs_invite_team request;
    request.set_invitee_id(m_info.m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_invite_team);
    // Shown as soon as the request is sent, so it confirms the sending and not the other player's
    // answer.
    Post(300500001);
}

void UIMemberNode::ChangeLeader() {
    // The id is copied out of the row because the dialog may stay open while a refresh gives this
    // row another member or removes it. The callback captures the copy and not the row, so it acts
    // on the member the dialog was opened for. The other confirmed actions below do the same.
    const std::int64_t id = m_info.m_id;
    Confirm(GameHelpers::Language(70162), [id] {
        ProtoNetWorkMessage::c2gs_change_leader_league request;
        request.set_role_id(id);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_leader_league);
    });
}

// Gives the member role 2, once confirmed.
void UIMemberNode::ScendLeader() {
    const std::int64_t id = m_info.m_id;
    Confirm(Format(GameHelpers::Language(70165), NameOf(m_info)), [id] { SendRole(1, 2, id); });
}

// Sets the member to role 6, the last of the listed roles in the sort order.
void UIMemberNode::Exempt() {
    const std::int64_t id = m_info.m_id;
    Confirm(Format(GameHelpers::Language(70166), NameOf(m_info)), [id] { SendRole(1, 6, id); });
}

// Gives the member role 5, once confirmed.
void UIMemberNode::Lite() {
    const std::int64_t id = m_info.m_id;
    Confirm(Format(GameHelpers::Language(4200009), NameOf(m_info)), [id] { SendRole(1, 5, id); });
}

// Passes the same guild check as Dissolve and Exit before the dialog is even opened. Role 0 keeps
// the role field out of the type 2 request.
void UIMemberNode::KickOut() {
    if (!GuildInfo::instance().CheckCanDissolveOrExitGuildOrKickOut())
        return;
    const std::int64_t id = m_info.m_id;
    Confirm(Format(GameHelpers::Language(70170), NameOf(m_info)), [id] { SendRole(2, 0, id); });
}

// --- lists ---

void UIMemberList::Ref(const std::vector<GuildMemberInfo>& list) {
    CreateNode(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Row 0 is the node placed in the list itself; the created copies follow it, shifted by
        // one. For three members the rows are m_node, m_createNode[0] and m_createNode[1]. An
        // index past the created rows gives null and is skipped.
        UIMemberNode* node =
            i == 0 ? m_node.Get() : (i - 1 < m_createNode.size() ? m_createNode[i - 1].Get() : nullptr);
        if (node)
            node->SetNode(list[i]);
    }
}

// Lays out rows exactly as UIMemberList::Ref does, with the first entry in m_node and entry i in
// m_createNode[i - 1].
void ApplyList::Ref(const std::vector<GuildMemberInfo>& list) {
    CreateNode(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        ApplyNode* node =
            i == 0 ? m_node.Get() : (i - 1 < m_createNode.size() ? m_createNode[i - 1].Get() : nullptr);
        if (node)
            node->SetNode(list[i]);
    }
}

// --- UIMemberFace ---

void UIMemberFace::OnCreate() {
    // Init runs from this event and not on creation, as the members must be in GuildInfo first.
    UIEM::instance().AddEvent(UIEventEnum::Guild_Ref_Member, this, &UIMemberFace::Init);
    m_subscribed = true;
}

void UIMemberFace::OnDestroy() {
    // Only undoes a subscription that was made, and asks HasInstance first because the event
    // manager may already be gone at shutdown.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_Ref_Member, this, &UIMemberFace::Init);
}

// Puts role 1 first, then online members by role, then offline ones by role. Members whose role is
// not 1, 2, 5 or 6 are left out. Init sorts the result again by role and fight, so the
// online-first order remains only between members equal in both.
std::vector<GuildMemberInfo> UIMemberFace::SortList(const std::vector<GuildMemberInfo>& list) const {
    std::vector<GuildMemberInfo> byRole = list;
    std::stable_sort(byRole.begin(), byRole.end(),
                     [](const auto& a, const auto& b) { return a.m_role < b.m_role; });
    const auto listed = [](std::int32_t role) { return role == 2 || role == 5 || role == 6; };
    std::vector<GuildMemberInfo> out;
    // Role 1 is taken here whether online or not, which is why the second pass leaves it out and
    // nobody is listed twice.
    for (const auto& m : byRole)
        if (m.m_role == 1 || (listed(m.m_role) && m.m_online == -1))
            out.push_back(m);
    for (const auto& m : byRole)
        if (listed(m.m_role) && m.m_online != -1)
            out.push_back(m);
    return out;
}

// Lower role number first, then higher fight: role 2 with 100 comes before role 6 with 900, and
// within role 6 a 900 comes before a 500. Equal members must compare false both ways, as
// std::stable_sort requires.
bool UIMemberFace::MoreConditonSort(const GuildMemberInfo& x, const GuildMemberInfo& y) {
    if (x.m_role != y.m_role)
        return x.m_role < y.m_role;
    return x.m_fight > y.m_fight;
}

// Rebuilds the page from GuildInfo on each refresh event. The label counts all members, including
// any that SortList leaves out, so the total can exceed the number of rows; with no members it
// reads 0/0.
void UIMemberFace::Init() {
    const GuildInfo& guild = GuildInfo::instance();
    std::vector<GuildMemberInfo> all;
    int online = 0;
    for (const auto& [id, member] : guild.m_memberInfo) {
        all.push_back(member);
        online += member.m_online == -1;
    }
    UICommonMethod::SetLabel(onlineLbe.Get(), Format("{0}/{1}", online, static_cast<int>(all.size())));
    m_orderedList = SortList(all);
    std::stable_sort(m_orderedList.begin(), m_orderedList.end(), &UIMemberFace::MoreConditonSort);
    if (UIMemberList* list = m_node.Get())
        list->Ref(m_orderedList);
}

// Only role 1 may dissolve the guild; others get message 70153. The request carries just type 5,
// since it names neither a role nor a member.
void UIMemberFace::Dissolve() {
    GuildInfo& guild = GuildInfo::instance();
    if (!guild.CheckCanDissolveOrExitGuildOrKickOut())
        return;
    if (guild.m_role != 1) {
        Post(70153);
        return;
    }
    Confirm(GameHelpers::Language(70164), [] { SendRole(5, 0, 0); });
}

void UIMemberFace::Exit() {
    GuildInfo& guild = GuildInfo::instance();
    if (!guild.CheckCanDissolveOrExitGuildOrKickOut())
        return;
    // Role 1 can't leave the guild, so this player gets a one-button notice and no request is
    // sent.
    if (guild.m_role == 1) {
        if (UICommonHint* hint = OpenHint())
            hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(70154),
                          GameHelpers::Language(70001), [] { CloseHint(); });
        return;
    }
    Confirm(GameHelpers::Language(70177), [] { SendRole(3, 0, 0); });
}

// --- ApplyNode and ApplyFace ---

void ApplyNode::OnCreate() {
    // The row does not open a menu itself: it passes itself on by event, and ApplyFace shows its
    // single menu for whichever row was clicked.
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) {
        UIEM::instance().OnEvent<ApplyNode*>(UIEventEnum::Guild_ApplyFaceOperation, this);
    });
}

void ApplyNode::SetNode(const GuildMemberInfo& info) {
    m_info = info;
    FillCommon(info, m_name.Get(), m_level.Get(), m_caraa.Get(), m_fight.Get(), m_state.Get());
}

void ApplyNode::Look() {
    LookPlayer(m_info.m_id);
}

// The right is checked at the click, not when the menu is built, so a player who lost it while the
// menu was open gets message 70153 instead of sending.
void ApplyNode::Agree() {
    if (!GuildInfo::instance().checkLeagueLeader()) {
        Post(70153);
        return;
    }
    SendApplyOp(m_info.m_id, 1);
}

void ApplyNode::Refuse() {
    if (!GuildInfo::instance().checkLeagueLeader()) {
        Post(70153);
        return;
    }
    SendApplyOp(m_info.m_id, 3);
}

void ApplyFace::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Guild_Ref_Apply, this, &ApplyFace::Init);
    // Registered with a null method and a lambda because the event carries the clicked row;
    // OnDestroy passes the same null to remove it.
    UIEM::instance().AddEvent<ApplyNode*>(UIEventEnum::Guild_ApplyFaceOperation, this, nullptr,
                                          [this](ApplyNode* node) { MenuOperation(node); });
    m_subscribed = true;
}

void ApplyFace::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_Ref_Apply, this, &ApplyFace::Init);
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_ApplyFaceOperation, this, nullptr);
}

void ApplyFace::Init() {
    std::vector<GuildMemberInfo> list;
    for (const auto& [id, apply] : GuildInfo::instance().m_applyInfo)
        list.push_back(apply);
    if (ApplyList* rows = m_list.Get())
        rows->Ref(list);
    // The rows may now hold other applicants, so a menu opened for a row before the refresh must
    // not stay up.
    if (Menu* menu = m_menu.Get())
        menu->Close();
}

void ApplyFace::MenuOperation(ApplyNode* node) {
    Menu* menu = m_menu.Get();
    if (!menu || !node)
        return;
    // Each menu item keeps this Ref instead of the raw pointer and tests it when clicked, since
    // the row may be gone by then.
    const Engine::Ref<ApplyNode> row(node);
    // The menu is shared by all rows; without this the items of the previously clicked row would
    // stay in it.
    menu->Clear();
    menu->AddItem(GameHelpers::Language(80021), [row](const std::string&) {
        if (row)
            row->Look();
    });
    menu->AddItem(GameHelpers::Language(80010), [row](const std::string&) {
        if (row)
            row->Agree();
    });
    menu->AddItem(GameHelpers::Language(80011), [row](const std::string&) {
        if (row)
            row->Refuse();
    });
    // Moves the shared menu to the clicked row, so it is plain which applicant it concerns.
    const Engine::Vector3 at = node->transform()->position();
    menu->SetPosition(at.x, at.y, at.z);
    menu->Show(true);
}

void ApplyFace::AllAgree() {
    SendApplyOp(0, 2);
}

void ApplyFace::AllRefuse() {
    SendApplyOp(0, 4);
}

// --- UIMemberInterFace ---

void UIMemberInterFace::OnCreate() {
    // The callback captures this object, so the red dot has to be removed in OnDestroy, or it
    // would call into a destroyed face.
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedDotGuild>(RedDot::ZRedDotEnum::GuildMemberApplyBtn,
                                               [this](bool show) { ShowHideRedDot(show); }),
        this);
    m_registered = true;
}

void UIMemberInterFace::OnDestroy() {
    if (m_registered && RedDot::ZRedDotMgr::HasInstance())
        RedDot::ZRedDotMgr::instance().RemoveRedDot(RedDot::ZRedDotEnum::GuildMemberApplyBtn);
}

void UIMemberInterFace::ShowHideRedDot(bool show) {
    UICommonMethod::SetActive(m_applyreminder.Get(), show, false);
}

// Runs at each OnShow, so button visibility follows the player's current role and the window comes
// up on the member page, whichever page was open before.
void UIMemberInterFace::Init() {
    const GuildInfo& guild = GuildInfo::instance();
    UICommonMethod::SetActive(disbutton.Get(), guild.m_role == 1);
    UICommonMethod::SetActive(applybutton.Get(), guild.checkLeagueLeader());
    ShowMember();
}

// Asks for fresh data and swaps the faces at once; the rows themselves are filled later, by
// UIMemberFace::Init on its event.
void UIMemberInterFace::ShowMember() {
    GuildInfo::instance().SendMsgGetMemberInfo(0);
    if (ApplyFace* apply = m_applyFace.Get())
        apply->sceneObject()->set_active(false);
    if (UIMemberFace* members = m_memberFace.Get())
        members->sceneObject()->set_active(true);
    // Set here as well as in Click, because Init calls this method directly and the next click
    // must start from the member page.
    m_bShowMember = true;
    UICommonMethod::SetLabel(m_buttonName.Get(), GameHelpers::Language(600019));
    NetworkHelper::OpenHoldOn();
}

// Leaves m_bShowMember alone: Click, its caller, has already set it to false.
void UIMemberInterFace::ShowApply() {
    GuildInfo::instance().SendMsgGetApplyInfo(0);
    if (ApplyFace* apply = m_applyFace.Get())
        apply->sceneObject()->set_active(true);
    if (UIMemberFace* members = m_memberFace.Get())
        members->sceneObject()->set_active(false);
    UICommonMethod::SetLabel(m_buttonName.Get(), GameHelpers::Language(600060));
    NetworkHelper::OpenHoldOn();
}

// Flips between the pages by the old value of the flag. After OnShow it is true, so the first
// click sets it to false and shows the applicants; the second finds false and goes back to the
// members.
void UIMemberInterFace::Click() {
    const bool was = m_bShowMember;
    m_bShowMember = !was;
    if (was) {
        ShowApply();
        // Opening the applicant page also drops the Tips_Union tip.
        UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, NewTipsType::Tips_Union);
    } else {
        ShowMember();
    }
}

void UIMemberInterFace::OnShow() {
    // Buttons and faces are set up before the object becomes active, so the page left from last
    // time does not appear first.
    Init();
    sceneObject()->set_active(true);
}

void UIMemberInterFace::OnHide() {
    sceneObject()->set_active(false);
}
