#pragma once
// skirmark --build AxD --output OUT.scn AREA...: builds a battlefield of
// A x D areas as the Create Battlefield wizard does and saves it as a
// scenario, printing every message box as one line.

#include <ostream>
#include <string>
#include <vector>

// One AREA argument: a path, optionally followed by ":flip" and/or ":mirror"
// in either order.
struct BuildArea {
    std::string Path;
    bool Flip = false;
    bool Mirror = false;
};

// "3x2" (or "3X2"): 1 to 25 areas across and down. False when malformed.
bool ParseBuildSize(const std::string& text, int& across, int& down);
// Only the known suffixes are taken off, so a path may hold ':' itself.
BuildArea ParseBuildArea(const std::string& text);
// True when what is left of the path after ParseBuildArea still ends in
// ":word" (letters only, or nothing after the colon) and names no existing
// file: a misspelt or repeated suffix such as ":rotate" or ":flip:flip".
bool HasUnknownSuffix(const BuildArea& area);

// Runs the build: message lines to out, usage errors to err. Returns the exit
// status: 0 built and saved cleanly, 1 record faults were reported, 2 the load
// stopped or failed (nothing written) or the save failed, 64 a usage error.
int BuildScenario(const std::string& size, const std::string& output, const std::vector<std::string>& areas,
                  std::ostream& out, std::ostream& err);
