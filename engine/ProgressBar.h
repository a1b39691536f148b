#pragma once
// The state and display rules of the status line's progress bar: the range,
// the last value, and the one-second throttle of redraws. Kept free of any
// toolkit so the window and the tests share it.

#include <cstdint>
#include <functional>
#include <string>

class ProgressBarState {
public:
    // Seconds since some epoch, to the whole second. 0 means "never shown".
    using Clock = std::function<std::int64_t()>;

    explicit ProgressBarState(Clock clock = {});

    // Both return true when the bar must be redrawn (and events processed).
    bool SetMinAndMax(float sngMinimum, float sngMaximum);
    bool SetValue(float sngValue);
    bool Increment() { return SetValue(ProgressValue + 1.0f); }
    void Hide() { ProgressShownAt = 0; }

    // Displayed fill fraction (not clamped) and its "0.0%" text.
    float Fraction() const { return fraction_; }
    std::string PercentText() const;
    // Fill width for a bar whose inside is innerWidth wide (rounded half to even).
    int FillWidth(int innerWidth) const;

    float ProgressMinimum = 0;
    float ProgressMaximum = 0;
    float ProgressValue = 0;
    std::int64_t ProgressShownAt = 0;

private:
    Clock clock_;
    float fraction_ = 0;
};
