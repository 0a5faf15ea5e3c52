#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "ui/framework/SettingBtnType.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class BaseSettingPanel;
class AutoSkillPanel;
class TopBtn;

// The settings window's frame: the tab buttons, the close button and the tab strip's hub wiring.
class SystemPanel : public Engine::Behaviour {
public:
    // Every show selects the base page first; a page asked for follows.
    void Show();
    void CloseBtnCallBack();
    void BaseBtnClick();
    void AutoBtnClick();
    void PushBtnClick();
    void OtherBtnClick();
    void SkillBtnClick();

    Engine::Ref<BaseSettingPanel> m_basePanel;
    // The auto-potion page belongs to auto play; the frame only holds its object.
    Engine::Ref<Engine::SceneObject> m_autoPanel;
    Engine::Ref<AutoSkillPanel> m_skillPanel;
    Engine::Ref<Engine::SceneObject> m_bottomPanel;
    Engine::Ref<TopBtn> m_topPanel;
    Engine::Ref<Engine::SceneObject> m_baseBtn;
    Engine::Ref<Engine::SceneObject> m_autoBtn;
    Engine::Ref<Engine::SceneObject> m_pushBtn;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SystemPanel> s_class;
    void OnTopBtnRef(SettingBtnType type);
};

// The tab strip: selects one page and shows which tab is chosen.
class TopBtn : public Engine::Behaviour {
public:
    void ChangeBtnStatus(SettingBtnType type);

    Engine::Ref<Engine::UI::Label> m_baseBtnValue;
    Engine::Ref<Engine::UI::Label> m_autoBtnValue;
    Engine::Ref<Engine::UI::Label> m_pushBtnValue;
    Engine::Ref<Engine::UI::Label> m_otherBtnValue;
    Engine::Ref<Engine::UI::Label> m_skillBtnValue;
    Engine::Ref<Engine::UI::Sprite> m_baseBtnSprite;
    Engine::Ref<Engine::UI::Sprite> m_autoBtnSprite;
    Engine::Ref<Engine::UI::Sprite> m_pushBtnSprite;
    Engine::Ref<Engine::UI::Sprite> m_otherBtnSprite;
    Engine::Ref<Engine::UI::Sprite> m_skillBtnSprite;
    Engine::Ref<Engine::SceneObject> m_basePanel;
    Engine::Ref<Engine::SceneObject> m_autoPanel;
    Engine::Ref<Engine::SceneObject> m_pushPanel;
    Engine::Ref<Engine::SceneObject> m_bottomPanel;
    Engine::Ref<Engine::SceneObject> m_skillPanel;
    Engine::Ref<Engine::SceneObject> m_OtherPanel;
    // A layout may name other sprites for the two tab states.
    std::string m_String_1_new;
    std::string m_String_2_new;
    std::string String_1 = "ui_common_tab_04";
    std::string String_2 = "ui_common_tab_03";

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<TopBtn> s_class;
};
