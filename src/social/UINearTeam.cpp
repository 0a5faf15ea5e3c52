/*
 * Shows teams as rows with a join button and passes the player's join requests to TeamManager. A
 * page asks for its list when it is enabled; the list comes back as an event that calls the page's
 * Ref, which hides the old rows, updates the hint and the button bar, and has FillRows set up a
 * row per team. UIOtherTeamPage holds the rows and the bar for both pages, which differ in their
 * event, hint and one-key join. HideRows must run before FillRows, since FillRows turns rows on
 * but never off. The player rows take their button actions from the caller.
 */
#include "social/UINearTeam.h"

#include <cmath>
#include <unordered_set>

#include "core/GameEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "social/TeamManager.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

namespace {

// The row label writes this limit as a literal 5 in its format text, so the two have to change
// together.
constexpr int kMaxMembers = 5;
constexpr float kRowCooldown = 3.0f;
constexpr Engine::Color kWaiting{0.5f, 0.5f, 0.5f, 1};

using FloatingText::Notice;

// Assigns the click handler instead of adding one, so binding a reused row again replaces its old
// action. A missing button is skipped.
void Bind(Engine::SceneObject* go, std::function<void()> action) {
    if (go)
        Engine::UI::EventListener::Get(go)->onClick = [action = std::move(action)](Engine::SceneObject*) {
            action();
        };
}

using WidgetSet::SetText;

void Tint(const Engine::Ref<Engine::UI::Sprite>& sprite, const Engine::Color& color) {
    if (Engine::UI::Sprite* s = sprite.Get())
        s->set_color(color);
}

// Registers the fields both pages inherit and returns the ClassInfo, so each page can chain its
// own fields onto it. A new shared field needs to be added here once.
template <class T>
Engine::ClassInfo<T> PageFields(const char* name) {
    return Engine::ClassInfo<T>(name)
        .Field("m_TeamItem", &UIOtherTeamPage::m_TeamItem)
        .Field("m_gridTf", &UIOtherTeamPage::m_gridTf)
        .Field("createTeamBtn", &UIOtherTeamPage::createTeamBtn)
        .Field("oneKeyJoin", &UIOtherTeamPage::oneKeyJoin)
        .Field("exitTeamBtn", &UIOtherTeamPage::exitTeamBtn)
        .Field("zhaoMuBtn", &UIOtherTeamPage::zhaoMuBtn)
        .Field("requestListBtn", &UIOtherTeamPage::requestListBtn)
        .Field("sv", &UIOtherTeamPage::sv);
}

// The join action of a row; quick rows show their notice when the server has answered.
void Join(std::int64_t teamId, int memberSize, bool quickRow) {
    TeamManager& team = TeamManager::instance();
    // Being in a team is checked before the size, so a player with a team gets that notice even on
    // a full row. Neither refusal sends a request.
    if (team.HaveTeam()) {
        Notice(21136000);
        return;
    }
    if (memberSize >= kMaxMembers) {
        Notice(21133000);
        return;
    }
    team.RequestJoinTeam(teamId, quickRow);
}

}  // namespace

const Engine::ClassInfo<UIOtherTeamNode> UIOtherTeamNode::s_class =
    Engine::ClassInfo<UIOtherTeamNode>("UIOtherTeamNode")
        .Field("leaderNameLabel", &UIOtherTeamNode::leaderNameLabel)
        .Field("memberCountLabel", &UIOtherTeamNode::memberCountLabel)
        .Field("joinBtn", &UIOtherTeamNode::joinBtn)
        .Field("joinSprite", &UIOtherTeamNode::joinSprite);
