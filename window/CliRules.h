#pragma once
// The rules options of the command line, shared by --measure and --path.
// Each reader says what is wrong on the error stream and gives nothing.
#include "CommandLine.h"
#include "GameRules.h"
#include "HexSides.h"

#include <optional>
#include <string>
#include <utility>

struct Battlefield;

// The rules of --rules R.json, or the default rules without it.
std::optional<GameRules> RulesOfArguments(const RulesArguments& arguments);
// The facing of --facing F (0 to 6), 0 without it.
std::optional<int> FacingOfArguments(const RulesArguments& arguments);
// The two hexes FROM and TO of the battlefield.
std::optional<std::pair<HexCoord, HexCoord>> HexesOfArguments(const Battlefield& battlefield, const QString& from,
                                                              const QString& to);
// The facing a move or an arc starts from: the one given, else that of the
// uppermost unit with a facing on the hex, else 0.
int StartFacing(const Battlefield& battlefield, HexCoord hex, int given, bool facingGiven);
// "Sight: ..." and, with a facing, "Arc: ...", each ending in a line end.
std::string VerdictLines(const Battlefield& battlefield, const GameRules& rules, HexCoord from, HexCoord to,
                         int facing);
