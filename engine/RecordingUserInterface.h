/*
 * Implements the interface without a window, keeping calls in lists, counters and last-value
 * fields that a test can read afterwards. Calls that need a reply take it from the front of a
 * queue, one entry per call. An empty queue yields a fixed refusal, so nothing ever waits for
 * input.
 */
#pragma once
// A user interface that records what the engine reports, for tests.
// Message answers and chosen files are queued up front by the test.

#include "UserInterface.h"

#include <deque>
#include <string>
#include <vector>

class RecordingUserInterface : public UserInterface {
public:
    struct Message {
        std::string Title;
        std::string Text;
        MessageIcon Icon;
        MessageButtons Buttons;
    };

    std::vector<std::string> Statuses;          // every SetStatus text, in order
    std::vector<Message> Messages;              // every message box, in order
    std::vector<FileDialogOptions> FileDialogs; // every file dialog shown
    std::vector<PointerShape> Pointers;
    std::vector<std::string> Captions;
    int ProgressRanges = 0;
    int ProgressSteps = 0;
    int ProgressHides = 0;
    int Resets = 0;
    int Displays = 0;
    float ProgressMinimum = 0, ProgressMaximum = 0, ProgressValue = 0;

    std::deque<MessageAnswer> Answers;                 // for questions; default No
    // A queued nullopt cancels one dialog while later entries still serve the dialogs after it.
    std::deque<std::optional<std::string>> ChosenFiles; // default: cancelled
    std::deque<bool> SaveAsResults;                      // default: not saved
    int SaveAsCalls = 0;

    void SetStatus(const std::string& s) override { Statuses.push_back(s); }
    void SetProgressBarMinAndMax(float lo, float hi) override {
        ++ProgressRanges;
        ProgressMinimum = lo;
        ProgressMaximum = hi;
        // The value restarts at the new minimum: after a range of 1 to 50, two increments leave it
        // at 3.
        ProgressValue = lo;
    }
    // Leaves ProgressSteps alone, which counts increments only.
    void SetProgressBarValue(float v) override { ProgressValue = v; }
    void IncrementProgressBarValue() override {
        ++ProgressSteps;
        ProgressValue += 1;
    }
    // Leaves no trace, so tests cannot observe this call here.
    void ShowProgressBar() override {}
    void HideProgressBar() override { ++ProgressHides; }
    MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageIcon icon,
                              MessageButtons buttons) override {
        Messages.push_back({title, text, icon, buttons});
        // Returns before the queue is touched, so plain notices never use up an answer meant for a
        // later question.
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        if (Answers.empty()) return MessageAnswer::No;
        MessageAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        // Recorded before the queue is checked, so cancelled dialogs are listed too.
        FileDialogs.push_back(options);
        if (ChosenFiles.empty()) return std::nullopt;
        auto f = ChosenFiles.front();
        ChosenFiles.pop_front();
        return f;
    }
    void SetPointer(PointerShape p) override { Pointers.push_back(p); }
    void SetCaption(const std::string& c) override { Captions.push_back(c); }
    void BattlefieldReset() override { ++Resets; }
    void BattlefieldDisplayed() override { ++Displays; }
    bool SaveScenarioAs() override {
        // Counts every attempt, including those that report not saved.
        ++SaveAsCalls;
        if (SaveAsResults.empty()) return false;
        bool r = SaveAsResults.front();
        SaveAsResults.pop_front();
        return r;
    }
};

