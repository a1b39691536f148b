// Progress bar: range, one-second throttle, percentage text.
#include "ProgressBar.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressBar, EqualEndsWidenTheRange) {
    std::int64_t now = 100;
    ProgressBarState bar([&] { return now; });
    bar.SetMinAndMax(1, 1);
    EXPECT_FLOAT_EQ(bar.ProgressMaximum, 1.01f);
    EXPECT_EQ(bar.PercentText(), "0.0%");
    EXPECT_EQ(bar.FillWidth(200), 0);
}

TEST(ProgressBar, ShowsAtMostOncePerSecond) {
    std::int64_t now = 100;
    ProgressBarState bar([&] { return now; });
    bar.SetMinAndMax(1, 200);
    int shown = 0;
    // The clock stands at 100 throughout, so 149 steps from 1 bring the value to 150 while the
    // text keeps its old percentage.
    for (int i = 0; i < 149; ++i) shown += bar.Increment();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(bar.PercentText(), "0.0%");
    EXPECT_FLOAT_EQ(bar.ProgressValue, 150);
    now = 101;
    EXPECT_TRUE(bar.Increment());
    // (151 - 1) / (200 - 1) is 0.7538, hence 75.4%.
    EXPECT_EQ(bar.PercentText(), "75.4%");  // value 151 of 1..200
}

TEST(ProgressBar, HidingResetsTheThrottle) {
    std::int64_t now = 100;
    ProgressBarState bar([&] { return now; });
    bar.SetMinAndMax(0, 10);
    EXPECT_FALSE(bar.SetValue(5));
    bar.Hide();
    // The clock has not moved since the refused call above, so it is Hide that lets this one
    // through.
    EXPECT_TRUE(bar.SetValue(5));
    EXPECT_EQ(bar.PercentText(), "50.0%");
    EXPECT_EQ(bar.FillWidth(100), 50);
}

TEST(ProgressBar, ReversedRangeShowsZeroAtTheMinimumAndNegativeBeyond) {
    std::int64_t now = 100;
    ProgressBarState bar([&] { return now; });
    bar.SetMinAndMax(10, 5);  // the maximum becomes 5.05
    EXPECT_EQ(bar.PercentText(), "0.0%");
    now = 101;
    bar.SetValue(11);
    // (11 - 10) / (5.05 - 10) is 1 / -4.95, about -0.202.
    EXPECT_EQ(bar.PercentText(), "-20.2%");
}

TEST(ProgressBar, EmptyRangeDoesNotFail) {
    std::int64_t now = 100;
    ProgressBarState bar([&] { return now; });
    bar.SetMinAndMax(0, 0);
    EXPECT_EQ(bar.PercentText(), "0.0%");
}

}  // namespace
