/*
 * Registers the locale component types with the registry it is given.
 */
#include "engine/core/Registry.hpp"
#include "kit/KitTypes.hpp"
#include "kit/locale/LocalizedText.hpp"

namespace furrow {

void RegisterLocaleTypes(Registry& r) { LocalizedText::Register(r); }

}  // namespace furrow
