/*
 * Runs the skill window's tabs and its learn and close buttons. A tab click stores the page in
 * UISkillMeshControl and raises SkillType_Click; the subscribed tabs all hear it, and each lights
 * or dims itself by comparing the page with its own. The passive tab adds a lock, checked both
 * when it is enabled and when it is clicked. The learn button only raises an event, while the
 * close button may also lead back to the book shop.
 */
#include "world/combat/ui/UISkillTabs.h"

#include <functional>

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/TabLock.h"
#include "world/combat/CombatHooks.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/units/UnitHooks.h"

namespace {

// Registers the members the tabs inherit from SkillTabButton under the concrete class's name, so a
// new tab type needs just one line.
template <class T>
Engine::ClassInfo<T> Tab(const char* name) {
    Engine::ClassInfo<T> info(name);
    info.Field("m_label", &T::m_label)
        .Field("m_bg", &T::m_bg)
        .Field("toggle", &T::toggle)
        .Field("m_reminder", &T::m_reminder)
        .Method("Click", &T::Click);
    return info;
}

void RaisePage(SkillType type) {
    // Stored before the event goes out, so a handler that reads m_currentSelect already finds the
    // new page.
    UISkillMeshControl::m_currentSelect = type;
    UIEM::instance().OnEvent<SkillType>(UIEventEnum::SkillType_Click, type);
}

}  // namespace

const Engine::ClassInfo<ActivelySkillButton> ActivelySkillButton::s_class =
    Tab<ActivelySkillButton>("ActivelySkillButton");
const Engine::ClassInfo<PassivitySkillButton> PassivitySkillButton::s_class =
    Tab<PassivitySkillButton>("PassivitySkillButton");
const Engine::ClassInfo<SetSkillButton> SetSkillButton::s_class = Tab<SetSkillButton>("SetSkillButton");
const Engine::ClassInfo<SkillLearnButton> SkillLearnButton::s_class =
    Engine::ClassInfo<SkillLearnButton>("SkillLearnButton").Method("Click", &SkillLearnButton::Click);
const Engine::ClassInfo<CloseSkillButton> CloseSkillButton::s_class =
    Engine::ClassInfo<CloseSkillButton>("CloseSkillButton").Method("Close", &CloseSkillButton::Close);

void SkillTabButton::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SkillType_Click, this, &SkillTabButton::Reset);
}

void SkillTabButton::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::SkillType_Click, this, &SkillTabButton::Reset);
}

// Runs on every subscribed tab for one click: with Passivity raised, the passive tab turns bright
// and the other two dark, with no tab knowing the others.
void SkillTabButton::Reset(SkillType type) {
    const bool own = type == m_page;
    GameHelpers& helpers = GameHelpers::instance();
    if (Engine::UI::Label* label = m_label.Get())
        label->set_color(own ? helpers.RightBrightColor : helpers.RightDarkColor);
    if (Engine::UI::Toggle* t = toggle.Get())
        t->set_value(own);
}

void SkillTabButton::Click() {
    RaisePage(m_page);
}

void ActivelySkillButton::OnDisable() {
    // Lit on the way out because the next opening resets the page to Actively without raising
    // SkillType_Click.
    if (Engine::UI::Toggle* t = toggle.Get())
        t->set_value(true);
}

void PassivitySkillButton::OnEnable() {
    // Asked again on each enable, since the function may have opened while the window was closed.
    const bool open = UnitHooks::IsFunctionOpen()(Function_Type::Passivity_Skill, false);
    ShowLock(open);
    Engine::UI::Toggle* t = toggle.Get();
    if (!t)
        return;
    if (open) {
        t->set_enabled(true);
    } else {
        // Switched off before it is disabled, so a locked tab doesn't stay lit. The open branch
        // leaves the value alone, as Reset decides it.
        t->set_value(false);
        t->set_enabled(false);
    }
}

// While the function is closed the click ends here: no page is stored and no event raised, so the
// current tab stays lit.
void PassivitySkillButton::Click() {
    if (!UnitHooks::IsFunctionOpen()(Function_Type::Passivity_Skill, true))
        return;
    // Reached while the window stayed open: the tab drops its lock as it opens.
    ShowLock(true);
    if (Engine::UI::Toggle* t = toggle.Get())
        t->set_enabled(true);
    RaisePage(SkillType::Passivity);
}

void PassivitySkillButton::ShowLock(bool open) {
    // A locked tab says on itself the level that opens it, under its name: the floating notice of a
    // tap fades, and a tab that looks like any other invites the tap.
    TabLock::Write(sceneObject(),
                   open ? std::string() : UnitHooks::FunctionLockText()(Function_Type::Passivity_Skill));
}

void SkillLearnButton::Click() {
    // Carries no skill; whoever handles the event has to know which one is shown.
    UIEM::instance().OnEvent(UIEventEnum::Skill_Learn_Button);
}

void CloseSkillButton::OnStart() {
    Engine::Ref<CloseSkillButton> self(this);
    // Holds a Ref and tests it at click time, so a click that finds the button gone is dropped.
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (CloseSkillButton* button = self.Get())
            button->Close();
    };
}

void CloseSkillButton::Close() {
    UIManager::instance().CloseUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    GameHelpers& helpers = GameHelpers::instance();
    // Set when the window was entered from the book shop; otherwise closing ends with CloseUI.
    if (helpers.IsOpenBookShop) {
        UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
        CombatHooks::BackToBookShop()();
        // Cleared last, so the handlers above still see where the window came from, and cleared at
        // all so that the next ordinary close doesn't reopen the shop.
        helpers.IsOpenBookShop = false;
    }
}
