#pragma once

#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class wuHunButton;
namespace Engine::UI {
class ScrollView;
}

// The weapon-soul page's carousel of soul-type buttons. Choosing an item slides every item along
// the position curve until the chosen one stands in the centre; choices made while a slide runs
// are dropped.
class enHanceScrollView : public Engine::Behaviour {
public:
    // Read from the layout; scaling does not use it.
    Engine::AnimationCurve scaleCurve;
    // Curve parameter to horizontal position; the centre is its value at 0.5.
    Engine::AnimationCurve postionCurve;
    float posCurveFactor = 500;
    float yPosValue = -144;
    std::vector<Engine::Ref<wuHunButton>> scrollViewItemsList;
    Engine::Ref<wuHunButton> centerItem, precenterItem;
    bool canChangeItem = true;
    float dFactor = 0.2f;
    std::vector<float> dHorizontalValues;
    float horizontalValue = 0;
    float horizontalTargetValue = 0;
    float originHorizontalValue = 0.1f;
    float duration = 0.2f;
    float currentDuration = 0;
    bool isCanMove = false;
    Engine::Ref<Engine::UI::ScrollView> m_taskScroll;

    static constexpr float kCenterScale = 1.0f, kSideScale = 0.67f;

    // The carousel created last; null once it is gone.
    static enHanceScrollView* Instance();

    void SetHoriTarItemIndex(int itemIndex);
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnFreshNowItem();
    float GetXPosValue(float h, float added) const;
    int GetMoveCurveFactorCount(float targetXPos) const;
    void UpdateScaleAndTran(float h);
    void StartMove();
    // The carousel index of the current task's soul type.
    int CenterIndexOfCurrentSoul() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    int CenterIndex() const;
    wuHunButton* Item(int index) const;
    static void RaiseSoul(const wuHunButton* item);
    static Engine::Ref<enHanceScrollView> mInstance;
    static const Engine::ClassInfo<enHanceScrollView> s_class;
};
