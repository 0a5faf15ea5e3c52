/*
 * Small float vectors of two, three and four parts, passed by value and with no shared state.
 * Arithmetic is constexpr and inline, so it can be used in constants; what needs a square root is
 * not. Mixed products with the number on the left are free functions that turn to the member
 * operators.
 */
#pragma once

#include <cmath>
#include <string>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    // The component operators return new values; the compound forms below are built on them, so
    // both give the same result.
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: with the usual IEEE floats a zero divisor gives infinities or NaN, so
    // callers with a possibly zero length should use normalized().
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, part by part. Values that were computed in different ways may differ in
    // the last bits, so a small distance is the better test for them.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: a point is within 5 units when this is at most
    // 25.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t is not clamped: 0 gives a, 1 gives b, and 1.5 goes half the way again past b.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z may be left out, so {x, y} makes a vector with z at 0.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, like the conversion back to Vector2, because z is made up one way and lost the
    // other: (1, 2, 3) comes back as (1, 2, 0).
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr explicit operator Vector2() const { return {x, y}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. The order matters: Right with
    // Up gives Forward, while Up with Right gives (0, 0, -1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Multiplies part by part, as lossyScale() needs for nested scales; the result is a vector,
    // unlike Dot.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Angle in degrees between two directions (0 when either is zero).
    static float Angle(Vector3 from, Vector3 to);
    // Steps at most maxDistance along the straight line and does not overshoot.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

// Lets 2 * v be written as well as v * 2.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Fixed two decimals in brackets, such as "(1.00, 2.50)"; meant for reading, since finer digits
// are lost.
std::string ToString(Vector2 v);
std::string ToString(Vector3 v);
std::string ToString(Vector4 v);

}  // namespace Engine
