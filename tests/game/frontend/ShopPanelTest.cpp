/*
 * Drives the garage's shop dialog by pressing its buttons and running frames. Each test goes
 * through OpenShop, which leaves a balance of 300 and a started panel, and then reads the balance,
 * the click count or what is shown. Delays are tested by stopping just short of the expected
 * moment and then just past it.
 */
#include <string>

#include "FrontFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "game/frontend/gameInapps.hpp"

namespace furrow::fronttest {
namespace {

const std::string kPanel = "Garage/inappDlg/ShopPanel";
const std::string kShop = kPanel + "/";

class ShopPanelTest : public FrontTest {
protected:
    void OpenShop() {
        KeyStore::SetInt("v_Cash", 300);
        Open("2Garage");
        Press("Garage/backBottom/openInappsDlg");
        engine->RunFrame();  // the panel starts in the first frame its dialog is shown
    }
};

TEST_F(ShopPanelTest, BundlesAndTheVideoButtonOnlyClick) {
    OpenShop();
    for (const char* b : {"Bundles/buyBundleOne", "Bundles/buyBundleTwo", "Bundles/buyBundleThree", "watchVideoCash"}) {
        SCOPED_TRACE(b);
        const int clicks = Clicks();
        Press(kShop + b);
        engine->RunFrame();
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), 300);
    }
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(ShopPanelTest, TheUncalledGrantAdds750) {
    OpenShop();
    Comp<gameInapps>(kPanel)->grantingCash();
    // 300 from OpenShop plus 750.
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 1050);
}

TEST_F(ShopPanelTest, AnimationsStartThreeTenthsOfASecondAfterThePanel) {
    OpenShop();
    auto* anim = Comp<Animator>(kShop + "Bundles");
    EXPECT_FALSE(anim->enabled());
    engine->RunFor(0.25);
    EXPECT_FALSE(anim->enabled());
    // Makes 0.35 s in all, past the 0.3 s delay that 0.25 s fell short of.
    engine->RunFor(0.1);
    EXPECT_TRUE(anim->enabled());
}

TEST_F(ShopPanelTest, NoVideoNoteHidesTwoSecondsAfterTheFirstPress) {
    OpenShop();
    Press(kShop + "noVideoFtn");
    EXPECT_TRUE(Shown(kShop + "noVideoDlg"));
    engine->RunFor(1.0);
    // The second press comes at 1 s. The note still shows at 1.9 s and is gone at 2.1 s, so this
    // press doesn't restart the two seconds; a restart would keep it up until 3 s.
    Press(kShop + "noVideoFtn");
    engine->RunFor(0.9);
    EXPECT_TRUE(Shown(kShop + "noVideoDlg"));
    engine->RunFor(0.2);
    EXPECT_FALSE(Shown(kShop + "noVideoDlg"));
}

}  // namespace
}  // namespace furrow::fronttest
