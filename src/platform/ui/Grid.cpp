/*
 * Places the children of a node on a grid of equal cells or in a table sized to their widgets.
 * Both layouts collect and sort the children through FillChildren, work out positions from the top
 * left (bottom left for a table growing up), shift them by the pivot, and end in Finish, which
 * constrains the node to its panel and then calls onReposition. A layout runs at start, on a
 * direct Reposition, or at a late step after repositionNow, and the late step disables the
 * component again. Grid borrows two shared vectors while it works.
 */
#include "platform/ui/Grid.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {
namespace {

// t is not clamped, and the ends may run downwards, as in Table's Lerp(slack, 0, t).
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// In each of these name lists a name's index is its enumerator's value, so the order must follow
// the enum.
std::span<const std::string_view> EnumNames(ChildSorting) {
    static constexpr std::string_view names[] = {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"};
    return names;
}
std::span<const std::string_view> EnumNames(Grid::Arrangement) {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical"};
    return names;
}
std::span<const std::string_view> EnumNames(Table::Direction) {
    static constexpr std::string_view names[] = {"Down", "Up"};
    return names;
}

const ClassInfo<LayoutGroup> LayoutGroup::s_class =
    ClassInfo<LayoutGroup>("LayoutGroup")
        .Field("sorting", &LayoutGroup::m_sorting)
        .Field("pivot", &LayoutGroup::m_pivot)
        .Field("hideInactive", &LayoutGroup::m_hideInactive)
        .Field("keepWithinPanel", &LayoutGroup::m_keepWithinPanel);
const ClassInfo<Grid> Grid::s_class = ClassInfo<Grid>("Grid")
                                          .Base<LayoutGroup>()
                                          .Field("arrangement", &Grid::m_arrangement)
                                          .Field("cellWidth", &Grid::m_cellWidth)
                                          .Field("cellHeight", &Grid::m_cellHeight)
                                          .Field("maxPerLine", &Grid::m_maxPerLine)
                                          .Field("animateSmoothly", &Grid::m_animateSmoothly);
const ClassInfo<Table> Table::s_class = ClassInfo<Table>("Table")
                                            .Base<LayoutGroup>()
                                            .Field("columns", &Table::m_columns)
                                            .Field("direction", &Table::m_direction)
                                            .Field("padding", &Table::m_padding)
                                            .Field("cellAlignment", &Table::m_cellAlignment);

// false does not cancel a layout already asked for. true also enables the component, because the
// late step that does the work would otherwise not come.
void LayoutGroup::set_repositionNow(bool value) {
    if (!value)
        return;
    m_reposition = true;
    set_enabled(true);
}

void LayoutGroup::OnStart() {
    Reposition();
    set_enabled(false);
}

void LayoutGroup::OnLateUpdate() {
    if (m_reposition)
        Reposition();
    set_enabled(false);
}

namespace {

// std::stable_sort takes a buffer from the heap on every call; a layout's children are few, so
// an insertion sort (stable too) orders them without one.
template <class Less>
void StableSort(std::vector<Transform*>& list, Less less) {
    // Insertion sort takes quadratic time, so longer lists go to the library sort in spite of its
    // buffer.
    if (list.size() > 64) {
        std::stable_sort(list.begin(), list.end(), less);
        return;
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        Transform* t = list[i];
        std::size_t j = i;
        // Moves left only past elements that t strictly precedes, so children with equal keys keep
        // their order.
        for (; j > 0 && less(t, list[j - 1]); --j)
            list[j] = list[j - 1];
        list[j] = t;
    }
}

// Spare room for the child lists of layouts: taken for one layout and handed back after it, so
// laying out again allocates nothing (a layout started from inside another finds none and makes
// its own).
std::vector<Transform*>& SpareList() {
    // Never deleted, so the reference stays valid even while other statics are being destroyed at
    // exit.
    static auto* spare = new std::vector<Transform*>;
    return *spare;
}
std::vector<Vector3>& SparePlaces() {
    static auto* spare = new std::vector<Vector3>;
    return *spare;
}

void SortByName(std::vector<Transform*>& list) {
    StableSort(list, [](Transform* a, Transform* b) { return a->name() < b->name(); });
}

// The group's children in its order into `list`; false when that order is the group's own Sort,
// which is left to the caller.
bool FillChildren(const LayoutGroup& group, std::vector<Transform*>& list) {
    // A borrowed list may still hold the pointers of the layout that used it last.
    list.clear();
    for (Transform* t : group.transform()->children())
        if (!group.hideInactive() || t->sceneObject()->activeInHierarchy())
            list.push_back(t);
    switch (group.sorting()) {
        case ChildSorting::None:
            break;
        case ChildSorting::Alphabetic:
            SortByName(list);
            break;
        case ChildSorting::Horizontal:
            StableSort(
                list, [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
            break;
        case ChildSorting::Vertical:
            // Compares with > because y points up: the topmost child has the largest y and comes
            // first.
            StableSort(
                list, [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
            break;
        // Custom, and any value outside the enum, ends here. On false the list is already filled
        // but still in child order.
        default:
            if (!group.onCustomSort)
                return false;
            StableSort(list, group.onCustomSort);
            break;
    }
    return true;
}

}  // namespace

void LayoutGroup::Sort(std::vector<Transform*>& list) const {
    SortByName(list);
}

std::vector<Transform*> LayoutGroup::GetChildList() const {
    std::vector<Transform*> list;
    if (!FillChildren(*this, list))
        Sort(list);
    return list;
}

void LayoutGroup::Finish() {
    m_reposition = false;
    if (m_keepWithinPanel)
        if (Panel* p = Panel::Find(transform())) {
            p->ConstrainTargetToBounds(transform(), true);
            if (auto* sv = p->sceneObject()->GetComponent<ScrollView>())
                sv->UpdateScrollbars(true);
        }
    // Runs last, when the node and scroll bars are already in step. The copy lets the callback
    // replace onReposition while it runs.
    if (onReposition) {
        auto fn = onReposition;
        fn();
    }
}

void Grid::OnStart() {
    // The first layout puts children in place at once, smooth or not.
    bool smooth = m_animateSmoothly;
    // Reposition reads the member itself, so the setting is switched off around the call and then
    // restored.
    m_animateSmoothly = false;
    Reposition();
    m_animateSmoothly = smooth;
    set_enabled(false);
}

void Grid::Reposition() {
    m_reposition = false;
    std::vector<Transform*> list;
    // The swap leaves the shared list empty, so a layout nested inside this one cannot touch the
    // children held here.
    list.swap(SpareList());
    if (!FillChildren(*this, list))
        Sort(list);
    int n = static_cast<int>(list.size());
    int maxCol = 0, maxRow = 0;
    std::vector<Vector3> places;
    places.swap(SparePlaces());
    places.assign(list.size(), Vector3{});
    for (int i = 0; i < n; ++i) {
        // With maxPerLine 3, child 7 is along 1, across 2. Horizontal makes that column 1, row 2,
        // so 200 by 200 cells put it at (200, -400).
        int along = m_maxPerLine > 0 ? i % m_maxPerLine : i;
        int across = m_maxPerLine > 0 ? i / m_maxPerLine : 0;
        int col = m_arrangement == Arrangement::Horizontal ? along : across;
        int row = m_arrangement == Arrangement::Horizontal ? across : along;
        maxCol = std::max(maxCol, col);
        maxRow = std::max(maxRow, row);
        places[i] = {m_cellWidth * col, -m_cellHeight * row, list[i]->localPosition().z};
    }
    // The shift can only follow the loop, which finds the last column and row. It spans cell
    // origins, not outer edges: three 200-wide columns have maxCol 2, so Center gives fx 200 and
    // the middle column lands on x 0. TopLeft would shift by zero.
    if (m_pivot != Pivot::TopLeft) {
        Vector2 po = PivotOffset(m_pivot);
        float fx = Lerp(0, maxCol * m_cellWidth, po.x);
        float fy = Lerp(-maxRow * m_cellHeight, 0, po.y);
        for (auto& p : places) {
            p.x -= fx;
            p.y -= fy;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (m_animateSmoothly) {
            auto* sp = SpringPosition::Begin(list[i]->sceneObject(), places[i], 15);
            sp->set_updateScrollView(true);
        } else {
            list[i]->set_localPosition(places[i]);
        }
    }
    // Handed back before Finish, so a layout started by onReposition can borrow them in turn.
    SpareList().swap(list);
    SparePlaces().swap(places);
    Finish();
}

// Works in two passes, since a cell's place depends on the widest and tallest child of its column
// and row. The pivot shift comes after both, from the bounds of the placed children.
void Table::Reposition() {
    m_reposition = false;
    std::vector<Transform*> list = GetChildList();
    std::size_t n = list.size();
    // Without a column count all children share one row; the minimum of 1 keeps the divisions
    // below valid when there are none.
    int cols = m_columns > 0 ? m_columns : static_cast<int>(std::max<std::size_t>(n, 1));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    std::size_t rows = (n + cols - 1) / cols;
    std::vector<Bounds> cells(n);
    std::vector<float> colW(cols, 0), rowH(rows, 0);
    for (std::size_t i = 0; i < n; ++i) {
        Bounds b = Widget::CalculateRelativeWidgetBounds(list[i], list[i], !m_hideInactive);
        // A child without widget bounds still takes a cell, as a box of no size at its own origin.
        if (b.empty)
            b = Bounds({0, 0, 0}, {0, 0, 0});
        Vector3 s = list[i]->localScale();
        b.min = Vector3::Scale(b.min, s);
        b.max = Vector3::Scale(b.max, s);
        cells[i] = b;
        colW[i % cols] = std::max(colW[i % cols], b.size().x);
        rowH[i / cols] = std::max(rowH[i / cols], b.size().y);
    }
    float y = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (int c = 0; c < cols; ++c) {
            std::size_t i = r * cols + c;
            // The last row may be short.
            if (i >= n)
                break;
            const Bounds& b = cells[i];
            Vector2 align = PivotOffset(m_cellAlignment);
            Vector3 pos = list[i]->localPosition();
            // Subtracting b.min.x lines up the box's left edge, wherever the child's own origin
            // lies. A box from -50 to 50 in a 140-wide column, with x 0, padding 5 and Center,
            // gets 5 + 50 + 20 = 75 and so covers 25 to 125 of the column's 5 to 145.
            pos.x = x + m_padding.x - b.min.x + Lerp(0, colW[c] - b.size().x, align.x);
            float slack = rowH[r] - b.size().y;
            // Down hangs the box's top edge below y and lowers it by the slack, fully for a bottom
            // alignment; Up stands its bottom edge on y and raises it, fully for a top one.
            if (m_direction == Direction::Down)
                pos.y = -(y + m_padding.y) - b.max.y - Lerp(slack, 0, align.y);
            else
                pos.y = y + m_padding.y - b.min.y + Lerp(0, slack, align.y);
            list[i]->set_localPosition(pos);
            x += colW[c] + 2 * m_padding.x;
        }
        y += rowH[r] + 2 * m_padding.y;
    }
    if (m_pivot != Pivot::TopLeft && n) {
        Bounds all = Widget::CalculateRelativeWidgetBounds(transform(), transform(), !m_hideInactive);
        if (!all.empty) {
            Vector2 po = PivotOffset(m_pivot);
            float fx = Lerp(0, all.size().x, po.x);
            // For Center and a height of 300, Down gives -150, so subtracting it raises the rows
            // by 150; Up gives 150 and lowers them.
            float fy =
                m_direction == Direction::Down ? Lerp(-all.size().y, 0, po.y) : Lerp(0, all.size().y, po.y);
            for (Transform* t : transform()->children()) {
                Vector3 p = t->localPosition();
                p.x -= fx;
                p.y -= fy;
                // A child with an enabled SpringPosition has its target shifted by the same
                // amount, and its present position is left alone.
                if (auto* sp = t->sceneObject()->GetComponent<SpringPosition>(); sp && sp->enabled())
                    sp->set_target(sp->target() - Vector3{fx, fy, 0});
                else
                    t->set_localPosition(p);
            }
        }
    }
    // Reached with no children too, so onReposition hears of an empty layout as well.
    Finish();
}

}  // namespace Engine::UI
