/*
 * Entries are gathered in m_list by Add or Reposition, optionally ordered by a comparison, and
 * then placed row by row by Sort, which empties the list. The direction only supplies a sign for
 * each axis, so one placement loop serves all four. Positions are local and overwrite whatever the
 * node had, z included.
 */
#include "ui/widgets/UITableSort.h"

#include <algorithm>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"

const Engine::ClassInfo<UITableSort> UITableSort::s_class =
    Engine::ClassInfo<UITableSort>("UITableSort")
        .Field("m_direction", &UITableSort::m_direction)
        .Field("m_wrapMode", &UITableSort::m_wrapMode)
        .Field("m_count", &UITableSort::m_count)
        .Field("m_padding", &UITableSort::m_padding);

std::span<const std::string_view> EnumNames(UITableSort::Direction) {
    // The names are listed in the order of the enum values, so a new direction must be added at
    // the same place in both.
    static constexpr std::string_view names[] = {"ToLeftTop", "ToRightTop", "ToRightBottom", "ToLeftBottom"};
    return names;
}

std::span<const std::string_view> EnumNames(UITableSort::WrapMode) {
    static constexpr std::string_view names[] = {"Absolute", "Relative"};
    return names;
}

namespace {

Engine::Vector2 Signs(UITableSort::Direction d) {
    switch (d) {
        case UITableSort::Direction::ToLeftTop:
            return {-1, 1};
        case UITableSort::Direction::ToRightTop:
            return {1, 1};
        case UITableSort::Direction::ToRightBottom:
            return {1, -1};
        case UITableSort::Direction::ToLeftBottom:
            return {-1, -1};
    }
    // Reached only for a value outside the enum, which is laid out like ToRightBottom.
    return {1, -1};
}

// Measured in the node's own space, so the node's own scale is not applied.
float HalfWidth(Engine::Transform* t) {
    const Engine::UI::Bounds b = Engine::UI::Widget::CalculateRelativeWidgetBounds(t, t);
    return b.empty ? 0 : b.extents().x;
}

}  // namespace

void UITableSort::Add(Engine::Transform* node) {
    m_list.emplace_back(node);
}

void UITableSort::Sort() {
    const Engine::Vector2 sign = Signs(m_direction);
    int row = 0;
    // Relative packing follows the last entry placed: a missing entry leaves no gap.
    float prevX = 0;
    float prevHalf = 0;
    for (std::size_t index = 0; index < m_list.size(); ++index) {
        const int i = static_cast<int>(index);
        // With three per row, entry 3 opens row 1 and entry 6 row 2. One step is enough because i
        // grows by one, and it must come before the null check so that missing entries still count
        // towards their row.
        if (m_count >= 1 && i >= m_count * (row + 1))
            ++row;
        Engine::Transform* t = m_list[index].Get();
        if (!t)
            continue;
        const float y = sign.y * static_cast<float>(row) * m_padding.y;
        if (m_wrapMode == WrapMode::Absolute) {
            // With three per row, entry 4 is in row 1, column 1; going right and down with padding
            // 50 by 20, it lands at (50, -20). An m_count of 0 or less leaves row at 0, so the
            // column is the index itself.
            const float column = static_cast<float>(i - row * std::max(m_count, 0));
            t->set_localPosition({sign.x * m_padding.x * column, y, 0});
            continue;
        }
        const float half = HalfWidth(t);
        const bool startsRow = m_count >= 1 ? i == row * m_count : i == 0;
        // The distance between neighbouring centres is both half widths plus the padding: halves
        // of 30 and 20 with padding 5 put the second entry 55 from the first.
        const float x = startsRow ? 0 : prevX + sign.x * (prevHalf + half + m_padding.x);
        t->set_localPosition({x, y, 0});
        prevX = x;
        prevHalf = half;
    }
    // Emptied so that the next Reposition does not place the same children twice.
    m_list.clear();
}

void UITableSort::Sort(const std::function<bool(Engine::Transform*, Engine::Transform*)>& comparison) {
    if (comparison)
        std::stable_sort(
            m_list.begin(), m_list.end(),
            [&comparison](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
                // Either argument may be null when a listed node is gone, so the comparison must
                // cope with that and still order consistently. Entries it considers equal keep the
                // order they were added in.
                return comparison(a.Get(), b.Get());
            });
    Sort();
}

void UITableSort::Reposition() {
    for (Engine::Transform* child : transform()->children())
        if (child->sceneObject()->active())
            m_list.emplace_back(child);
    Sort();
}
