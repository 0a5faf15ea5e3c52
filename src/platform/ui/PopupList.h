#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::UI {

class Label;

// A choice among texts. A click on it opens a list below it, one label per item (child object
// "Drop-down List" with a panel in front of the popup's own); a click on an item chooses it and
// closes the list, a press anywhere else closes it too. The text label shows the choice; change
// methods and functions hear every new choice, with current() set.
class PopupList : public Behaviour, public PointerHandler {
public:
    PopupList() = default;

    const std::vector<std::string>& items() const noexcept { return m_items; }
    void AddItem(std::string text);
    void ClearItems();
    const std::string& value() const noexcept { return m_value; }
    void set_value(std::string value);
    Label* textLabel() const;
    void set_textLabel(Label* label);
    int itemHeight() const noexcept { return m_itemHeight; }
    void set_itemHeight(int h) { m_itemHeight = h; }
    int fontSize() const noexcept { return m_fontSize; }
    void set_fontSize(int size) { m_fontSize = size; }

    // While on, a pressed item's label takes the highlight colour (the others their own);
    // switching it off gives every item its own colour back.
    bool highlight() const noexcept { return m_highlight; }
    void set_highlight(bool on);
    void HighlightItem(SceneObject* item);
    Color m_highlightColor{1, 0.85f, 0.4f, 1};

    bool isOpen() const;
    void Show();
    void Close();
    // The list's object while open.
    SceneObject* listObject() const;

    std::vector<MethodRef> m_onChange;
    int AddOnChange(std::function<void(const std::string&)> fn) {
        return m_changeHandlers.Add(std::move(fn));
    }
    void RemoveOnChange(int handle) { m_changeHandlers.Remove(handle); }
    static PopupList* current();

    void HandleClick() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    std::vector<std::string> m_items;
    std::string m_value;
    Ref<Label> m_textLabel;
    int m_itemHeight = 30;
    int m_fontSize = 20;
    // The room between the popup's rectangle and its items, as the list's frame keeps it.
    Vector2 m_padding;
    bool m_highlight = false;

private:
    static const ClassInfo<PopupList> s_class;

    Ref<SceneObject> m_list;
    bool m_openedThisFrame = false;
    HandlerList<const std::string&> m_changeHandlers;
};

}  // namespace Engine::UI
