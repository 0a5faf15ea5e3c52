#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "instance/TargetManager.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class FeastActivityData;
class TimeTask;
namespace Engine::UI {
class Button;
class Grid;
class Label;
}  // namespace Engine::UI

// Seconds as whole minutes, ":" and seconds, neither padded: 65 reads "1:5".
std::string MinuteSecondText(std::int64_t seconds);

// The feast's info panel in the activity map: gains so far, time left, the multiplier button,
// and a local estimate of the gains every three seconds that the server's values overwrite.
class Feast : public TargetBase {
public:
    void TargetStart() override;
    void FeastOpen(FeastActivityData* data);
    void FeastExpUpdate();
    void FeastGoldUpdate();
    void FeastBuy();
    void QuitTask();
    void SetCount();
    void SetLabelRef();
    void SetShamInfos();
    void BuyOnClick();

    Engine::Ref<Engine::UI::Label> m_expContent;
    Engine::Ref<Engine::UI::Label> m_goldContent;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Label> m_buttonText;
    Engine::Ref<Engine::UI::Label> m_countdown;
    FeastActivityData* m_data = nullptr;
    float maxTime = 3;
    std::int32_t time = 0;
    std::shared_ptr<TimeTask> m_TaskDelaySetCount;
    std::shared_ptr<TimeTask> m_TaskDelaySetLabelRef;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Seconds to the feast's end by the server clock; 0 when below 1.
    std::int64_t Left();
    void RemoveTasks();
    bool m_subscribed = false;
    static const Engine::ClassInfo<Feast> s_class;
};

// The multiplier window of the feast.
class UIFeastRewardChoose : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIFeastRewardChoose";
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;

protected:
    void OnStart() override;
};

// The multiplier window's content: one row per multiplier with its gold cost.
class UIFeastRewardChooseWnd : public Engine::Behaviour {
public:
    void InitData();
    void BtnOnClick(std::int32_t times, Engine::SceneObject* obj);
    void CloseWnd(Engine::SceneObject* obj);
    // "times,cost;..." entries; a later entry of the same multiplier replaces an earlier one.
    static std::map<std::int32_t, std::int32_t> ReadTimes(std::string_view text);

    Engine::Ref<Engine::SceneObject> m_CloseButton;
    Engine::Ref<Engine::SceneObject> m_FeastBtnInfos;
    Engine::Ref<Engine::UI::Grid> m_FeastBtnGrid;
    std::map<std::int32_t, std::int32_t> m_dicTimes;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIFeastRewardChooseWnd> s_class;
};
