#include "engine/physics/ColliderRecord.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/Pose.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace furrow {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

bool AabbOverlap(const ColliderRecord& a, const ColliderRecord& b) {
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y && a.lo.z < b.hi.z &&
           b.lo.z < a.hi.z;
}

bool SphereBox(const ColliderRecord& s, const ColliderRecord& b) {
    const Vector3 d = s.wpos - b.wpos;
    float dist2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float t = Vector3::Dot(d, b.axis[i]);
        const float h = b.half[i];
        const float excess = t > h ? t - h : (t < -h ? -h - t : 0.0f);
        dist2 += excess * excess;
    }
    return dist2 < s.radius * s.radius;
}

// Separating-axis test of two oriented boxes.
bool BoxBox(const ColliderRecord& a, const ColliderRecord& b) {
    float R[3][3], AR[3][3];
    #pragma GCC unroll 3
    for (int i = 0; i < 3; ++i)
        #pragma GCC unroll 3
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            AR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    const Vector3 d = b.wpos - a.wpos;
    const float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
    // Plain arrays and index tables, the loops unrolled: the same arithmetic on constant indices,
    // without picking components by branches.
    const float ea[3] = {a.half.x, a.half.y, a.half.z};
    const float eb[3] = {b.half.x, b.half.y, b.half.z};
    constexpr int kNext[3] = {1, 2, 0}, kAfter[3] = {2, 0, 1};
    #pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * AR[i][0] + eb[1] * AR[i][1] + eb[2] * AR[i][2];
        if (std::fabs(t[i]) >= ea[i] + rb) return false;
    }
    #pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * AR[0][j] + ea[1] * AR[1][j] + ea[2] * AR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) >= ra + eb[j]) return false;
    }
    #pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        const int i1 = kNext[i], i2 = kAfter[i];
        #pragma GCC unroll 3
        for (int j = 0; j < 3; ++j) {
            const int j1 = kNext[j], j2 = kAfter[j];
            const float ra = ea[i1] * AR[i2][j] + ea[i2] * AR[i1][j];
            const float rb = eb[j1] * AR[i][j2] + eb[j2] * AR[i][j1];
            const float tt = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tt) >= ra + rb) return false;
        }
    }
    return true;
}

// A transform's local position, rotation and scale lie together, so a link is read in one go.
constexpr std::size_t kLocalBytes = 2 * sizeof(Vector3) + sizeof(Quaternion);
static_assert(sizeof(ColliderRecord::Link::local) == kLocalBytes);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(Transform, localRotation) == offsetof(Transform, localPosition) + sizeof(Vector3));
static_assert(offsetof(Transform, localScale) == offsetof(Transform, localRotation) + sizeof(Quaternion));
// A static collider is watched as the last forty bytes of its object: from its trigger flag on
// for a box, a little before it for a sphere, to the end of its size.
static_assert(sizeof(BoxCollider) >= kLocalBytes && sizeof(BoxCollider) - kLocalBytes <= offsetof(BoxCollider, isTrigger));
static_assert(sizeof(SphereCollider) >= kLocalBytes &&
              sizeof(SphereCollider) - kLocalBytes <= offsetof(SphereCollider, isTrigger));
#pragma GCC diagnostic pop

const unsigned char* LocalBytes(const Transform* t) {
    return reinterpret_cast<const unsigned char*>(&t->localPosition);
}

// Compared as bytes: this runs for every link of every static collider each step, and a bit
// change that compares equal (a zero's sign) only costs one more take of the same shape.
bool LinkStands(const Transform* t, const std::uint64_t (&local)[5]) {
    std::uint64_t now[5];
    std::memcpy(now, LocalBytes(t), kLocalBytes);
    return ((now[0] ^ local[0]) | (now[1] ^ local[1]) | (now[2] ^ local[2]) | (now[3] ^ local[3]) |
            (now[4] ^ local[4])) == 0;
}

// Box size or sphere radius; a collider's shape is that of its class, taken once.
Vector3 DimsOf(const Collider* c, ColliderShape kind) {
    if (kind == ColliderShape::Box) return static_cast<const BoxCollider*>(c)->size;
    return Vector3(static_cast<const SphereCollider*>(c)->radius, 0, 0);
}

