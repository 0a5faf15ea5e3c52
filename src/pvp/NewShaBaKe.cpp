/*
 * Drives the castle war window: its rule, history and reward panels, the list of applying guilds,
 * the current holder and up to three host models. OnCreate wires the buttons, collects the model
 * slots and subscribes ShowApplyList to the RefreshData event, which OnDestroy undoes. Each
 * refresh rewrites names and rows at once, then restarts the model building. Models are built one
 * per frame: InitModel makes the first, and OnUpdate continues through StepModel until m_modelStep
 * is back at -1.
 */
#include "pvp/NewShaBaKe.h"

#include "core/resources/GameUnitCreater.h"
#include "growth/castlesuit/NewShaBakeSuit.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "pvp/NewShaBaKeTime.h"
#include "pvp/UINewShaBaKe.h"
#include "pvp/UISandcastle.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerModel.h"

const Engine::ClassInfo<ApplyItem> ApplyItem::s_class = Engine::ClassInfo<ApplyItem>("ApplyItem")
                                                            .Field("rank", &ApplyItem::rank)
                                                            .Field("m_name", &ApplyItem::m_name)
                                                            .Field("leader", &ApplyItem::leader)
                                                            .Field("applyCount", &ApplyItem::applyCount);

// The tab handlers are registered by name here, as OnCreate wires clicks for the buttons but not
// for the tabs.
const Engine::ClassInfo<NewShaBaKe> NewShaBaKe::s_class =
    Engine::ClassInfo<NewShaBaKe>("NewShaBaKe")
        .Field("title", &NewShaBaKe::title)
        .Field("close", &NewShaBaKe::close)
        .Field("rule", &NewShaBaKe::rule)
        .Field("ruleObj", &NewShaBaKe::ruleObj)
        .Field("ruleContent", &NewShaBaKe::ruleContent)
        .Field("ruleClose", &NewShaBaKe::ruleClose)
        .Field("history", &NewShaBaKe::history)
        .Field("historyObj", &NewShaBaKe::historyObj)
        .Field("historyContent", &NewShaBaKe::historyContent)
        .Field("historyClose", &NewShaBaKe::historyClose)
        .Field("rewardPreview", &NewShaBaKe::rewardPreview)
        .Field("rewardPreviewObj", &NewShaBaKe::rewardPreviewObj)
        .Field("rewardPreviewClose", &NewShaBaKe::rewardPreviewClose)
        .Field("applyItemList", &NewShaBaKe::applyItemList)
        .Field("applyItemGrid", &NewShaBaKe::applyItemGrid)
        .Field("dealine", &NewShaBaKe::dealine)
        .Field("activityTime", &NewShaBaKe::activityTime)
        .Field("apply", &NewShaBaKe::apply)
        .Field("enter", &NewShaBaKe::enter)
        .Field("m_ZhanLingLeague", &NewShaBaKe::m_ZhanLingLeague)
        .Field("m_ZhanlingDay", &NewShaBaKe::m_ZhanlingDay)
        .Field("m_tab1_check", &NewShaBaKe::m_tab1_check)
        .Field("m_tab2_check", &NewShaBaKe::m_tab2_check)
        .Field("m_shacheng", &NewShaBaKe::m_shacheng)
        .Field("m_suit", &NewShaBaKe::m_suit)
        .Field("m_tab2_red", &NewShaBaKe::m_tab2_red)
        .Field("rewardItemList", &NewShaBaKe::rewardItemList)
        .Method("OnClickTab1", &NewShaBaKe::OnClickTab1)
        .Method("OnClickTab2", &NewShaBaKe::OnClickTab2);

namespace {

using UICommon::UICommonMethod;
// Language id of the text shown in place of a guild name while nobody holds the castle.
constexpr int kNoHolder = 1011125;
constexpr int kModelLayer = 5;

using WidgetSet::SetText;

// Pads to two digits: 7 gives "07", 12 stays "12".
std::string Two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string DateAndMinute(const DateTime& t) {
    return std::to_string(t.Year()) + "-" + Two(t.Month()) + "-" + Two(t.Day()) + " " + Two(t.Hour()) + ":" +
           Two(t.Minute());
}

// Null for an unset button, so the callers can pass the result on without testing the reference
// themselves.
Engine::SceneObject* ObjectOf(const Engine::Ref<Engine::UI::Button>& button) {
    return button.Get() ? button.Get()->sceneObject() : nullptr;
}

}  // namespace

