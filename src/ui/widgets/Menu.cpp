/*
 * Keeps a list of labels paired with actions, lays them out in a row or column, and runs the
 * action of the one chosen. AddItem takes labels from m_cache or clones the first child of
 * m_parent, while RemoveItem and Clear deactivate labels and return them to the cache. Show places
 * the items, fits background and frame, and activates the object; a click or an outside touch ends
 * in Close. Adding items doesn't place them, so fill the menu before calling Show(true).
 */
#include "ui/widgets/Menu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// m_menu, m_hover, m_ignoreObject and m_frameBorder aren't registered: they are filled while the
// menu runs.
const Engine::ClassInfo<Menu> Menu::s_class = Engine::ClassInfo<Menu>("Menu")
                                                  .Field("m_background", &Menu::m_background)
                                                  .Field("m_frame", &Menu::m_frame)
                                                  .Field("m_direction", &Menu::m_direction)
                                                  .Field("m_selected", &Menu::m_selected)
                                                  .Field("m_beauty", &Menu::m_beauty)
                                                  .Field("m_isBeauty", &Menu::m_isBeauty)
                                                  .Field("m_parent", &Menu::m_parent)
                                                  .Field("m_padding", &Menu::m_padding)
                                                  .Field("m_delta", &Menu::m_delta)
                                                  .Field("m_offset", &Menu::m_offset)
                                                  .Field("m_cache", &Menu::m_cache);

// The names stand in the order of the enumerator values, so a new direction needs its name at the
// same index. The array is static because the returned span only points to it.
std::span<const std::string_view> EnumNames(Menu::Direction) {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical"};
    return names;
}

std::span<const std::string_view> EnumNames(Menu::Beauty) {
    static constexpr std::string_view names[] = {"First", "Zebra", "SubZebra", "Last"};
    return names;
}

namespace {

// Searches direct children only and returns the first match, or null for an item without
// decoration.
Engine::Transform* BeautyChild(Engine::Transform* item) {
    for (Engine::Transform* c : item->children())
        if (c->name() == "Beauty")
            return c;
    return nullptr;
}

}  // namespace

// Looks at touch 0 alone, and only in the frame where it begins. The object is set to null first,
// so callers get a defined value on every path.
bool Menu::FirstTouchBegan(Engine::SceneObject*& under) {
    under = nullptr;
    if (Engine::Input::touchCount() < 1)
        return false;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Began)
        return false;
    under = Engine::UI::EventCamera::Raycast(touch.position);
    return true;
}

// Reuses the cached label that has waited longest, dropping references whose label is gone.
// Otherwise it clones the first child of m_parent, so that parent needs at least one child as a
// pattern; the result is null if there is none or it carries no label.
Engine::UI::Label* Menu::TakeLabel() {
    while (!m_cache.empty()) {
        Engine::UI::Label* label = m_cache.front().Get();
        m_cache.erase(m_cache.begin());
        if (label)
            return label;
    }
    Engine::Transform* parent = m_parent.Get();
    if (!parent || parent->childCount() == 0)
        return nullptr;
    Engine::SceneObject* source = parent->GetChild(0)->sceneObject();
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*source, parent);
    copy->set_name(source->name());
    copy->transform()->set_localScale(Engine::Vector3::One());
    return copy->GetComponent<Engine::UI::Label>();
}

void Menu::AddItem(const std::string& text, Action action) {
    Engine::UI::Label* label = TakeLabel();
    if (!label)
        return;
    label->set_text(text);
    label->sceneObject()->set_active(true);
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(label->sceneObject());
    // The handlers hold references instead of raw pointers, because menu or label may be gone when
    // an event arrives. They are assigned, not added, so a reused label loses the handlers of its
    // former entry.
    const Engine::Ref<Menu> self(this);
    const Engine::Ref<Engine::UI::Label> item(label);
    listener->onHover = [self, item](Engine::SceneObject*, bool) {
        if (self && item)
            self->OnItemHover(item.Get());
    };
    listener->onClick = [self, item](Engine::SceneObject*) {
        if (self && item)
            self->OnItemClick(item.Get());
    };
    m_menu.emplace_back(item, std::move(action));
}

