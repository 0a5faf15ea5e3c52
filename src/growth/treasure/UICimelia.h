#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "growth/treasure/CimeliaItem.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class CimeliaDef;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI

// The step preview of a treasure type: pages through the steps of the player's career and
// compares each step's attributes with the current level's.
class UICimeliaPreview : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_TitleLab, m_Name, m_TypeText, m_CareerText;
    Engine::Ref<Engine::SceneObject> m_CloseBtn, m_LastBtn, m_NextBtn, m_AttributeInfo;
    Engine::Ref<Engine::UI::Sprite> m_StepsSpr;
    Engine::Ref<Engine::UI::Texture> m_Tex;
    Engine::Ref<Engine::UI::Grid> m_BaseAttributeGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListBaseAtr;

    eCimeliaType m_CimeliaType = eCimeliaType::BloodJade;
    std::int32_t iSteps = 0;
    const CimeliaDef* curDef = nullptr;
    float time = 0.2f;
    std::int32_t currentLevel = 1;
    bool loop = false;
    CimeliaPictureAnimation m_picture;

    void Init(eCimeliaType type);
    void InitData();
    void CompareAttribute(std::int32_t id);
    void SetBtnShow();
    void LastOnClick();
    void NextOnClick();
    void CloseOnClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    std::size_t StepCount() const;
    static const Engine::ClassInfo<UICimeliaPreview> s_class;
};

// The component of the treasure window's layout: five tabs, the treasure cell, the medal page,
// the rule panel and the step preview.
class UICimeliaWindow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_CloseBtn, m_BtnItem, m_CimeliaItem, m_UIMedal, m_RuleTips, m_RuleClose,
        m_Preview;
    Engine::Ref<Engine::UI::Grid> m_LeftBtnGrid;
    Engine::Ref<Engine::UI::Label> m_RuleText, m_RuleTitle;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListBtn;

    void Show();
    void LeftBtnOnClick(eCimeliaType type, Engine::SceneObject* obj);
    void PreviewOnClickShow(eCimeliaType type);
    void IntroOnClickShow(eCimeliaType type);
    void SetLeftBtnName(eCimeliaType type);
    void SetLeftBtnRedState(eCimeliaType type);
    void SetLeftBtnState(eCimeliaType type);
    void SetLeftBtn();
    void RedRef();
    void CloseWnd();
    void CloseRuleWnd();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* Tab(eCimeliaType type) const;
    bool m_started = false;
    static const Engine::ClassInfo<UICimeliaWindow> s_class;
};

// The treasure window known to the window manager; a command "0" to "5" opens it on that type.
class UICimelia : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UICimelia";

    void SetCommand(const std::string& command) override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICimelia> s_class;
};
