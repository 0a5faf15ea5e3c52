#pragma once

#include "platform/Vector.h"

namespace Engine {

// A half-line from `origin` along `direction` (kept unit length).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An infinite plane through `point` facing `normal` (unit length).
struct Plane {
    Vector3 normal{0, 0, -1};
    float distance = 0;  // from the origin along the normal, negated as in n·p + d = 0

    Plane() = default;
    Plane(Vector3 normal_, Vector3 point)
        : normal(normal_.normalized()), distance(-Vector3::Dot(normal, point)) {}

    // Signed distance along the ray to the plane (negative when the plane lies behind the
    // origin); false when the ray runs parallel to it.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        if (denom > -1e-6f && denom < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = -(Vector3::Dot(ray.origin, normal) + distance) / denom;
        return true;
    }
};

}  // namespace Engine