// The bytes a static collider is watched by; those between its fields (padding, its world)
// read the same while it stays in the world, and a change there only costs one full look.
const unsigned char* WatchedBytes(const Collider* c, ColliderShape kind) {
    if (kind == ColliderShape::Box)
        return reinterpret_cast<const unsigned char*>(static_cast<const BoxCollider*>(c)) + sizeof(BoxCollider) -
               kLocalBytes;
    return reinterpret_cast<const unsigned char*>(static_cast<const SphereCollider*>(c)) + sizeof(SphereCollider) -
           kLocalBytes;
}

}  // namespace

void ColliderRecord::TakeStaticShape() {
    ShapeFromTransform();
    FinishShape();
    links.clear();
    for (const Transform* x = c->transform(); x != nullptr; x = x->parent()) {
        Link& l = links.emplace_back();
        l.t = x;
        std::memcpy(l.local, LocalBytes(x), kLocalBytes);
    }
    linkCenter = c->center;
    linkDims = DimsOf(c, kind);
    linkTree = Transform::TreeGeneration();
}

bool ColliderRecord::StaticShapeStands() {
    if (links.empty()) return false;
    // The parents are walked again only after some object changed parent.
    if (linkTree != Transform::TreeGeneration()) {
        const Transform* x = c->transform();
        for (const Link& l : links) {
            if (x != l.t) return false;
            x = x->parent();
        }
        if (x != nullptr) return false;
        linkTree = Transform::TreeGeneration();
    }
    for (const Link& l : links) {
        if (!LinkStands(l.t, l.local)) return false;
    }
    return math::SameBits(c->center, linkCenter) && math::SameBits(DimsOf(c, kind), linkDims);
}

std::size_t ColliderRecord::ChainOf() const {
    std::size_t h = 1469598103934665603ull;
    for (const SceneObject* g = c->sceneObject(); g != nullptr; g = g->parent())
        h = (h ^ reinterpret_cast<std::uintptr_t>(g)) * 1099511628211ull;
    return h;
}

void ColliderRecord::ShapeFromTransform() {
    const Pose w = Pose::Of(c->transform());
    wpos = w.p + w.q * Vector3::Scale(w.s, c->center);
    wrot = w.q;
    kind = c->shape();
    if (kind == ColliderShape::Box) {
        half = Abs(Vector3::Scale(w.s, static_cast<const BoxCollider*>(c)->size)) * 0.5f;
        radius = 0;
    } else {
        radius = std::fabs(static_cast<const SphereCollider*>(c)->radius) * MaxAbs(w.s);
        half = Vector3(radius, radius, radius);
    }
    finished = false;
}

