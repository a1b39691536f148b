#pragma once
// The one small interface through which the engine talks to the user.
// The main window implements it; the command line and the tests have
// headless implementations (ConsoleUserInterface, RecordingUserInterface).

#include "UserText.h"

#include <optional>
#include <string>

enum class MessageIcon { None, Exclamation, Question, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Pointer shapes the engine asks for: the map's own pointer (the
// magnifying glass over the map, the normal arrow elsewhere) and the hourglass.
enum class PointerShape { Map, Busy };

struct FileDialogOptions {
    bool Save = false;             // save dialog instead of open dialog
    std::string Title;
    // Filter pairs "description|pattern|description|pattern".
    std::string Filter;
    std::string DefaultExtension;  // for example "*.scn"
    std::string InitialFolder;
    std::string FileName;          // proposed name
    bool MustExist = false;
    // A save dialog that asks itself before a file is replaced (exports,
    // which ask nothing afterwards).
    bool ConfirmOverwrite = false;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Status line and progress bar.
    virtual void SetStatus(const std::string& strStatus) = 0;
    virtual void SetProgressBarMinAndMax(float sngMinimum, float sngMaximum) = 0;
    virtual void SetProgressBarValue(float sngValue) = 0;
    virtual void IncrementProgressBarValue() = 0;
    virtual void ShowProgressBar() = 0;
    virtual void HideProgressBar() = 0;

    // A modal message box; returns the button the user pressed.
    virtual MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText,
                                      MessageIcon icon, MessageButtons buttons) = 0;

    // A message box whose text is followed by the system's reason for a
    // failure (the window shows it as the box's details). Without an
    // implementation of its own, the box shows only its text.
    virtual MessageAnswer ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                                 const std::string& strDetails, MessageIcon icon,
                                                 MessageButtons buttons) {
        (void)strDetails;
        return ShowMessage(strTitle, strText, icon, buttons);
    }

    // The same status line and message boxes with texts kept in their
    // translatable parts: the engine reports through these. Without an
    // implementation of its own, a user interface is given the English texts.
    virtual void SetStatusText(const UserText& status) { SetStatus(status.English()); }
    virtual MessageAnswer ShowMessageText(const UserText& title, const UserText& text, MessageIcon icon,
                                          MessageButtons buttons) {
        return ShowMessage(title.English(), text.English(), icon, buttons);
    }
    virtual MessageAnswer ShowMessageTextWithDetails(const UserText& title, const UserText& text,
                                                     const UserText& details, MessageIcon icon,
                                                     MessageButtons buttons) {
        return ShowMessageWithDetails(title.English(), text.English(), details.English(), icon, buttons);
    }

    // A file dialog; nothing when the user cancels.
    virtual std::optional<std::string> ChooseFile(const FileDialogOptions& options) = 0;

    virtual void SetPointer(PointerShape shape) = 0;
    virtual void SetCaption(const std::string& strCaption) = 0;

    // The battlefield was emptied: the window hides its map and scroll bars.
    virtual void BattlefieldReset() {}
    // The battlefield is complete and should be shown (menus enabled, map visible).
    virtual void BattlefieldDisplayed() {}
    // The window's Save Scenario As command; true when the scenario was saved.
    virtual bool SaveScenarioAs() { return false; }
    // A load begins and ends: the messages between are its series of faults,
    // which the window lets the user set aside and read together at the end.
    virtual void BeginMessageSeries() {}
    virtual void EndMessageSeries() {}
};

// A user interface that shows nothing and answers every question with Cancel
// (Ok to a message with only that button); it holds no state, so any number
// of threads may report to it at once.
UserInterface& NullUserInterface();
