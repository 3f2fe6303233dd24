// The hand-written easing curves: end points, the overshoot of the Back curves and a few inner
// values worked out by hand.
#include <gtest/gtest.h>

#include "game/framework/EasingCurves.h"

namespace Pellora {
namespace {

TEST(EasingCurves, ValuesAtChosenPoints) {
    struct Case {
        const char* name;
        float (*fn)(float);
        float t, want;
    };
    for (auto c : {Case{"BackIn 0", BackEasing::BackIn, 0, 0}, Case{"BackIn 1", BackEasing::BackIn, 1, 1},
                   Case{"BackIn 0.5", BackEasing::BackIn, 0.5f, -0.0876975f},
                   Case{"BackOut 0", BackEasing::BackOut, 0, 0}, Case{"BackOut 1", BackEasing::BackOut, 1, 1},
                   Case{"BackOut 0.5", BackEasing::BackOut, 0.5f, 1.0876975f},
                   Case{"BackInOut 0", BackEasing::BackInOut, 0, 0}, Case{"BackInOut 0.5", BackEasing::BackInOut, 0.5f, 0.5f},
                   Case{"BackInOut 1", BackEasing::BackInOut, 1, 1},
                   Case{"BounceOut 0", BounceEasing::BounceOut, 0, 0}, Case{"BounceOut 1", BounceEasing::BounceOut, 1, 1},
                   Case{"BounceOut 0.5", BounceEasing::BounceOut, 0.5f, 0.765625f},
                   Case{"BounceIn 0", BounceEasing::BounceIn, 0, 0}, Case{"BounceIn 1", BounceEasing::BounceIn, 1, 1},
                   Case{"BounceInOut 0.5", BounceEasing::BounceInOut, 0.5f, 0.5f},
                   Case{"BounceInOut 0.25", BounceEasing::BounceInOut, 0.25f, 0.1171875f},
                   Case{"SmoothStep 0.25", EasingCurves::SmoothStep, 0.25f, 0.15625f},
                   Case{"SmoothStep 1", EasingCurves::SmoothStep, 1, 1}}) {
        SCOPED_TRACE(c.name);
        // The margin absorbs float rounding, which keeps even the end points from being exact.
        EXPECT_NEAR(c.fn(c.t), c.want, 2e-5f);
    }
}

TEST(EasingCurves, BackInDipsBelowZeroAndBounceStaysInRange) {
    float lowest = 1;
    // Counting in whole steps reaches both 0 and 1 exactly, which adding 0.01 repeatedly would
    // not.
    for (int i = 0; i <= 100; ++i) {
        float t = static_cast<float>(i) / 100;
        lowest = std::min(lowest, BackEasing::BackIn(t));
        float b = BounceEasing::BounceOut(t);
        EXPECT_GE(b, -1e-6f) << t;
        EXPECT_LE(b, 1 + 1e-5f) << t;
    }
    // The dip is deepest near t = 0.42, at about -0.1. The value at 0.5 is only -0.088, so this
    // bound needs the whole scan.
    EXPECT_LT(lowest, -0.09f);
}

}  // namespace
}  // namespace Pellora
