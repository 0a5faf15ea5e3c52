#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"

class TimeTask;
class RewardUsualActivityDataBase;
namespace Engine::UI {
class ScrollView;
}

// The panel of every prize-list activity (panel type RewardUsual): time, explanation, an optional
// countdown and progress line, and one claim row per prize.
class RewardUsualActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    void Open() override { Init(m_data); }
    void Close() override { Init(m_data); }
    void StateChange() override { Refresh(); }
    void ReceivePrizeFail(std::int32_t prizeIndex) override;
    void PrizeRefresh(std::int32_t prizeIndex) override;
    void Refresh();
    // Time left until midnight `needDay` days after today, by the server clock.
    static std::string countdownStr(std::int32_t needDay);

    Engine::Ref<Engine::SceneObject> m_countdownObj;
    Engine::Ref<Engine::UI::Label> m_noOpent;
    Engine::Ref<Engine::UI::Label> m_countdownTitle;
    Engine::Ref<Engine::UI::Label> m_countdownContent;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Label> m_controlText;
    Engine::Ref<Engine::UI::Label> m_controlContent;
    std::vector<Engine::Ref<ActivityPrizeItem>> m_prizes;
    RewardUsualActivityDataBase* m_data = nullptr;
    std::int32_t showDay = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<PrizeData*> ShownPrizes() const;
    std::shared_ptr<TimeTask> countDownTimer;
    static const Engine::ClassInfo<RewardUsualActivityPanel> s_class;
};
