/*
 * Draws the player's own team: a row of member cards with models, the team bonus, and the buttons
 * for joining, recruiting and leaving. A team refresh event makes UIMyTeam choose between the
 * views with and without a team, sort the members and hand them to the cards through SetUI. All
 * cards put their models in one static list, which must be cleared before they are filled again.
 * Clicks go out as events, as TeamManager calls or as server requests, and a card click opens a
 * menu. The per-frame update moves the scroll arrows and the join countdown.
 */
#include "social/UIMyTeam.h"

#include <algorithm>
#include <cmath>

#include "config/CellSplit.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TextureAsset.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "social/UIChat.h"
#include "social/UITeam.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIButtonList.h"
#include "world/player/PlayerData.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerModel.h"

using UICommon::UICommonMethod;

// Shared by all cards, so one ClearList call destroys the models of the whole page, not those of a
// single card.
std::vector<Engine::Ref<PlayerModel>> TeamMemberElement::modelList;

const Engine::ClassInfo<TeamMemberElement> TeamMemberElement::s_class =
    Engine::ClassInfo<TeamMemberElement>("TeamMemberElement")
        .Field("m_bg", &TeamMemberElement::m_bg)
        .Field("m_modelPos", &TeamMemberElement::m_modelPos)
        .Field("m_NameLabel", &TeamMemberElement::m_NameLabel)
        .Field("m_level", &TeamMemberElement::m_level)
        .Field("m_career", &TeamMemberElement::m_career)
        .Field("m_btnAdd", &TeamMemberElement::m_btnAdd)
        .Field("m_btnOut", &TeamMemberElement::m_btnOut)
        .Field("m_tishi", &TeamMemberElement::m_tishi);
const Engine::ClassInfo<UIMyTeam> UIMyTeam::s_class =
    Engine::ClassInfo<UIMyTeam>("UIMyTeam")
        .Field("HaveTeam", &UIMyTeam::HaveTeam)
        .Field("NoTeam", &UIMyTeam::NoTeam)
        .Field("CreateTeam", &UIMyTeam::CreateTeam)
        .Field("OnKeyJoinSprite", &UIMyTeam::OnKeyJoinSprite)
        .Field("OnKeyJoinLabel", &UIMyTeam::OnKeyJoinLabel)
        .Field("ListBtn", &UIMyTeam::ListBtn)
        .Field("ShouBtn", &UIMyTeam::ShouBtn)
        .Field("OutBtn", &UIMyTeam::OutBtn)
        .Field("TeamCountLabel", &UIMyTeam::TeamCountLabel)
        .Field("elementArray", &UIMyTeam::elementArray)
        .Field("m_Panel", &UIMyTeam::m_Panel)
        .Field("m_grid", &UIMyTeam::m_grid)
        .Field("m_teamexp", &UIMyTeam::m_teamexp)
        .Field("m_leftArrow", &UIMyTeam::m_leftArrow)
        .Field("m_rightArrow", &UIMyTeam::m_rightArrow)
        .Method("ListCallBack", &UIMyTeam::ListCallBack)
        .Method("CreateTeamCallBack", &UIMyTeam::CreateTeamCallBack);

namespace {

std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

constexpr Engine::Color kWaiting{0.5f, 0.5f, 0.5f, 1};

using FloatingText::Notice;

// Values other than 1 and 2 fall through to the third name, so an unknown career still gets a
// caption.
std::string CareerName(std::int32_t career) {
    return GameHelpers::Language(career == 1 ? 20011 : career == 2 ? 20012 : 20013);
}

void SetBackground(Engine::UI::Texture* bg, const std::string& path) {
    if (!bg)
        return;
    // A missing or failing picture must not stop the card from being filled. Exceptions derived
    // from std::exception end here, and the code after the block clears the texture.
    try {
        if (Engine::Resources::Exists(path))
            if (auto asset = Engine::Resources::Load<Engine::TextureAsset>(path)) {
                bg->set_mainTexture(asset->name(), asset->width(), asset->height());
                return;
            }
    } catch (const std::exception&) {
    }
    // Reached when the picture does not exist, does not load or throws. The texture name is
    // emptied while the current size is kept.
    bg->set_mainTexture({}, bg->width(), bg->height());
}

// Assigns the click handler instead of adding one, so binding the same object again on a later
// refresh replaces the old action and a click still runs once. A null object is ignored.
void Bind(Engine::SceneObject* go, std::function<void()> action) {
    if (go)
        Engine::UI::EventListener::Get(go)->onClick = [action = std::move(action)](Engine::SceneObject*) {
            action();
        };
}

}  // namespace

