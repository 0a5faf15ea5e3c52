/*
 * Draws the team's join requests as rows and sends each answer back, and turns four buttons into
 * recruit posts. OnEnable hands TeamManager's map to Ref, which fills rows whose buttons call
 * Answer, and Answer changes the manager before asking Ref to draw again. Rows are kept in objList
 * and reused by index, so a row belongs to a position and not to a request.
 */
#include "social/UITeamRequestList.h"

#include <algorithm>

#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "social/SMSManager.h"
#include "social/UINearTeam.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UITeamRequestList> UITeamRequestList::s_class =
    Engine::ClassInfo<UITeamRequestList>("UITeamRequestList")
        .Field("m_TeamItem", &UITeamRequestList::m_TeamItem)
        .Field("m_gridTf", &UITeamRequestList::m_gridTf)
        .Field("m_tips", &UITeamRequestList::m_tips);
// The callbacks are registered by name here and also bound by OnStart, so a renamed or removed one
// has to be changed in both places.
const Engine::ClassInfo<UIRecruitChannelList> UIRecruitChannelList::s_class =
    Engine::ClassInfo<UIRecruitChannelList>("UIRecruitChannelList")
        .Field("m_BtnRecruit", &UIRecruitChannelList::m_BtnRecruit)
        .Field("m_BtnCurrent", &UIRecruitChannelList::m_BtnCurrent)
        .Field("m_BtnFaction", &UIRecruitChannelList::m_BtnFaction)
        .Field("m_BtnWorld", &UIRecruitChannelList::m_BtnWorld)
        .Method("RecruitCallBack", &UIRecruitChannelList::RecruitCallBack)
        .Method("CurrentCallBack", &UIRecruitChannelList::CurrentCallBack)
        .Method("FactionCallBack", &UIRecruitChannelList::FactionCallBack)
        .Method("WorldCallBack", &UIRecruitChannelList::WorldCallBack);

namespace {

// A null object is skipped, so a missing button is just not wired. Assigning onClick replaces the
// handler set before.
void Bind(Engine::SceneObject* go, std::function<void()> action) {
    if (go)
        Engine::UI::EventListener::Get(go)->onClick = [action = std::move(action)](Engine::SceneObject*) {
            action();
        };
}

}  // namespace

void UITeamRequestList::OnStart() {
    if (Engine::UI::Label* tips = m_tips.Get())
        tips->set_text(GameHelpers::Language(300500004));
}

void UITeamRequestList::OnEnable() {
    Ref(TeamManager::instance().GetRequestList());
}

void UITeamRequestList::Ref(const TeamManager::RequestMap& requests) {
    std::vector<ProtoNetWorkMessage::apply_member_info> ordered;
    for (const auto& [id, request] : requests)
        ordered.push_back(request);
    // Newest first: times 100, 300 and 200 come out as 300, 200, 100. The stable sort keeps map
    // order for equal times.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.applytime() > b.applytime(); });
    UICommonMethod::SetActive(m_tips.Get(), ordered.empty());
    // With 5 rows made and 3 requests, rows 3 and 4 are hidden and kept for a longer list later.
    for (std::size_t i = ordered.size(); i < objList.size(); ++i)
        UICommonMethod::SetActive(objList[i].Get(), false);
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        if (k >= objList.size()) {
            UIOtherPlayerNode* copy =
                m_TeamItem.Get() ? UICommonMethod::CreateNewComponent(m_TeamItem.Get()) : nullptr;
            if (!copy)
                break;
            objList.emplace_back(copy);
        }
        UIOtherPlayerNode* row = objList[k].Get();
        if (!row)
            continue;
        // The callbacks run after ordered is gone, so they capture their own copy of the request.
        const ProtoNetWorkMessage::apply_member_info request = ordered[k];
        row->Init(
            request.name(), request.level(), request.fight(), request.career(),
            [this, request] { Answer(request, true); }, [this, request] { Answer(request, false); });
        if (Engine::SceneObject* grid = m_gridTf.Get())
            row->transform()->SetParent(grid->transform(), false);
        // Set after the parent, since both values are relative to it; the grid spreads the rows at
        // the end.
        row->transform()->set_localScale({1, 1, 1});
        row->transform()->set_localPosition({0, 0, 0});
        row->sceneObject()->set_active(true);
    }
    if (Engine::SceneObject* grid = m_gridTf.Get())
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>())
            layout->Reposition();
}

// request lives inside the clicked row's callback, and Ref runs Init on the rows again, so it must
// not be read after that call. Removing it first keeps the answered request out of the new
// drawing.
void UITeamRequestList::Answer(const ProtoNetWorkMessage::apply_member_info& request, bool agree) {
    TeamManager& team = TeamManager::instance();
    team.AgreePlayer(request.id(), agree);
    team.RemoveRequestPlayer(request);
    Ref(team.GetRequestList());
}

void UIRecruitChannelList::OnStart() {
    Bind(m_BtnRecruit.Get(), [this] { RecruitCallBack(); });
    Bind(m_BtnCurrent.Get(), [this] { CurrentCallBack(); });
    Bind(m_BtnFaction.Get(), [this] { FactionCallBack(); });
    Bind(m_BtnWorld.Get(), [this] { WorldCallBack(); });
}

// The recruit post goes out before the event is raised, and the event carries no channel.
void UIRecruitChannelList::Post(ChatChannel_Type channel) {
    TeamManager::instance().ShouPlayerForChatChannel(channel);
    UIEM::instance().OnEvent(UIEventEnum::Show_Recruit_Channel_List);
}

void UIRecruitChannelList::RecruitCallBack() {
    Post(ChatChannel_Type::Recruit);
}
void UIRecruitChannelList::CurrentCallBack() {
    Post(ChatChannel_Type::Current);
}
void UIRecruitChannelList::FactionCallBack() {
    Post(ChatChannel_Type::Faction);
}
void UIRecruitChannelList::WorldCallBack() {
    Post(ChatChannel_Type::World);
}
