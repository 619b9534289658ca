#pragma once
#include <string>
#include <vector>

namespace furrow {

// What a load asks of the ad network; the simulated network fills regardless of it.
struct AdRequest {
    std::vector<std::string> keywords;
    bool testMode = false;
};

}  // namespace furrow
