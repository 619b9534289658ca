#pragma once

namespace furrow {

class Image;
class SceneObject;

// What a finger's press reaches. The UI draws in scene tree order: the active scene's roots in file
// order, then the persistent scene's, each object before its children and children in file order;
// what is drawn later lies over what is drawn earlier. The UI has no layout, so a picture covers the
// whole screen: a drawn Image marked blocksPresses takes the presses of every object drawn before it.
// An object's own subtree is drawn after it, so a dialog's buttons lie over the dialog's backdrop.
class PressCover {
public:
    // The topmost drawn blocking Image over target, or null when a press reaches target.
    static const Image* Over(const SceneObject& target);
};

}  // namespace furrow
