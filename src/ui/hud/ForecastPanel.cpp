/*
 * Draws the forecast button and its reward preview. OnCreate finds the nodes by path and
 * subscribes to events, and OnStart raises the one that leads to Refresh. Refresh asks
 * ForecastDataMgr for a forecast that is not complete and has ShowForecastBtn draw it, or hides
 * everything. A click on the button opens the preview for reward and hero forecasts, and the claim
 * button there either sends a request to the server or, for a hero forecast, opens the panel the
 * row names. The m_yugaoObj button is handled apart from this, by FreshYuGaoBth and OnclickYuGao.
 */
#include "ui/hud/ForecastPanel.h"

#include <exception>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "growth/hero/HeroManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIYuGao.h"
#include "world/units/GamePlayerInfo.h"

using UICommon::UICommonMethod;
using EForecastState = ForecastData::EForecastState;

const Engine::ClassInfo<ForecastPanel> ForecastPanel::s_class =
    Engine::ClassInfo<ForecastPanel>("ForecastPanel")
        .Field("m_yugaoObj", &ForecastPanel::m_yugaoObj)
        .Method("OnclickYuGao", &ForecastPanel::OnclickYuGao);

namespace {

// A missing path gives an empty Ref instead of failing, so users check Get() before they touch the
// widget.
template <class T>
Engine::Ref<T> Child(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return t ? Engine::Ref<T>(t->sceneObject()->GetComponent<T>()) : Engine::Ref<T>();
}

Engine::Ref<Engine::SceneObject> Node(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return t ? Engine::Ref<Engine::SceneObject>(t->sceneObject()) : Engine::Ref<Engine::SceneObject>();
}

using WidgetSet::SetActive;

void Hint(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

// Looks at the completion condition, where a hero is 4, not at m_forecast_type, where it is 3. The
// preview goes by the type, the claim by this test.
bool IsHeroRow(const ForecastRewardDef& row) {
    return row.m_comp_cond_type == static_cast<int>(ForecastData::ECondType::e_hero);
}

}  // namespace

void ForecastPanel::OnCreate() {
    Engine::Transform* root = transform();
    m_shieldBtn = Node(root, "ShieldBtn");
    m_forecastBtn = Node(root, "ForecastBtn");
    m_foreBtnBg = Child<Engine::UI::Sprite>(root, "ForecastBtn/Background");
    m_previewBg = Node(root, "RewardPreView");
    m_reciveBtn = Node(root, "RewardPreView/ReciveBtn");
    m_closeBtn = Node(root, "RewardPreView/CloseBtn");
    m_forecastTip = Child<Engine::UI::Label>(root, "ForecastBtn/TipText");
    m_previewTitleText = Child<Engine::UI::Label>(root, "RewardPreView/TitleText");
    m_previewTitleIcon = Child<Engine::UI::Sprite>(root, "RewardPreView/TitleIcon");
    m_description = Child<Engine::UI::Label>(root, "RewardPreView/description");
    m_heroIcon = Child<Engine::UI::Sprite>(root, "RewardPreView/description/heroIcon");
    m_particle = Node(root, "ForecastBtn/Background/particle");
    m_itemGrid = Child<Engine::UI::Grid>(root, "RewardPreView/ScrollView/ItemGrid");
    m_rewardItem = Node(root, "RewardPreView/RewardItem");
    // This node is the pattern cell that ShowPreview hands to Constitute, so it stays hidden
    // itself.
    SetActive(m_rewardItem, false);
    // The sprite names have to be read before the first preview, since ShowPreview overwrites all
    // four button states.
    if (Engine::SceneObject* claim = m_reciveBtn.Get())
        if (auto* button = claim->GetComponent<Engine::UI::Button>()) {
            m_normalBtnBgName = button->normalSprite();
            m_disableBtnBgName = button->disabledSprite();
        }
    UICommonMethod::SetLabel(m_previewTitleText.Get(), "");
    if (Engine::UI::Sprite* icon = m_previewTitleIcon.Get())
        icon->sceneObject()->set_active(false);
    if (Engine::UI::Sprite* icon = m_heroIcon.Get())
        icon->sceneObject()->set_active(false);
    // These parts start hidden, so nothing half filled shows before the first Refresh.
    SetActive(m_particle, false);
    SetActive(m_shieldBtn, false);
    SetActive(m_forecastBtn, false);
    SetActive(m_previewBg, false);
    // Each click handler holds a Ref and tests it on the click, rather than capturing a bare this.
    Engine::Ref<ForecastPanel> self(this);
    auto bind = [self](const Engine::Ref<Engine::SceneObject>& o, void (ForecastPanel::*m)()) {
        UICommonMethod::SetUiEventListenerClick(o.Get(), [self, m](Engine::SceneObject*) {
            if (ForecastPanel* p = self.Get())
                (p->*m)();
        });
    };
    bind(m_forecastBtn, &ForecastPanel::ForecastBtnOnclick);
    bind(m_closeBtn, &ForecastPanel::ShieldBtnOnclick);
    bind(m_reciveBtn, &ForecastPanel::ReciveBtnOnClick);
    // OnDestroy has to remove exactly these four, so an event added here needs its counterpart
    // there.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::OnForceRefreshForecastSys, this, &ForecastPanel::Refresh);
    ui.AddEvent(UIEventEnum::freshYuGaoBtnShow, this, &ForecastPanel::FreshYuGaoBth);
    ui.AddEvent(UIEventEnum::OnReceiveForecastRewardSuc, this, &ForecastPanel::ReceiveForeRewardSuc);
    ui.AddEvent(UIEventEnum::UnLock_FunctionTask, this, &ForecastPanel::RefreshForOneParam);
    m_subscribed = true;
}

void ForecastPanel::OnStart() {
    // Goes through the event, to which OnCreate has already subscribed Refresh, so other listeners
    // get the refresh too.
    UIEM::instance().OnEvent(UIEventEnum::OnForceRefreshForecastSys);
}

void ForecastPanel::OnDestroy() {
    // Skips the removal when OnCreate never got as far as subscribing, and on a second call.
    if (!m_subscribed)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::OnForceRefreshForecastSys, this, &ForecastPanel::Refresh);
    ui.RemoveEvent(UIEventEnum::freshYuGaoBtnShow, this, &ForecastPanel::FreshYuGaoBth);
    ui.RemoveEvent(UIEventEnum::OnReceiveForecastRewardSuc, this, &ForecastPanel::ReceiveForeRewardSuc);
    ui.RemoveEvent(UIEventEnum::UnLock_FunctionTask, this, &ForecastPanel::RefreshForOneParam);
    m_subscribed = false;
}

