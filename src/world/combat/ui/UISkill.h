#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"
#include "world/combat/MainCharacterSkills.h"

// The skill window: the active and passive skills with learning and cultivation, and the
// quick-cast slot page. Its widgets talk only through the UI hub; the skills model answers each
// page change with the page's data.
class UISkill : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UISkill";

    void SetType(SkillType t);
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    // "0", "1" and "2" choose the active, passive and slot page; the page event follows.
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }

    SkillType m_startType = SkillType::Actively;
    bool b_Init = false;
    std::string lastJoin = "0";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UISkill> s_class;
    void RaisePage();
};
