#include "player/ClickRule.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Trace.hpp"

namespace furrow {

bool ClickRule::IsClick(const TraceEvent& e) {
    if (e.kind != TraceKind::Audio) return false;
    if (const auto* c = dynamic_cast<const Component*>(e.object); c != nullptr && c->sceneObject() != nullptr)
        return c->sceneObject()->name == kClickPlayer;
    // Without the source object, the last name of its path.
    const std::size_t slash = e.detail.rfind('/');
    return (slash == std::string_view::npos ? e.detail : e.detail.substr(slash + 1)) == kClickPlayer;
}

}  // namespace furrow