void ForecastPanel::Refresh() {
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    EForecastState state = EForecastState::e_fs_invalid;
    ForecastRewardDef row;
    // Goes round until the current forecast is unfinished or none is left. A system forecast whose
    // condition has just been met turns complete inside RefreshForecastSys; state then reads
    // complete, and the next pass picks another one.
    do {
        mgr.RefreshForecastSys();
        if (!mgr.HasForecastShowing()) {
            HideAll();
            return;
        }
        state = mgr.GetCurForecastState();
        row = mgr.GetCurForecastDef();
        const ForecastData* data = mgr.GetCurrentData();
        if (IsHeroRow(row) && data && !HeroManager::instance().IsInActiveWithID(data->HeroCfgID()))
            mgr.SetCurForecastState(EForecastState::e_fs_complete);
    } while (state == EForecastState::e_fs_complete);
    ShowForecastBtn(state, row);
}

void ForecastPanel::ShowForecastBtn(EForecastState state, const ForecastRewardDef& row) {
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    UICommonMethod::SetSprite(m_foreBtnBg.Get(), row.m_forecast_icon);
    // These calls change what the manager stores. The switch below still uses the state passed in.
    if (IsHeroRow(row)) {
        const ForecastData* data = mgr.GetCurrentData();
        if (mgr.IsConditionReach(ForecastData::ECondType::e_hero, row.m_comp_cond))
            mgr.SetCurForecastState(EForecastState::e_fs_can_reach);
        else if (data && !HeroManager::instance().IsInActiveWithID(data->HeroCfgID()))
            mgr.SetCurForecastState(EForecastState::e_fs_complete);
    }
    auto claimLook = [&] {
        UICommonMethod::SetLabel(m_forecastTip.Get(),
                                 Format("[09e127]{0}[-]", GameHelpers::Language(1010528)));
        SetActive(m_forecastBtn, true);
        SetActive(m_particle, true);
    };
    auto tipLook = [&] {
        UICommonMethod::SetLabel(m_forecastTip.Get(),
                                 Format("[FAD296]{0}[-]", std::string(row.m_forecast_describe)));
        SetActive(m_forecastBtn, true);
        SetActive(m_particle, false);
    };
    switch (row.m_forecast_type) {
        // A reward forecast in any other state leaves the button as it was.
        case 1:
            if (state == EForecastState::e_fs_can_reach)
                claimLook();
            else if (state == EForecastState::e_fs_not_reach)
                tipLook();
            break;
        case 2:
            // A system forecast has no preview to open, so once it is reached its button goes
            // away.
            if (state == EForecastState::e_fs_can_reach) {
                SetActive(m_forecastBtn, false);
                SetActive(m_particle, false);
            } else {
                tipLook();
            }
            break;
        case 3:
            if (state == EForecastState::e_fs_can_reach)
                claimLook();
            else
                tipLook();
            break;
        default:
            if (state == EForecastState::e_fs_not_reach)
                tipLook();
            break;
    }
}

