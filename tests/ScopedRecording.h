#pragma once
// A recording interface installed as the tests' (TestUi) for the lifetime of
// the object, for the tests of the loads and saves that report through it.
#include "TestInterface.h"
#include "RecordingUserInterface.h"

class ScopedRecordingUserInterface : public RecordingUserInterface {
public:
    ScopedRecordingUserInterface() { SetTestUi(this); }
    ~ScopedRecordingUserInterface() override { SetTestUi(nullptr); }
};