// `r` is the rank as displayed, counted from 1.
void ApplyItem::Init(const ProtoNetWorkMessage::newsabac_apply_rank& leagueInfo, std::int32_t r) {
    SetText(rank, std::to_string(r));
    // Guild and leader names are players' text.
    SetText(m_name, Engine::UI::EscapeMarkup(leagueInfo.league_name()));
    SetText(leader, Engine::UI::EscapeMarkup(leagueInfo.leader_name()));
    SetText(applyCount, std::to_string(leagueInfo.num()));
    // The row may have been hidden by an earlier, shorter list.
    sceneObject()->set_active(true);
}

std::string NewShaBaKe::HistoryTime(std::int32_t seconds) {
    return DateAndMinute(GameHelpers::GetDateTime(seconds));
}

// Both times are cut to their date first, so calendar days count and not spans of 24 hours: from
// late on the 5th to early on the 7th is 2. On the end day and after it the result is 0.
std::int64_t NewShaBaKe::DaysToEnd() {
    const std::int64_t today = GameHelpers::DTServerTime().Date().milliseconds();
    const std::int64_t end = NewShaBaKeTime::EndTime.Date().milliseconds();
    return end > today ? WholeDays(end - today) : 0;
}

void NewShaBaKe::OnCreate() {
    if (Engine::UI::Label* l = title.Get())
        l->set_text(GameHelpers::Language(UINewSandConst::NewShaBaKeTitle));
    // Binds a button to a member function of this window. The handler captures `this`, so it must
    // not fire once the window is gone.
    const auto click = [this](const Engine::Ref<Engine::UI::Button>& button, void (NewShaBaKe::*action)()) {
        UICommonMethod::SetUiEventListenerClick(ObjectOf(button),
                                                [this, action](Engine::SceneObject*) { (this->*action)(); });
    };
    click(close, &NewShaBaKe::OnCloseClick);
    click(rule, &NewShaBaKe::OnRuleClick);
    click(ruleClose, &NewShaBaKe::OnRuleCloseClick);
    click(history, &NewShaBaKe::OnHistoryClick);
    click(historyClose, &NewShaBaKe::OnHistoryCloseClick);
    click(rewardPreview, &NewShaBaKe::OnRewardPreviewClick);
    click(rewardPreviewClose, &NewShaBaKe::OnRewardPreviewCloseClick);
    click(apply, &NewShaBaKe::OnApplyOpenClick);
    click(enter, &NewShaBaKe::OEnterMapClick);
    // The event's arguments are the host and applicant lists that ShowApplyList takes. The same
    // event, object and method have to be given again to remove it.
    UIEM::instance().AddEvent(UIEventEnum::RefreshData, this, &NewShaBaKe::ShowApplyList);
    m_playerList.clear();
    // Slots are numbered from 1 in the scene but from 0 in the list: Model1 becomes
    // m_playerList[0] and shows the first host. The paths must match the window's object tree.
    for (std::int32_t n = 1; n <= 3; ++n) {
        NewShabakeModelInfo slot;
        slot.level = n;
        Engine::SceneObject* root = UICommonMethod::FindGameObject(
            sceneObject(), "ShaCheng/Left/ModelGrid/Model" + std::to_string(n));
        slot.hostName = UICommonMethod::FindComponent<Engine::UI::Label>(root, "HostName");
        slot.hostNameSp = UICommonMethod::FindGameObject(root, "Sprite/noneName");
        slot.noneSprite = UICommonMethod::FindGameObject(root, "None");
        slot.m_ModelPos = UICommonMethod::FindGameObject(root, "ModelPos");
        m_playerList.push_back(slot);
    }
}

// The rule panel starts closed even if the layout left it active. The red mark on the second tab
// is worked out here only, so a later change in the level-up check does not alter it.
void NewShaBaKe::OnStart() {
    if (Engine::SceneObject* o = ruleObj.Get(); o && o->active())
        o->set_active(false);
    UICommonMethod::SetActive(m_tab2_red.Get(), NewShaBaKeManager::instance().CheckIsCanLevelUp());
}