void ForecastPanel::ShowPreview(EForecastState state, const ForecastRewardDef& row, bool hero) {
    Engine::SceneObject* shield = m_shieldBtn.Get();
    Engine::SceneObject* preview = m_previewBg.Get();
    // Placing the shield at the world origin yields the local height that matches it; x and z are
    // then zeroed and the preview gets the same spot. If the origin comes out as (-400, 120, 5),
    // both end at (0, 120, 0).
    if (!hero && shield) {
        shield->transform()->set_position(Engine::Vector3::Zero());
        const float y = shield->transform()->localPosition().y;
        shield->transform()->set_localPosition({0, y, 0});
        if (preview)
            preview->transform()->set_localPosition({0, y, 0});
    }
    SetActive(m_shieldBtn, true);
    SetActive(m_previewBg, true);
    // Paired with the LeavePanel in ShieldBtnOnclick.
    if (preview)
        UIManager::JoinPanel(preview->transform());
    // Only the look changes: the button is not disabled here, and ReciveBtnOnClick answers a click
    // that comes too early with a hint. One sprite goes to all four states, so hovering or
    // pressing doesn't change it.
    const std::string& sprite =
        state == EForecastState::e_fs_not_reach ? m_disableBtnBgName : m_normalBtnBgName;
    if (Engine::SceneObject* claim = m_reciveBtn.Get())
        if (auto* button = claim->GetComponent<Engine::UI::Button>()) {
            button->set_normalSprite(sprite);
            button->set_hoverSprite(sprite);
            button->set_pressedSprite(sprite);
            button->set_disabledSprite(sprite);
        }
    std::vector<PropData> rewards;
    // If building the rewards throws, the error is logged and the list stays empty, so the preview
    // still opens with its description.
    try {
        rewards =
            GameHelpers::BuildPropData(row.m_awardItems.view(), row.m_zhanShiRandAwardItems.view(),
                                       row.m_faShiRandAwardItems.view(), row.m_daoShiRandAwardItems.view());
    } catch (const std::exception& e) {
        Engine::Log::Error("forecast " + std::to_string(row.m_id) + ": rewards do not read: " + e.what());
    }
    Engine::UI::Grid* grid = m_itemGrid.Get();
    Prop* cell = m_rewardItem ? m_rewardItem->GetComponent<Prop>() : nullptr;
    GameHelpers::Constitute(m_listRewards, static_cast<int>(rewards.size()), cell,
                            grid ? grid->transform() : nullptr, true);
    if (!hero) {
        // Bounded by both sizes, so a cell list shorter than the rewards is not overrun.
        for (std::size_t i = 0; i < rewards.size() && i < m_listRewards.size(); ++i)
            if (Prop* p = m_listRewards[i].Get()) {
                p->transform()->set_localScale(Engine::Vector3::One());
                p->Set(rewards[i]);
            }
        if (grid)
            grid->Reposition();
    }
    UICommonMethod::SetSprite(m_previewTitleIcon.Get(), row.m_forecast_icon);
    if (Engine::UI::Sprite* icon = m_previewTitleIcon.Get())
        icon->sceneObject()->set_active(true);
    // A hero preview is titled with the hero's name, the others with the name of the first reward
    // item.
    if (hero) {
        if (const ForecastData* data = ForecastDataMgr::instance().GetCurrentData())
            if (const HeroDef* heroRow = HeroDefManagerInstance::instance().GetDataByID(data->HeroCfgID()))
                UICommonMethod::SetLabel(m_previewTitleText.Get(), GameHelpers::Language(heroRow->m_name));
    } else if (!rewards.empty()) {
        if (const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(rewards.front().id()))
            UICommonMethod::SetLabel(m_previewTitleText.Get(), std::string(item->m_name.view()));
    }
    UICommonMethod::SetLabel(m_description.Get(), row.m_description);
    if (Engine::UI::Sprite* icon = m_heroIcon.Get())
        icon->sceneObject()->set_active(hero);
}

