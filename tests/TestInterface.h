#pragma once
// The user interface the test programs' loads, saves and checks report to
// when a test hands them no other: a recording one while a test installs it
// (ScopedRecordingUserInterface), else one that shows nothing and answers No.
#include "UserInterface.h"

namespace test_interface_detail {
inline UserInterface*& Installed() {
    static UserInterface* current = &NullUserInterface();
    return current;
}
}  // namespace test_interface_detail

// The installed interface; never null.
inline UserInterface& TestUi() { return *test_interface_detail::Installed(); }
inline void SetTestUi(UserInterface* ui) { test_interface_detail::Installed() = ui ? ui : &NullUserInterface(); }
