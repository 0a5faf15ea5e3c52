/*
 * Shows a long list with a fixed set of child items, by moving those left behind to the other end
 * of the row as the panel's clip region moves. OnStart finds the scroll view and panel, listens
 * for clip moves and lays the children out unless that was done already. Place sorts, spaces and
 * fills them, then calls Wrap, which afterwards runs on clip moves. An item's list index is not
 * stored but read back from its local position, so the position has to be set before Fill.
 */
#include "platform/ui/WrapContent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace Engine::UI {

const ClassInfo<WrapContent> WrapContent::s_class = ClassInfo<WrapContent>("WrapContent")
                                                        .Field("itemSize", &WrapContent::m_itemSize)
                                                        .Field("cullContent", &WrapContent::m_cullContent)
                                                        .Field("minIndex", &WrapContent::m_minIndex)
                                                        .Field("maxIndex", &WrapContent::m_maxIndex);

// Without a scroll view, or with any movement other than Vertical, the row runs along x.
bool WrapContent::horizontal() const {
    ScrollView* sv = m_scroll.Get();
    return !sv || sv->movement() != ScrollView::Movement::Vertical;
}

void WrapContent::OnStart() {
    m_scroll = sceneObject()->GetComponentInParent<ScrollView>();
    m_panel = Panel::Find(transform());
    if (Panel* p = m_panel.Get()) {
        Ref<WrapContent> self(this);
        // The listener goes through a Ref tested at each call, so it does nothing once the
        // component is gone or while it is inactive.
        m_listener = p->AddClipMoveListener([self](Panel&) {
            if (WrapContent* w = self.Get(); w && w->isActiveAndEnabled())
                w->Wrap();
        });
    }
    // An endless list has no edges to keep the content within.
    if (ScrollView* sv = m_scroll.Get(); sv && m_minIndex == m_maxIndex)
        sv->set_restrictWithinPanel(false);
    // A sort called from code before the start has set m_placed, and its order is kept.
    if (!m_placed)
        SortBasedOnScrollMovement();
}

void WrapContent::OnDestroy() {
    if (Panel* p = m_panel.Get())
        p->RemoveClipMoveListener(m_listener);
}

void WrapContent::SortBasedOnScrollMovement() {
    Place(false);
}

void WrapContent::SortAlphabetically() {
    Place(true);
}

void WrapContent::Place(bool byName) {
    // A sort may come before OnStart, and horizontal() needs the scroll view to pick the axis.
    if (!m_scroll)
        m_scroll = sceneObject()->GetComponentInParent<ScrollView>();
    // A copy, because SetSiblingIndex below reorders the children while they are walked.
    std::vector<Transform*> items(transform()->children().begin(), transform()->children().end());
    bool h = horizontal();
    if (byName)
        std::stable_sort(items.begin(), items.end(),
                         [](Transform* a, Transform* b) { return a->name() < b->name(); });
    else if (h)
        std::stable_sort(items.begin(), items.end(), [](Transform* a, Transform* b) {
            return a->localPosition().x < b->localPosition().x;
        });
    else
        std::stable_sort(items.begin(), items.end(), [](Transform* a, Transform* b) {
            // Vertical lists run downwards, so the highest item comes first; items at equal height
            // keep their sibling order.
            return a->localPosition().y > b->localPosition().y;
        });
    for (std::size_t i = 0; i < items.size(); ++i) {
        Transform* t = items[i];
        t->SetSiblingIndex(static_cast<int>(i));
        // With itemSize 100 a vertical list stands at y 0, -100, -200, which reads back as indices
        // 0, 1, 2.
        float at = static_cast<float>(i) * m_itemSize;
        Vector3 p = t->localPosition();
        t->set_localPosition(h ? Vector3{at, 0, p.z} : Vector3{0, -at, p.z});
        Fill(t->sceneObject(), static_cast<int>(i));
    }
    m_placed = true;
    // The region may already lie away from the start, so some items can be moved and filled a
    // second time here.
    Wrap();
}

// Rounding absorbs small float errors: y -299.9 at itemSize 100 is index 3. Positions before the
// start give negative indices, such as -1 for y 100.
int WrapContent::ListIndex(const SceneObject* item) const {
    Vector3 p = item->transform()->localPosition();
    return horizontal() ? static_cast<int>(std::lround(p.x / m_itemSize))
                        : static_cast<int>(std::lround(-p.y / m_itemSize));
}

void WrapContent::Fill(SceneObject* item, int childIndex) {
    if (onInitializeItem) {
        // Calls a copy, so the callback may replace or clear onInitializeItem while it runs.
        auto fn = onInitializeItem;
        fn(item, childIndex, ListIndex(item));
    }
}

void WrapContent::Wrap() {
    Panel* p = m_panel.Get();
    if (!p)
        p = Panel::Find(transform());
    if (!p || m_itemSize <= 0)
        return;
    const auto& children = transform()->children();
    // Fixed before the loop, so onInitializeItem must not remove children of this node.
    int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    // The region's corners in the node's space.
    auto corners = p->worldCorners();
    // Children are compared by local position, so the region is brought into the same space.
    Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    for (auto& c : corners)
        c = toLocal.MultiplyPoint(c);
    Vector3 center = (corners[0] + corners[2]) * 0.5f;
    bool h = horizontal();
    // Five items of 100 give extents 250 and span 500. With the region's centre at x 260, the item
    // at 0 is 260 behind and moves to 500, as index 5.
    float extents = m_itemSize * count * 0.5f;
    float span = extents * 2;
    bool bounded = m_minIndex < m_maxIndex;
    for (int i = 0; i < count; ++i) {
        Transform* t = children[i];
        Vector3 pos = t->localPosition();
        float distance = h ? pos.x - center.x : pos.y - center.y;
        // Behind by more than half the row: to the front (at most once round per item and call).
        float shift = 0;
        if (distance < -extents)
            shift = span;
        else if (distance > extents)
            shift = -span;
        if (shift != 0) {
            Vector3 moved = pos;
            (h ? moved.x : moved.y) += shift;
            // Worked out from the new position before it is applied, so a refused move leaves the
            // item where it was. With limits 0 to 9, a move to x 1000 would be index 10 and is
            // refused.
            int index = h ? static_cast<int>(std::lround(moved.x / m_itemSize))
                          : static_cast<int>(std::lround(-moved.y / m_itemSize));
            if (!bounded || (index >= m_minIndex && index <= m_maxIndex)) {
                t->set_localPosition(moved);
                Fill(t->sceneObject(), i);
                pos = moved;
            }
        }
        if (m_cullContent) {
            // Uses the position after a move, so an item just brought round is judged at its new
            // place.
            float d = h ? pos.x - center.x : pos.y - center.y;
            float half = h ? (corners[2].x - corners[0].x) * 0.5f : (corners[2].y - corners[0].y) * 0.5f;
            // Half an item is added so that an item stays until its far edge is out: with a half
            // region of 200 and itemSize 100, it is hidden from a distance of 250.
            bool visible = std::abs(d) < half + m_itemSize * 0.5f;
            // The item under the finger stays, or the drag would end.
            bool pressed = false;
            if (const TouchState* touch = EventCamera::currentTouch())
                pressed = touch->pressed.Get() == t->sceneObject();
            if (!pressed && t->sceneObject()->active() != visible)
                t->sceneObject()->set_active(visible);
        }
    }
}

}  // namespace Engine::UI
