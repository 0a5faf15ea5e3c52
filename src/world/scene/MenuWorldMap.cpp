/*
 * Runs a pop-up menu whose items are labels that get recycled rather than destroyed. AddItem takes
 * a label from the cache or clones the parent's first child, writes kind and id into the object's
 * name, and stores the callback in a slot of m_menu. RemoveItem and Clear hide labels and return
 * them to the cache. Show places the items and makes the menu visible. A click finds the slot by
 * its label, reads kind and id back from the name and passes them to the callback.
 */
#include "world/scene/MenuWorldMap.h"

#include <cmath>
#include <set>

#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/MapsWorld.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

ORRIN_CLASS(MenuWorldMap, "MenuWorldMap")
    .Field("m_background", &MenuWorldMap::m_background)
    .Field("m_direction", &MenuWorldMap::m_direction)
    .Field("m_selected", &MenuWorldMap::m_selected)
    .Field("m_beauty", &MenuWorldMap::m_beauty)
    .Field("m_isBeauty", &MenuWorldMap::m_isBeauty)
    .Field("m_parent", &MenuWorldMap::m_parent)
    .Field("m_padding", &MenuWorldMap::m_padding)
    .Field("m_delta", &MenuWorldMap::m_delta)
    .Field("m_offset", &MenuWorldMap::m_offset);

// Kinds are 1 for NPCs, 2 for monsters and 3 for portals. An unknown kind or an id without a row
// gives an empty text, and AddItem still adds the item with it.
std::string MenuWorldMap::ItemText(int kind, int id) {
    switch (kind) {
        case 1:
            if (const NpcDef* row = NpcDefManagerInstance::instance().GetDataByID(id))
                return std::string(row->m_name);
            break;
        case 2:
            if (const MonsterPropertyDef* row = MonsterPropertyDefManagerInstance::instance().GetDataByID(id))
                return std::string(row->m_name);
            break;
        case 3:
            if (const TransdoorsDef* row = TransdoorsDefManagerInstance::instance().GetDataByID(id))
                return GameHelpers::GetLanguageString(row->m_desLanguage);
            break;
        default:
            break;
    }
    return {};
}

void MenuWorldMap::AddItem(int kind, int id, Action action) {
    Engine::UI::Label* label = nullptr;
    // Cached labels may have been destroyed meanwhile, so dead references are thrown away until a
    // live one turns up or the cache is empty.
    while (!m_cache.empty() && !label) {
        label = m_cache.front().Get();
        m_cache.erase(m_cache.begin());
    }
    if (!label) {
        Engine::Transform* parent = m_parent.Get();
        // The first child serves as the template for new items, so with an empty cache and a
        // childless parent nothing is added.
        if (!parent || parent->childCount() == 0)
            return;
        Engine::SceneObject* first = parent->GetChild(0)->sceneObject();
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*first, parent);
        copy->set_name(first->name());
        copy->transform()->set_localScale(Engine::Vector3::One());
        label = copy->GetComponent<Engine::UI::Label>();
        if (!label)
            return;
    }
    Engine::SceneObject* object = label->sceneObject();
    // Kind 3 and id 12 give the name "3|12", which MemuOnClick takes apart again. Renaming the
    // object elsewhere would break the click.
    object->set_name(std::to_string(kind) + "|" + std::to_string(id));
    label->set_text(ItemText(kind, id));
    object->set_active(true);
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(object);
    // The handlers sit on the label's object and can outlive this menu, so they hold a reference
    // that is checked on each event instead of a bare pointer.
    Engine::Ref<MenuWorldMap> self(this);
    listener->onHover = [self](Engine::SceneObject* sender, bool state) {
        if (MenuWorldMap* menu = self.Get())
            menu->MemuOnHover(sender, state);
    };
    listener->onClick = [self](Engine::SceneObject* sender) {
        if (MenuWorldMap* menu = self.Get())
            menu->MemuOnClick(sender);
    };
    Entry entry{label, std::move(action), true};
    // Freed slots are filled before the list grows, so items are ordered by slot, not by time of
    // adding. After A, B and C, removing B and adding D gives A, D, C.
    if (!m_free.empty()) {
        m_menu[m_free.back()] = std::move(entry);
        m_free.pop_back();
    } else {
        m_menu.push_back(std::move(entry));
    }
}

