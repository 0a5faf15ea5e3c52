#pragma once

#include <cstdint>
#include <memory>

#include "instance/TargetManager.h"

namespace Engine::UI {
class Label;
class ProgressBar;
}  // namespace Engine::UI
class MonsterBase;
class TimeTask;

// The transmigration copy's objective panel: a 10 s start countdown, then the start request and
// the challenge's time left, the round and the guarded monster's health and experience.
class Transmigration : public TargetBase {
public:
    static constexpr std::int32_t kStartSeconds = 10;
    static constexpr std::int32_t kGuardedMonster = 300000;

    void TargetStart() override { TargetBase::TargetStart(); }
    void Open() override { TargetBase::Open(); }
    void StartUp();
    void UpdateCountdown();
    void ProgressUpdate();
    void Stop();
    void CloseUI() {}
    MonsterBase* Mb();

    Engine::Ref<Engine::UI::Label> m_roundLabel;
    Engine::Ref<Engine::UI::Label> m_leftTimeLabel;
    Engine::Ref<Engine::UI::ProgressBar> processSlider;
    Engine::Ref<Engine::UI::Label> processLabel;
    std::shared_ptr<TimeTask> m_countdown;
    std::int32_t leftTime = 0;
    bool startflg = false;
    std::int64_t GuardExpExchange = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<MonsterBase> mb;
    static const Engine::ClassInfo<Transmigration> s_class;
};
