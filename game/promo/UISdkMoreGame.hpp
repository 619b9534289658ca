#pragma once
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The more-games grid: one tile per catalogue entry (children "Icon", "Title", "Des"); a tile
// named with a prefix of four characters and the entry index opens that entry's store page.
class UISdkMoreGame : public Component {
public:
    Ref<GameObject> thisGame;
    Ref<GameObject> secondGame;
    std::vector<Ref<GameObject>> banners;
    std::vector<Ref<GameObject>> dots;
    std::vector<Ref<GameObject>> allIconObj;  // the tiles, in catalogue order

    void Start() override;

    void ClickIconURL(GameObject* _obj);
    void OnBtnCloseClick();

    static void Register(Registry& r);

private:
    void ClickBannerURL(GameObject* obj);
    void InitUI() { InitPage(); }
    void InitPage();
    void UpdateBanner() {}
    void CheckDot() {}
};

}  // namespace furrow
