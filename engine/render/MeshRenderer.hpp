#pragma once
#include "engine/render/Renderer.hpp"

namespace furrow {

class Registry;

// The renderer of a mesh; registered under its own name so scene files can say which they mean.
class MeshRenderer : public Renderer {
public:
    static void Register(Registry& r);
};

}  // namespace furrow
