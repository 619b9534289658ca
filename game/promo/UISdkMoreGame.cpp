/*
 * Fills a grid of tiles with the entries of the MoreGames catalogue and sends clicks back to it.
 * InitPage matches tiles to entries by position in allIconObj, while the click handlers read the
 * entry number from the clicked object's name, so list order and names must agree.
 */
#include "game/promo/UISdkMoreGame.hpp"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/ui/RawImage.hpp"
#include "engine/ui/Text.hpp"
#include "game/promo/MoreGames.hpp"

namespace furrow {

namespace {

// The decimal index after the first `skip` characters of an object's name.
std::optional<int> IndexInName(const SceneObject* obj, std::size_t skip) {
    // A name no longer than the prefix holds no number. The prefix is skipped by length only and
    // its letters are not compared.
    if (obj == nullptr || obj->name.size() <= skip) return std::nullopt;
    const std::string_view digits = std::string_view(obj->name).substr(skip);
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must reach the end of the name: with skip 4, "Icon12" gives 12 and "Icon3a" gives
    // nothing. A number too large for int gives nothing either.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Null when either the child or its component is absent, so one test at the caller covers both
// cases.
template <class T>
T* ChildComponent(SceneObject* tile, std::string_view child) {
    SceneObject* c = tile->FindChild(child);
    return c == nullptr ? nullptr : c->GetComponent<T>();
}

}  // namespace

void UISdkMoreGame::OnStart() {
    CallEvery("UpdateBanner", 2, 2);
    CallEvery("CheckDot", 0, 0.5f);
    InitUI();
}

void UISdkMoreGame::InitPage() {
    const int count = MoreGames::count;
    // The catalogue is fetched only when it has entries. With a count of 0 the loop hides each
    // tile before games would be used, so the empty handle is harmless.
    Ref<MoreGames> games = count > 0 ? MoreGames::Instance() : Ref<MoreGames>();
    for (std::size_t i = 0; i < allIconObj.size(); ++i) {
        SceneObject* tile = allIconObj[i].get();
        if (tile == nullptr) continue;
        const int index = static_cast<int>(i);
        // Tiles beyond the catalogue are hidden: with 8 tiles and 5 entries, tiles 0 to 4 are
        // filled and 5 to 7 switched off.
        if (index >= count) {
            tile->SetActive(false);
            continue;
        }
        // Each part is optional, so a tile without one of these children still gets the others.
        if (auto* icon = ChildComponent<RawImage>(tile, "Icon"))
            icon->texture = games->GetNormalIconTexture(index);
        if (auto* title = ChildComponent<Text>(tile, "Title")) title->text = games->GetMoreGameTitle(index);
        if (auto* des = ChildComponent<Text>(tile, "Des")) des->text = games->GetMoreGameDes(index);
    }
}

void UISdkMoreGame::ClickIconURL(SceneObject* _obj) {
    // A name without a valid number makes the click do nothing. The number's range is not checked
    // here.
    if (const auto index = IndexInName(_obj, 4)) MoreGames::Instance()->ClickUrl(*index);
}

void UISdkMoreGame::ClickBannerURL(SceneObject* obj) {
    if (const auto index = IndexInName(obj, 6)) MoreGames::Instance()->ClickSpecialUrl(*index);
}

void UISdkMoreGame::OnBtnCloseClick() { MoreGames::Instance()->CloseMoreGames(); }

void UISdkMoreGame::Register(Registry& r) {
    r.Type<UISdkMoreGame>("UISdkMoreGame")
        .Field("thisGame", &UISdkMoreGame::thisGame)
        .Field("secondGame", &UISdkMoreGame::secondGame)
        .Field("banners", &UISdkMoreGame::banners)
        .Field("dots", &UISdkMoreGame::dots)
        .Field("allIconObj", &UISdkMoreGame::allIconObj)
        .Method("ClickIconURL", &UISdkMoreGame::ClickIconURL)
        .Method("ClickBannerURL", &UISdkMoreGame::ClickBannerURL)
        .Method("OnBtnCloseClick", &UISdkMoreGame::OnBtnCloseClick)
        .Method("UpdateBanner", &UISdkMoreGame::UpdateBanner)
        .Method("CheckDot", &UISdkMoreGame::CheckDot);
}

}  // namespace furrow
