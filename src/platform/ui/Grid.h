#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Geometry.h"

namespace Engine {
template <class T>
class ClassInfo;
class Transform;
}  // namespace Engine

namespace Engine::UI {

// Which order children are laid out in.
enum class ChildSorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
std::span<const std::string_view> EnumNames(ChildSorting);

// Lays its children out: the list in child order (inactive ones skipped when hideInactive),
// sorted by name, by x, by y (top first) or by the custom order; then placed. Lays out once
// when it starts and again when asked: Reposition() at once, or repositionNow = true at the next
// late step; in between it is disabled and costs nothing per frame.
class LayoutGroup : public Behaviour {
public:
    ChildSorting sorting() const noexcept { return m_sorting; }
    void set_sorting(ChildSorting s) noexcept { m_sorting = s; }
    Pivot pivot() const noexcept { return m_pivot; }
    void set_pivot(Pivot p) noexcept { m_pivot = p; }
    bool hideInactive() const noexcept { return m_hideInactive; }
    void set_hideInactive(bool v) noexcept { m_hideInactive = v; }
    // After laying out, keep the node inside its panel's region (and the scroll bars in step).
    bool keepWithinPanel() const noexcept { return m_keepWithinPanel; }
    void set_keepWithinPanel(bool v) noexcept { m_keepWithinPanel = v; }

    // Called after every layout.
    std::function<void()> onReposition;
    // The Custom order: true when a goes before b (a strict weak order).
    std::function<bool(Transform*, Transform*)> onCustomSort;

    virtual void Reposition() = 0;
    // true: lay out at the next late step (enables the component).
    void set_repositionNow(bool value);
    bool repositionPending() const noexcept { return m_reposition; }
    std::vector<Transform*> GetChildList() const;

protected:
    LayoutGroup() = default;
    void OnStart() override;
    void OnLateUpdate() override;
    // The order for Custom without a function: by name.
    virtual void Sort(std::vector<Transform*>& list) const;
    // Constrains to the panel and calls onReposition.
    void Finish();

    ChildSorting m_sorting = ChildSorting::None;
    Pivot m_pivot = Pivot::TopLeft;
    bool m_hideInactive = true;
    bool m_keepWithinPanel = false;
    bool m_reposition = false;

private:
    static const ClassInfo<LayoutGroup> s_class;
};

// Children on a grid of equal cells: rows (Horizontal: along x first, maxPerLine per row) or
// columns (Vertical); maxPerLine 0 puts them all on one line. The pivot says which point of the
// whole grid sits at the node.
class Grid : public LayoutGroup {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    Grid() = default;

    Arrangement arrangement() const noexcept { return m_arrangement; }
    void set_arrangement(Arrangement a) noexcept { m_arrangement = a; }
    float cellWidth() const noexcept { return m_cellWidth; }
    void set_cellWidth(float w) noexcept { m_cellWidth = w; }
    float cellHeight() const noexcept { return m_cellHeight; }
    void set_cellHeight(float h) noexcept { m_cellHeight = h; }
    int maxPerLine() const noexcept { return m_maxPerLine; }
    void set_maxPerLine(int n) noexcept { m_maxPerLine = n; }
    // Glide children to their places instead of jumping.
    bool animateSmoothly() const noexcept { return m_animateSmoothly; }
    void set_animateSmoothly(bool v) noexcept { m_animateSmoothly = v; }

    void Reposition() override;

protected:
    void OnStart() override;

    Arrangement m_arrangement = Arrangement::Horizontal;
    float m_cellWidth = 200;
    float m_cellHeight = 200;
    int m_maxPerLine = 0;
    bool m_animateSmoothly = false;

private:
    static const ClassInfo<Grid> s_class;
};

// Children in columns sized to their widgets: each child's widget bounds (scaled by its local
// scale) decide its column's width and its row's height; cells are padded on every side, a
// narrower child sits in its column by the cell alignment, rows grow down (or up).
class Table : public LayoutGroup {
public:
    enum class Direction { Down = 0, Up = 1 };

    Table() = default;

    int columns() const noexcept { return m_columns; }
    void set_columns(int n) noexcept { m_columns = n; }
    Direction direction() const noexcept { return m_direction; }
    void set_direction(Direction d) noexcept { m_direction = d; }
    Vector2 padding() const noexcept { return m_padding; }
    void set_padding(Vector2 p) noexcept { m_padding = p; }
    Pivot cellAlignment() const noexcept { return m_cellAlignment; }
    void set_cellAlignment(Pivot p) noexcept { m_cellAlignment = p; }

    void Reposition() override;

protected:
    int m_columns = 0;
    Direction m_direction = Direction::Down;
    Vector2 m_padding;
    Pivot m_cellAlignment = Pivot::TopLeft;

private:
    static const ClassInfo<Table> s_class;
};

std::span<const std::string_view> EnumNames(Grid::Arrangement);
std::span<const std::string_view> EnumNames(Table::Direction);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::ChildSorting);
ORRIN_UI_NAMED_ENUM(Engine::UI::Grid::Arrangement);
ORRIN_UI_NAMED_ENUM(Engine::UI::Table::Direction);
