#include "PendingLoad.h"

#include "LoadStages.h"
#include "frmMap.h"

// What the load reports goes to the window, but the caption and the map stay
// those of the shown battlefield until the new one is shown; saving first
// (the question about unsaved changes) saves the shown battlefield.
class PendingLoad::Interface final : public UserInterface {
public:
    Interface(frmMap& window, PendingLoad& load) : window_(window), load_(load) {}

    void SetStatus(const std::string& strStatus) override { Ui().SetStatus(strStatus); }
    void SetProgressBarMinAndMax(float sngMinimum, float sngMaximum) override {
        Ui().SetProgressBarMinAndMax(sngMinimum, sngMaximum);
    }
    void SetProgressBarValue(float sngValue) override { Ui().SetProgressBarValue(sngValue); }
    void IncrementProgressBarValue() override { Ui().IncrementProgressBarValue(); }
    void ShowProgressBar() override { Ui().ShowProgressBar(); }
    void HideProgressBar() override { Ui().HideProgressBar(); }
    MessageAnswer ShowMessage(const std::string& strTitle, const std::string& strText, MessageIcon icon,
                              MessageButtons buttons) override {
        return Ui().ShowMessage(strTitle, strText, icon, buttons);
    }
    MessageAnswer ShowMessageWithDetails(const std::string& strTitle, const std::string& strText,
                                         const std::string& strDetails, MessageIcon icon,
                                         MessageButtons buttons) override {
        return Ui().ShowMessageWithDetails(strTitle, strText, strDetails, icon, buttons);
    }
    void SetStatusText(const UserText& status) override { Ui().SetStatusText(status); }
    MessageAnswer ShowMessageText(const UserText& title, const UserText& text, MessageIcon icon,
                                  MessageButtons buttons) override {
        return Ui().ShowMessageText(title, text, icon, buttons);
    }
    MessageAnswer ShowMessageTextWithDetails(const UserText& title, const UserText& text, const UserText& details,
                                             MessageIcon icon, MessageButtons buttons) override {
        return Ui().ShowMessageTextWithDetails(title, text, details, icon, buttons);
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        return Ui().ChooseFile(options);
    }
    void SetPointer(PointerShape shape) override { Ui().SetPointer(shape); }
    void SetCaption(const std::string& strCaption) override {
        if (load_.shown_) Ui().SetCaption(strCaption);
    }
    void BattlefieldReset() override {
        if (load_.shown_) Ui().BattlefieldReset();
    }
    void BattlefieldDisplayed() override { Ui().BattlefieldDisplayed(); }
    bool SaveScenarioAs() override {
        if (!window_.SaveScenarioAs()) return false;
        // The new battlefield goes on under the name and in the folder just saved to.
        Battlefield& next = load_.Map();
        next.ScenarioFileName = window_.Map().ScenarioFileName;
        next.LastDirectory = window_.Map().LastDirectory;
        return true;
    }
    void BeginMessageSeries() override { Ui().BeginMessageSeries(); }
    void EndMessageSeries() override { Ui().EndMessageSeries(); }

private:
    UserInterface& Ui() { return window_.Ui(); }

    frmMap& window_;
    PendingLoad& load_;
};

PendingLoad::PendingLoad(frmMap& window)
    : window_(window), ui_(std::make_unique<Interface>(window, *this)), display_(DisplayLoadStages(window.View())) {
    settings_.Stages.MergeMaps = display_.MergeMaps;
    settings_.Stages.DisplayBattlefield = [this](Battlefield& built, UserInterface& ui) { Show(built, ui); };
    Begin();
}

PendingLoad::~PendingLoad() = default;

UserInterface& PendingLoad::Ui() { return *ui_; }

void PendingLoad::Begin() {
    next_.Map() = ScenarioDocument::NextBattlefield(window_.Map());
    askedFirst_ = next_.Map().ScenarioModified;
    shown_ = false;
}

void PendingLoad::Show(Battlefield& built, UserInterface& ui) {
    // What a load used to do first, now that the old battlefield goes: the
    // window's map, steps and caption are emptied, then the new one is shown.
    shown_ = true;
    ui.BattlefieldReset();
    ui.SetCaption(ProgramName);
    window_.Document().TakeBattlefield(std::move(built));
    Battlefield& shown = window_.Map();
    try {
        if (display_.DisplayBattlefield) display_.DisplayBattlefield(shown, ui);
    } catch (...) {
        // A display that fails empties the battlefield, as any failed load does.
        try {
            ResetBattlefield(shown, ui);
        } catch (...) {
        }
        throw;
    }
}
