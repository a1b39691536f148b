#pragma once
// Small text functions on paths. Both "\" and "/" separate folders.
#include <string>

std::string AppendBackslash(const std::string& Path);
std::string StripExtension(const std::string& Name);
std::string FolderOf(const std::string& Path);
std::string BareFileName(const std::string& Path);