const Engine::ClassInfo<UIOtherPlayerNode> UIOtherPlayerNode::s_class =
    Engine::ClassInfo<UIOtherPlayerNode>("UIOtherPlayerNode")
        .Field("m_nameLabel", &UIOtherPlayerNode::m_nameLabel)
        .Field("m_levelLabel", &UIOtherPlayerNode::m_levelLabel)
        .Field("m_combatLabel", &UIOtherPlayerNode::m_combatLabel)
        .Field("m_careerLabel", &UIOtherPlayerNode::m_careerLabel)
        .Field("m_btnInvitation", &UIOtherPlayerNode::m_btnInvitation)
        .Field("m_btnRefuse", &UIOtherPlayerNode::m_btnRefuse)
        .Field("m_NotAddLab", &UIOtherPlayerNode::m_NotAddLab);
const Engine::ClassInfo<UINearTeam> UINearTeam::s_class =
    PageFields<UINearTeam>("UINearTeam")
        .Field("m_TipsLabel", &UINearTeam::m_TipsLabel)
        .Field("OnKeyJoinSprite", &UINearTeam::OnKeyJoinSprite)
        .Field("OnKeyJoinLabel", &UINearTeam::OnKeyJoinLabel);
const Engine::ClassInfo<UIQuickTeam> UIQuickTeam::s_class =
    PageFields<UIQuickTeam>("UIQuickTeam").Field("m_TipsLabel", &UIQuickTeam::m_TipsLabel);

void UIOtherTeamNode::Init(const std::string& name, int count, JoinAction action) {
    SetText(leaderNameLabel, name);
    // The capped count is both shown and handed to the join action: a count of 7 shows as 5/5, and
    // Join still sees a full team.
    m_memberSize = std::min(count, kMaxMembers);
    SetText(memberCountLabel, Format("{0}/5", m_memberSize));
    // Rows are reused for other teams, so a press on the previous team must not keep this one
    // waiting. m_time can stay as it is, because OnUpdate ignores it while isPressed is false.
    isPressed = false;
    Tint(joinSprite, Engine::Color::White());
    m_action = std::move(action);
    Bind(joinBtn.Get(), [this] { Click(); });
}

void UIOtherTeamNode::Click() {
    // During the wait a press gives a notice and leaves m_time alone, so repeated tapping does not
    // lengthen the wait.
    if (isPressed) {
        Notice(21125000);
        return;
    }
    // The wait below starts after every accepted press, even when Join refuses because the player
    // has a team or the row is full.
    if (m_action)
        m_action(leaderNameLabel.Get() ? leaderNameLabel.Get()->text() : std::string(), m_memberSize);
    m_time = kRowCooldown;
    Tint(joinSprite, kWaiting);
    isPressed = true;
}

void UIOtherTeamNode::OnUpdate() {
    // Idle rows leave here each frame. After a press m_time runs from 3 down by the frame time: at
    // 0.5 s a frame, the sixth update reaches 0, whitens the sprite and frees the button.
    if (!isPressed || m_time <= 0)
        return;
    m_time -= Engine::Time::delta();
    if (m_time <= 0) {
        Tint(joinSprite, Engine::Color::White());
        isPressed = false;
    }
}

void UIOtherPlayerNode::SetLabels(const std::string& name, int level, int combat, int career) {
    SetText(m_nameLabel, name);
    SetText(m_levelLabel, GameHelpers::instance().GetTransmigrationLevel(level, true));
    SetText(m_combatLabel, std::to_string(combat));
    // Careers 1 and 2 have their own texts; every other value, 0 included, gets the third one.
    SetText(m_careerLabel, GameHelpers::Language(career == 1 ? 20011 : career == 2 ? 20012 : 20013));
}

// Here the invitation button serves as the agree button. This form leaves the visibility of the
// buttons and of m_NotAddLab untouched.
void UIOtherPlayerNode::Init(const std::string& name, int level, int combat, int career,
                             std::function<void()> agree, std::function<void()> refuse) {
    SetLabels(name, level, combat, career);
    Bind(m_btnInvitation.Get(), std::move(agree));
    Bind(m_btnRefuse.Get(), std::move(refuse));
}

