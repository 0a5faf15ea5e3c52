#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace Engine {

// Affine 4x4 matrix, row-major: m[row][column], points are column vectors.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Inverse of an affine matrix; the identity when it cannot be inverted (a zero scale).
    Matrix4x4 inverse() const;
};

}  // namespace Engine
