#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"

class HighAwardsData;
class CDKeyActivityData;
namespace Engine::UI {
class InputField;
}

// The seven-day awards' panel: one prize per login day, kept by the seven-day manager.
class HighAwardsPanel : public ActivityPanelBase {
public:
    static constexpr std::int32_t kDays = 7;
    static constexpr std::int32_t kActivityId = 38;

    void Init(ActivityDataBase* data) override;
    void SetInfo(std::int32_t day);
    void ShowPanel(std::int32_t day);
    void OnClickGet();
    // "{0}_big" of the day's picture; empty base for a day outside 1 to 7.
    static std::string DayPicture(std::int32_t day);

    Engine::Ref<Engine::UI::Label> m_day;
    Engine::Ref<Engine::UI::Sprite> m_RewardPic;
    std::vector<Engine::Ref<Engine::SceneObject>> m_daySprites;
    std::vector<Engine::Ref<Engine::SceneObject>> m_done;
    std::vector<Engine::Ref<Engine::SceneObject>> m_select;
    std::vector<Engine::Ref<Prop>> m_awards;
    Engine::Ref<Engine::SceneObject> m_getDailyBtn;
    Engine::Ref<Engine::SceneObject> m_gotDailyBtn;
    Engine::Ref<Engine::UI::Grid> m_grid;
    const HighAwardsData* m_awardsData = nullptr;
    std::int32_t curdayprize = 0;
    std::int32_t willGetDay = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The claim's answer: the taken mark comes only with a success.
    void OnReceiveSuccess(std::int32_t id, std::int32_t order);
    void OnReceiveFail(std::int32_t id, std::int32_t order);
    void SetGetEnabled(bool enabled);
    static const Engine::ClassInfo<HighAwardsPanel> s_class;
};

// The gift-code panel: the typed code is sent as it is, trimmed.
class CDKeyActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    void ButtonOnClick();

    Engine::Ref<Engine::UI::Label> m_details;
    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::UI::Label> m_inputText;
    Engine::Ref<Engine::UI::Label> m_exchange;
    CDKeyActivityData* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<CDKeyActivityPanel> s_class;
};
