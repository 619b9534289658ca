#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "player/Player.hpp"

namespace furrow {

// `--junit FILE`: one test case per script.
class JUnitReport {
public:
    void Add(const std::string& script, const PlayResult& result, double seconds);
    // False when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;
    std::string Xml() const;

private:
    struct Case {
        std::string name;
        PlayResult result;
        double seconds;
    };
    std::vector<Case> cases_;
};

}  // namespace furrow
