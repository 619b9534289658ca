#pragma once
#include <string>

#include "engine/core/Object.hpp"

namespace furrow {

// A named asset (texture, clip, material, text). Assets are created by the engine's asset
// database on first reference by name and live as long as the engine.
class Asset : public Object {
public:
    std::string name;
};

// A text asset, read from assets/text/<name>.txt.
class TextAsset : public Asset {
public:
    std::string text;
};

}  // namespace furrow