// Removes the first item with this text; later duplicates stay. The loop must end at the erase,
// which invalidates the iterator.
void Menu::RemoveItem(const std::string& text) {
    for (auto it = m_menu.begin(); it != m_menu.end(); ++it) {
        Engine::UI::Label* label = it->first.Get();
        if (!label || label->text() != text)
            continue;
        label->sceneObject()->set_active(false);
        m_cache.emplace_back(label);
        m_menu.erase(it);
        return;
    }
}

// Labels that no longer exist are dropped instead of cached.
void Menu::Clear() {
    for (const auto& [item, action] : m_menu)
        if (Engine::UI::Label* label = item.Get()) {
            label->sceneObject()->set_active(false);
            m_cache.emplace_back(label);
        }
    m_menu.clear();
}

// True marks an item whose decoration is hidden. For four items, First marks 0, Zebra 0 and 2,
// SubZebra 1 and 3, Last 3.
std::vector<bool> Menu::Undecorated(std::size_t count) const {
    std::vector<bool> set(count, false);
    for (std::size_t i = 0; i < count; ++i)
        switch (m_beauty) {
            case Beauty::First:
                set[i] = i == 0;
                break;
            case Beauty::Zebra:
                set[i] = i % 2 == 0;
                break;
            case Beauty::SubZebra:
                set[i] = i % 2 == 1;
                break;
            case Beauty::Last:
                set[i] = i + 1 == count;
                break;
        }
    return set;
}

void Menu::SizeBackground() {
    Engine::UI::Sprite* back = m_background.Get();
    Engine::Transform* parent = m_parent.Get();
    if (!back || !parent)
        return;
    Engine::UI::Sprite* frame = m_frame.Get();
    // Measured once, while the background still has its layout width: a frame of 220 around a
    // background of 200 gives a border of 10. After the resizing below, the difference would no
    // longer be the layout's.
    if (frame && m_frameBorder < 0)
        m_frameBorder = std::max(0, (frame->width() - back->width()) / 2);
    const int n = parent->childCount();
    // The absolute value allows a negative delta, as in a list growing downwards: three rows at
    // -40 with a padding of 10 give a height of 3 * 40 + 2 * 10 = 140.
    if (m_direction == Direction::Horizontal)
        back->set_width(n * static_cast<int>(std::fabs(m_delta.x)) +
                        2 * static_cast<int>(std::fabs(m_padding.x)));
    else
        back->set_height(n * static_cast<int>(std::fabs(m_delta.y)) +
                         2 * static_cast<int>(std::fabs(m_padding.y)));
    // The rows run from the item parent's origin along the delta; a background beside the parent
    // stands over their middle, not over the first row alone.
    Engine::Transform* b = back->transform();
    // Local positions can only be compared under a common parent. With three rows at -40, the
    // middle lies 40 below the parent's origin.
    if (b->parent() == parent->parent()) {
        Engine::Vector3 at = b->localPosition();
        const Engine::Vector3 middle = parent->localPosition() + m_delta * (static_cast<float>(n - 1) / 2.0f);
        if (m_direction == Direction::Horizontal)
            at.x = middle.x;
        else
            at.y = middle.y;
        b->set_localPosition(at);
    }
    if (frame) {
        frame->set_width(back->width() + 2 * m_frameBorder);
        frame->set_height(back->height() + 2 * m_frameBorder);
        if (frame->transform()->parent() == b->parent())
            frame->transform()->set_localPosition(b->localPosition());
    }
}

