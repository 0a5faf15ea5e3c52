/*
 * Runs the feast's panel and the window where a gain multiplier is bought. The panel receives its
 * FeastActivityData with the FeastOpen event; two timer tasks then show the time left and add an
 * estimated gain to the totals, until the end time passes and FeastQuit removes both. The buy
 * button opens the window, which sends the chosen multiplier to the server. The reply comes back
 * as the FeastBuy event, on which the panel redraws its button. The panel and the window are
 * joined only by these events and the shared activity object.
 */
#include "activity/hub/Feast.h"

#include "activity/hub/ActivityText.h"
#include "activity/hub/DailyActivityTypes.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/units/UIObjectBind.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<Feast> Feast::s_class = Engine::ClassInfo<Feast>("Feast")
                                                    .Base<TargetBase>()
                                                    .Field("m_expContent", &Feast::m_expContent)
                                                    .Field("m_goldContent", &Feast::m_goldContent)
                                                    .Field("m_button", &Feast::m_button)
                                                    .Field("m_buttonText", &Feast::m_buttonText)
                                                    .Field("m_countdown", &Feast::m_countdown)
                                                    .Method("BuyOnClick", &Feast::BuyOnClick);
ORRIN_CLASS(UIFeastRewardChoose, "UIFeastRewardChoose");
const Engine::ClassInfo<UIFeastRewardChooseWnd> UIFeastRewardChooseWnd::s_class =
    Engine::ClassInfo<UIFeastRewardChooseWnd>("UIFeastRewardChooseWnd");

// 754 seconds gives "12:34", from 754 / 60 = 12 and 754 % 60 = 34.
std::string MinuteSecondText(std::int64_t seconds) {
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

// --- the panel ---

void Feast::TargetStart() {
    TargetBase::TargetStart();
    // A second start must not add the handlers again, or one event would run each of them twice.
    // OnDestroy reads the same flag to know whether there is anything to remove.
    if (m_subscribed)
        return;
    m_subscribed = true;
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::FeastOpen, this, &Feast::FeastOpen);
    ui.AddEvent(UIEventEnum::FeastExpUpdate, this, &Feast::FeastExpUpdate);
    ui.AddEvent(UIEventEnum::FeastGoldUpdate, this, &Feast::FeastGoldUpdate);
    ui.AddEvent(UIEventEnum::FeastBuy, this, &Feast::FeastBuy);
    ui.AddEvent(UIEventEnum::FeastQuit, this, &Feast::QuitTask);
}

// Tasks are made at each enabling and removed at each disabling, so a hidden panel neither counts
// down nor adds gains. They may run before FeastOpen has supplied the data; both callbacks then
// return at once.
void Feast::OnEnable() {
    auto& timers = TimeTaskManager::instance();
    m_TaskDelaySetCount = timers.AddTask([this](const std::any&) { SetCount(); }, 0, 1, std::any());
    m_TaskDelaySetLabelRef =
        timers.AddTask([this](const std::any&) { SetLabelRef(); }, 0, maxTime, std::any());
}

// May be called several times in a row, as OnDisable, OnDestroy and FeastQuit all lead here. The
// manager is checked first because at shutdown it may be gone before the panel.
void Feast::RemoveTasks() {
    if (!TimeTaskManager::HasInstance())
        return;
    auto& timers = TimeTaskManager::instance();
    if (m_TaskDelaySetCount) {
        m_TaskDelaySetCount->Stop();
        timers.RemoveTask(m_TaskDelaySetCount);
    }
    if (m_TaskDelaySetLabelRef)
        timers.RemoveTask(m_TaskDelaySetLabelRef);
}

void Feast::OnDisable() {
    RemoveTasks();
}

void Feast::OnDestroy() {
    RemoveTasks();
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::FeastOpen, this, &Feast::FeastOpen);
    ui.RemoveEvent(UIEventEnum::FeastExpUpdate, this, &Feast::FeastExpUpdate);
    ui.RemoveEvent(UIEventEnum::FeastGoldUpdate, this, &Feast::FeastGoldUpdate);
    ui.RemoveEvent(UIEventEnum::FeastBuy, this, &Feast::FeastBuy);
    ui.RemoveEvent(UIEventEnum::FeastQuit, this, &Feast::QuitTask);
}

// Dropping the handles as well keeps a later FeastOpen from calling Work() on a removed task.
void Feast::QuitTask() {
    RemoveTasks();
    m_TaskDelaySetCount.reset();
    m_TaskDelaySetLabelRef.reset();
}

// Stores the data first, since the three redraws and the countdown task all read m_data. The
// pointer is kept for later timer ticks and clicks, so the activity object must outlive its use
// here.
void Feast::FeastOpen(FeastActivityData* data) {
    m_data = data;
    FeastExpUpdate();
    FeastGoldUpdate();
    FeastBuy();
    if (m_TaskDelaySetCount)
        m_TaskDelaySetCount->Work();
}

void Feast::FeastExpUpdate() {
    if (m_data)
        UICommonMethod::SetLabel(m_expContent.Get(), std::to_string(m_data->exp()));
}

