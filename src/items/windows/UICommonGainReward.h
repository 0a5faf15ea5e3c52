#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/SingleInstance.h"
#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
}
class Prop;

// What the gain-reward window shows and what its gain button does; the draw activities fill it
// before they open the window. Nothing clears it.
class CommonGainRewardMgr : public SingleInstance::SingleInstance<CommonGainRewardMgr> {
public:
    // Bound when `bind` is 0, as the gold draw's records mark a bound item.
    void SetPropData(int id, int count, int bind);
    void SetPropData2(int id, int count, bool bind);
    void DoAction();

    std::function<void()> m_GainAct;
    std::optional<PropData> m_data;
    std::string m_title;
    const ItemDef* _def = nullptr;
};

// The window of one won item.
class UICommonGainReward : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICommonGainReward> s_class;
};

// The window's content: fills itself from the manager.
class CommonGainReward : public Engine::Behaviour {
public:
    void Fill();
    void OnClickClose();
    void OnClickGain();

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Prop> m_reward;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<CommonGainReward> s_class;
};