void UIOtherPlayerNode::Init(const std::string& name, int level, int combat, int career, bool inTeam,
                             std::function<void()> invite) {
    SetLabels(name, level, combat, career);
    // The label and the button exclude each other. Both are set on each call, so a row reused for
    // another player loses the state of the last one.
    UICommonMethod::SetActive(m_NotAddLab.Get(), inTeam);
    UICommonMethod::SetActive(m_btnInvitation.Get(), !inTeam);
    if (!inTeam)
        Bind(m_btnInvitation.Get(), std::move(invite));
}

void UIOtherTeamPage::CreateTeamCallBack() {
    if (TeamManager::instance().HaveTeam())
        Notice(21136000);
    else
        TeamManager::instance().CreateMyTeam();
}

// Leaving is only announced as an event here; the page itself changes no team state. Without a
// team the press does nothing.
void UIOtherTeamPage::OnExitTeamCallBack() {
    if (TeamManager::instance().HaveTeam())
        UIEM::instance().OnEvent(UIEventEnum::Leave_Team);
}

void UIOtherTeamPage::zhaoMuCallBack() {
    UIEM::instance().OnEvent(UIEventEnum::Show_Recruit_Channel_List);
}

void UIOtherTeamPage::requestListCallBack() {
    UIEM::instance().OnEvent(UIEventEnum::Show_RequestList);
}

// Called from each page's OnStart. The handlers capture the raw page pointer, so the buttons must
// not be clicked after the page is gone.
void UIOtherTeamPage::BindButtons() {
    Bind(createTeamBtn.Get(), [this] { CreateTeamCallBack(); });
    // OneKeyJoinCallBack is virtual, so this shared binding reaches the version of the page that
    // is open.
    Bind(oneKeyJoin.Get(), [this] { OneKeyJoinCallBack(); });
    Bind(exitTeamBtn.Get(), [this] { OnExitTeamCallBack(); });
    Bind(zhaoMuBtn.Get(), [this] { zhaoMuCallBack(); });
    Bind(requestListBtn.Get(), [this] { requestListCallBack(); });
}

// Rows are hidden and kept, so the next list can reuse them instead of creating new ones.
void UIOtherTeamPage::HideRows() {
    for (const Engine::Ref<UIOtherTeamNode>& row : objList)
        UICommonMethod::SetActive(row.Get(), false);
}

// Row k takes the k-th team that is kept, and k does not advance for skipped entries. With own
// team 7 and the list 7, 3, 5, 3, the rows show 3 and 5. Rows beyond the last one used stay as
// HideRows left them.
void UIOtherTeamPage::FillRows(const std::vector<ProtoNetWorkMessage::gs2c_team_info>& list, bool quickRows) {
    const std::int64_t own = TeamManager::instance().m_teamID;
    std::unordered_set<std::int64_t> taken;
    std::size_t k = 0;
    for (const auto& team : list) {
        // insert reports false in second for an id seen before, which drops the later entry and
        // keeps the first.
        if (team.team_id() == own || !taken.insert(team.team_id()).second)
            continue;
        // The pool grows only when a list needs more rows than any before it. Without a template
        // no row can be added, so the loop ends, but the rows already filled are still laid out
        // below.
        if (k >= objList.size()) {
            UIOtherTeamNode* copy =
                m_TeamItem.Get() ? UICommonMethod::CreateNewComponent(m_TeamItem.Get()) : nullptr;
            if (!copy)
                break;
            objList.emplace_back(copy);
        }
        UIOtherTeamNode* row = objList[k].Get();
        ++k;
        if (!row)
            continue;
        // The id is copied into the action because the click comes long after this call, when the
        // list passed in may no longer exist.
        const std::int64_t teamId = team.team_id();
        row->Init(
            team.leader_name(), team.member_size(),
            [teamId, quickRows](const std::string&, int memberSize) { Join(teamId, memberSize, quickRows); });
        if (Engine::SceneObject* grid = m_gridTf.Get())
            row->transform()->SetParent(grid->transform(), false);
        // Scale and position are reset after the parent is set, so a new copy and a reused row
        // start from the same place before the grid arranges them.
        row->transform()->set_localScale({1, 1, 1});
        row->transform()->set_localPosition({0, 0, 0});
        row->sceneObject()->set_active(true);
    }
    // The layout runs once, after all rows are active and parented, and the scroll position is
    // reset after it so that it works from the final arrangement.
    if (Engine::SceneObject* grid = m_gridTf.Get())
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>())
            layout->Reposition();
    if (Engine::UI::ScrollView* view = sv.Get())
        view->ResetPosition();
}

