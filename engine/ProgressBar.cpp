/*
 * Decides when a progress bar needs redrawing and what it then shows. Setting a range resets the
 * throttle and goes through SetValue, which stores each value but works out a new fraction at most
 * once per clock second. The text and the fill width are both derived from that last fraction, not
 * from the newest value.
 */
#include "ProgressBar.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

std::int64_t WallClockSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

ProgressBarState::ProgressBarState(Clock clock) : clock_(clock ? std::move(clock) : Clock(WallClockSeconds)) {}

bool ProgressBarState::SetMinAndMax(float sngMinimum, float sngMaximum) {
    ProgressMinimum = sngMinimum;
    ProgressMaximum = sngMaximum > sngMinimum ? sngMaximum : sngMaximum * 1.01f;
    // Any clock reading other than 0 now gets past the throttle, so the bar restarts at once.
    ProgressShownAt = 0;
    SetValue(sngMinimum);
    return true;
}

bool ProgressBarState::SetValue(float sngValue) {
    ProgressValue = sngValue;
    const std::int64_t now = clock_();
    // The value is already stored, so Increment keeps counting through skipped redraws.
    if (now == ProgressShownAt) return false;
    const float range = ProgressMaximum - ProgressMinimum;
    const float fraction = (sngValue - ProgressMinimum) / range;
    // An empty range (both ends 0) has no meaningful fraction: show an empty bar.
    fraction_ = std::isfinite(fraction) ? fraction : 0.0f;
    ProgressShownAt = now;
    return true;
}

std::string ProgressBarState::PercentText() const {
    double percent = static_cast<double>(fraction_) * 100.0;
    // A value that shows as zero shows without a sign ("0.0%", never "-0.0%").
    if (std::fabs(percent) < 0.05) percent = 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", percent);
    return text;
}

int ProgressBarState::FillWidth(int innerWidth) const {
    const double width = std::nearbyint(static_cast<double>(innerWidth) * fraction_);
    if (width < 0) return 0;
    // Limited while still a double, since converting an out-of-range double to int is undefined.
    return width > 32767 ? 32767 : static_cast<int>(width);
}
