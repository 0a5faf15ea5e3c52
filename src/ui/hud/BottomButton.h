#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class TweenAlpha;
class Tweener;
}  // namespace Engine::UI
class TimeTask;

// The bottom button bar of the main view: feature buttons with their red dots. Hidden by
// default; it slides in on request, hides itself after 6 s unless a guide runs, and hides before
// a window opens from it.
class BottomButton : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    void BottomBtnsCallBack(bool pShow, Action action);
    // Any dot of the bar is on (its own flag, whatever its parents).
    static bool CheckHpMpReminderShow();
    // A dot has turned on since it was last reported; always false while the bar shows.
    static bool CheckTips();
    void AutoHideBottomButton(bool bAdd);
    void HideBottomButton();
    void ForGuideWork();
    void WingReminder();
    void ChengJiuDotShow(bool show);
    void BaEquipRedDot(bool show);
    void OnSkillBookCanUse(bool show);
    void OnTianFuCanLvUp(bool show);
    void SocialReminder(bool show);

    // Buttons.
    void OpenMainCharacter();
    void MainPlayerBtnCallBack();
    void ForgeBtnCallBack();
    void ArtifactCallBack();
    void LeagueBtnCallBack();
    void FightSoulCallBack();
    void ComPouse();
    void TreasureBtnCallBack();
    void WingBtnCallBack();
    void OpenHeroCallBack();
    void OpenEquipHandbook();
    void SpecialRingBtnOnClick();
    // The social button: the social window, on the page it remembers.
    void SocialBtnCallBack();
    void ActionShopBtnCallBack();
    void OpenMedia();
    void OtherBtnCallBack();
    void OnCloseCallBackHandler();
    void OnDrag(Engine::SceneObject* go, Engine::Vector2 delta);

    Engine::Ref<Engine::UI::TweenAlpha> m_tp;
    std::vector<Engine::Ref<Engine::UI::Tweener>> m_Tweens;
    std::shared_ptr<TimeTask> m_HideBottomButtonTimeTask;

    static std::vector<Engine::Ref<Engine::SceneObject>> m_ReminderList;
    static std::vector<Engine::Ref<Engine::SceneObject>> m_doneCheckList;
    static Engine::Ref<Engine::Transform> trans;
    static bool show;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<BottomButton> s_class;
    Engine::SceneObject* Dot(const char* path) const;
    void SetDot(const char* path, bool on, bool raise = true);
    // The role dot: on for its own condition, else by the other two.
    void RoleDot(bool own, int which);
    void Close(bool pShow, const Action& action);
    void Hook(const char* path, void (BottomButton::*click)());
    bool IsShown() const;
};
