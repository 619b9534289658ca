#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Component;

// The last few things an animation component was told to do ("play walk", "crossfade run 0.25"),
// oldest first, each also sent to the trace as a Note "anim" with "<object>: <line>".
class AnimHistory {
public:
    static constexpr std::size_t kCapacity = 32;

    void Record(const Component& owner, std::string line);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // i = 0 is the oldest kept line.
    const std::string& operator[](std::size_t i) const { return lines_[(start_ + i) % lines_.size()]; }
    const std::string& back() const { return (*this)[size() - 1]; }
    std::vector<std::string> Lines() const;
    void Clear();

private:
    std::vector<std::string> lines_;  // a ring once full
    std::size_t start_ = 0;
};

}  // namespace furrow
