/*
 * Builds, combines and inverts affine transforms for column vectors. TRS puts rotation and scale
 * in the upper 3x3 part and the position in the last column; the point, vector and inverse
 * functions rely on that layout and take the bottom row as 0, 0, 0, 1.
 */
#include "platform/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Normalized first, because a quaternion of another length would distort the rotation terms.
    Quaternion q = rotation.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each scale factor multiplies a whole column, so scaling happens before rotation.
    r.m[0][0] = (1 - 2 * (yy + zz)) * scale.x;
    r.m[0][1] = 2 * (xy - wz) * scale.y;
    r.m[0][2] = 2 * (xz + wy) * scale.z;
    r.m[1][0] = 2 * (xy + wz) * scale.x;
    r.m[1][1] = (1 - 2 * (xx + zz)) * scale.y;
    r.m[1][2] = 2 * (yz - wx) * scale.z;
    r.m[2][0] = 2 * (xz - wy) * scale.x;
    r.m[2][1] = 2 * (yz + wx) * scale.y;
    r.m[2][2] = (1 - 2 * (xx + yy)) * scale.z;
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    return r;
}

// The right-hand matrix acts first on a point.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the last column, so directions are not moved by the position.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // Very small scales count as zero too: a uniform 0.00005 gives a determinant of 1.25e-13 and
    // so the identity.
    if (std::fabs(det) < 1e-12f)
        return Identity();
    float s = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = (e * i - f * h) * s;
    r.m[0][1] = (c * h - b * i) * s;
    r.m[0][2] = (b * f - c * e) * s;
    r.m[1][0] = (f * g - d * i) * s;
    r.m[1][1] = (a * i - c * g) * s;
    r.m[1][2] = (c * d - a * f) * s;
    r.m[2][0] = (d * h - e * g) * s;
    r.m[2][1] = (b * g - a * h) * s;
    r.m[2][2] = (a * e - b * d) * s;
    Vector3 t = GetPosition();
    // Undoes the translation in inverted space: for scale 2 and position x = 4 the entry is -(0.5
    // * 4) = -2, and the point 10 maps back to 5 - 2 = 3.
    for (int row = 0; row < 3; ++row)
        r.m[row][3] = -(r.m[row][0] * t.x + r.m[row][1] * t.y + r.m[row][2] * t.z);
    return r;
}

}  // namespace Engine
