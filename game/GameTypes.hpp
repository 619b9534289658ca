#pragma once

namespace furrow {

class Registry;

// The game's component classes; one call per class, added as the game's folders fill.
void RegisterGameTypes(Registry& r);
// One list per folder, each defined in <folder>/<Folder>Types.cpp by the folder's owner.
void RegisterLevelTypes(Registry& r);
void RegisterFrontendTypes(Registry& r);
void RegisterPromoTypes(Registry& r);

}  // namespace furrow