// Without a team the bar offers create and one-key join; with one it offers exit and recruiting,
// and the leader also gets the request list.
void UIOtherTeamPage::UpdateBar() {
    const TeamManager& team = TeamManager::instance();
    const bool inTeam = team.HaveTeam();
    UICommonMethod::SetActive(requestListBtn.Get(), inTeam && team.IsTeamLeader());
    UICommonMethod::SetActive(exitTeamBtn.Get(), inTeam);
    UICommonMethod::SetActive(createTeamBtn.Get(), !inTeam);
    UICommonMethod::SetActive(oneKeyJoin.Get(), !inTeam);
    UICommonMethod::SetActive(zhaoMuBtn.Get(), inTeam);
}

void UINearTeam::OnCreate() {
    // Subscribed at creation, before OnEnable sends the first request, so the answer finds its
    // handler. OnDestroy removes the same two pairs.
    GEM::instance().AddEvent(GameSpace::GameEventEnum::Team_GetNearTeam, this, &UINearTeam::Ref);
    UIEM::instance().AddEvent(UIEventEnum::Update_NearteamBtn, this, &UINearTeam::UpdateBtn);
}

void UINearTeam::OnDestroy() {
    // The manager may already be gone when the game shuts down, so it is checked before it is
    // used.
    if (GEM::HasInstance())
        GEM::instance().RemoveEvent(GameSpace::GameEventEnum::Team_GetNearTeam, this, &UINearTeam::Ref);
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Update_NearteamBtn, this, &UINearTeam::UpdateBtn);
}

void UINearTeam::OnEnable() {
    TeamManager::instance().RequsetNearTeamList();
    Tint(OnKeyJoinSprite, Engine::Color::White());
}

void UINearTeam::OnStart() {
    BindButtons();
}

void UINearTeam::Ref(const std::vector<ProtoNetWorkMessage::gs2c_team_info>& list) {
    HideRows();
    // count has to be set before UpdateBtn, which reads it to decide whether the hint shows.
    count = static_cast<int>(list.size());
    UpdateBtn();
    if (count == 0)
        return;
    FillRows(list, false);
}

// Also runs on its own event when no new list has arrived, and then uses the count of the last
// one. Before the first list count is 0, so the hint shows.
void UINearTeam::UpdateBtn() {
    UpdateBar();
    const bool inTeam = TeamManager::instance().HaveTeam();
    if (Engine::UI::Label* tips = m_TipsLabel.Get()) {
        UICommonMethod::SetActive(tips, count == 0);
        if (count == 0)
            tips->set_text(GameHelpers::Language(inTeam ? 300500006 : 21157000));
    }
}

// OneKeyJoinCD holds the time of the last one-key join, not the time left, and 0 means no wait is
// running. After a join at 50 s, presses up to and including 60 s are refused.
void UINearTeam::OneKeyJoinCallBack() {
    const float now = Engine::Time::time();
    // No cooldown runs before the first join: the game's first seconds are not a cooldown.
    if (OneKeyJoinCD > 0 && now - OneKeyJoinCD <= oneKeyCDTime) {
        Notice(21125000);
        return;
    }
    TeamManager& team = TeamManager::instance();
    if (team.HaveTeam()) {
        Notice(21136000);
        return;
    }
    // A local copy of the list, so the loop below does not depend on the manager's own list while
    // requests go out.
    const TeamManager::TeamList teams = team.GetNearTeamList();
    if (teams.empty()) {
        Notice(300500008);
        return;
    }
    // The wait starts only once every check has passed, so a refused press costs the player
    // nothing.
    Tint(OnKeyJoinSprite, kWaiting);
    OneKeyJoinCD = now;
    for (const auto& entry : teams)
        team.RequestJoinTeam(entry.team_id());
}

