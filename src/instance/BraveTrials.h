#pragma once

#include <memory>
#include <string>

#include "instance/TargetManager.h"

class BraveTrialsActivityData;
class Prop;

// The brave trial's objective panel: the title, the first reward with the count the server
// reports, and the time left.
class BraveTrials : public TargetBase {
public:
    void TargetStart() override;
    void BraveTrialsUpdate(BraveTrialsActivityData* data);
    void UpdateInfo();
    // Text 400035 with whole minutes and seconds.
    static std::string TimeLeftText(int left);

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Prop> m_prop;
    Engine::Ref<Engine::UI::Label> m_countdown;
    // The activity itself lives in the hub; kept as a handle that reads null once it is dropped.
    std::weak_ptr<BraveTrialsActivityData> m_data;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<BraveTrials> s_class;
};
