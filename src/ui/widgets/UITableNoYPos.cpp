/*
 * A layout takes two passes over the children: the first measures each cell and widens its column
 * to fit, the second sets x from the column widths. For a pivot other than top left the result is
 * then shifted sideways as a whole. The component lays out once at start and then disables itself.
 */
#include "ui/widgets/UITableNoYPos.h"

#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Widget.h"

const Engine::ClassInfo<UITableNoYPos> UITableNoYPos::s_class =
    Engine::ClassInfo<UITableNoYPos>("UITableNoYPos")
        .Base<Engine::UI::LayoutGroup>()
        .Field("columns", &UITableNoYPos::columns)
        .Field("cellAlignment", &UITableNoYPos::cellAlignment)
        .Field("padding", &UITableNoYPos::padding);

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void UITableNoYPos::Init() {
    mInitDone = true;
    mPanel = Engine::Ref<Engine::UI::Panel>(Engine::UI::Panel::Find(transform()));
}

void UITableNoYPos::OnStart() {
    Init();
    Reposition();
    set_enabled(false);
}

void UITableNoYPos::Reposition() {
    // Reposition may be called before OnStart, so the panel lookup is done here if it is still
    // due.
    if (!mInitDone && isActiveAndEnabled())
        Init();
    m_reposition = false;
    const std::vector<Engine::Transform*> list = GetChildList();
    if (!list.empty()) {
        const std::size_t n = list.size();
        // Without a column count every child gets its own column in one row. The list is not
        // empty, so cols is at least 1 and the modulo below is valid.
        const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : n;
        std::vector<Engine::UI::Bounds> cells(n);
        std::vector<Engine::UI::Bounds> colBounds(cols);
        for (std::size_t i = 0; i < n; ++i) {
            Engine::UI::Bounds b =
                Engine::UI::Widget::CalculateRelativeWidgetBounds(list[i], list[i], !m_hideInactive);
            // A child without any bounds is treated as a point at its own origin, so it still
            // takes a place in its column.
            if (b.empty)
                b = Engine::UI::Bounds({0, 0, 0}, {0, 0, 0});
            // The bounds were measured in the child's own space; its scale brings them to the size
            // it has in the parent.
            const Engine::Vector3 s = list[i]->localScale();
            b.min = Engine::Vector3::Scale(b.min, s);
            b.max = Engine::Vector3::Scale(b.max, s);
            cells[i] = b;
            // With three columns, children 0, 3 and 6 share column 0, which becomes as wide as
            // their joined bounds.
            colBounds[i % cols].Encapsulate(b);
        }
        const float fx = Engine::UI::PivotOffset(cellAlignment).x;
        float offset = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Engine::UI::Bounds& b = cells[i];
            const Engine::UI::Bounds& c = colBounds[i % cols];
            Engine::Vector3 p = list[i]->localPosition();
            // For a cell from 0 to 40 in a column 100 wide, with fx 0.5, padding 5 and offset 0,
            // the Lerp gives -30 and x is 20 - 20 + 30 + 5 = 35. The cell then covers 35 to 75,
            // centred in the column's 5 to 105.
            p.x = offset + b.extents().x - b.center().x - Lerp(0, b.size().x - c.size().x, fx) + padding.x;
            list[i]->set_localPosition(p);
            // Padding counts on both sides, so a column 100 wide with padding 5 moves the next one
            // by 110.
            offset += c.size().x + 2 * padding.x;
            if (columns > 0 && (i + 1) % cols == 0)
                offset = 0;
        }
        if (m_pivot != Engine::UI::Pivot::TopLeft) {
            // Measured only now, because the total width depends on the positions just set. A
            // table 300 wide with a pivot offset of 0.5 moves 150 to the left.
            const Engine::UI::Bounds all =
                Engine::UI::Widget::CalculateRelativeWidgetBounds(transform(), transform());
            const float shift = Lerp(0, all.empty ? 0 : all.size().x, Engine::UI::PivotOffset(m_pivot).x);
            for (Engine::Transform* child : transform()->children()) {
                if (auto* spring = child->sceneObject()->GetComponent<Engine::UI::SpringPosition>()) {
                    Engine::Vector3 target = spring->target();
                    target.x -= shift;
                    spring->set_target(target);
                } else {
                    Engine::Vector3 p = child->localPosition();
                    p.x -= shift;
                    child->set_localPosition(p);
                }
            }
        }
    }
    // Runs for an empty list too, so each layout request is finished the same way.
    Finish();
}
