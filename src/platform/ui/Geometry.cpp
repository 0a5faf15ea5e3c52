/*
 * Colour, box and quad helpers for widget drawing: float colours become bytes, boxes grow around
 * points, and quads are appended to three parallel vertex arrays.
 */
#include "platform/ui/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// Clamped first, since a value outside 0 to 1 would not fit the byte. Halves round away from zero,
// so 0.5 becomes 127.5 and then 128.
std::uint8_t Channel(float v) {
    float c = std::clamp(v, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

Color32 Color32::From(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

void Bounds::Encapsulate(Vector3 p) {
    // The first point replaces min and max, which bound nothing yet; merging with them could
    // stretch the box.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.empty)
        return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Vector2 PivotOffset(Pivot pivot) {
    int p = static_cast<int>(pivot);
    // Values outside the nine points count as Center. Right (5) is column 2, row 1, which gives
    // (1, 0.5).
    if (p < 0 || p > 8)
        return {0.5f, 0.5f};
    int column = p % 3;
    int row = p / 3;
    return {column * 0.5f, 1.0f - row * 0.5f};
}

void Geometry::AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& texcoords,
                       Color32 color) {
    for (int i = 0; i < 4; ++i) {
        verts.emplace_back(positions[i].x, positions[i].y, 0.0f);
        uvs.push_back(texcoords[i]);
        cols.push_back(color);
    }
}

void Geometry::AddRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                       Color32 color) {
    AddQuad({Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}},
            {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}}, color);
}

}  // namespace Engine::UI