void TeamMemberElement::OnStart() {
    Bind(sceneObject(), [this] { showButtonlist(); });
}

// Fills the card for a member, or shows it as a free place when info is null. Both add and kick
// buttons are hidden first, so a card that changes its role keeps no button from its last use.
void TeamMemberElement::SetUI(const TeamMemberInfo* info, bool isCaptain, bool isLeaderClient) {
    // The card keeps a copy because RefreshTeamInfo passes pointers into a local vector that is
    // gone once it returns. The menu reads this copy later.
    m_info = info ? std::optional<TeamMemberInfo>(*info) : std::nullopt;
    m_isCaptain = isCaptain;
    m_isLeaderClient = isLeaderClient;
    UICommonMethod::SetActive(m_btnOut.Get(), false);
    UICommonMethod::SetActive(m_btnAdd.Get(), false);
    const auto labels = {m_NameLabel.Get(), m_level.Get(), m_career.Get()};
    if (info) {
        SetBackground(m_bg.Get(), "UITexture/ui_team_bk_02");
        // Adds a model without removing an earlier one. The caller has to run ClearList first, or
        // two models would stand on the same anchor.
        if (Engine::SceneObject* anchor = m_modelPos.Get())
            InitModel(*info, anchor->transform());
        UICommonMethod::SetActive(m_tishi.Get(), false);
        for (Engine::UI::Label* label : labels)
            UICommonMethod::SetActive(label, true);
        if (Engine::UI::Label* name = m_NameLabel.Get())
            name->set_text(isCaptain ? info->m_name + GameHelpers::Language(1011748) : info->m_name);
        if (Engine::UI::Label* level = m_level.Get())
            level->set_text(GameHelpers::instance().GetTransmigrationLevel(info->m_level, true));
        if (Engine::UI::Label* career = m_career.Get())
            career->set_text(CareerName(info->m_career));
        // The kick button appears when the local player leads the team and this card is not the
        // captain's, so leaders get none on their own card.
        if (!isCaptain && isLeaderClient) {
            UICommonMethod::SetActive(m_btnOut.Get(), true);
            // The id is copied into the action, which therefore does not depend on what the card
            // holds later.
            const std::int64_t id = info->m_memberID;
            Bind(m_btnOut.Get(), [id] { UIEM::instance().OnEvent(UIEventEnum::Kick_Member, id); });
        }
    } else {
        SetBackground(m_bg.Get(), "UITexture/ui_team_bk_01");
        UICommonMethod::SetActive(m_tishi.Get(), true);
        for (Engine::UI::Label* label : labels)
            UICommonMethod::SetActive(label, false);
        // Of the free places, those seen by the leader offer the invitation button; other members
        // see just the hint.
        if (isLeaderClient) {
            UICommonMethod::SetActive(m_btnAdd.Get(), true);
            Bind(m_btnAdd.Get(), [] { UIEM::instance().OnEvent(UIEventEnum::Show_Invitation); });
        }
    }
}

// References whose model has already gone are skipped, and then the list is emptied so that no
// model is destroyed twice.
void TeamMemberElement::ClearList() {
    for (const Engine::Ref<PlayerModel>& model : modelList)
        if (PlayerModel* m = model.Get())
            Engine::DestroyNow(m->sceneObject());
    modelList.clear();
}

