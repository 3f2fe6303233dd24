/*
 * Checks four small helpers: enum conversion, sampling and dictionary functions, the event bus and
 * the language lookup. The conversion reads the two EnumTable specialisations below, whose members
 * share names but not numbers, so a conversion by value would show up. The event bus and the
 * device language are reached through static calls and outlive a test, so the tests that change
 * them undo it before they end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/base/CollectionUtils.h"
#include "game/base/EventBus.h"
#include "game/base/PlainUtils.h"
#include "game/framework/AdNetworkEnumMapper.h"
#include "platform/app/TestApp.h"
#include "platform/device/Device.h"

namespace Pellora {

// AdMob is 1 in both enums, but AppLovin is 0 here and 2 in the target. A plain cast would turn
// AppLovin into None and IronSource (2) into AppLovin.
enum class SourceNetwork { AppLovin, AdMob, IronSource };
enum class TargetNetwork { None, AdMob, AppLovin };
template <>
struct EnumTable<SourceNetwork> {
    static constexpr std::array members{EnumMember<SourceNetwork>{SourceNetwork::AppLovin, "AppLovin"},
                                        EnumMember<SourceNetwork>{SourceNetwork::AdMob, "AdMob"},
                                        EnumMember<SourceNetwork>{SourceNetwork::IronSource, "IronSource"}};
};
template <>
struct EnumTable<TargetNetwork> {
    static constexpr std::array members{EnumMember<TargetNetwork>{TargetNetwork::None, "None"},
                                        EnumMember<TargetNetwork>{TargetNetwork::AdMob, "AdMob"},
                                        EnumMember<TargetNetwork>{TargetNetwork::AppLovin, "AppLovin"}};
};

namespace {

TEST(AdNetworkEnumMapper, ConvertsByNameElseZero) {
    EXPECT_EQ(AdNetworkEnumMapper::ConvertByName<TargetNetwork>(SourceNetwork::AppLovin), TargetNetwork::AppLovin);
    EXPECT_EQ(AdNetworkEnumMapper::ConvertByName<TargetNetwork>(SourceNetwork::AdMob), TargetNetwork::AdMob);
    EXPECT_EQ(AdNetworkEnumMapper::ConvertByName<TargetNetwork>(SourceNetwork::IronSource), TargetNetwork::None);
}

TEST(CollectionUtils, RandomSampleDrawsWithoutReplacement) {
    platform::TestApp app;
    const std::vector<std::string> abc{"a", "b", "c"};
    // Asking for 5 of 3 and asking for 0 both give the whole list. Sorting removes the random
    // order before the comparison.
    for (int n : {5, 0}) {
        auto all = CollectionUtils::RandomSample(abc, n);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, abc);
    }
    auto two = CollectionUtils::RandomSample(abc, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    // The generator is seeded from the clock's millisecond: the same moment draws the same.
    const std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(CollectionUtils::RandomSample(many, 4), CollectionUtils::RandomSample(many, 4));
}

TEST(CollectionUtils, DictionaryHelpers) {
    std::map<int, std::string> target{{1, "x"}};
    // The target wins on a shared key: 1 keeps "x" and only the missing key 2 is added.
    CollectionUtils::MergeInto(target, std::map<int, std::string>{{1, "y"}, {2, "z"}});
    EXPECT_EQ(target, (std::map<int, std::string>{{1, "x"}, {2, "z"}}));
    EXPECT_EQ(CollectionUtils::GetValueOrDefault(target, 2), "z");
    EXPECT_EQ(CollectionUtils::GetValueOrDefault(target, 9), "");
    EXPECT_EQ(CollectionUtils::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(CollectionUtils::RandomElement(std::vector<int>{42}), 42);
}

struct Ping {
    int value;
};
struct Counter : EventListener<Ping> {
    void OnEvent(const Ping& e) override { sum += e.value; }
    int sum = 0;
};

TEST(EventBus, ListenersGetEventsOfTheirType) {
    Counter a, b;
    EventBus::Trigger(Ping{1});  // nobody listens yet
    EventBus::AddListener<Ping>(&a);
    // A second registration counts: a gets Ping{2} twice and sums 4, while b sums 2. Each
    // RemoveListener takes away one registration, so a needs two.
    EventBus::AddListener<Ping>(&a);
    EventBus::AddListener<Ping>(&b);
    EventBus::Trigger(Ping{2});
    EXPECT_EQ(a.sum, 4);
    EXPECT_EQ(b.sum, 2);
    EventBus::RemoveListener<Ping>(&a);
    EventBus::RemoveListener<Ping>(&a);
    EventBus::RemoveListener<Ping>(&a);  // no longer there: ignored
    // Both counters live on this stack frame, so neither may stay registered after it ends.
    EventBus::RemoveListener<Ping>(&b);
    EventBus::Trigger(Ping{5});
    EXPECT_EQ(a.sum, 4);
}

TEST(PlainUtils, LanguageIsAlwaysEnglish) {
    platform::Device::SetSystemLanguage(platform::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(PlainUtils::GetInstance().GetLanguage(), LanguageCode::EN);
    platform::Device::ResetForTests();
}

}  // namespace
}  // namespace Pellora
