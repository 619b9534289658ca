/*
 * Builds, blends and measures rotations, mostly working in double and narrowing to float at the
 * end. Direction-based constructors go through FromBasis or the half-angle form in FromToRotation,
 * and degenerate directions fall back to identity or another axis. Euler reading goes through
 * EulerInputs, so eulerAngles, eulerY and eulerZ agree. Slerp, Lerp and RotateTowards all end in
 * the unclamped blends, which take the shorter way round because q and -q are the same rotation.
 */
#include <algorithm>
#include <numbers>
#include "engine/core/Quaternion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/MathFunctions.hpp"

namespace furrow {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

float WrapDegrees(double deg) {
    // fmod returns a value inside one turn unchanged, and angles from asin and atan2 always are.
    double a = deg > -360.0 && deg < 360.0 ? deg : std::fmod(deg, 360.0);
    // For example, -90 becomes 270. A tiny negative such as -1e-9 lands just below 360 and narrows
    // to 360.0f, which the last line turns into 0.
    if (a < 0.0) a += 360.0;
    auto f = static_cast<float>(a);
    return f >= 360.0f ? 0.0f : f;  // rounding of values just below 360
}

// Rotation matrix (columns right, up, forward) to quaternion.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is not near zero, so that dividing by s
    // (four times that component) stays accurate. A half turn about Y has trace -1 and m11 = 1, so
    // the third branch gets s = 4 and gives (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// The normalized components in double, and sin of the x angle: R = Ry * Rx * Rz, whose m12 = -sin(x).
struct EulerInputs {
    double qx, qy, qz, qw, sinX;
    explicit EulerInputs(Quaternion q) {
        const Quaternion n = q.normalized();
        qx = n.x, qy = n.y, qz = n.z, qw = n.w;
        const double m12 = 2.0 * (qy * qz - qw * qx);
        // Rounding can push the sine slightly past 1, where asin would return NaN.
        sinX = std::clamp(-m12, -1.0, 1.0);
    }
    // True within about 0.06 degrees of straight up or down. The negated comparison makes a NaN
    // count as locked too.
    bool gimbalLock() const { return !(std::abs(sinX) < 0.9999995); }
    double Y() const {
        // Gimbal lock: only y -/+ z is defined, so put it all in y.
        if (gimbalLock()) return std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        return std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
    }
    double Z() const {
        if (gimbalLock()) return 0.0;
        return std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
};

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    // A zero angle (the common turn about one axis) skips its trig: sin(+-0) is +-0, cos 1.
    const double sx = xDeg == 0 ? hx : std::sin(hx), cx = xDeg == 0 ? 1.0 : std::cos(hx);
    const double sy = yDeg == 0 ? hy : std::sin(hy), cy = yDeg == 0 ? 1.0 : std::cos(hy);
    const double sz = zDeg == 0 ? hz : std::sin(hz), cz = zDeg == 0 ? 1.0 : std::cos(hz);
    // Expanded qY * qX * qZ.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    const EulerInputs e(*this);
    // In gimbal lock x is set to exactly 90 or -90 degrees, the latter reported as 270; asin is
    // used only outside it.
    double ex = e.sinX > 0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
    if (!e.gimbalLock()) ex = std::asin(e.sinX);
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(e.Y() * kRad2Deg), WrapDegrees(e.Z() * kRad2Deg)};
}

float Quaternion::eulerY() const { return WrapDegrees(EulerInputs(*this).Y() * kRad2Deg); }

float Quaternion::eulerZ() const { return WrapDegrees(EulerInputs(*this).Z() * kRad2Deg); }

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const Vector3 n = axis.normalized();
    // With no usable axis there is nothing to turn about, whatever the angle.
    if (n == Vector3::zero()) return identity();
    const double half = angleDeg * kDeg2Rad * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);  // up parallel to forward
    r = r.normalized();
    // up may lean towards forward, so the real up axis is rebuilt at right angles to both f and r.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: any perpendicular axis works; prefer one through up so turning stays level.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When a itself lies along right, that cross product vanishes and up serves instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // c has length sin(angle) and w is 1 + cos(angle), which normalize to the sine and cosine of
    // half the angle. At 90 degrees both are 1 and become 0.7071. Near 180 both approach zero,
    // hence the separate branch above.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // atan2 of the relative rotation keeps precision for tiny angles where acos(dot) does not.
    const Quaternion r = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
    const double v = std::sqrt(double{r.x} * r.x + double{r.y} * r.y + double{r.z} * r.z);
    return static_cast<float>(2.0 * std::atan2(v, std::abs(double{r.w})) * kRad2Deg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    if (d < 0.0) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sinTheta approach zero, and the division below would lose
    // precision or fail; a straight blend is almost identical there.
    if (d > 0.9995) return LerpUnclamped(a, b, t);
    const double theta = std::acos(std::min(d, 1.0));
    const double sinTheta = std::sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. With theta at 60 degrees and t = 0.5
    // both are about 0.577.
    const auto wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    const auto wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Equal rotations must leave here: a negative maxDegreesDelta would pass the next test and
    // divide by zero.
    if (angle == 0.0f) return to;
    if (maxDegreesDelta >= angle) return to;
    // A 90 degree gap with a 30 degree step gives t = 1/3. A negative step gives a negative t and
    // turns away from to, which is why the unclamped form is used.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace furrow
