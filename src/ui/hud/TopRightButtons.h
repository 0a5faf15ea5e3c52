#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class TweenAlpha;
class TweenScale;
}  // namespace UI
}  // namespace Engine

// The top-right corner of the main view: the panel of entry buttons with its grid, the
// download-gift button, the panel's collapse and the hot-update hooks that supply part of the
// corner. Its entry buttons, notices and countdown effects are still to come.
class TopRightButtons : public Engine::Behaviour {
public:
    static constexpr const char* kHotFixClass = "HotFix.HFTopRightBtns";

    void HideDownBtn();
    void DownBtnClick() {}
    // Lays the entry grid out now and, while the corner is showing, again 2 s later.
    void RepositionGridBtns();
    void RePositionbtns();
    void CalculateTrail(Engine::Vector3 startPos, Engine::Vector3 endPos);

    // The panel's collapse.
    void OpenBtnCallBack(Engine::SceneObject* sender);
    void RightOpenHandler();
    void RightHideOrShowHandler(bool bShow);
    void ArenaTopRightTimeOut(bool b, bool IsFight);
    void ForGuideWork();
    void HideEffect();
    void SetBreath();
    void CheckPlayTweenScale();
    // The toggle's click as the layout binds it.
    void TagBtnClick();

    Engine::Ref<Engine::SceneObject> m_back;
    Engine::Ref<Engine::SceneObject> m_downBtn;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Grid> m_test;
    Engine::Ref<Engine::UI::TweenScale> m_bakcTweenScale;
    int m_tweenState = -1;
    bool m_is = false;
    Engine::Ref<Engine::SceneObject> mSender;
    Engine::Ref<Engine::SceneObject> m_worldBossBtn;
    Engine::Ref<Engine::SceneObject> m_breath;
    std::vector<Engine::Ref<Engine::SceneObject>> m_remindList;
    Engine::Ref<Engine::UI::TweenAlpha> m_breathTipTa;
    bool canTip = false;
    std::vector<Engine::Vector3> trailPos;
    int interPol = 20;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    void TweenBack(float scale, float duration);
    void Turn(Engine::SceneObject* sender, float degrees);
    void After(float seconds, void (TopRightButtons::*method)());

    void CallHotFix(const char* method);

    static const Engine::ClassInfo<TopRightButtons> s_class;
};
