/*
 * Fills the on-screen lists of team members, opens the team window from them and keeps a team
 * button usable only while there is a team. TeamInterFace and UITeamInterface do the same job in
 * two ways: the first copies new rows as the team grows, the second keeps to the rows it has. When
 * shown, both choose between the list and the no-team view, raise Refresh_TeamInfo and call
 * TeamManager's UpdateUI; SetInfo then puts the leader in row 0 and the others after it. Opening
 * the window relies on selectedType being set first, since TeamController reads it while coming
 * up.
 */
#include "social/TeamInterFace.h"

#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "social/TeamManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIButtonList.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<TeamInterFaceNode> TeamInterFaceNode::s_class =
    Engine::ClassInfo<TeamInterFaceNode>("TeamInterFaceNode")
        .Field("m_name", &TeamInterFaceNode::m_name)
        .Field("m_hp", &TeamInterFaceNode::m_hp)
        .Field("m_lv", &TeamInterFaceNode::m_lv)
        .Field("m_spriteHP", &TeamInterFaceNode::m_spriteHP)
        .Field("m_buttonListPos", &TeamInterFaceNode::m_buttonListPos)
        .Field("m_head", &TeamInterFaceNode::m_head)
        .Method("Click", &TeamInterFaceNode::Click);
const Engine::ClassInfo<TeamInterFace> TeamInterFace::s_class =
    Engine::ClassInfo<TeamInterFace>("TeamInterFace")
        .Field("m_list", &TeamInterFace::m_list)
        .Field("m_node", &TeamInterFace::m_node)
        .Field("noneMebmer", &TeamInterFace::noneMebmer)
        .Field("m_scrollview", &TeamInterFace::m_scrollview)
        .Method("OnClickMyTeam", &TeamInterFace::OnClickMyTeam)
        .Method("OnClickNearTeam", &TeamInterFace::OnClickNearTeam);
// Here m_list is switched on and off directly, while in TeamInterFace it is a grid whose scene
// object is switched.
const Engine::ClassInfo<UITeamInterface> UITeamInterface::s_class =
    Engine::ClassInfo<UITeamInterface>("UITeamInterface")
        .Field("m_list", &UITeamInterface::m_list)
        .Field("m_node", &UITeamInterface::m_node)
        .Field("noneMebmer", &UITeamInterface::noneMebmer)
        .Method("OnClickMyTeam", &UITeamInterface::OnClickMyTeam)
        .Method("OnClickNearTeam", &UITeamInterface::OnClickNearTeam);
const Engine::ClassInfo<TeamInterFaceButton> TeamInterFaceButton::s_class =
    Engine::ClassInfo<TeamInterFaceButton>("TeamInterFaceButton");
const Engine::ClassInfo<UITeam> UITeam::s_class = Engine::ClassInfo<UITeam>("UITeam");

namespace {

std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

// Text id of the notice shown when the team window is refused on the GuildPurgatory map.
constexpr int kNoTeamOnThisMap = 400004021;

// Turns the row on first, since an earlier, shorter list may have hidden it. Assigning onClick
// means a refilled row carries one handler and does not gather more. `node` must not be null; both
// callers test it.
void FillRow(TeamInterFaceNode* node, const TeamMemberInfo& info, std::function<void()> onClick) {
    node->sceneObject()->set_active(true);
    node->SetName(info.m_name);
    node->SetHP(info.m_HP, info.m_maxHP);
    node->SetID(info.m_memberID);
    node->SetLV(info.m_level);
    node->SetHead(info.m_career, info.m_sex);
    Engine::UI::EventListener::Get(node->sceneObject())->onClick =
        [onClick = std::move(onClick)](Engine::SceneObject*) { onClick(); };
}

}  // namespace

void TeamInterFaceNode::SetName(const std::string& name) {
    if (Engine::UI::Label* label = m_name.Get())
        label->set_text(name);
}

// The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0. A
// maximum of 0 or less empties the bar instead of dividing by it. Nothing is clamped here, so hp
// above max gives a fill over 1.
void TeamInterFaceNode::SetHP(std::int32_t hp, std::int32_t max) {
    if (Engine::UI::Label* label = m_hp.Get())
        label->set_text(Format("{0}/{1}", hp, max));
    if (Engine::UI::Sprite* bar = m_spriteHP.Get())
        bar->set_fillAmount(max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f);
}

void TeamInterFaceNode::SetLV(std::int32_t lv) {
    if (Engine::UI::Label* label = m_lv.Get())
        label->set_text(GameHelpers::instance().GetTransmigrationLevel(lv, true));
}

void TeamInterFaceNode::SetHead(std::int32_t career, std::int32_t sex) {
    if (Engine::UI::Sprite* head = m_head.Get())
        head->set_spriteName(
            GameHelpers::GetCareer(static_cast<Career_Type>(career), static_cast<Sex_Type>(sex), false));
}

