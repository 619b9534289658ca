#pragma once
#include <memory>
#include <string>
#include <vector>

namespace furrow {

class GameObject;

// A loaded scene: its root objects in file order.
class Scene {
public:
    std::string name;
    int buildIndex = -1;
    std::string path;
    bool persistent = false;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(const std::string& n) const;
    void AddRoot(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    ~Scene();

private:
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace furrow
