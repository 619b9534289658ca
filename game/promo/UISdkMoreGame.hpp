#pragma once
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The more-games grid: one tile per catalogue entry (children "Icon", "Title", "Des"); a tile
// named with a prefix of four characters and the entry index opens that entry's store page.
class UISdkMoreGame : public Component {
public:
    Ref<SceneObject> thisGame;
    Ref<SceneObject> secondGame;
    std::vector<Ref<SceneObject>> banners;
    std::vector<Ref<SceneObject>> dots;
    std::vector<Ref<SceneObject>> allIconObj;  // the tiles, in catalogue order

    void OnStart() override;

    void ClickIconURL(SceneObject* _obj);
    void OnBtnCloseClick();

    static void Register(Registry& r);

private:
    void ClickBannerURL(SceneObject* obj);
    void InitUI() { InitPage(); }
    void InitPage();
    void UpdateBanner() {}
    void CheckDot() {}
};

}  // namespace furrow
