#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "platform/Routine.h"

class ExchangeActivityData;
class ExchangePrizeData;
namespace Engine::UI {
class ScrollView;
}

// A prize row of the exchange: the items given up with held and needed counts, the reward and
// the times exchanged.
class ExchangePrizeItem : public PrizeItem<ExchangeActivityData, ExchangePrizeData> {
public:
    void Init(ActivityDataBase* activityData, PrizeData* data) override;
    // The count label of a cost icon: held over needed, red while short.
    static std::string CostText(std::int32_t held, std::int32_t needed);
    // The exchange counter: current over the limit, red while none was made.
    static std::string CounterText(std::int32_t current, std::int32_t count);

    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    Engine::Ref<Engine::UI::Label> m_buttonText;
    Engine::Ref<Engine::SceneObject> m_yetReceive;
    Engine::Ref<SpriteArray> m_array;
    Engine::Ref<Engine::UI::Label> m_label;
    std::vector<Engine::Ref<Prop>> m_exchangeProp;
    std::vector<Engine::Ref<Prop>> m_prop;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::UI::Grid> m_costGrid;
    static const Engine::ClassInfo<ExchangePrizeItem> s_class;
};

// The exchange activity's panel; rows are drawn one per frame.
class ExchangeActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    void Open() override;
    void Close() override;
    void StateChange() override { RefreshRows(); }
    void ReceivePrizeSuccess(std::int32_t prizeIndex) override;
    void ReceivePrizeFail(std::int32_t prizeIndex) override;
    void PrizeRefresh(std::int32_t prizeIndex) override;
    std::string countdown() const;

    Engine::Ref<Engine::UI::Label> m_noOpent;
    Engine::Ref<Engine::UI::Label> m_countdownTitle;
    Engine::Ref<Engine::UI::Label> m_countdownContent;
    Engine::Ref<Engine::SceneObject> m_child;
    Engine::Ref<Engine::UI::ScrollView> m_panel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<ExchangePrizeItem>> m_prizes;
    ExchangeActivityData* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void RefreshRows();
    Engine::Routine RowRoutine();
    Engine::RoutineHandle m_rows;
    static const Engine::ClassInfo<ExchangeActivityPanel> s_class;
};
