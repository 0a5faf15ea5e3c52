#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// A list of clickable text items (the NPCs, monsters or portals of the current map); a click hands
// the item's kind and id back. Labels are never destroyed: hidden ones wait for reuse.
class MenuWorldMap : public Engine::Behaviour {
public:
    enum class Direction : int { Horizontal = 0, Vertical = 1 };
    enum class Beauty : int { First = 0, Zebra = 1, SubZebra = 2, Last = 3 };
    using Action = std::function<void(int kind, int id)>;

    // Kinds: 1 NPC, 2 monster, 3 portal; the text comes from the kind's table.
    void AddItem(int kind, int id, Action action);
    void RemoveItem(const std::string& text);
    void Clear();
    // Only layout 1 is laid out, and only with an item parent and at least one item.
    void Show(int layout);
    void Close();
    void Reposition();
    void SetPosition(Engine::Vector3 position);
    void AddIgnore(Engine::SceneObject* object);
    void ClearIgnore();
    bool Contains(Engine::SceneObject* object) const;
    void MemuOnHover(Engine::SceneObject* sender, bool state);
    void MemuOnClick(Engine::SceneObject* sender);

    // The text an item of that kind and id shows.
    static std::string ItemText(int kind, int id);
    // The shown items' labels, in menu order.
    std::vector<Engine::UI::Label*> Items() const;

    Engine::Ref<Engine::UI::Sprite> m_background;
    Direction m_direction = Direction::Vertical;
    Engine::Ref<Engine::SceneObject> m_selected;
    Beauty m_beauty = Beauty::First;
    bool m_isBeauty = false;
    Engine::Ref<Engine::Transform> m_parent;
    Engine::Vector3 m_padding{};
    Engine::Vector3 m_delta{};
    Engine::Vector3 m_offset{};
    std::vector<Engine::Ref<Engine::UI::Label>> m_cache;
    Engine::Ref<Engine::UI::Label> m_hover;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ignoreObject;

private:
    struct Entry {
        Engine::Ref<Engine::UI::Label> label;
        Action action;
        bool used = false;
    };
    void SizeBackground();
    void Adorn(const std::vector<Engine::SceneObject*>& items, int count);
    // Items in insertion order; a removed item's slot is taken by the next one added.
    std::vector<Entry> m_menu;
    std::vector<std::size_t> m_free;
};
