#pragma once
#include <cstdint>
#include <memory>

namespace furrow {

struct JavaInstance;

// One reference of the bridge to a Java object (like a JNI global reference): each live one is
// counted until it is released, so tests can check that every path releases what it took.
class JavaRef {
public:
    JavaRef() = default;
    explicit JavaRef(std::shared_ptr<const JavaInstance> target);
    JavaRef(const JavaRef& other);
    JavaRef(JavaRef&& other) noexcept;
    JavaRef& operator=(const JavaRef& other);
    JavaRef& operator=(JavaRef&& other) noexcept;
    ~JavaRef();

    void Release();
    const std::shared_ptr<const JavaInstance>& target() const { return target_; }

    // Process-wide counts.
    static std::int64_t live();
    static std::int64_t released();

private:
    std::shared_ptr<const JavaInstance> target_;
};

}  // namespace furrow