// Removes only the first item in slot order whose text matches; others with the same text stay.
void MenuWorldMap::RemoveItem(const std::string& text) {
    for (std::size_t i = 0; i < m_menu.size(); ++i) {
        Entry& entry = m_menu[i];
        Engine::UI::Label* label = entry.used ? entry.label.Get() : nullptr;
        if (!label || label->text() != text)
            continue;
        label->sceneObject()->set_active(false);
        m_cache.push_back(entry.label);
        // The slot is emptied but not erased, since erasing would shift the later slots and spoil
        // the indices held in m_free. The label has to be cached before this reset drops it.
        entry = Entry{};
        m_free.push_back(i);
        return;
    }
}

void MenuWorldMap::Clear() {
    for (Entry& entry : m_menu)
        if (Engine::UI::Label* label = entry.used ? entry.label.Get() : nullptr) {
            label->sceneObject()->set_active(false);
            m_cache.push_back(entry.label);
        }
    m_menu.clear();
    // These indices point into m_menu, so they must go together with it.
    m_free.clear();
}

std::vector<Engine::UI::Label*> MenuWorldMap::Items() const {
    std::vector<Engine::UI::Label*> items;
    for (const Entry& entry : m_menu)
        if (Engine::UI::Label* label = entry.used ? entry.label.Get() : nullptr)
            items.push_back(label);
    return items;
}

// Only the axis of the layout is resized. Absolute values let a downward step be negative: 5
// children with a y step of -40 and a y padding of 10 give a height of 5 * 40 + 2 * 10 = 220.
// Fractions are cut off before multiplying.
void MenuWorldMap::SizeBackground() {
    Engine::UI::Sprite* background = m_background.Get();
    Engine::Transform* parent = m_parent.Get();
    if (!background || !parent)
        return;
    const int count = parent->childCount();
    if (m_direction == Direction::Horizontal)
        background->set_width(count * static_cast<int>(std::fabs(m_delta.x)) +
                              static_cast<int>(std::fabs(m_padding.x)) * 2);
    else
        background->set_height(count * static_cast<int>(std::fabs(m_delta.y)) +
                               static_cast<int>(std::fabs(m_padding.y)) * 2);
}

// Marked items have their "Beauty" child hidden and the others have it shown. With 5 items, Zebra
// marks 0, 2 and 4, and SubZebra marks 1 and 3.
void MenuWorldMap::Adorn(const std::vector<Engine::SceneObject*>& items, int count) {
    if (!m_isBeauty)
        return;
    std::set<int> marked;
    switch (m_beauty) {
        case Beauty::First:
            marked.insert(0);
            break;
        case Beauty::Zebra:
            for (int i = 0; i < count; i += 2)
                marked.insert(i);
            break;
        case Beauty::SubZebra:
            for (int i = 1; i < count; i += 2)
                marked.insert(i);
            break;
        case Beauty::Last:
            marked.insert(count - 1);
            break;
    }
    int k = 0;
    for (Engine::SceneObject* item : items) {
        Engine::Transform* beauty = item->transform()->Find("Beauty");
        if (!beauty)
            continue;
        beauty->sceneObject()->set_active(!marked.contains(k));
        // Only items that have a "Beauty" child use up a number; Reposition counts by child index
        // instead.
        ++k;
    }
}

// Any layout but 1, a missing parent or an empty menu leaves everything as it was, visibility
// included. With a step of (0, -40) the items land at 0, -40 and -80.
void MenuWorldMap::Show(int layout) {
    const std::vector<Engine::UI::Label*> items = Items();
    if (layout != 1 || !m_parent || items.empty())
        return;
    std::vector<Engine::SceneObject*> objects;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->transform()->set_localPosition(m_delta * static_cast<float>(i));
        objects.push_back(items[i]->sceneObject());
    }
    SizeBackground();
    Adorn(objects, static_cast<int>(objects.size()));
    sceneObject()->set_active(true);
}

