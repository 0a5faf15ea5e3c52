/*
 * Switches the skill window between its list pages and its slot page, and writes the name and
 * description of the selected quick slot. Two events drive it once OnCreate has subscribed:
 * OpenInterFace carries the page to show, SkillSlot_Select the skill to describe. Enabling and
 * disabling work as a pair, which hides a line and shows it again and moves the outer tabs down
 * and back up. The current page is static, so the tabs can set it without a pointer to the window.
 */
#include "world/combat/ui/UISkillMeshControl.h"

#include "config/tables/CharacterCombat.h"
#include "core/StoreReviewSwitch.h"
#include "helpers/WidgetSet.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/CombatHooks.h"

SkillType UISkillMeshControl::m_currentSelect = SkillType::Actively;

const Engine::ClassInfo<UISkillMeshControl> UISkillMeshControl::s_class =
    Engine::ClassInfo<UISkillMeshControl>("UISkillMeshControl")
        .Field("m_skillList", &UISkillMeshControl::m_skillList)
        .Field("m_skillInfo", &UISkillMeshControl::m_skillInfo)
        .Field("m_skillSlots", &UISkillMeshControl::m_skillSlots)
        .Field("m_skillButtons", &UISkillMeshControl::m_skillButtons)
        .Field("m_line", &UISkillMeshControl::m_line)
        .Field("m_tabBrith", &UISkillMeshControl::m_tabBrith)
        .Field("m_tabTitle", &UISkillMeshControl::m_tabTitle)
        .Field("m_tianFuBtn", &UISkillMeshControl::m_tianFuBtn)
        .Field("m_fashionBtn", &UISkillMeshControl::m_fashionBtn)
        .Field("m_skillNamLabel", &UISkillMeshControl::m_skillNamLabel)
        .Field("m_skillDesLabel", &UISkillMeshControl::m_skillDesLabel)
        .Field("activeBtn", &UISkillMeshControl::activeBtn)
        .Field("passiveBtn", &UISkillMeshControl::passiveBtn)
        .Field("setBtn", &UISkillMeshControl::setBtn);

namespace {

// Distance in local y, taken off on enable and added back on disable: a tab laid out at 200 stands
// at 50 while the window is open.
constexpr float kTabShift = 150;

using WidgetSet::Show;

}  // namespace

void UISkillMeshControl::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::OpenInterFace, this, &UISkillMeshControl::OpenInterface);
    UIEM::instance().AddEvent(UIEventEnum::SkillSlot_Select, this, &UISkillMeshControl::DisplaySelectSkill);
}

void UISkillMeshControl::OnDestroy() {
    // The event manager may be gone before this object; then there is nothing left to unsubscribe
    // from.
    if (!UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::OpenInterFace, this, &UISkillMeshControl::OpenInterface);
    UIEM::instance().RemoveEvent(UIEventEnum::SkillSlot_Select, this,
                                 &UISkillMeshControl::DisplaySelectSkill);
}

// Moves relative to where the tabs stand now, so a shift has to be followed by its opposite; two
// enables' worth in a row would add up.
void UISkillMeshControl::ShiftTabs(float dy) {
    if (StoreReviewSwitch::IsInReview)
        return;
    for (const auto* tab : {&m_tabBrith, &m_tabTitle, &m_tianFuBtn, &m_fashionBtn})
        if (Engine::SceneObject* o = tab->Get()) {
            Engine::Vector3 p = o->transform()->localPosition();
            p.y += dy;
            o->transform()->set_localPosition(p);
        }
}

void UISkillMeshControl::OnEnable() {
    // Every opening starts on the active skills, matching the tab that
    // ActivelySkillButton::OnDisable leaves lit.
    m_currentSelect = SkillType::Actively;
    Show(m_line, false);
    ShiftTabs(-kTabShift);
}

void UISkillMeshControl::OnDisable() {
    Show(m_line, true);
    ShiftTabs(kTabShift);
}

void UISkillMeshControl::OpenInterface(SkillType type) {
    // Both skill kinds share the list and info panels; a type such as Set brings up the slots and
    // their buttons.
    const bool list = type == SkillType::Actively || type == SkillType::Passivity;
    Show(m_skillList, list);
    Show(m_skillInfo, list);
    Show(m_skillSlots, !list);
    Show(m_skillButtons, !list);
}

// A null def comes from an empty slot and blanks both texts, so the last skill's words don't
// linger.
void UISkillMeshControl::DisplaySelectSkill(const SkillDef* def) {
    if (Engine::UI::Label* name = m_skillNamLabel.Get())
        name->set_text(def ? def->m_name : std::string());
    if (Engine::UI::Label* des = m_skillDesLabel.Get())
        des->set_text(def ? def->m_explain : std::string());
}