void TeamMemberElement::InitModel(const TeamMemberInfo& info, Engine::Transform* anchor) {
    PlayerModel* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
    if (!model)
        return;
    model->SetEquipment(info.m_career, info.m_sex, info.m_coat, info.m_weapon, info.m_weapon_strong,
                        info.m_wing, info.m_wingView, 0, 26);
    Engine::Transform* t = model->transform();
    // Parenting comes first because the scale, rotation and position below are local to the
    // anchor. The half turn about the vertical axis reverses the model's facing.
    t->SetParent(anchor, false);
    t->set_localScale({150, 150, 150});
    t->set_localRotation(Engine::Quaternion::Euler(0, 180, 0));
    t->set_localPosition({0, 0, -100});
    model->IsMoveToUIModelLayer = true;
    model->NextState(std::make_shared<OtherShowIdleState>());
    // Without this entry ClearList would not find the model, and it would remain after the next
    // refresh.
    modelList.emplace_back(model);
}

void TeamMemberElement::See(std::int64_t playerId) {
    ProtoNetWorkMessage::c2gs_rank_look request;
    request.set_player_id(playerId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_look);
    GameHelpers::instance().set_See(true);
}

void TeamMemberElement::AddFriend(std::int64_t playerId) {
    ProtoNetWorkMessage::c2gs_add_friend request;
    request.set_player_id(playerId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend);
}

void TeamMemberElement::showButtonlist() {
    // Free places have no member to act on, and the player's own card opens no menu.
    if (!m_info || m_info->m_memberID == OwnId())
        return;
    // Id and name are copied because the menu stays open while a refresh may give this card to
    // another member. The actions still reach the player who was clicked.
    const std::int64_t id = m_info->m_memberID;
    const std::string name = m_info->m_name;
    // The channel, the name and the change type are stored in SMSManager before the chat opens, so
    // they are in place when it starts. The broadcast comes last, after the window has been
    // opened.
    const std::function<void()> privateChat = [name] {
        SMSManager& sms = SMSManager::instance();
        sms.sendChannel = ChatChannel_Type::Private;
        sms.privateChatName = name;
        sms.ChatChangeType = 8;
        UIManager& ui = UIManager::instance();
        ui.CloseUI<UITeam>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ui.OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ui.PushRelevan<UIChat, UITeam>();
        UICBE::instance().OnEvent(ChatBroadcast::PrivateOnClick);
    };
    std::vector<std::string> captions;
    std::vector<std::function<void()>> actions;
    Engine::Vector3 at;
    // The stored flag dates from the last refresh, while IsTeamLeader is asked at the click. Both
    // must agree, so a player who has lost the lead since then gets the shorter menu without the
    // transfer entry.
    if (m_isLeaderClient && !m_isCaptain && TeamManager::instance().IsTeamLeader()) {
        captions = {GameHelpers::Language(80021), GameHelpers::Language(21150000),
                    GameHelpers::Language(80016), GameHelpers::Language(80017)};
        // Actions match captions by position, so an entry added or moved in one list needs the
        // same change in the other.
        actions = {[id] { See(id); }, [id] { TeamManager::instance().ChangeLeaderToPlayer(id); },
                   [id] { AddFriend(id); }, privateChat};
        at = {-218, 200, 0};
    } else {
        captions = {GameHelpers::Language(80021), GameHelpers::Language(80016), GameHelpers::Language(80017)};
        actions = {[id] { See(id); }, [id] { AddFriend(id); }, privateChat};
        at = {87, 176, 0};
    }
    UIButtonList* menu =
        UIManager::instance().OpenUI<UIButtonList>(ePanelShowStyle::Nomal, EUICameraType::High);
    if (!menu)
        return;
    menu->SetPos(at.x, at.y, at.z);
    menu->SetButtons(std::move(captions), std::move(actions));
}

// The page subscribes as soon as it exists: the team window shows it and raises the refill in one
// frame, before a start callback would run.
void UIMyTeam::OnCreate() {
    Bind(OnKeyJoinSprite.Get() ? OnKeyJoinSprite.Get()->sceneObject() : nullptr,
         [this] { OnkeyJoinCallBack(); });
    Bind(CreateTeam.Get(), [this] { CreateTeamCallBack(); });
    if (Engine::UI::Panel* panel = m_Panel.Get()) {
        // The starting offset and position are kept for two uses: RefreshTeamInfo returns the
        // scroll to them, and OnUpdate measures the scrolled distance from this offset.
        offset = panel->clipOffset();
        position = panel->transform()->localPosition();
    }
    UIEM::instance().AddEvent(UIEventEnum::Refresh_TeamInfo, this, &UIMyTeam::RefreshTeamInfo);
    m_subscribed = true;
}