void Feast::FeastGoldUpdate() {
    if (m_data)
        UICommonMethod::SetLabel(m_goldContent.Get(), std::to_string(m_data->gold()));
}

void Feast::SetShamInfos() {
    FeastExpUpdate();
    FeastGoldUpdate();
}

// A multiplier of 0 means none is bought: the button is enabled with the buy text. Other values
// disable it and show the multiplier in its text.
void Feast::FeastBuy() {
    Engine::UI::Button* button = m_button.Get();
    if (!m_data || !button)
        return;
    if (m_data->DoubleTimes() == 0) {
        button->set_isEnabled(true);
        UICommonMethod::SetLabel(m_buttonText.Get(), Format(GameHelpers::Language(301802010)));
    } else {
        button->set_isEnabled(false);
        UICommonMethod::SetLabel(m_buttonText.Get(),
                                 Format(GameHelpers::Language(301802012), m_data->DoubleTimes()));
    }
}

// Callers must have checked m_data. The result may be negative after the end, while the time field
// stops at 0: 30 seconds past the end returns -30 and stores 0.
std::int64_t Feast::Left() {
    const std::int64_t left = m_data->m_endTime - GameHelpers::serverTime();
    time = left < 1 ? 0 : static_cast<std::int32_t>(left);
    return left;
}

void Feast::SetCount() {
    if (!m_data)
        return;
    const std::int64_t left = Left();
    if (left < 1) {
        // Raised as an event and not called directly, so that other listeners learn of the end
        // too; this panel's own answer is QuitTask.
        UIEM::instance().OnEvent(UIEventEnum::FeastQuit);
        return;
    }
    UICommonMethod::SetLabel(m_countdown.Get(), MinuteSecondText(left));
}

// One tick of the local gain estimate. It moves the totals between server messages; the next
// gs2c_enter_map_activity overwrites them.
void Feast::SetLabelRef() {
    if (!m_data)
        return;
    if (Left() < 1) {
        UIEM::instance().OnEvent(UIEventEnum::FeastQuit);
        return;
    }
    const std::int64_t level = GameHelpers::level();
    // Whole-number division comes before the last multiplication, so the order matters: level 50
    // gives 500000 / 30 = 16666, times 3 = 49998, where multiplying first would give 50000. Gold
    // for the same level is 5000 / 30 = 166, times 3 = 498.
    std::int64_t expGain = level * 10000 / 30 * 3;
    std::int64_t goldGain = level * 100 / 30 * 3;
    // 0 stands for no multiplier and must not be multiplied in, or the gain would vanish. With 2,
    // the 49998 above becomes 99996.
    if (m_data->DoubleTimes() != 0) {
        expGain *= m_data->DoubleTimes();
        goldGain *= m_data->DoubleTimes();
    }
    m_data->set_exp(static_cast<std::int32_t>(m_data->exp() + expGain));
    m_data->set_gold(static_cast<std::int32_t>(m_data->gold() + goldGain));
    // The character, its controller or its bind may be missing, for instance while a map loads;
    // the floating number is then left out, but the totals still grow.
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* player = own ? own->m_control.Get() : nullptr;
    if (UIObjectBind* bind = player ? player->m_bind.Get() : nullptr)
        bind->AddExp(expGain);
    UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                             Format(GameHelpers::GetLanguageString(800016),
                                    TableHelper::GetNumberStringF0(static_cast<float>(expGain))));
    SetShamInfos();
}

// Opens the window only while no multiplier is active; otherwise the player gets a message, as a
// second one cannot be bought on top.
void Feast::BuyOnClick() {
    if (!m_data)
        return;
    if (m_data->DoubleTimes() == 0)
        UIManager::instance().OpenUI<UIFeastRewardChoose>(ePanelShowStyle::CenterScaleBigNomal,
                                                          EUICameraType::Normal);
    else
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70410));
}

// --- the multiplier window ---

namespace {
// A multiplier's price with its word: "消耗{0}元宝".
constexpr std::int32_t kCostText = 304581004;
}  // namespace

void UIFeastRewardChoose::OnStart() {
    sceneObject()->set_name(Name);
    LoadLayout(Name, Name);
}

// Tells the window to build its rows again once the mesh is set, and only if there is a mesh
// controller.
void UIFeastRewardChoose::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::FeastWndShowRef);
}

// Reads entries of multiplier and price: "2,100;3,200" gives {2: 100, 3: 200}. An entry with fewer
// than two parts is skipped, a repeated multiplier keeps the last price, and the map puts the
// buttons in rising order of multiplier.
std::map<std::int32_t, std::int32_t> UIFeastRewardChooseWnd::ReadTimes(std::string_view text) {
    std::map<std::int32_t, std::int32_t> times;
    for (std::string_view entry : SplitText(text, ";")) {
        const std::vector<std::string_view> parts = SplitText(entry, ",");
        if (parts.size() < 2)
            continue;
        std::int32_t multiplier = 0;
        std::int32_t cost = 0;
        TableHelper::TryParseInt32(parts[0], multiplier);
        TableHelper::TryParseInt32(parts[1], cost);
        times[multiplier] = cost;
    }
    return times;
}

