#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/EnumField.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// A context menu of text items, each bound to an action that gets the item's text. Features fill
// it on demand (Clear, AddItem for each entry, SetPosition at the tapped widget, Show(true)); a
// tap anywhere else closes it. Removed items keep their labels, inactive, for reuse.
class Menu : public Engine::Behaviour {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    // Which items lose their decoration (their "Beauty" child).
    enum class Beauty { First = 0, Zebra = 1, SubZebra = 2, Last = 3 };
    using Action = std::function<void(const std::string&)>;

    Engine::Ref<Engine::UI::Sprite> m_background;
    // A frame drawn around the background (beside it, under the same parent): sized with it, by
    // the border its layout gives it.
    Engine::Ref<Engine::UI::Sprite> m_frame;
    int m_frameBorder = -1;
    Direction m_direction = Direction::Vertical;
    Engine::Ref<Engine::SceneObject> m_selected;
    Beauty m_beauty = Beauty::First;
    bool m_isBeauty = false;
    Engine::Ref<Engine::Transform> m_parent;
    Engine::Vector3 m_padding;
    Engine::Vector3 m_delta;
    Engine::Vector3 m_offset;
    std::vector<Engine::Ref<Engine::UI::Label>> m_cache;
    Engine::Ref<Engine::UI::Label> m_hover;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ignoreObject;
    // The items in insertion order.
    std::vector<std::pair<Engine::Ref<Engine::UI::Label>, Action>> m_menu;

    void AddItem(const std::string& text, Action action);
    void RemoveItem(const std::string& text);
    void Clear();
    void Show(bool layout);
    void Close();
    void SetPosition(float x, float y, float z);
    void Select(const std::string& text);
    void Select(int index);
    void Reposition();
    void AddIgnore(Engine::SceneObject* object);
    void ClearIgnore() { m_ignoreObject.clear(); }

    // True when the first touch has just begun, with the object under it (or null).
    static bool FirstTouchBegan(Engine::SceneObject*& under);

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<Menu> s_class;
    Engine::UI::Label* TakeLabel();
    void MoveMarker(Engine::UI::Label* item);
    void OnItemHover(Engine::UI::Label* item);
    void OnItemClick(Engine::UI::Label* item);
    void SizeBackground();
    std::vector<bool> Undecorated(std::size_t count) const;
};

std::span<const std::string_view> EnumNames(Menu::Direction);
std::span<const std::string_view> EnumNames(Menu::Beauty);
ORRIN_UI_NAMED_ENUM(Menu::Direction);
ORRIN_UI_NAMED_ENUM(Menu::Beauty);
