/*
 * Shows one won item in a window and runs a caller's action from its gain button. The caller fills
 * the shared CommonGainRewardMgr first and then opens the window; the CommonGainRewardShow event
 * makes the content take title and item from it. The window raises that event when its layout has
 * loaded and again on each Show.
 */
#include "items/windows/UICommonGainReward.h"

#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "items/model/Prop.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UICommonGainReward> UICommonGainReward::s_class =
    Engine::ClassInfo<UICommonGainReward>("UICommonGainReward");
const Engine::ClassInfo<CommonGainReward> CommonGainReward::s_class =
    Engine::ClassInfo<CommonGainReward>("CommonGainReward")
        .Field("m_title", &CommonGainReward::m_title)
        .Field("m_reward", &CommonGainReward::m_reward)
        .Method("OnClickClose", &CommonGainReward::OnClickClose)
        .Method("OnClickGain", &CommonGainReward::OnClickGain);

// The number is turned into a flag the other way round: 0 becomes true (bound), 1 or another
// number becomes false.
void CommonGainRewardMgr::SetPropData(int id, int count, int bind) {
    SetPropData2(id, count, bind == 0);
}

void CommonGainRewardMgr::SetPropData2(int id, int count, bool bind) {
    m_data.emplace(id, count, bind);
    _def = m_data->def();
    // An item without a row shows without a name rather than failing the draw's last step.
    m_title = _def ? _def->m_name : std::string();
    if (!_def && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, "gain reward: item " + std::to_string(id) + " has no row");
}

// Runs a copy, so an action that sets m_GainAct anew does not destroy the function it is running
// in. Without an action nothing happens.
void CommonGainRewardMgr::DoAction() {
    if (auto action = m_GainAct)
        action();
}

// Show can run before the content exists to listen, so the event is raised once more when the
// layout is there.
void UICommonGainReward::OnStart() {
    LoadLayout("UICommonGainReward", "UICommonGainReward", [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::CommonGainRewardShow);
    });
}

void UICommonGainReward::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::CommonGainRewardShow);
}

void CommonGainReward::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::CommonGainRewardShow, this, &CommonGainReward::Fill);
}

void CommonGainReward::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::CommonGainRewardShow, this, &CommonGainReward::Fill);
}

void CommonGainReward::Fill() {
    CommonGainRewardMgr& mgr = CommonGainRewardMgr::instance();
    if (Engine::UI::Label* l = m_title.Get())
        l->set_text(mgr.m_title);
    // m_data is empty until the first SetPropData; until then the cell is left alone.
    if (Prop* prop = m_reward.Get(); prop && mgr.m_data)
        prop->Set(*mgr.m_data);
}

void CommonGainReward::OnClickClose() {
    UIEM::instance().OnEvent(UIEventEnum::GoldDrawEnbale);
    UIManager::instance().CloseUI<UICommonGainReward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void CommonGainReward::OnClickGain() {
    CommonGainRewardMgr::instance().DoAction();
    UIEM::instance().OnEvent(UIEventEnum::GoldDrawEnbale);
}