void UIFeastRewardChooseWnd::OnCreate() {
    if (Engine::Transform* t = transform()->Find("BtnClose"))
        m_CloseButton = Engine::Ref<Engine::SceneObject>(t->sceneObject());
    if (Engine::Transform* t = transform()->Find("Infos/FeastBtnInfos"))
        m_FeastBtnInfos = Engine::Ref<Engine::SceneObject>(t->sceneObject());
    if (Engine::Transform* t = transform()->Find("Infos/FeastBtnGrid"))
        m_FeastBtnGrid = Engine::Ref<Engine::UI::Grid>(t->sceneObject()->GetComponent<Engine::UI::Grid>());
    // Without the global row the price map stays empty: the window then shows no offers and
    // BtnOnClick finds nothing to buy.
    if (const GlobalVariableDef* global = GameHelpers::globalVariable())
        m_dicTimes = ReadTimes(global->m_map_exp_gold.view());
}

void UIFeastRewardChooseWnd::OnStart() {
    if (Engine::SceneObject* close = m_CloseButton.Get())
        UICommonMethod::SetUiEventListenerClick(close, [this](Engine::SceneObject* obj) { CloseWnd(obj); });
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::FeastExpBtnTimes, this, &UIFeastRewardChooseWnd::BtnOnClick);
    ui.AddEvent(UIEventEnum::FeastWndShowRef, this, &UIFeastRewardChooseWnd::InitData);
    // Both this event and the close button end in CloseWnd.
    ui.AddEvent(UIEventEnum::FeastWndShow, this, &UIFeastRewardChooseWnd::CloseWnd);
    InitData();
}

void UIFeastRewardChooseWnd::OnDestroy() {
    if (!UIEM::HasInstance())
        return;
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::FeastExpBtnTimes, this, &UIFeastRewardChooseWnd::BtnOnClick);
    ui.RemoveEvent(UIEventEnum::FeastWndShowRef, this, &UIFeastRewardChooseWnd::InitData);
    ui.RemoveEvent(UIEventEnum::FeastWndShow, this, &UIFeastRewardChooseWnd::CloseWnd);
}

void UIFeastRewardChooseWnd::InitData() {
    Engine::UI::Grid* grid = m_FeastBtnGrid.Get();
    Engine::SceneObject* row = m_FeastBtnInfos.Get();
    if (!grid || !row)
        return;
    Engine::Transform* gridT = grid->transform();
    // Counts down because DestroyNow removes a child at once and moves the later ones forward;
    // counting up would skip some.
    for (int i = gridT->childCount() - 1; i >= 1; --i)
        Engine::DestroyNow(gridT->GetChild(i)->sceneObject());
    // Read once for all rows. It decides just the price's colour, red when gold is short;
    // BtnOnClick reads the gold again at the click.
    const std::int32_t gold = GameHelpers::playerData().m_gold;
    for (const auto& [times, cost] : m_dicTimes) {
        Engine::SceneObject* clone = UICommonMethod::CreateNewObj(row);
        if (!clone)
            continue;
        clone->transform()->SetParent(gridT, false);
        clone->set_active(true);
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(clone, "ConsumeNum"),
                                 gold < cost ? Engine::Color(1, 0, 0) : Engine::Color::White(),
                                 Format(GameHelpers::Language(kCostText), std::to_string(cost)));
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(clone, "Button/BtnLabel"),
                                 Format(GameHelpers::Language(301802011), std::to_string(times)));
        // The click comes long after this loop has ended, so the handler holds its own copy of the
        // multiplier.
        const std::int32_t multiplier = times;
        UICommonMethod::SetUiEventListenerClick(clone, "Button", [multiplier](Engine::SceneObject* obj) {
            UIEM::instance().OnEvent(UIEventEnum::FeastExpBtnTimes, multiplier, obj);
        });
    }
    grid->Reposition();
}

// Reached through the event that a row's button raises. The price is taken from m_dicTimes and not
// from the button, and a multiplier that is not in the map is ignored.
void UIFeastRewardChooseWnd::BtnOnClick(std::int32_t times, Engine::SceneObject*) {
    const auto found = m_dicTimes.find(times);
    if (found == m_dicTimes.end())
        return;
    if (GameHelpers::playerData().m_gold < found->second) {
        UIHelper::ShowNoGold();
        return;
    }
    // Just the multiplier is sent; neither gold nor the panel changes here.
    // Processergs2c_buy_map_exp applies the result and closes the window when the server accepts.
    ProtoNetWorkMessage::c2gs_buy_map_exp request;
    request.set_times(times);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_map_exp);
    TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, std::string("皇宫泡点多倍奖励购买"), 1,
                                static_cast<float>(found->second), AssetType::Gold);
}

void UIFeastRewardChooseWnd::CloseWnd(Engine::SceneObject*) {
    UIManager::instance().CloseUI<UIFeastRewardChoose>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
