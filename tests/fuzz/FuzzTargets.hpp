#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace furrow::fuzz {

// One input read by one of the game's parsers, as the game reads it. A parser may refuse the input;
// it must never crash, hang or leak.
using Run = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;  // also the folder of its regression inputs
    Run run;
};

int Scene(const std::uint8_t* data, std::size_t size);
int Template(const std::uint8_t* data, std::size_t size);
int BuildList(const std::uint8_t* data, std::size_t size);
int Config(const std::uint8_t* data, std::size_t size);
int LocaleTable(const std::uint8_t* data, std::size_t size);
int Catalogue(const std::uint8_t* data, std::size_t size);
int Script(const std::uint8_t* data, std::size_t size);

const std::vector<Target>& Targets();

}  // namespace furrow::fuzz
