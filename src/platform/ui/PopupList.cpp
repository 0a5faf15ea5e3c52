/*
 * Builds the open list as a child object with its own panel and one clickable label per item, and
 * takes it down when a choice or an outside press ends it. Being open is not kept as a flag: it
 * follows from whether m_list still refers to an object that is not about to be destroyed. A click
 * on an item closes the list and then runs set_value, which updates the text label before it tells
 * the listeners. OnUpdate watches for presses elsewhere, and disabling the component closes the
 * list too.
 */
#include "platform/ui/PopupList.h"

#include "platform/BoxCollider.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Engine::UI {
namespace {

Ref<PopupList> g_current;

}  // namespace

const ClassInfo<PopupList> PopupList::s_class = ClassInfo<PopupList>("PopupList")
                                                    .Field("items", &PopupList::m_items)
                                                    .Field("value", &PopupList::m_value)
                                                    .Field("textLabel", &PopupList::m_textLabel)
                                                    .Field("itemHeight", &PopupList::m_itemHeight)
                                                    .Field("fontSize", &PopupList::m_fontSize)
                                                    .Field("padding", &PopupList::m_padding)
                                                    .Field("onChange", &PopupList::m_onChange);

PopupList* PopupList::current() {
    return g_current.Get();
}

// Writes m_value directly instead of calling set_value, so the default choice reaches the label
// without telling the change listeners.
void PopupList::OnCreate() {
    if (m_value.empty() && !m_items.empty())
        m_value = m_items.front();
    if (Label* l = m_textLabel.Get())
        l->set_text(m_value);
}

void PopupList::AddItem(std::string text) {
    m_items.push_back(std::move(text));
}

void PopupList::ClearItems() {
    m_items.clear();
}

Label* PopupList::textLabel() const {
    return m_textLabel.Get();
}

void PopupList::set_textLabel(Label* label) {
    m_textLabel = label;
    if (label)
        label->set_text(m_value);
}

// Setting the present value again returns early and tells nobody. The text is not looked up in
// m_items, so a value outside the list is accepted.
void PopupList::set_value(std::string value) {
    if (value == m_value)
        return;
    m_value = std::move(value);
    if (Label* l = m_textLabel.Get())
        l->set_text(m_value);
    // A listener may set the value of another popup, so the outer one is put back afterwards
    // instead of current() being cleared.
    Ref<PopupList> previous = g_current;
    g_current = this;
    InvokeAll(m_onChange);
    // A method in m_onChange may have destroyed this popup, hence the check before its own handler
    // list is used.
    if (alive())
        m_changeHandlers.Invoke(m_value);
    g_current = previous;
}

// A list that something else has marked for destruction already counts as closed, so Show may
// build a new one without waiting for it to go.
SceneObject* PopupList::listObject() const {
    SceneObject* o = m_list.Get();
    return o && !o->destroyPending() ? o : nullptr;
}

void PopupList::set_highlight(bool on) {
    m_highlight = on;
    if (!on)
        HighlightItem(nullptr);
}

// Repaints the list's direct children. A null item matches no entry and so turns them all white;
// the colour restored is plain white, not a remembered one.
void PopupList::HighlightItem(SceneObject* item) {
    SceneObject* list = listObject();
    if (!list)
        return;
    Transform* t = list->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        SceneObject* entry = t->GetChild(i)->sceneObject();
        if (auto* label = entry->GetComponent<Label>())
            label->set_color(m_highlight && entry == item ? m_highlightColor : Color::White());
    }
}

bool PopupList::isOpen() const {
    return listObject() != nullptr;
}

void PopupList::Show() {
    if (isOpen() || m_items.empty())
        return;
    SceneObject* list = SceneObject::Create("Drop-down List");
    list->set_layer(sceneObject()->layer());
    list->transform()->SetParent(transform(), false);
    auto* panel = list->AddComponent<Panel>();
    // The search starts at the popup and goes up, so it cannot find the panel just added to the
    // child. With the popup's panel at depth 5 the list gets 6; with no panel above it gets 1.
    Panel* below = Panel::Find(transform());
    panel->set_depth((below ? below->depth() : 0) + 1);
    m_list = list;

    // Under the popup's own rectangle when it has one.
    float left = -50, bottom = 0, width = 100;
    // With a lower left corner of (-100, -20), a width of 200, padding (4, 4) and item height 30,
    // the items start at x -96 and y -24, -54, -84. Their width stays 200, as the padding only
    // shifts them.
    if (auto* w = sceneObject()->GetComponent<Widget>()) {
        auto c = w->localCorners();
        left = c[0].x + m_padding.x;
        bottom = c[0].y - m_padding.y;
        width = c[2].x - c[0].x;
    }
    Ref<PopupList> self(this);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        SceneObject* item = SceneObject::Create("Item " + std::to_string(i));
        item->set_layer(list->layer());
        item->transform()->SetParent(list->transform(), false);
        auto* label = item->AddComponent<Label>();
        label->set_pivot(Pivot::TopLeft);
        item->transform()->set_localPosition({left, bottom - static_cast<float>(i * m_itemHeight), 0});
        label->set_overflow(Label::Overflow::ClampContent);
        label->set_fontSize(m_fontSize);
        label->SetDimensions(static_cast<int>(width), m_itemHeight);
        label->set_text(m_items[i]);
        AddWidgetCollider(item);
        // The click handler holds its own copy of the text, so changing m_items while the list is
        // open does not alter what an item already shown will choose.
        std::string text = m_items[i];
        EventListener::Get(item)->onClick = [self, text](SceneObject*) {
            if (PopupList* p = self.Get()) {
                // Closing first lets the change listeners find the popup closed, and even open it
                // again.
                p->Close();
                p->set_value(text);
            }
        };
    }
    m_openedThisFrame = true;
}

void PopupList::Close() {
    if (SceneObject* list = listObject())
        Destroy(list);
    m_list.Reset();
}

void PopupList::HandleClick() {
    if (!enabled())
        return;
    if (isOpen())
        Close();
    else
        Show();
}

void PopupList::OnUpdate() {
    // The flag is read and cleared before the early return, so it shields a new list for one
    // update only. Without it, a press still reported in the frame of Show could close the list at
    // once.
    bool opened = m_openedThisFrame;
    m_openedThisFrame = false;
    SceneObject* list = listObject();
    if (!list || opened)
        return;
    // A press that lands neither on the list nor on the popup closes it.
    std::vector<Vector2> presses;
    if (Input::GetMouseButtonDown(0))
        presses.push_back(Input::mousePosition());
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began)
            presses.push_back(t.position);
    for (Vector2 p : presses) {
        SceneObject* hit = EventCamera::Raycast(p);
        // A press on the popup itself must not close the list here: the click that follows on
        // release would find it closed and open it again.
        bool inside = hit && (hit == sceneObject() || hit->transform()->IsChildOf(list->transform()));
        if (!inside) {
            Close();
            return;
        }
    }
}

void PopupList::OnDisable() {
    Close();
}

}  // namespace Engine::UI
