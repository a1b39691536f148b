#pragma once
// The engine's user interface of the main window: each report (status line,
// progress bar, message boxes, file dialogs, pointer, caption, the
// battlefield emptied and shown, saving before a load, a series of faults)
// goes to the window's own command of that name.

#include "UserInterface.h"

class frmMap;

class WindowInterface final : public UserInterface {
public:
    explicit WindowInterface(frmMap& window) : window_(window) {}

    void SetStatus(const std::string& strStatus) override;
    void SetProgressBarMinAndMax(float sngMinimum, float sngMaximum) override;
    void SetProgressBarValue(float sngValue) override;
    void IncrementProgressBarValue() override;
    void ShowProgressBar() override;
    void HideProgressBar() override;
    MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                              MessageButtons buttons) override;
    MessageAnswer ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                         const std::string& strDetails, MessageIcon icon,
                                         MessageButtons buttons) override;
    // The engine's texts, in the user's language.
    void SetStatusText(const UserText& status) override;
    MessageAnswer ShowMessageText(const UserText& title, const UserText& text, MessageIcon icon,
                                  MessageButtons buttons) override;
    MessageAnswer ShowMessageTextWithDetails(const UserText& title, const UserText& text, const UserText& details,
                                             MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override;
    void SetPointer(PointerShape shape) override;
    void SetCaption(const std::string& strCaption) override;
    void BattlefieldReset() override;
    void BattlefieldDisplayed() override;
    bool SaveScenarioAs() override;
    void BeginMessageSeries() override;
    void EndMessageSeries() override;

private:
    frmMap& window_;
};
