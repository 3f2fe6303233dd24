/*
 * Checks the purchase stores and the game service through their callbacks. The store tests
 * initialize with a product list, step a frame so the products are available, then buy and collect
 * results in arrival order. Store answers come on later frames, so a step must stand between a
 * request and its check. The offline game service is the opposite: it answers inside the call, and
 * its test never steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/sdk/DesktopPurchaseStore.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/TestSdk.h"

using namespace platform;

namespace {
constexpr double kFrame = 1.0 / 60.0;
const std::vector<ProductDefinition> kProducts = {{"gold_1", ProductType::Consumable}, {"no_ads", ProductType::NonConsumable}};
}  // namespace

// Store ids are dotted names: each finds its own price, a shorter id beside it its own.
TEST(PurchaseStoreDesktop, DottedProductIdsFindTheirPrices) {
    TestApp app;
    // The dots belong to the product id and are not steps of a config path. Since com.game is also
    // the beginning of com.game.gold1, a lookup that split at dots would mix the two up.
    Sdk::SetConfig(ServicesConfig::Parse(R"({"store": {"prices": {
        "com.game.gold1": {"price": 1.99, "currency": "USD"},
        "com.game": {"price": 7.5, "currency": "EUR"}}}})"));
    PurchaseStore& store = Sdk::Store();
    store.Initialize({{"com.game.gold1", ProductType::Consumable}, {"com.game", ProductType::Consumable},
                      {"com.game.other", ProductType::Consumable}},
                     {});
    app.Step(kFrame);
    EXPECT_EQ(store.FindProduct("com.game.gold1")->priceText, "$1.99");
    // Dollar prices get the sign in front; the euro price is the amount with two decimals followed
    // by the code, so 7.5 becomes 7.50 EUR.
    EXPECT_EQ(store.FindProduct("com.game")->priceText, "7.50 EUR");
    EXPECT_EQ(store.FindProduct("com.game.other")->priceText, "$0.99") << "no price of its own";
}

// The desktop store confirms after its delay, never inside the call, and refuses what it cannot sell.
TEST(PurchaseStoreDesktop, ConfirmsAfterTheDelay) {
    TestApp app;
    Sdk::SetConfig(ServicesConfig::Parse(R"({"store": {"desktop": {"confirmDelay": 0.5},
                                             "prices": {"no_ads": {"price": 4.99, "currency": "EUR"}}}})"));
    PurchaseStore& store = Sdk::Store();
    // Stays empty until the callback runs, which tells "no answer yet" apart from a failed
    // initialization.
    std::optional<bool> init;
    store.Initialize(kProducts, [&](bool ok) { init = ok; });
    app.Step(kFrame);
    ASSERT_EQ(init, true);
    EXPECT_EQ(store.FindProduct("gold_1")->priceText, "$0.99");
    EXPECT_EQ(store.FindProduct("no_ads")->priceText, "4.99 EUR");

    std::vector<PurchaseResult> results;
    auto collect = [&](const PurchaseResult& r) { results.push_back(r); };
    store.Purchase("no_ads", collect);
    store.Purchase("gold_1", collect);   // one at a time
    store.Purchase("unknown", collect);
    app.Step(kFrame);
    // The refusals overtake the purchase they follow: no_ads waits out its 0.5 seconds, while
    // gold_1 and unknown are answered on the next frame, in call order.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].failure, PurchaseFailure::ExistingPurchasePending);
    EXPECT_EQ(results[1].failure, PurchaseFailure::ProductUnavailable);
    EXPECT_FALSE(results[0].success || results[1].success);

    // About 0.32 seconds since the purchase, still short of the delay; the second 0.3 brings it to
    // about 0.62.
    app.RunFor(0.3, kFrame);
    EXPECT_EQ(results.size(), 2u);
    app.RunFor(0.3, kFrame);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[2].success);
    EXPECT_EQ(results[2].productId, "no_ads");
    EXPECT_FALSE(results[2].transactionId.empty());

    std::vector<PurchaseResult> restored;
    store.Restore([&](bool ok, const std::vector<PurchaseResult>& r) {
        EXPECT_TRUE(ok);
        restored = r;
    });
    app.Step(kFrame);
    // Only no_ads was bought, and it is a non-consumable; the refused requests leave nothing to
    // restore.
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].productId, "no_ads");
}

TEST(PurchaseStoreTest, ScriptedOutcomes) {
    TestApp app;
    auto sdk = TestSdk::Install();
    // Set before Initialize, so that the product list picks up this price.
    sdk.store.SetPrice("gold_1", 1.99);
    sdk.store.Initialize(kProducts, {});
    app.Step(kFrame);
    EXPECT_EQ(sdk.store.FindProduct("gold_1")->priceText, "$1.99");

    std::vector<PurchaseResult> results;
    auto collect = [&](const PurchaseResult& r) { results.push_back(r); };
    // Outcomes are used up in the order queued: the first purchase of gold_1 is cancelled, the
    // second stays pending.
    sdk.store.QueueOutcome("gold_1", PurchaseOutcome::Fail, PurchaseFailure::UserCancelled);
    sdk.store.QueueOutcome("gold_1", PurchaseOutcome::Pending);
    sdk.store.Purchase("gold_1", collect);
    sdk.store.Purchase("gold_1", collect);
    app.RunFor(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].failure, PurchaseFailure::UserCancelled);
    // Settles the open purchase, but the callback still waits for the next step, as the unchanged
    // size shows.
    sdk.store.FinishPending("gold_1", true);
    EXPECT_EQ(results.size(), 1u);
    app.Step(kFrame);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].success);
    EXPECT_EQ(sdk.calls.Count("Store", "Purchase", "gold_1"), 2);
}

// No game service: every request fails at once, before the call returns.
TEST(GameServiceOffline, EveryRequestFailsAtOnce) {
    TestApp app;
    auto sdk = TestSdk::Install();
    GameService& games = Sdk::Games();
    std::vector<bool> oks;
    games.Login([&](bool ok) { oks.push_back(ok); });
    // The two values are folded into one flag, so a false entry means that the request failed and
    // brought no data either. The rank request below does the same with a rank of 0.
    games.ReadSavedGame("save", [&](bool ok, std::optional<std::string> data) { oks.push_back(ok || data); });
    games.WriteSavedGame("save", "{}", [&](bool ok) { oks.push_back(ok); });
    games.LoadPlayerRank("Score Standings", [&](bool ok, int rank) { oks.push_back(ok || rank != 0); });
    // Four entries without a single app step prove that each callback ran before its call
    // returned.
    EXPECT_EQ(oks, std::vector<bool>(4, false));
    EXPECT_FALSE(games.IsLoggedIn());
    EXPECT_EQ(sdk.calls.Count("GameService"), 4);
}
