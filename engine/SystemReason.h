#pragma once
// The system's reason for a failure as a text for the user. The reasons a
// file is most often not read or written for are patterns in the system's
// own English words, which the user interface translates; any other is the
// system's text as it is.
#include "UserText.h"

// The reason for errno value error ("No such file or directory").
UserText SystemReason(int error);
