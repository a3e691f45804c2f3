/*
 * Holds the plain value types for points, colours and 2D transforms, where transforms chain by
 * multiplication with the parent on the left and applyInverse takes a world point back to local
 * coordinates.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// A 2D affine transform (z passes through): x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    // Scales first, then turns anticlockwise (y up), then moves; s.z is not used. With 90 degrees,
    // scale (2, 1) and t (5, 0), the point (1, 0) becomes (0, 2) and lands on (5, 2).
    static Affine trs(Vec3 t, float rotZDeg, Vec3 s) {
        const float r = rotZDeg * 3.14159265358979f / 180.f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
    }
    // The right operand acts on a point first, so swapping the two gives a different transform.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    float det() const { return a * d - b * c; }
    /// Inverse mapping of a point; when singular only the translation is undone.
    Vec3 applyInverse(Vec3 p) const {
        const float dt = det();
        const float x = p.x - tx, y = p.y - ty;
        if (std::fabs(dt) < 1e-12f) return {x, y, p.z - tz};
        return {(d * x - c * y) / dt, (-b * x + a * y) / dt, p.z - tz};
    }
    float rotationDeg() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
    // A length, so a mirrored axis loses its sign here; scale (-1, 1) shows up as half a turn in
    // rotationDeg() instead.
    float scaleX() const { return std::sqrt(a * a + b * b); }
    float scaleY() const { return std::sqrt(c * c + d * d); }
};

} // namespace engine