void UINearTeam::OnUpdate() {
    if (OneKeyJoinCD <= 0)
        return;
    const float now = Engine::Time::time();
    // Uses the same strict limit as OneKeyJoinCallBack, so the button turns white just when a
    // press is accepted again. Setting 0 also stops the per-frame work.
    if (now - OneKeyJoinCD > oneKeyCDTime) {
        Tint(OnKeyJoinSprite, Engine::Color::White());
        OneKeyJoinCD = 0;
        SetText(OnKeyJoinLabel, GameHelpers::Language(21142000));
    } else if (now < OneKeyJoinCD + oneKeyCDTime) {
        // The seconds left are cut, not rounded: after a join at 20 s, the label reads 6S at 23.4
        // s and 0S during the last second.
        SetText(OnKeyJoinLabel,
                Format("{0}S", static_cast<int>(std::trunc(OneKeyJoinCD + oneKeyCDTime - now))));
    }
}

void UIQuickTeam::OnCreate() {
    GEM::instance().AddEvent(GameSpace::GameEventEnum::Team_GetAllTeam, this, &UIQuickTeam::Ref);
    UIEM::instance().AddEvent(UIEventEnum::UPdate_QuickteamBtn, this, &UIQuickTeam::UpdateaBtn);
}

void UIQuickTeam::OnDestroy() {
    if (GEM::HasInstance())
        GEM::instance().RemoveEvent(GameSpace::GameEventEnum::Team_GetAllTeam, this, &UIQuickTeam::Ref);
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::UPdate_QuickteamBtn, this, &UIQuickTeam::UpdateaBtn);
    // The template is skipped, so only the copies in the list are destroyed.
    for (const Engine::Ref<UIOtherTeamNode>& row : objList)
        if (UIOtherTeamNode* r = row.Get(); r && r != m_TeamItem.Get())
            Engine::Destroy(r);
    objList.clear();
}

void UIQuickTeam::OnEnable() {
    TeamManager::instance().RequsetAllTeamList();
}

void UIQuickTeam::OnStart() {
    BindButtons();
}

void UIQuickTeam::Ref(const std::vector<ProtoNetWorkMessage::gs2c_team_info>& list) {
    // Stored first because UpdateaBtn picks the hint by it. An empty list needs no early return:
    // the rows are hidden and FillRows adds none.
    count = static_cast<int>(list.size());
    UpdateaBtn();
    HideRows();
    FillRows(list, true);
}

void UIQuickTeam::UpdateaBtn() {
    UpdateBar();
    // The hint is a scene object on this page, so its label is looked up on it before the text can
    // be set.
    Engine::SceneObject* tips = m_TipsLabel.Get();
    if (!tips)
        return;
    Engine::UI::Label* label = tips->GetComponent<Engine::UI::Label>();
    if (TeamManager::instance().HaveTeam()) {
        UICommonMethod::SetLabel(label, GameHelpers::Language(21159000));
        // The hint shows only for an empty list, whether or not the player has a team; the team
        // only decides the text.
        UICommonMethod::SetActive(tips, count == 0);
    } else {
        UICommonMethod::SetActive(tips, count == 0);
        if (count == 0)
            UICommonMethod::SetLabel(label, GameHelpers::Language(21156000));
    }
}

void UIQuickTeam::OneKeyJoinCallBack() {
    TeamManager& team = TeamManager::instance();
    if (team.HaveTeam()) {
        Notice(21136000);
        return;
    }
    const TeamManager::TeamList teams = team.GetNearTeamList();
    if (teams.empty()) {
        Notice(300500008);
        return;
    }
    // One request goes out per entry, with no wait between presses on this page.
    for (const auto& entry : teams)
        team.RequestJoinTeam(entry.team_id());
}