// Read anew each time the window is enabled: while the war runs the enter button shows and the
// schedule is hidden, otherwise the reverse.
void NewShaBaKe::OnEnable() {
    const bool running = NewShaBaKeTime::State() == NewShaBaKeState::Running;
    if (Engine::UI::Label* l = activityTime.Get()) {
        // Hides the label's parent, and with it everything grouped around the time text.
        if (Engine::Transform* parent = l->transform()->parent())
            parent->sceneObject()->set_active(!running);
        // The start is written with its date, the end with hour and minute only, so the text ends
        // like "20:00-21:00".
        l->set_text(DateAndMinute(NewShaBaKeTime::StartTime) + "-" + Two(NewShaBaKeTime::EndTime.Hour()) +
                    ":" + Two(NewShaBaKeTime::EndTime.Minute()));
    }
    UICommonMethod::SetActive(ObjectOf(enter), running);
}

void NewShaBaKe::OnDestroy() {
    // The event manager may already be gone when the window is torn down, hence the test before
    // touching it.
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::RefreshData, this, &NewShaBaKe::ShowApplyList);
}

// Exact counterpart of OnClickTab2. The suit page is switched through its own SetHide and Show,
// not by toggling its object here.
void NewShaBaKe::OnClickTab1() {
    UICommonMethod::SetActive(m_tab1_check.Get(), true);
    UICommonMethod::SetActive(m_tab2_check.Get(), false);
    UICommonMethod::SetActive(m_shacheng.Get(), true);
    if (NewShaBakeSuit* suit = m_suit.Get())
        suit->SetHide();
}

void NewShaBaKe::OnClickTab2() {
    UICommonMethod::SetActive(m_tab1_check.Get(), false);
    UICommonMethod::SetActive(m_tab2_check.Get(), true);
    UICommonMethod::SetActive(m_shacheng.Get(), false);
    if (NewShaBakeSuit* suit = m_suit.Get())
        suit->Show();
}

void NewShaBaKe::OnCloseClick() {
    UIManager::instance().CloseUIPopState<UINewShaBaKe>(ePanelShowStyle::Nomal);
}

void NewShaBaKe::ShowRule() {
    UICommonMethod::SetActive(ruleObj.Get(), true);
    SetText(ruleContent, GameHelpers::Language(UINewSandConst::NewShaBaKeRule));
}

void NewShaBaKe::OnRuleCloseClick() {
    UICommonMethod::SetActive(ruleObj.Get(), false);
}

// Rebuilds the whole text at each opening from a language template that takes the time and the
// guild name. An empty history clears the label.
void NewShaBaKe::ShowHistory() {
    UICommonMethod::SetActive(historyObj.Get(), true);
    if (!historyContent.Get())
        return;
    std::string text;
    const std::string line = GameHelpers::Language(UINewSandConst::NewShaBaKeHistory);
    for (const auto& entry : NewShaBaKeManager::instance().HistoryList()) {
        // The break goes before every entry but the first, so the text has no trailing empty line.
        if (!text.empty())
            text += "\n";
        text += Format(line, HistoryTime(entry.time()), Engine::UI::EscapeMarkup(entry.league_name()));
    }
    SetText(historyContent, text);
}

void NewShaBaKe::OnHistoryCloseClick() {
    UICommonMethod::SetActive(historyObj.Get(), false);
}

// The rows are filled on the first opening only; later ones just show the panel. RewardDic
// therefore has to be loaded before that first opening.
void NewShaBaKe::ShowReward() {
    UICommonMethod::SetActive(rewardPreviewObj.Get(), true);
    if (reWardInited)
        return;
    const auto& rewards = NewShaBaKeManager::instance().RewardDic();
    for (std::size_t i = 0; i < rewardItemList.size(); ++i)
        if (ShaBaKeRewardItem* row = rewardItemList[i].Get()) {
            // Rewards are keyed by row index from 0. A row without an entry gets an empty list.
            const auto it = rewards.find(static_cast<std::int32_t>(i));
            row->Init(it == rewards.end() ? std::vector<PropData>{} : it->second);
        }
    reWardInited = true;
}

void NewShaBaKe::OnRewardPreviewCloseClick() {
    UICommonMethod::SetActive(rewardPreviewObj.Get(), false);
}

void NewShaBaKe::OnApplyOpenClick() {
    NewShaBaKeManager::instance().SendApply(1);
}