void ForecastPanel::ForecastBtnOnclick() {
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    if (!mgr.HasForecastShowing()) {
        HideAll();
        return;
    }
    const EForecastState state = mgr.GetCurForecastState();
    const ForecastRewardDef row = mgr.GetCurForecastDef();
    switch (row.m_forecast_type) {
        case 1:
            ShowPreview(state, row, false);
            break;
        case 3:
            ShowPreview(state, row, true);
            break;
        // With no preview for this type, a click while it is unreached shows the row's text as a
        // message.
        case 2:
            if (state == EForecastState::e_fs_not_reach)
                Hint(row.m_forecast_describe);
            break;
        default:
            break;
    }
}

// Bound to the close button, and also called before claiming and hiding. The early return keeps
// LeavePanel to a preview that is open.
void ForecastPanel::ShieldBtnOnclick() {
    Engine::SceneObject* preview = m_previewBg.Get();
    if (!preview || !preview->active())
        return;
    preview->set_active(false);
    UIManager::LeavePanel(preview->transform());
    SetActive(m_shieldBtn, false);
}

void ForecastPanel::HideAll() {
    // Has to come first: it returns early on an inactive preview, so hiding the preview beforehand
    // would skip LeavePanel.
    ShieldBtnOnclick();
    SetActive(m_previewBg, false);
    SetActive(m_forecastBtn, false);
    SetActive(m_shieldBtn, false);
    SetActive(m_particle, false);
}

void ForecastPanel::ReciveBtnOnClick() {
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    const ForecastRewardDef row = mgr.GetCurForecastDef();
    // Refused only when the condition fails and the state is still not reached, so a reward
    // already marked claimable goes through even if the condition no longer holds.
    if (!mgr.IsConditionReach(static_cast<ForecastData::ECondType>(row.m_comp_cond_type), row.m_comp_cond) &&
        mgr.GetCurForecastState() == EForecastState::e_fs_not_reach) {
        Hint(row.m_forecast_describe);
        return;
    }
    ShieldBtnOnclick();
    ForecastData* current = mgr.GetCurrentData();
    // GetCurrentData gives a bare pointer; the search finds the shared_ptr that owns it, so
    // m_lastData keeps the entry alive.
    for (const auto& d : mgr.m_dataDict)
        if (d.get() == current)
            mgr.m_lastData = d;
    // Forecasts without a hero condition only send a request here. The state isn't touched, and
    // ReceiveForeRewardSuc handles the success event.
    if (!IsHeroRow(row)) {
        ProtoNetWorkMessage::c2gs_get_foreshow_award req;
        req.set_foreshow_id(row.m_id);
        MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_foreshow_award);
        return;
    }
    if (current && !current->DestinyUI().empty()) {
        // Set before OpenUI, so the flag already reads true while the panel opens.
        mgr.set_IsFromForecast(true);
        HeroManager::SendHeroActionMsg(current->HeroCfgID(), 1);
        UIManager::instance().OpenUI(current->DestinyUI(), ePanelShowStyle::CenterScaleBigNomal);
    }
}

// The event's number is not used. The current forecast decides which panel opens, so it must still
// be the claimed one at this point.
void ForecastPanel::ReceiveForeRewardSuc(std::int32_t) {
    Hint(GameHelpers::Language(70390));
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    if (const ForecastData* current = mgr.GetCurrentData(); current && !current->DestinyUI().empty()) {
        mgr.set_IsFromForecast(true);
        UIManager::instance().OpenUI(current->DestinyUI(), ePanelShowStyle::CenterScaleBigNomal);
    }
}

void ForecastPanel::FreshYuGaoBth() {
    // Hidden first, so the ways out below leave it hidden unless a row asks for it. Level 84 stops
    // at the next check; from 85 on, one row whose m_openDay is not open yet is enough to show the
    // button.
    SetActive(m_yugaoObj, false);
    if (GameHelpers::playerInfo().m_level < 85)
        return;
    for (const auto& e : PrevueDefManagerInstance::instance().data())
        if (!GameHelpers::CheckSystemisOpen(std::string(e.second.m_openDay))) {
            SetActive(m_yugaoObj, true);
            return;
        }
}

void ForecastPanel::OnclickYuGao() {
    UIManager::instance().OpenUI<UIYuGao>(ePanelShowStyle::CenterScaleBigNomal);
}
