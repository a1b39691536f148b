/*
 * The one shared user interface that drops reports and gives fixed answers, so code can report and
 * ask without first checking for a window.
 */
#include "UserInterface.h"

namespace {

// Until a window or console is installed, reports go nowhere.
class Silent final : public UserInterface {
public:
    void SetStatus(const std::string&) override {}
    void SetProgressBarMinAndMax(float, float) override {}
    void SetProgressBarValue(float) override {}
    void IncrementProgressBarValue() override {}
    void ShowProgressBar() override {}
    void HideProgressBar() override {}
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons buttons) override {
        // A YesNo box gets Cancel too, though it has no such button.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return std::nullopt; }
    void SetPointer(PointerShape) override {}
    void SetCaption(const std::string&) override {}
};

}  // namespace

UserInterface& NullUserInterface() {
    // Made on the first call, once even when several threads call together.
    static Silent silent;
    return silent;
}

