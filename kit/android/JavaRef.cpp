/*
 * Keeps two process-wide atomic counts in step with the handles that hold a target. Construction
 * or copying adds to the live count, and Release moves one from live to released. Moves pass the
 * target on without touching either count.
 */
#include "kit/android/JavaRef.hpp"

#include <atomic>
#include <utility>

namespace furrow {

namespace {
std::atomic<std::int64_t> gLive{0};
std::atomic<std::int64_t> gReleased{0};
}  // namespace

JavaRef::JavaRef(std::shared_ptr<const JavaInstance> target) : target_(std::move(target)) {
    if (target_) ++gLive;
}

JavaRef::JavaRef(const JavaRef& other) : target_(other.target_) {
    if (target_) ++gLive;
}

JavaRef::JavaRef(JavaRef&& other) noexcept : target_(std::move(other.target_)) {}

JavaRef& JavaRef::operator=(const JavaRef& other) {
    if (this != &other) {
        Release();
        target_ = other.target_;
        if (target_) ++gLive;
    }
    return *this;
}

JavaRef& JavaRef::operator=(JavaRef&& other) noexcept {
    if (this != &other) {
        Release();
        target_ = std::move(other.target_);
    }
    return *this;
}

JavaRef::~JavaRef() { Release(); }

void JavaRef::Release() {
    // An empty or moved-from handle stops here, so releasing twice, or destroying after a move,
    // counts once.
    if (!target_) return;
    target_.reset();
    --gLive;
    ++gReleased;
}

std::int64_t JavaRef::live() { return gLive; }
std::int64_t JavaRef::released() { return gReleased; }

}  // namespace furrow
