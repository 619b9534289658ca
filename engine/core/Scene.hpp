#pragma once
#include <memory>
#include <string>
#include <vector>

namespace furrow {

class SceneObject;

// A loaded scene: its root objects in file order.
class Scene {
public:
    std::string name;
    int buildIndex = -1;
    std::string path;
    bool persistent = false;

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    SceneObject* FindRoot(const std::string& n) const;
    void AddRoot(std::unique_ptr<SceneObject> go);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* go);
    ~Scene();

private:
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace furrow