void NewShaBaKe::OEnterMapClick() {
    NewShaBaKeManager::instance().EnterMap();
    UIManager::instance().CloseUI<UINewShaBaKe>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Names come from `hosts`, while StepModel reads the manager's CurrentHost, so both must list the
// same hosts in the same order for a name to stand under its model.
void NewShaBaKe::ShowApplyList(const std::vector<NewShaBaKeManager::HostInfo>& hosts,
                               const std::vector<ProtoNetWorkMessage::newsabac_apply_rank>& applicants) {
    // Old models go before InitModel runs, because StepModel overwrites slot.model and the
    // previous model would then stay in the scene with nothing pointing to it.
    for (NewShabakeModelInfo& slot : m_playerList)
        if (PlayerModel* model = slot.model.Get()) {
            Engine::Destroy(model->sceneObject());
            slot.model = nullptr;
        }
    for (std::size_t i = 0; i < m_playerList.size(); ++i) {
        NewShabakeModelInfo& slot = m_playerList[i];
        // With two hosts and three slots, the third hides its name label and shows the empty
        // markers instead.
        const bool has = i < hosts.size();
        Engine::UI::Label* name = slot.hostName.Get();
        UICommonMethod::SetActive(name ? name->sceneObject() : nullptr, has);
        if (has && name)
            name->set_text(Engine::UI::EscapeMarkup(hosts[i].name));
        UICommonMethod::SetActive(slot.noneSprite.Get(), !has);
        UICommonMethod::SetActive(slot.hostNameSp.Get(), !has);
    }
    InitModel();
    GameHelpers::Constitute(applyItemList, static_cast<int>(applicants.size()), false);
    // Rank is the position plus one, so the applicants must arrive sorted. With 5 rows and 3
    // applicants, rows 0 to 2 get ranks 1 to 3 and the other two are hidden.
    for (std::size_t i = 0; i < applyItemList.size(); ++i) {
        ApplyItem* row = applyItemList[i].Get();
        if (!row)
            continue;
        if (i < applicants.size())
            row->Init(applicants[i], static_cast<std::int32_t>(i) + 1);
        else
            row->sceneObject()->set_active(false);
    }
    // Laid out after the loop, once it is settled which rows are visible.
    if (Engine::UI::Grid* grid = applyItemGrid.Get())
        grid->Reposition();
    const NewShaBaKeManager& war = NewShaBaKeManager::instance();
    if (war.HostName().empty()) {
        SetText(m_ZhanLingLeague, GameHelpers::Language(kNoHolder));
        SetText(m_ZhanlingDay, "0");
    } else {
        SetText(m_ZhanLingLeague, Engine::UI::EscapeMarkup(war.HostName()));
        SetText(m_ZhanlingDay, std::to_string(DaysToEnd()));
    }
}

// Restarts the sequence and builds the first model at once. For three hosts the others follow on
// the next two updated frames, and one more step sets m_modelStep to -1.
void NewShaBaKe::InitModel() {
    m_modelStep = 0;
    StepModel();
}

void NewShaBaKe::OnUpdate() {
    // A negative step means nothing is left to build. The frame test prevents a second model in
    // the frame in which InitModel already built one.
    if (m_modelStep >= 0 && Engine::Time::frameCount() != m_modelFrame)
        StepModel();
}

// Needs m_modelStep to be 0 or more, which both callers ensure, since it is cast to an unsigned
// index.
void NewShaBaKe::StepModel() {
    m_modelFrame = Engine::Time::frameCount();
    const auto& hosts = NewShaBaKeManager::instance().CurrentHost();
    const std::size_t i = static_cast<std::size_t>(m_modelStep);
    // Ends at the shorter of the two lists, so hosts beyond the available slots get no model.
    if (i >= hosts.size() || i >= m_playerList.size()) {
        m_modelStep = -1;
        return;
    }
    // Advanced before the early returns below; otherwise an unnamed host or a failed creation
    // would be retried every frame and block those after it.
    ++m_modelStep;
    const NewShaBaKeManager::HostInfo& host = hosts[i];
    if (host.name.empty())
        return;
    PlayerModel* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
    if (!model)
        return;
    model->SetEquipment(host.career, host.sex, host.cloth_id, host.weapon_id, host.weapon_strong_level,
                        host.wing_id, host.wing_view_id, 0, kModelLayer);
    model->m_showWing = LocallySaveFile::instance().ShowWing();
    model->NextState(std::make_shared<OtherShowIdleState>());
    if (Engine::SceneObject* pos = m_playerList[i].m_ModelPos.Get())
        model->transform()->SetParent(pos->transform(), false);
    // Set after parenting, so the zero is relative to ModelPos and the model stands exactly on it.
    model->transform()->set_localPosition(Engine::Vector3(0, 0, 0));
    // Remembered so that the next refresh can destroy it.
    m_playerList[i].model = model;
}
