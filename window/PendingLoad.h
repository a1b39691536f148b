#pragma once
// A load that builds into a new document beside the one the window shows.
// The shown battlefield stays as it is, on the screen and in memory, while
// the new one is read, checked, decoded and joined; only when all of that
// succeeded does the window show the new battlefield in its place. A load
// that stops or fails leaves the shown battlefield, its steps, its file and
// the window's caption as they were.

#include "LoadPipeline.h"
#include "ScenarioDocument.h"
#include "UserInterface.h"

#include <memory>

class frmMap;

class PendingLoad {
public:
    explicit PendingLoad(frmMap& window);
    ~PendingLoad();
    PendingLoad(const PendingLoad&) = delete;
    PendingLoad& operator=(const PendingLoad&) = delete;

    // The battlefield to load into, its user interface and the load's settings.
    Battlefield& Map() { return next_.Map(); }
    UserInterface& Ui();
    const LoadSettings& Settings() const { return settings_; }

    // Starts again from the shown battlefield (a second try of the wizard).
    void Begin();
    // The load got as far as showing its battlefield: the window shows it now.
    bool Shown() const { return shown_; }
    // The load ran: it was not stopped at the question about unsaved changes.
    bool Ran() const { return shown_ || !askedFirst_ || !next_.Map().ScenarioModified; }

private:
    class Interface;
    // The display stage: the shown document takes the new battlefield, which is shown.
    void Show(Battlefield& built, UserInterface& ui);

    frmMap& window_;
    ScenarioDocument next_;
    std::unique_ptr<Interface> ui_;
    LoadSettings settings_;
    LoadStages display_;
    bool shown_ = false;
    bool askedFirst_ = false;  // the shown battlefield had changes, so the load asks first
};