// Only hides the menu; items and callbacks stay, so Show(1) can bring them back without refilling.
void MenuWorldMap::Close() {
    sceneObject()->set_active(false);
}

// Lays out the parent's children themselves, whether or not they are items in m_menu, and leaves
// the menu's visibility alone.
void MenuWorldMap::Reposition() {
    Engine::Transform* parent = m_parent.Get();
    if (!parent)
        return;
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        child->set_localPosition(m_delta * static_cast<float>(i));
        objects.push_back(child->sceneObject());
    }
    SizeBackground();
    // Every child takes part, by child index.
    if (!m_isBeauty)
        return;
    const int count = parent->childCount();
    for (int i = 0; i < count; ++i) {
        Engine::Transform* beauty = objects[static_cast<std::size_t>(i)]->transform()->Find("Beauty");
        if (!beauty)
            continue;
        bool mark = false;
        switch (m_beauty) {
            case Beauty::First:
                mark = i == 0;
                break;
            case Beauty::Zebra:
                mark = i % 2 == 0;
                break;
            case Beauty::SubZebra:
                mark = i % 2 == 1;
                break;
            case Beauty::Last:
                mark = i == count - 1;
                break;
        }
        beauty->sceneObject()->set_active(!mark);
    }
}

void MenuWorldMap::SetPosition(Engine::Vector3 position) {
    transform()->set_position(position);
    // The offset is in the parent's local units and must come second, because setting the world
    // position afterwards would overwrite it.
    transform()->set_localPosition(transform()->localPosition() + m_offset);
}

// Contains also answers true for objects listed here. Clear leaves the list alone, so it outlasts
// a refill of the menu.
void MenuWorldMap::AddIgnore(Engine::SceneObject* object) {
    m_ignoreObject.emplace_back(object);
}

void MenuWorldMap::ClearIgnore() {
    m_ignoreObject.clear();
}

bool MenuWorldMap::Contains(Engine::SceneObject* object) const {
    // Without this check, null would match an ignored object that has since been destroyed, as its
    // reference yields null too.
    if (!object)
        return false;
    for (Engine::UI::Label* label : Items())
        if (label->sceneObject() == object)
            return true;
    for (const Engine::Ref<Engine::SceneObject>& ignored : m_ignoreObject)
        if (ignored.Get() == object)
            return true;
    return false;
}

// The hover state is not read, so the selection marker stays on the last item after the pointer
// leaves.
void MenuWorldMap::MemuOnHover(Engine::SceneObject* sender, bool) {
    m_hover = sender ? sender->GetComponent<Engine::UI::Label>() : nullptr;
    Engine::UI::Label* hover = m_hover.Get();
    if (!hover)
        return;
    if (Engine::SceneObject* selected = m_selected.Get())
        selected->transform()->set_position(hover->transform()->position());
}

void MenuWorldMap::MemuOnClick(Engine::SceneObject* sender) {
    // Sets m_hover from the clicked object, so a click works without a hover event before it.
    MemuOnHover(sender, true);
    Engine::UI::Label* label = m_hover.Get();
    if (!label)
        return;
    for (const Entry& entry : m_menu) {
        if (!entry.used || entry.label.Get() != label || !entry.action)
            continue;
        const std::string& name = label->sceneObject()->name();
        const std::size_t bar = name.find('|');
        if (bar == std::string::npos)
            return;
        std::int32_t kind = 0, id = 0;
        if (!TableHelper::TryParseInt32(name.substr(0, bar), kind))
            kind = 0;
        if (!TableHelper::TryParseInt32(name.substr(bar + 1), id))
            id = 0;
        // A part that fails to parse has become 0, and a 0 in either place suppresses the
        // callback.
        if (kind != 0 && id != 0)
            entry.action(kind, id);
        return;
    }
}