// Opens a one-button menu for this row's member. The player's own row is tested first, so a leader
// gets the leave button on it and not the kick button. A member who isn't the leader gets no menu
// on other rows.
void TeamInterFaceNode::Click() {
    std::string caption;
    std::function<void()> action;
    if (m_ID == OwnId()) {
        caption = "离开队伍";
        action = [] { UIEM::instance().OnEvent(UIEventEnum::Leave_Team); };
    } else if (TeamManager::instance().IsTeamLeader()) {
        caption = "踢出";
        // Copied because SetInfo may refill this row with another member while the menu is open;
        // the kick must still go to the one it was opened for.
        const std::int64_t id = m_ID;
        action = [id] { UIEM::instance().OnEvent(UIEventEnum::Kick_Member, id); };
    } else {
        return;
    }
    UIButtonList* menu =
        UIManager::instance().OpenUI<UIButtonList>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!menu)
        return;
    menu->SetButtons({caption}, {action});
    if (Engine::SceneObject* anchor = m_buttonListPos.Get()) {
        menu->SetParent(anchor->transform());
        menu->SetPos(0, 0, 0);
    }
}

// Besides asking for fresh data, it fills the rows from the members already held, so the list need
// not wait for the answer.
void TeamInterFace::OnEnable() {
    const TeamManager& team = TeamManager::instance();
    ShowList(team.HaveTeam());
    if (!team.HaveTeam())
        return;
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    team.UpdateUI();
    // An empty list is kept from SetInfo, which would take it for no team and switch to that view
    // although HaveTeam is true.
    if (!team.GetMemberDic().empty())
        SetInfo(team.GetMemberDic(), team.m_leaderID);
}

// Repeats the view choice and the refresh itself, because an object that is already on gets no
// OnEnable from set_active. hideTargetInfo is raised with or without a team.
void TeamInterFace::Enable() {
    sceneObject()->set_active(true);
    const TeamManager& team = TeamManager::instance();
    ShowList(team.HaveTeam());
    if (team.HaveTeam()) {
        UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
        team.UpdateUI();
    }
    UIEM::instance().OnEvent(UIEventEnum::hideTargetInfo);
}

void TeamInterFace::Disable() {
    sceneObject()->set_active(false);
    // Without a team the list is put away now, so it is not what shows when the panel comes back.
    // In a team it is left as it is.
    if (!TeamManager::instance().HaveTeam())
        ShowList(false);
}

// The list and the no-team view are exact opposites; switching them together here keeps both from
// showing at once.
void TeamInterFace::ShowList(bool inTeam) {
    if (Engine::UI::Grid* grid = m_list.Get())
        UICommonMethod::SetActive(grid->sceneObject(), inTeam);
    UICommonMethod::SetActive(noneMebmer.Get(), !inTeam);
}

// Row 0 is kept for the leader and the others take rows 1 and up in the list's order. With members
// 5, 7 and 9, leader 7 and two rows, 5 goes to row 1, 7 to row 0, and 9 needs row 2, which is
// copied from the first row. An empty list hides every row and shows the no-team view.
void TeamInterFace::SetInfo(const TeamMembers& list, std::int64_t leaderID) {
    if (list.empty()) {
        for (const Engine::Ref<TeamInterFaceNode>& node : m_node)
            UICommonMethod::SetActive(node.Get(), false);
        ShowList(false);
        return;
    }
    ShowList(true);
    const auto fill = [this](TeamInterFaceNode* node, const TeamMemberInfo& info) {
        FillRow(node, info, [this] { OnClickMyTeam(); });
    };
    // Taken out of its reference as a plain pointer, so it stays good when m_node grows and moves
    // its elements.
    TeamInterFaceNode* first = m_node.empty() ? nullptr : m_node[0].Get();
    std::size_t next = 1;
    for (const auto& [id, info] : list) {
        if (id == leaderID) {
            if (first)
                fill(first, info);
            continue;
        }
        if (next >= m_node.size()) {
            TeamInterFaceNode* copy = first ? UICommonMethod::CreateNewComponent(first) : nullptr;
            if (!copy)
                break;
            // Counted without the leader's row and set before the row is added: with two rows
            // present the copy gets 1 and lands at position 2.
            copy->m_index = static_cast<std::int32_t>(m_node.size()) - 1;
            m_node.emplace_back(copy);
        }
        if (TeamInterFaceNode* node = m_node[next].Get())
            fill(node, info);
        ++next;
    }
    // Rows left over from a bigger team are hidden and kept, so they can be used again without
    // copying.
    for (std::size_t i = next; i < m_node.size(); ++i)
        UICommonMethod::SetActive(m_node[i].Get(), false);
    if (Engine::UI::ScrollView* view = m_scrollview.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_list.Get())
        grid->Reposition();
}