void UIMyTeam::OnDestroy() {
    // The flag limits removal to a page that did subscribe, and the instance check covers a
    // shutdown in which the event manager went first.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Refresh_TeamInfo, this, &UIMyTeam::RefreshTeamInfo);
    m_subscribed = false;
}

void UIMyTeam::RefreshTeamInfo() {
    TeamManager& team = TeamManager::instance();
    // Without a team the method resets the join button and the counters and returns. The cards are
    // left as they are until a refresh finds a team again.
    if (!team.HaveTeam()) {
        UICommonMethod::SetActive(HaveTeam.Get(), false);
        UICommonMethod::SetActive(NoTeam.Get(), true);
        if (Engine::UI::Sprite* sprite = OnKeyJoinSprite.Get())
            sprite->set_color(Engine::Color::White());
        if (Engine::UI::Label* label = OnKeyJoinLabel.Get())
            label->set_text(GameHelpers::Language(21142000));
        if (Engine::UI::Label* label = m_teamexp.Get())
            label->set_text(Format(GameHelpers::Language(21160001), "0"));
        if (Engine::UI::Label* label = TeamCountLabel.Get())
            label->set_text(Format(GameHelpers::Language(21160002), 0));
        return;
    }
    // Stays empty when the global table is not available, and the bonus label then falls back to
    // "0".
    std::vector<std::string> bonus;
    if (const GlobalVariableDef* global = GameHelpers::globalVariable())
        for (std::string_view part : SplitCell(global->m_teamExp.c_str(), ';'))
            bonus.emplace_back(part);
    if (Engine::UI::Panel* panel = m_Panel.Get()) {
        // Clip offset and panel position describe the same scroll and have to be restored
        // together, or the content would appear shifted.
        panel->set_clipOffset(offset);
        panel->transform()->set_localPosition(position);
    }
    UICommonMethod::SetActive(HaveTeam.Get(), true);
    UICommonMethod::SetActive(NoTeam.Get(), false);
    const int count = team.Count();
    if (Engine::UI::Label* label = TeamCountLabel.Get())
        label->set_text(Format(GameHelpers::Language(21160002), count));
    Bind(ShouBtn.Get(), [this] { ShouCallBack(); });
    Bind(OutBtn.Get(), [this] { OutCallBack(); });
    // Must run before the first SetUI below, because the cards append their new models to the
    // shared list.
    TeamMemberElement::ClearList();
    std::vector<TeamMemberInfo> members;
    // The dictionary is not ordered by join time, so the members are copied into a vector that can
    // be sorted. It is not changed after the sort, which keeps the pointers given to SetUI valid.
    for (const auto& [id, info] : team.GetMemberDic())
        members.push_back(info);
    // Members with equal join times keep the order in which the dictionary gave them.
    std::stable_sort(members.begin(), members.end(), [](const TeamMemberInfo& a, const TeamMemberInfo& b) {
        return a.m_joinTime < b.m_joinTime;
    });
    // One member takes entry 0, two take entry 1, and three or more take entry 2. With "10;20;30"
    // a team of five shows 30; with "10;20" entry 2 does not exist and the label shows 0.
    const std::size_t entry = count >= 3 ? 2 : static_cast<std::size_t>(count > 0 ? count - 1 : 0);
    if (Engine::UI::Label* label = m_teamexp.Get())
        label->set_text(
            Format(GameHelpers::Language(21160001), entry < bonus.size() ? bonus[entry] : std::string("0")));
    const std::int64_t leader = team.m_leaderID;
    const bool isLeaderClient = team.IsTeamLeader();
    // Card 0 is reserved for the leader, so the others start at 1. If A, leader L and B joined in
    // that order and there are five cards, L gets card 0, A card 1 and B card 2, and cards 3 and 4
    // become free places.
    std::size_t place = 1;
    for (const TeamMemberInfo& info : members) {
        if (info.m_memberID == leader) {
            if (!elementArray.empty())
                if (TeamMemberElement* card = elementArray[0].Get())
                    card->SetUI(&info, true, isLeaderClient);
            continue;
        }
        // More members than cards are not shown.
        if (place < elementArray.size())
            if (TeamMemberElement* card = elementArray[place].Get())
                card->SetUI(&info, false, isLeaderClient);
        // Counts on past the last card, in which case the loop that marks free places has nothing
        // to do.
        ++place;
    }
    for (std::size_t i = place; i < elementArray.size(); ++i)
        if (TeamMemberElement* card = elementArray[i].Get())
            card->SetUI(nullptr, false, isLeaderClient);
}