void ColliderRecord::FinishShape() {
    // The rotation's matrix columns are the box axes.
    const Quaternion& q = wrot;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    axis[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
    axis[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
    axis[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
    Vector3 e = half;
    if (kind == ColliderShape::Box) {
        for (int k = 0; k < 3; ++k) {
            e[k] = std::fabs(axis[0][k]) * half.x + std::fabs(axis[1][k]) * half.y +
                   std::fabs(axis[2][k]) * half.z;
        }
    }
    lo = wpos - e;
    hi = wpos + e;
    finished = true;
}

std::unique_ptr<btCollisionShape> ColliderRecord::MakeShape() const {
    if (kind == ColliderShape::Box) {
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // Bullet's margin lies inside the box; thin boxes need a thinner one.
        const float thinnest = std::min({half.x, half.y, half.z});
        if (thinnest < 0.16f) box->setMargin(std::max(0.25f * thinnest, 0.001f));
        return box;
    }
    return std::make_unique<btSphereShape>(radius);
}

void StandWatch::Watch(const unsigned char* at) {
    Span& s = spans_.emplace_back();
    s.at = at;
    std::memcpy(s.bytes, at, kLocalBytes);
}

void StandWatch::Take(const std::vector<std::unique_ptr<ColliderRecord>>& colliders) {
    valid_ = false;
    spans_.clear();
    owned_.clear();
    tree_ = Transform::TreeGeneration();
    std::size_t links = 0;
    for (const auto& cr : colliders) links += cr->links.size();
    std::size_t size = 16;
    while (size < 2 * links) size *= 2;
    slots_.assign(size, -1);
    const std::size_t mask = size - 1;
    for (const auto& cp : colliders) {
        const ColliderRecord& cr = *cp;
        if (!cr.resolved || cr.c->isTrigger != cr.trigger) return;
        if (cr.owner != nullptr) {
            owned_.push_back({cr.c, cr.trigger});
            continue;
        }
        if (cr.links.empty() || cr.linkTree != tree_ || !(cr.trigger || cr.fixed)) return;
        // Taken from the collider as it is, which must be what its shape was taken from.
        if (!math::SameBits(cr.c->center, cr.linkCenter) || !math::SameBits(DimsOf(cr.c, cr.kind), cr.linkDims)) return;
        Watch(WatchedBytes(cr.c, cr.kind));
        for (const ColliderRecord::Link& l : cr.links) {
            const auto p = reinterpret_cast<std::uintptr_t>(l.t);
            std::size_t h = ((p >> 4) ^ (p >> 12)) & mask;
            const unsigned char* at = LocalBytes(l.t);
            while (slots_[h] >= 0 && spans_[static_cast<std::size_t>(slots_[h])].at != at) h = (h + 1) & mask;
            if (slots_[h] < 0) {
                slots_[h] = static_cast<int>(spans_.size());
                Watch(at);
                if (std::memcmp(spans_.back().bytes, l.local, kLocalBytes) != 0) return;  // moved since
            } else if (std::memcmp(spans_[static_cast<std::size_t>(slots_[h])].bytes, l.local, kLocalBytes) != 0) {
                return;  // two shapes taken from different values of one transform
            }
        }
    }
    valid_ = true;
}

namespace {

// The differing bits of the spans' bytes, gathered without a branch per span as they nearly
// always read the same.
std::uint64_t SpanDiff(const StandWatch::Span* s, const StandWatch::Span* end) {
    std::uint64_t diff = 0;
#if defined(__SSE2__)
    __m128i wide = _mm_setzero_si128(), wide2 = _mm_setzero_si128();
    #pragma GCC unroll 4
    for (; s != end; ++s) {
        wide = _mm_or_si128(wide, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s->at)),
                                                _mm_load_si128(reinterpret_cast<const __m128i*>(&s->bytes[0]))));
        wide2 = _mm_or_si128(wide2, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s->at + 16)),
                                                  _mm_load_si128(reinterpret_cast<const __m128i*>(&s->bytes[2]))));
        std::uint64_t last;
        std::memcpy(&last, s->at + 32, 8);
        diff |= last ^ s->bytes[4];
    }
    std::uint64_t lanes[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), _mm_or_si128(wide, wide2));
    diff |= lanes[0] | lanes[1];
#else
    for (; s != end; ++s) {
        std::uint64_t now[5];
        std::memcpy(now, s->at, kLocalBytes);
        for (int k = 0; k < 5; ++k) diff |= now[k] ^ s->bytes[k];
    }
#endif
    return diff;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same with 32 bytes of a span read at once, where the processor has them.
__attribute__((target("avx2"))) std::uint64_t SpanDiffWide(const StandWatch::Span* s,
                                                           const StandWatch::Span* end) {
    std::uint64_t diff = 0;
    __m256i wide = _mm256_setzero_si256();
    #pragma GCC unroll 4
    for (; s != end; ++s) {
        wide = _mm256_or_si256(wide, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s->at)),
                                                      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s->bytes))));
        std::uint64_t last;
        std::memcpy(&last, s->at + 32, 8);
        diff |= last ^ s->bytes[4];
    }
    return diff | static_cast<std::uint64_t>(!_mm256_testz_si256(wide, wide));
}

bool HasWide() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
const bool kHasWide = HasWide();
#endif

}  // namespace

bool StandWatch::Holds() const {
    if (!valid_ || tree_ != Transform::TreeGeneration()) return false;
    const Span* s = spans_.data();
#if defined(__x86_64__) && defined(__GNUC__)
    std::uint64_t diff = kHasWide ? SpanDiffWide(s, s + spans_.size()) : SpanDiff(s, s + spans_.size());
#else
    std::uint64_t diff = SpanDiff(s, s + spans_.size());
#endif
    for (const Owned& o : owned_) diff |= static_cast<std::uint64_t>(o.c->isTrigger != o.trigger);
    return diff == 0;
}

bool ColliderRecord::Overlaps(const ColliderRecord& b) const {
    const ColliderRecord& a = *this;
    if (!AabbOverlap(a, b)) return false;
    const bool sa = a.kind == ColliderShape::Sphere, sb = b.kind == ColliderShape::Sphere;
    if (sa && sb) {
        const float r = a.radius + b.radius;
        return (a.wpos - b.wpos).sqrMagnitude() < r * r;
    }
    if (sa) return SphereBox(a, b);
    if (sb) return SphereBox(b, a);
    return BoxBox(a, b);
}

}  // namespace furrow
