#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/EnumField.h"

// Places a list of nodes in rows, on a fixed pitch (Absolute) or edge to edge (Relative), growing
// in one of four directions. Nothing runs by itself: the owner calls Reposition, or Add and Sort.
class UITableSort : public Engine::Behaviour {
public:
    enum class Direction { ToLeftTop = 0, ToRightTop = 1, ToRightBottom = 2, ToLeftBottom = 3 };
    enum class WrapMode { Absolute = 0, Relative = 1 };

    Direction m_direction = Direction::ToRightBottom;
    WrapMode m_wrapMode = WrapMode::Absolute;
    // Items per row; 0 or less puts them all on one row.
    int m_count = 0;
    Engine::Vector2 m_padding;
    std::vector<Engine::Ref<Engine::Transform>> m_list;

    void Add(Engine::Transform* node);
    void Sort();
    void Sort(const std::function<bool(Engine::Transform*, Engine::Transform*)>& comparison);
    void Clear() { m_list.clear(); }
    // Every child whose own active flag is set, after anything added before.
    void Reposition();

private:
    static const Engine::ClassInfo<UITableSort> s_class;
};

std::span<const std::string_view> EnumNames(UITableSort::Direction);
std::span<const std::string_view> EnumNames(UITableSort::WrapMode);
ORRIN_UI_NAMED_ENUM(UITableSort::Direction);
ORRIN_UI_NAMED_ENUM(UITableSort::WrapMode);
