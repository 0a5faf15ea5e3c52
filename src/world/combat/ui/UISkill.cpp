/*
 * Loads the skill window's layout and keeps its page in step with the page shared through
 * UISkillMeshControl. SetType stores a page in both places without announcing it, and RaisePage
 * writes the shared page again and raises the event. A command set before the layout is ready is
 * replayed once loading ends.
 */
#include "world/combat/ui/UISkill.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/ui/UISkillMeshControl.h"

const Engine::ClassInfo<UISkill> UISkill::s_class = Engine::ClassInfo<UISkill>("UISkill");

void UISkill::OnStart() {
    Engine::Ref<UISkill> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        UISkill* window = self.Get();
        if (!ok || !window)
            return;
        // "0" also stands for no waiting command, which is why it is put back after the replay.
        if (window->lastJoin != "0") {
            const std::string command = window->lastJoin;
            window->SetCommand(command);
            window->lastJoin = "0";
        }
        window->RaisePage();
        window->b_Init = true;
    });
}

void UISkill::RaisePage() {
    // The page shown follows the shared page, which the control's enabling put back to the first.
    UISkillMeshControl::m_currentSelect = m_startType;
    UIEM::instance().OnEvent<SkillType>(UIEventEnum::SkillType_Click, m_startType);
}

void UISkill::SetType(SkillType t) {
    m_startType = t;
    UISkillMeshControl::m_currentSelect = t;
}

void UISkill::SetCommand(const std::string& command) {
    lastJoin = command;
    if (command == "0")
        SetType(SkillType::Actively);
    else if (command == "1")
        SetType(SkillType::Passivity);
    else if (command == "2")
        SetType(SkillType::Set);
    // An unknown command keeps the page chosen before, and that page is still announced.
    RaisePage();
}

void UISkill::Show() {
    UIPanelBase::Show();
    // b_Init means that loading has just raised the page; this Show skips the repeat and clears
    // the flag, so the next one raises it again.
    if (!b_Init)
        RaisePage();
    else
        b_Init = false;
}

void UISkill::Hide() {
    UIEM::instance().OnEvent(UIEventEnum::Skill_Shader);
    UIPanelBase::Hide();
    // Back to the first page, so that an opening without SetType does not start on the page left
    // last.
    m_startType = SkillType::Actively;
    UISkillMeshControl::m_currentSelect = SkillType::Actively;
}
