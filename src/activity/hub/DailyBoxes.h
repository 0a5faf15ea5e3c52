#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/widgets/UINodeList.h"

class LivenessInfoData;
namespace Engine::UI {
class Button;
class Label;
class Sprite;
}  // namespace Engine::UI

// One liveness box on the daily goals' liveness bar: its threshold, claimable or claimed.
class UIDailyBoxNode : public Engine::Behaviour {
public:
    void Ref(const LivenessInfoData* data, int idx);
    // Claimed: the box's item tips; else the claim (27015), with the tips first while the box is
    // out of reach.
    void Click();

    Engine::Ref<Engine::UI::Sprite> m_box;
    Engine::Ref<Engine::UI::Sprite> m_get;
    Engine::Ref<Engine::UI::Label> m_number;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_pir;
    const LivenessInfoData* m_data = nullptr;
    bool bOpen = false;

protected:
    void OnCreate() override;

private:
    void ShowTips() const;
    static const Engine::ClassInfo<UIDailyBoxNode> s_class;
};

// The row of liveness boxes, each placed at its threshold's share of the bar.
class UIDailyBoxList : public UINodeList<UIDailyBoxNode> {
public:
    void Ref(int width);
    // Where a box of that threshold sits on a bar of that width; at the bar's start while no box
    // has a threshold above 0, instead of dividing by it.
    static float BoxX(int width, int liveness, int maxLiveness);

private:
    static const Engine::ClassInfo<UIDailyBoxList> s_class;
};

// The main view's timed-activity button announcing itself to the top-right buttons.
class TimingTaskBtn : public Engine::Behaviour {
protected:
    void OnStart() override;
    void OnEnable() override;

private:
    static const Engine::ClassInfo<TimingTaskBtn> s_class;
};
