/*
 * Checks that loading the local settings fills one record from stored switches and from facts
 * about the device. Stored values and device facts have to be set before the load, which reads
 * them once; later loads leave the record as it is.
 */
#include <gtest/gtest.h>

#include "game/data/LocalSettings.h"
#include "platform/app/TestApp.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

class LocalSettingsTest : public ::testing::Test {
protected:
    // The device facts are static and outlast the app, so a faked language or country would
    // otherwise reach the next test.
    ~LocalSettingsTest() override { platform::Device::ResetForTests(); }
};

TEST_F(LocalSettingsTest, StoredSwitchesAndDeviceFacts) {
    // Each pass has its own app and so its own first load. The 5 shows that a switch need not be
    // exactly 1 to read true.
    for (auto [stored, want] : {std::pair{0, false}, {5, true}}) {
        platform::TestApp run;
        platform::Prefs::SetInt("musicOn", stored);
        platform::Prefs::SetString("language", "DE");
        platform::Device::SetSystemLanguage(platform::SystemLanguage::Japanese);
        platform::Device::SetCountryCode("BR");
        LocalSettings::Instance().LoadLocalSettings();
        ASSERT_NE(LocalSettings::Data(), nullptr);
        EXPECT_EQ(LocalSettings::Data()->musicOn, want);
        EXPECT_EQ(LocalSettings::Data()->language, "JP");  // the stored one is ignored
        EXPECT_EQ(LocalSettings::Data()->country, "BRA");
        EXPECT_EQ(LocalSettings::Instance().GetSettingValue("musicOn"), want ? "True" : "False");
    }
}

TEST_F(LocalSettingsTest, SecondLoadKeepsTheRecord) {
    platform::TestApp app;
    // Until the first load there is no record, and a setting lookup gives no value.
    EXPECT_EQ(LocalSettings::Data(), nullptr);
    EXPECT_FALSE(LocalSettings::Instance().GetSettingValue("country").has_value());
    LocalSettings::Instance().LoadLocalSettings();
    // The flag is changed in memory alone, so a second load that rebuilt the record would lose it.
    LocalSettings::Data()->inGameScene = true;
    LocalSettings::Instance().LoadLocalSettings();
    EXPECT_TRUE(LocalSettings::Data()->inGameScene);
    EXPECT_EQ(LocalSettings::Data()->version, "1.0.0");
    EXPECT_FALSE(LocalSettings::Instance().GetSettingValue("nope").has_value());
}

}  // namespace
}  // namespace Pellora
