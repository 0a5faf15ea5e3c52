#pragma once

#include <any>
#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class Component;
class SceneObject;
class Transform;
namespace UI {
class TweenPosition;
}
}  // namespace Engine
class BottomButton;
class ControlKey;
class HeroButton;
class MainHeadInfo;
class MinChat;
class MinExp;
class MinHpMp;
class MinMap;
class MinMissionParty;
class OtherHeadInfo;
class Progress;
class RightButton;
class SkillButton;
class TopRightButtons;

// The in-game HUD window. It loads one layout, keeps a reference to each HUD part found in it and
// destroys the parts with itself: the parts move under the UI root's edge anchors when they start,
// so they no longer lie below this window. The skill bar has a layout of its own, made for the
// bar's node when that node carries none.
class UIMain : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIMain";

    // The parts' paths in the layout, in look-up order.
    static constexpr const char* kPartPaths[] = {"Control",
                                                 "TopRightButtons/Panel",
                                                 "TopRightButtons/tageBtn",
                                                 "HeadInfo",
                                                 "MinChat",
                                                 "Exp",
                                                 "Map",
                                                 "Mission_Party",
                                                 "OtherHeadInfo",
                                                 "RightButtons",
                                                 "SkillButtons",
                                                 "TopRightButtons",
                                                 "FindWay",
                                                 "BottomBtn",
                                                 "HpMp",
                                                 "HeroButtons",
                                                 "Progress"};

    bool IsIgnoreClose() override { return true; }

    // Asks the top-right buttons to hide their download-gift button.
    void HideDownBtn();
    // The bottom bar reports its slides here; the main view has nothing to do with them.
    void SetExpJoin(bool b) { (void)b; }
    // A timer callback that asks for the mall's shop list.
    void DelayFunction(const std::any& o);

    void SetFindWay(bool show);
    void HideTaskAndTeam();
    // The arrival on a map that does not hide the task and team panel brings it back.
    void ShowTaskAndTeam();
    void HideTopRight(bool isShow);

    Engine::Ref<ControlKey> m_controlKey;
    Engine::Ref<MainHeadInfo> m_mainHeadInfo;
    Engine::Ref<MinChat> m_minChat;
    Engine::Ref<MinExp> m_minExp;
    Engine::Ref<MinMap> m_minMap;
    Engine::Ref<MinMissionParty> m_minMissionParty;
    Engine::Ref<OtherHeadInfo> m_otherHeadInfo;
    Engine::Ref<RightButton> m_rightButton;
    Engine::Ref<SkillButton> m_skillButton;
    Engine::Ref<TopRightButtons> m_topRightButtons;
    Engine::Ref<BottomButton> m_bottomButton;
    Engine::Ref<MinHpMp> m_minHpMp;
    Engine::Ref<HeroButton> m_heroButton;
    Engine::Ref<Engine::Transform> m_topRight;
    Engine::Ref<Engine::Transform> m_tag;
    Engine::Ref<Progress> m_progress;
    Engine::Ref<Engine::Transform> m_clone;
    Engine::Ref<Engine::SceneObject> m_find;
    Engine::Ref<Engine::UI::TweenPosition> m_findTween;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;

private:
    void OnLoaded(bool success, Engine::SceneObject* clone);
    void FindParts(Engine::Transform& clone);

    bool m_subscribed = false;
    static const Engine::ClassInfo<UIMain> s_class;
};
