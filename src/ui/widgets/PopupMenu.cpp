/*
 * Runs a selector whose list opens from a button and closes on a pick, a second button click or a
 * touch elsewhere. m_click holds the chosen option and m_active says whether the list is open.
 * Player picks arrive through OnOptionClick, picks made by code through SetMenu and Choose, and
 * both use SetClick to store the option and show its text.
 */
#include "ui/widgets/PopupMenu.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "ui/widgets/Menu.h"

const Engine::ClassInfo<PopupMenu> PopupMenu::s_class = Engine::ClassInfo<PopupMenu>("PopupMenu")
                                                            .Field("m_button", &PopupMenu::m_button)
                                                            .Field("m_label", &PopupMenu::m_label)
                                                            .Field("m_menu", &PopupMenu::m_menu)
                                                            .Field("m_click", &PopupMenu::m_click)
                                                            .Field("m_selected", &PopupMenu::m_selected)
                                                            .Field("m_labels", &PopupMenu::m_labels);

std::string PopupMenu::value() const {
    const Engine::UI::Label* chosen = m_click.Get();
    return chosen ? chosen->text() : std::string();
}

void PopupMenu::OnCreate() {
    // The handlers keep a Ref and test it on each call, so a click whose menu or option no longer
    // resolves does nothing.
    const Engine::Ref<PopupMenu> self(this);
    if (Engine::SceneObject* opener = m_button.Get())
        Engine::UI::EventListener::Get(opener)->onClick = [self](Engine::SceneObject*) {
            if (self)
                self->OnOpenerClick();
        };
    for (const auto& option : m_labels) {
        Engine::UI::Label* label = option.Get();
        if (!label)
            continue;
        Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(label->sceneObject());
        listener->onClick = [self, option](Engine::SceneObject*) {
            if (self && option)
                self->OnOptionClick(option.Get());
        };
        listener->onHover = [self, option](Engine::SceneObject*, bool) {
            if (self && option)
                self->MoveMarker(option.Get());
        };
    }
    // A choice set by the layout wins; otherwise the first entry is the default. Either way the
    // text is shown without running the action.
    if (!m_click && !m_labels.empty())
        m_click = m_labels.front();
    SetClick(m_click.Get());
}

void PopupMenu::SetClick(Engine::UI::Label* label) {
    if (!label)
        return;
    m_click = Engine::Ref<Engine::UI::Label>(label);
    if (Engine::UI::Label* shown = m_label.Get())
        shown->set_text(label->text());
}

void PopupMenu::MoveMarker(Engine::UI::Label* option) {
    if (Engine::SceneObject* marker = m_selected.Get(); marker && option)
        marker->transform()->set_position(option->transform()->position());
}

// The option must not be null, because its text is read for the action. With notify set the action
// runs even if this option was already chosen, unlike a player's click.
void PopupMenu::Choose(Engine::UI::Label* option, bool notify) {
    SetClick(option);
    MoveMarker(option);
    if (notify && m_action) {
        // Runs a copy, so an action that calls SetChangeAction does not destroy the function being
        // executed.
        Action run = m_action;
        run(option->text());
    }
}

void PopupMenu::SetMenu(const std::string& text, bool notify) {
    if (text.empty())
        return;
    // With duplicate texts the first match wins; with no match the choice stays as it was.
    for (const auto& option : m_labels)
        if (Engine::UI::Label* label = option.Get(); label && label->text() == text) {
            Choose(label, notify);
            return;
        }
}

void PopupMenu::SetMenu(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(m_labels.size()))
        return;
    if (Engine::UI::Label* label = m_labels[static_cast<std::size_t>(index)].Get())
        Choose(label, notify);
}

void PopupMenu::SetMenu(int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(m_labels.size()))
        return;
    if (Engine::UI::Label* label = m_labels[static_cast<std::size_t>(index)].Get())
        label->set_text(text);
}

void PopupMenu::CloseList() {
    m_active = false;
    if (Engine::SceneObject* list = m_menu.Get())
        list->set_active(false);
}

void PopupMenu::OnOpenerClick() {
    if (m_active) {
        CloseList();
        return;
    }
    m_active = true;
    if (Engine::SceneObject* list = m_menu.Get())
        list->set_active(true);
    // Hovering may have left the marker on another option, so it goes back to the chosen one.
    MoveMarker(m_click.Get());
}

void PopupMenu::OnOptionClick(Engine::UI::Label* option) {
    m_hover = Engine::Ref<Engine::UI::Label>(option);
    // Picking the option already chosen only closes the list.
    if (option != m_click.Get()) {
        SetClick(option);
        if (m_action) {
            Action run = m_action;
            run(option->text());
        }
    }
    CloseList();
}

void PopupMenu::OnUpdate() {
    Engine::SceneObject* under = nullptr;
    if (!m_active || !Menu::FirstTouchBegan(under))
        return;
    if (under) {
        // The opener's own click handler toggles the list. Closing here as well would clear
        // m_active first, and that click would open the list again.
        if (under == m_button.Get())
            return;
        // A touch on an option is left to its click handler, which closes the list after the
        // choice.
        for (const auto& option : m_labels)
            if (option && option->sceneObject() == under)
                return;
    }
    CloseList();
}
