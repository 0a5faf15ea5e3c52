#pragma once

#include <vector>

#include "instance/TargetManager.h"
#include "platform/Ref.h"

class DailyActivityDataBase;
class ExorciseDemonsActivityData;
class FamTreasureActivityData;
class KungFuActivityData;
class Prop;
namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI

// The contest field's info panel: score, kills, rank and the time left.
class KungFu : public TargetBase {
public:
    void TargetStart() override;
    void KungFuOpen(KungFuActivityData* data);
    void UpdateInfo();

    Engine::Ref<Engine::UI::Label> m_score;
    Engine::Ref<Engine::UI::Label> m_killNumber;
    Engine::Ref<Engine::UI::Label> m_ranking;
    Engine::Ref<Engine::UI::Label> m_rewardTips;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Ref<Engine::UI::Label> m_countdown;
    KungFuActivityData* m_data = nullptr;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<KungFu> s_class;
};

// The exorcism's info panel: the count of its first reward and the time left.
class ExorciseDemons : public TargetBase {
public:
    void TargetStart() override;
    void ExorciseDemonsUpdate(ExorciseDemonsActivityData* data);
    void UpdateInfo();

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Prop> m_prop;
    Engine::Ref<Engine::UI::Label> m_countdown;
    ExorciseDemonsActivityData* m_data = nullptr;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<ExorciseDemons> s_class;
};

// The family treasure's info panel: the reward items collected and the time left.
class FamTreasure : public TargetBase {
public:
    void TargetStart() override;
    // Keeps only a family-treasure activity; any other clears the panel.
    void FamTreasureUpdate(DailyActivityDataBase* data);
    void UpdateInfo();

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Ref<Engine::UI::Label> m_countdown;
    FamTreasureActivityData* m_data = nullptr;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<FamTreasure> s_class;
};
