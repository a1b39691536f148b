#pragma once
// A recording interface installed as the window's for the lifetime of the
// object, for the tests of the window's commands that report through it.
#include "MainWindow.h"
#include "RecordingUserInterface.h"

class ScopedRecordingUserInterface : public RecordingUserInterface {
public:
    ScopedRecordingUserInterface() { SetMainWindow(this); }
    ~ScopedRecordingUserInterface() override { SetMainWindow(nullptr); }
};