// Without layout the object is only activated and the items keep their places. With it, placing
// and sizing come first, so the menu appears finished.
void Menu::Show(bool layout) {
    if (layout && m_parent) {
        for (std::size_t i = 0; i < m_menu.size(); ++i)
            if (Engine::UI::Label* label = m_menu[i].first.Get())
                label->transform()->set_localPosition(m_delta * static_cast<float>(i));
        SizeBackground();
        if (m_isBeauty) {
            const std::vector<bool> plain = Undecorated(m_menu.size());
            std::size_t k = 0;
            for (const auto& [item, action] : m_menu) {
                Engine::Transform* beauty = item ? BeautyChild(item->transform()) : nullptr;
                if (!beauty)
                    continue;
                beauty->sceneObject()->set_active(!(k < plain.size() && plain[k]));
                ++k;
            }
        }
    }
    sceneObject()->set_active(true);
}

// Only hides the menu; its items and actions stay until Clear or RemoveItem.
void Menu::Close() {
    sceneObject()->set_active(false);
}

// The world position goes first and the offset is then added in local units; the other way round,
// the offset would be overwritten.
void Menu::SetPosition(float x, float y, float z) {
    transform()->set_position({x, y, z});
    transform()->set_localPosition(transform()->localPosition() + m_offset);
}

void Menu::MoveMarker(Engine::UI::Label* item) {
    // Uses world positions because marker and item need not share a parent.
    if (Engine::SceneObject* marker = m_selected.Get())
        marker->transform()->set_position(item->transform()->position());
}

// Picks the first item with this text and runs its action as a click would, but leaves the menu
// open.
void Menu::Select(const std::string& text) {
    for (const auto& [item, action] : m_menu)
        if (Engine::UI::Label* label = item.Get(); label && label->text() == text) {
            m_hover = item;
            MoveMarker(label);
            if (action)
                action(label->text());
            return;
        }
}

void Menu::Select(int index) {
    // Valid indexes run from 0 to the item count minus 1; others are ignored without moving the
    // marker.
    if (index < 0 || index >= static_cast<int>(m_menu.size()))
        return;
    const auto& [item, action] = m_menu[static_cast<std::size_t>(index)];
    Engine::UI::Label* label = item.Get();
    if (!label)
        return;
    m_hover = item;
    MoveMarker(label);
    if (action)
        action(label->text());
}

// Places the children of m_parent in child order, whereas Show follows the insertion order of
// m_menu. The two can differ once a label is reused, since it keeps its place among the children.
void Menu::Reposition() {
    Engine::Transform* parent = m_parent.Get();
    if (!parent)
        return;
    const std::vector<bool> plain = Undecorated(static_cast<std::size_t>(parent->childCount()));
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        child->set_localPosition(m_delta * static_cast<float>(i));
        if (m_isBeauty)
            if (Engine::Transform* beauty = BeautyChild(child))
                beauty->sceneObject()->set_active(!plain[static_cast<std::size_t>(i)]);
    }
    SizeBackground();
}

// A touch that begins on this very object won't close the menu; its children aren't covered and
// need entries of their own.
void Menu::AddIgnore(Engine::SceneObject* object) {
    m_ignoreObject.emplace_back(object);
}

void Menu::OnItemHover(Engine::UI::Label* item) {
    m_hover = Engine::Ref<Engine::UI::Label>(item);
    MoveMarker(item);
}

void Menu::OnItemClick(Engine::UI::Label* item) {
    m_hover = Engine::Ref<Engine::UI::Label>(item);
    MoveMarker(item);
    // The loop is left right after the action, since iterating on would be invalid once the action
    // has changed m_menu.
    for (const auto& [label, action] : m_menu)
        if (label.Get() == item) {
            // The action may refill the menu: run a copy.
            if (Action run = action)
                run(item->text());
            break;
        }
    Close();
}

void Menu::OnUpdate() {
    Engine::SceneObject* under = nullptr;
    if (!FirstTouchBegan(under))
        return;
    // A touch beginning on an item must not close the menu here, or the item would be hidden
    // before its click arrives; OnItemClick closes it instead. A touch over nothing goes straight
    // to Close.
    if (under) {
        for (const auto& [label, action] : m_menu)
            if (label && label->sceneObject() == under)
                return;
        for (const auto& ignored : m_ignoreObject)
            if (ignored.Get() == under)
                return;
    }
    Close();
}
