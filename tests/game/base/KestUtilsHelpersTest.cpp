/*
 * Checks the results of the KestUtils helpers for angles, coordinates, random lists, version
 * texts, locale codes, pattern counts and the store link. Tests that need a camera, objects or a
 * clock create a TestApp first, while the others call the helpers directly. Device settings are
 * shared by the whole process, so a test that changes them calls ResetForTests afterwards. Some
 * helpers report bad input only in the log, so a LogCapture has to exist before such a call.
 */
#include <gtest/gtest.h>

#include "game/base/CountryCodes.h"
#include "game/base/KestUtils.h"
#include "platform/app/TestApp.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

using platform::Vector3;

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(KestGeometry, AnglesAndVectors) {
    // Degrees start at straight up and turn counter-clockwise, so 90 points along -x.
    ExpectNear(KestUtils::GetVectorByDegree(0), {0, 1, 0});
    ExpectNear(KestUtils::GetVectorByDegree(90), {-1, 0, 0});
    ExpectNear(KestUtils::GetVectorByDegree(180), {0, -1, 0});
    // Here the angle starts at +x instead: x = 1 + 2 * cos 90 = 1 and y = 1 + 2 * sin 90 = 3. The
    // 3D form puts the sine on z and leaves y alone.
    ExpectNear(KestUtils::GetPointByDegree2D({1, 1, 0}, 90, 2), {1, 3, 0});
    ExpectNear(KestUtils::GetPointByDegree3D({1, 1, 1}, 90, 2), {1, 1, 3});
    // The angle runs from the first point to the second and is signed: straight down is -90, not
    // 270.
    EXPECT_NEAR(KestUtils::GetDegree2D({0, 0, 0}, {-1, 0, 0}), 180, 1e-4f);
    EXPECT_NEAR(KestUtils::GetDegree2D({0, 0, 0}, {0, -1, 0}), -90, 1e-4f);
    // The last argument is the fraction along the segment and the one before it the sideways
    // distance: 0.5 of 2 gives x = 1, then 1 up. Two equal points have no direction, so the point
    // itself comes back.
    ExpectNear(KestUtils::GetPerpendicular({0, 0, 0}, {2, 0, 0}, 1, 0.5f), {1, 1, 0});
    ExpectNear(KestUtils::GetPerpendicular({3, 4, 0}, {3, 4, 0}, 1, 0.5f), {3, 4, 0});
    // True means the signs differ.
    EXPECT_TRUE(KestUtils::SignJudge(-1, 2));
    EXPECT_FALSE(KestUtils::SignJudge(-1.0f, -2.0f));
}

// A camera standing at z = -10 maps screen points onto the plane z = 0.
TEST(KestCoordinates, ScreenAndWorldThroughTheMainCamera) {
    platform::TestApp app;
    platform::LogCapture log;
    ExpectNear(KestUtils::ScreenToWorld({1, 2, 0}), {0, 0, 0});  // no camera yet
    EXPECT_TRUE(log.Contains("no camera"));

    platform::GameObject* go = platform::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->AddComponent<platform::Camera>();
    go->transform()->SetPosition({3, 4, -10});
    const float w = static_cast<float>(platform::Device::screenWidth());
    const float h = static_cast<float>(platform::Device::screenHeight());
    // The screen centre maps to the camera's own x and y whatever the resolution.
    ExpectNear(KestUtils::ScreenToWorld({w / 2, h / 2, 0}), {3, 4, 0});
    ExpectNear(KestUtils::ViewportToWorld({0.5f, 0.5f, 0}), {3, 4, 0});
    Vector3 screen = KestUtils::WorldToScreen({3, 4, 0});
    EXPECT_NEAR(screen.x, w / 2, 1e-3f);
    EXPECT_NEAR(screen.y, h / 2, 1e-3f);
    Vector3 viewport = KestUtils::ScreenToViewport({w / 2, h / 2, 0});
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5f);
}

// Without a camera the point is read as on a screen-overlay canvas.
TEST(KestCoordinates, ScreenToUiWithoutACamera) {
    platform::TestApp app;
    platform::GameObject* go = platform::GameObject::Create("panel");
    auto* rect = go->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({200, 100});
    go->transform()->SetPosition({500, 800, 0});
    // The result is relative to the rect's position: 510 - 500 = 10 and 790 - 800 = -10. A null
    // rect gives zero.
    ExpectNear(KestUtils::ScreenToUI(rect, {510, 790, 0}), {10, -10, 0});
    ExpectNear(KestUtils::ScreenToUI(nullptr, {510, 790, 0}), {0, 0, 0});
}

