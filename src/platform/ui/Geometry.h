#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector.h"

namespace Engine::UI {

// A vertex colour with 8-bit channels, as the drawing buffers hold it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

// A rectangle: x, y of its lower-left corner, width, height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// An axis-aligned box; empty until a point is added.
struct Bounds {
    Vector3 min, max;
    bool empty = true;

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size)
        : min(center - size * 0.5f), max(center + size * 0.5f), empty(false) {}

    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& other);
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    Vector3 size() const { return max - min; }
};

// Where a widget's rectangle sits around its node, and the nine points of a rectangle.
enum class Pivot {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

// The pivot's place as fractions of the width and height from the lower-left corner:
// (0, 1) for TopLeft, (0.5, 0.5) for Center, (1, 0) for BottomRight.
Vector2 PivotOffset(Pivot pivot);

// What a widget draws: positions, texture coordinates and colours, one entry of each per
// vertex. Every group of four vertices is one quad, drawn as the triangles (0, 1, 2) and
// (2, 3, 0); a quad with two equal neighbours draws a single triangle.
struct Geometry {
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<Color32> cols;

    void Clear() {
        verts.clear();
        uvs.clear();
        cols.clear();
    }
    std::size_t vertexCount() const noexcept { return verts.size(); }
    std::size_t quadCount() const noexcept { return verts.size() / 4; }
    // Corners in the order given, z = 0.
    void AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& texcoords,
                 Color32 color);
    // The rectangle (x0, y0)-(x1, y1) with the texture rectangle (u0, v0)-(u1, v1), corners in the
    // order (left, bottom), (left, top), (right, top), (right, bottom).
    void AddRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 Color32 color);
};

}  // namespace Engine::UI