void UIMyTeam::OnUpdate() {
    if (Engine::UI::Panel* panel = m_Panel.Get()) {
        const float d = panel->clipOffset().x - offset.x;
        const float cell = m_grid.Get() ? m_grid.Get()->cellWidth() : 0.0f;
        // Near the start there is more to see on the right alone. Further along the left arrow
        // shows, and the right one stays while the distance plus the tolerance is at most two
        // cells: with cells of 200, up to 400 in total.
        if (d < error) {
            UICommonMethod::SetActive(m_rightArrow.Get(), true);
            UICommonMethod::SetActive(m_leftArrow.Get(), false);
        } else {
            UICommonMethod::SetActive(m_leftArrow.Get(), true);
            UICommonMethod::SetActive(m_rightArrow.Get(), d + error <= 2 * cell);
        }
    }
    // Zero stands for no running cooldown; any positive value is the time at which it began.
    if (OneKeyJoinCD <= 0)
        return;
    const float now = Engine::Time::time();
    if (now - OneKeyJoinCD > oneKeyCDTime) {
        if (Engine::UI::Sprite* sprite = OnKeyJoinSprite.Get())
            sprite->set_color(Engine::Color::White());
        OneKeyJoinCD = 0;
        if (Engine::UI::Label* label = OnKeyJoinLabel.Get())
            label->set_text(GameHelpers::Language(21142000));
    } else if (now < OneKeyJoinCD + oneKeyCDTime) {
        // The remaining time is cut, not rounded: 7.9 seconds left reads "7S", and the last second
        // reads "0S".
        if (Engine::UI::Label* label = OnKeyJoinLabel.Get())
            label->set_text(Format("{0}S", static_cast<int>(std::trunc(OneKeyJoinCD + oneKeyCDTime - now))));
    }
}

// Asks to join all the teams in the near list. A refused click, whether for the cooldown, for
// already having a team or for an empty list, returns before the cooldown is started, so it costs
// no waiting time.
void UIMyTeam::OnkeyJoinCallBack() {
    const float now = Engine::Time::time();
    // No cooldown runs before the first join: the game's first seconds are not a cooldown.
    if (OneKeyJoinCD > 0 && now - OneKeyJoinCD <= oneKeyCDTime) {
        Notice(21125000);
        return;
    }
    TeamManager& team = TeamManager::instance();
    if (team.HaveTeam()) {
        Notice(70186);
        return;
    }
    // The loop below works on a local list, so the requests cannot disturb it.
    const TeamManager::TeamList teams = team.GetNearTeamList();
    if (teams.empty()) {
        Notice(300500008);
        return;
    }
    if (Engine::UI::Sprite* sprite = OnKeyJoinSprite.Get())
        sprite->set_color(kWaiting);
    // From here OnUpdate takes over the button: it writes the countdown and restores colour and
    // caption once the time has passed.
    OneKeyJoinCD = now;
    for (const auto& entry : teams)
        team.RequestJoinTeam(entry.team_id());
}

void UIMyTeam::ShouCallBack() {
    UIEM::instance().OnEvent(UIEventEnum::Show_Recruit_Channel_List);
}

void UIMyTeam::OutCallBack() {
    UIEM::instance().OnEvent(UIEventEnum::Leave_Team);
}

void UIMyTeam::CreateTeamCallBack() {
    TeamManager::instance().CreateMyTeam();
}

// Reached through its registered name; unlike the other buttons, this one is not bound in code
// here.
void UIMyTeam::ListCallBack() {
    UIEM::instance().OnEvent(UIEventEnum::Show_RequestList);
}
