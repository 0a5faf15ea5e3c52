/*
 * Holds the vector operations that need roots, angles or text; the rest is inline in the header.
 */
#include "platform/Vector.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

namespace Engine {

Vector2 Vector2::normalized() const {
    float m = magnitude();
    // Shorter vectors give zero, as dividing by a tiny length would blow up rounding noise.
    return m > 1e-5f ? *this / m : Zero();
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    float c = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(c) * 180.0f / std::numbers::pi_v<float>;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 d = target - current;
    float distance = d.magnitude();
    // Returns the target itself, so a mover arrives exactly: from 0 towards 10 a step of 3 gives
    // 3, and a step of 12 gives 10.
    if (distance <= maxDistance || distance < 1e-6f)
        return target;
    return current + d / distance * maxDistance;
}

namespace {
std::string Join(std::initializer_list<float> values) {
    std::string out = "(";
    bool first = true;
    for (float v : values) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
        if (!first)
            out += ", ";
        out += buffer;
        first = false;
    }
    return out + ")";
}
}  // namespace

std::string ToString(Vector2 v) {
    return Join({v.x, v.y});
}
std::string ToString(Vector3 v) {
    return Join({v.x, v.y, v.z});
}
std::string ToString(Vector4 v) {
    return Join({v.x, v.y, v.z, v.w});
}

}  // namespace Engine