TEST(KestRandomList, DrawsDistinctValuesFromThePool) {
    platform::Random::InitState(7);
    // The upper bound is exclusive, and the flag asks for a sorted result.
    EXPECT_EQ(KestUtils::getRandomIntList(0, 5, 5, true), (std::vector<int>{0, 1, 2, 3, 4}));
    // Asking for more values than the pool holds gives no list at all, not a shorter one.
    EXPECT_FALSE(KestUtils::getRandomIntList(0, 5, 6).has_value());
    // With equal bounds the pool grows upward from the bound to fit the count, so 3 with two
    // values gives 3 and 4.
    EXPECT_EQ(KestUtils::getRandomIntList(3, 3, 2, true), (std::vector<int>{3, 4}));
    auto unsorted = KestUtils::getRandomIntList(10, 20, 10);
    ASSERT_TRUE(unsorted.has_value());
    std::vector<int> sorted = *unsorted;
    std::sort(sorted.begin(), sorted.end());
    // unique only finds neighbouring repeats, which is why the copy is sorted first.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_GE(sorted.front(), 10);
    EXPECT_LE(sorted.back(), 19);
}

TEST(KestVersions, CompareDottedTexts) {
    struct Case { const char* a; const char* b; int want; };
    // The result is the difference of the first unequal parts, compared as numbers: 2 - 10 = -8.
    // Callers should test the sign, not for 1 or -1. A text with fewer parts ranks lower even if
    // the extra part is 0.
    for (auto c : {Case{"1.2.10", "1.2.9", 1}, Case{"2.0", "10.0", -8}, Case{"1.2", "1.2.0", -1},
                   Case{"2.5.0", "2.5.0", 0}, Case{"2.4.9", "2.5.0", -1}}) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(KestUtils::CompareToStr_Left(c.a, c.b), c.want);
    }
    platform::LogCapture log;
    // A part that is not a number also gives 0, so the result alone cannot tell it from equality.
    EXPECT_EQ(KestUtils::CompareToStr_Left("1.x", "1.0"), 0);
    EXPECT_TRUE(log.Contains("no number"));
}

TEST(KestLocale, SystemLanguageCodes) {
    using L = platform::SystemLanguage;
    struct Case { L lang; const char* code; };
    for (auto c : {Case{L::ChineseTraditional, "HK"}, Case{L::ChineseSimplified, "CN"}, Case{L::Chinese, "CN"},
                   Case{L::Italian, "EN"}, Case{L::Korean, "KO"}, Case{L::Japanese, "JP"}, Case{L::Russian, "RU"},
                   Case{L::Indonesian, "ID"}, Case{L::English, "EN"}}) {
        platform::Device::SetSystemLanguage(c.lang);
        EXPECT_EQ(KestUtils::getSysLanguage(), c.code);
    }
    platform::Device::ResetForTests();
    EXPECT_TRUE(KestUtils::isLanguageBig5("EL"));
    EXPECT_FALSE(KestUtils::isLanguageBig5("EN"));
}

TEST(KestLocale, CountryCodes) {
    platform::Device::SetCountryCode("de");
    EXPECT_EQ(KestUtils::getUserCountry_TwoLetter(), "DE");
    EXPECT_EQ(KestUtils::getUserCountry_ThreeLetter(), "DEU");
    platform::Device::SetCountryCode("");
    EXPECT_EQ(KestUtils::getUserCountry_ThreeLetter(), "USA");
    platform::Device::ResetForTests();
    for (auto [two, three] : {std::pair{"US", "USA"}, {"GB", "GBR"}, {"CN", "CHN"}, {"BR", "BRA"}, {"ZW", "ZWE"}})
        EXPECT_EQ(CountryThreeLetterCode(two), three);
    // The plain lookup has no USA fallback; an unknown code gives an empty text.
    EXPECT_EQ(CountryThreeLetterCode("XX"), "");
}

TEST(KestMisc, PatternCountAndDayOrNight) {
    // Whole matches are counted, not digits: 1, 22 and 333 make 3.
    EXPECT_EQ(KestUtils::GetCountFromString("a1b22c333", "[0-9]+"), 3);
    platform::LogCapture log;
    EXPECT_EQ(KestUtils::GetCountFromString("abc", "(["), 0);
    EXPECT_TRUE(log.Contains("bad pattern"));

    platform::TestApp app;  // clock at 10:00
    EXPECT_EQ(KestUtils::judegeDayOrNight(), 1);
    app.SetNow(platform::DateTime(2026, 1, 15, 22, 0, 0));
    EXPECT_EQ(KestUtils::judegeDayOrNight(), 2);
}

TEST(KestMisc, StorePageOpensThePackage) {
    // Has to be set before the call, so that the address is recorded without opening a page.
    platform::Device::SetOpenUrlDryRun(true);
    KestUtils::OpenStoreURL("com.pellora.bubble");
    EXPECT_EQ(platform::Device::lastOpenedURL(), "https://play.google.com/store/apps/details?id=com.pellora.bubble");
    platform::Device::ResetForTests();
}

}  // namespace
}  // namespace Pellora