// selectedType is set before OpenUI because TeamController::Shown picks the page from it.
// Enter_Team is raised as well, for a window that was already open and so gets no new showing. A
// team is created last, and only if there is none yet.
void TeamInterFace::OpenTeamWindow(TeamController::ShowType type, bool createTeam) {
    if (SceneHelper::s_currentMapType == Map_Type::GuildPurgatory) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kNoTeamOnThisMap));
        return;
    }
    TeamManager& team = TeamManager::instance();
    team.selectedType = type;
    if (UITeam* window = UIManager::instance().OpenUI<UITeam>(ePanelShowStyle::CenterScaleBigNomal))
        window->SetType(type);
    UIEM::instance().OnEvent(UIEventEnum::Enter_Team, type == TeamController::ShowType::MyTeam);
    if (createTeam && !team.HaveTeam())
        team.CreateMyTeam();
}

// Doubles as the way to start a team: without one, the click opens the window and creates it.
// OnClickNearTeam only opens the window.
void TeamInterFace::OnClickMyTeam() {
    OpenTeamWindow(TeamController::ShowType::MyTeam, true);
}

void TeamInterFace::OnClickNearTeam() {
    OpenTeamWindow(TeamController::ShowType::NearTeam, false);
}

void UITeamInterface::OnStart() {
    Show();
}

void UITeamInterface::Enable() {
    sceneObject()->set_active(true);
    Show();
}

// Unlike TeamInterFace::OnEnable it does not fill the rows from the members already held; they
// change when SetInfo is called.
void UITeamInterface::Show() {
    const TeamManager& team = TeamManager::instance();
    UICommonMethod::SetActive(m_list.Get(), team.HaveTeam());
    UICommonMethod::SetActive(noneMebmer.Get(), !team.HaveTeam());
    if (!team.HaveTeam())
        return;
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    team.UpdateUI();
}

void UITeamInterface::Disable() {
    sceneObject()->set_active(false);
    // Only the list is put away here; Show sets both views again the next time.
    if (!TeamManager::instance().HaveTeam())
        UICommonMethod::SetActive(m_list.Get(), false);
}

// The leader takes row 0 and the others count up from 1. With three rows and four members, the
// leader second, the rows come out as 1, 0, 2 and 3, and the last one is left out.
void UITeamInterface::SetInfo(const TeamMembers& list, std::int64_t leaderID) {
    std::size_t next = 1;
    for (const auto& [id, info] : list) {
        const std::size_t row = id == leaderID ? 0 : next++;
        // Goes on instead of stopping, since the leader may come later in the list and still needs
        // row 0.
        if (row >= m_node.size())
            continue;
        if (TeamInterFaceNode* node = m_node[row].Get())
            FillRow(node, info, [this] { OnClickMyTeam(); });
    }
    for (std::size_t i = next; i < m_node.size(); ++i)
        UICommonMethod::SetActive(m_node[i].Get(), false);
}

// Same order as in TeamInterFace, selectedType before OpenUI, but with no map test and without
// creating a team.
void UITeamInterface::OpenTeamWindow(TeamController::ShowType type) {
    TeamManager::instance().selectedType = type;
    if (UITeam* window = UIManager::instance().OpenUI<UITeam>(ePanelShowStyle::CenterScaleBigNomal))
        window->SetType(type);
    UIEM::instance().OnEvent(UIEventEnum::Enter_Team, type == TeamController::ShowType::MyTeam);
}

void UITeamInterface::OnClickMyTeam() {
    OpenTeamWindow(TeamController::ShowType::MyTeam);
}

void UITeamInterface::OnClickNearTeam() {
    OpenTeamWindow(TeamController::ShowType::NearTeam);
}

// The state is read once at the start, as the team may have been made before this button began to
// listen.
void TeamInterFaceButton::OnStart() {
    SetUsable(TeamManager::instance().HaveTeam());
    GEM::instance().AddEvent(GameSpace::GameEventEnum::Team_Create, this, &TeamInterFaceButton::Enable);
    GEM::instance().AddEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &TeamInterFaceButton::Disable);
    m_subscribed = true;
}

void TeamInterFaceButton::OnDestroy() {
    // The event manager may already be gone at shutdown; the flag skips a button that was
    // destroyed before it ever started.
    if (!m_subscribed || !GEM::HasInstance())
        return;
    GEM::instance().RemoveEvent(GameSpace::GameEventEnum::Team_Create, this, &TeamInterFaceButton::Enable);
    GEM::instance().RemoveEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &TeamInterFaceButton::Disable);
    m_subscribed = false;
}

// The event is only a cue: this and Disable ask HaveTeam again, so an event that doesn't match the
// team state changes nothing.
void TeamInterFaceButton::Enable() {
    if (TeamManager::instance().HaveTeam())
        SetUsable(true);
}

void TeamInterFaceButton::Disable() {
    if (!TeamManager::instance().HaveTeam())
        SetUsable(false);
}

// Sets the look and the click state together, so a greyed button can't still be pressed. An object
// without a Button is left alone.
void TeamInterFaceButton::SetUsable(bool usable) {
    if (Engine::UI::Button* button = sceneObject()->GetComponent<Engine::UI::Button>()) {
        button->SetState(usable ? Engine::UI::Button::State::Normal : Engine::UI::Button::State::Disabled);
        button->set_isEnabled(usable);
    }
}
