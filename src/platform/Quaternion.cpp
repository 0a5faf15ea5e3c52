/*
 * Builds rotations from angles, axes or directions, turns them back into angles, and blends,
 * compares and applies them. Euler() multiplies three AngleAxis() turns, and eulerAngles() undoes
 * that by reading the matching matrix entries. Degrees are used at the interface and radians
 * inside. Input without a direction or length gives the identity.
 */
#include "platform/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0)
        r += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in float; this brings it back to 0.
    if (r >= 360.0f)
        r -= 360.0f;
    return r;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0)
        return Identity();
    // A quaternion holds the half angle: 90 degrees gives sine and cosine of 45, both about
    // 0.7071.
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor acts on a vector first, so swapping factors changes the rotation.
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    float r02 = 2 * (q.x * q.z + q.w * q.y);
    float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float r10 = 2 * (q.x * q.y + q.w * q.z);
    float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float r12 = 2 * (q.y * q.z - q.w * q.x);
    // Rounding can push the sine just past 1, where asin would give NaN.
    float sx = std::clamp(-r12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float r20 = 2 * (q.x * q.z - q.w * q.y);
        // Here yaw and roll turn about the same line, so only their combination can be recovered:
        // Euler(90, 30, 10) reads back as about (90, 20, 0).
        ay = std::atan2(-r20, r00);
        az = 0;
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f)
        return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Applies the rotation without building a matrix, which holds for a unit quaternion only. For
    // 90 degrees about +y and v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last
    // cross adds (0, 0, -1), giving (1, 0, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0)
        return Identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // With `up` along the view line the cross product vanishes, so +z stands in for it; if the
    // view runs along z as well, +x is taken as the right side.
    if (r.sqrMagnitude() == 0)
        r = Vector3::Cross(Vector3::Forward(), f).normalized();
    if (r.sqrMagnitude() == 0)
        r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch finds first a component that is well away from zero, since s is four times it
    // and divides the others. The identity has trace 3, so s = 4 and w = 1; a half turn about y
    // has trace -1 and takes the m11 branch with y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Below about 1.8 degrees between the quaternions, the sine that divides the weights nears
    // zero, so a straight blend, brought back to unit length, replaces the arc.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal and give exactly 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

std::string ToString(Quaternion q) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(q.x),
                  static_cast<double>(q.y), static_cast<double>(q.z), static_cast<double>(q.w));
    return buffer;
}

}  // namespace Engine
