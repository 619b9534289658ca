#pragma once
#include <string>

namespace furrow {

// What a watched rewarded video grants, as the ad network reports it.
struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

}  // namespace furrow
