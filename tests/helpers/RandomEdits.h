#pragma once
// The random work of the kill test: a window opens a scenario, makes a new
// map sheet or plays a game, then makes steps chosen by a seed (paint, add
// and edit units, undo, redo; in a game end turns, add bookmarks and change
// the rules), saves now and then and exports
// pictures and PDFs. The same seed always makes the same steps, so a test
// can make them again without the saves and exports and know the state
// after any of them.
#include "ExportImage.h"
#include "GameRecord.h"
#include "GameSession.h"
#include "MapSheet.h"
#include "ObjectSteps.h"
#include "HexChangesStep.h"
#include "PrintBattlefield.h"
#include "RulesTools.h"
#include "ScenarioDocument.h"
#include "ScenarioWriter.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmNewGame.h"
#include "GameRules.h"

#include <QtCore/QStringList>
#include <QtGui/QUndoStack>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

// A window that answers every question Yes (but saves nothing it is asked
// to before a load), saves where it is told and plays Alice against Bob,
// Alice at the keyboard.
class KillTestWindow : public frmMap {
public:
    std::string SaveAs;  // what the save dialogs choose
    std::vector<std::string> Texts;
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons buttons) override {
        if (text.rfind("Save scenario", 0) == 0) return MessageAnswer::No;
        Texts.push_back(text);
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    MessageAnswer ShowMessageWithDetails(const std::string& title, const std::string& text, const std::string&,
                                         MessageIcon icon, MessageButtons buttons) override {
        return ShowMessage(title, text, icon, buttons);
    }
    std::optional<std::string> ChooseFile(const FileDialogOptions&) override { return SaveAs; }
    bool AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard) override {
        players = {{QStringLiteral("Alice"), 255}, {QStringLiteral("Bob"), 65280}};
        atKeyboard = 0;
        return true;
    }
    std::int32_t AskPlayerAtKeyboard(const GameRecord&) override { return 1; }
};

// What the work starts from.
enum class KillTestStart { Scenario, NewSheet, Game };

// The battlefield with its records in order (a game replayed from its record
// sets hexes in another order than the changes did) and, with a game open,
// its game file and the player at the keyboard.
inline std::string KillTestState(frmMap& window) {
    const QString text = QString::fromStdString(ScenarioText(window.Map(), window.Ui()));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.sort();
    std::string state = lines.join(QStringLiteral("\n")).toStdString();
    if (GameSession* game = window.Game()) {
        // The game as its file would keep it, with the rules in use.
        GameRecord record = game->Record;
        record.Rules = window.GameRulesText();
        state += GameFileText(record) + "player " + std::to_string(game->Me);
    }
    return state;
}

// A short name of a state, for the victim to print.
inline std::string KillTestHash(const std::string& state) {
    std::uint64_t sum = 14695981039346656037ull;
    for (const char ch : state) sum = (sum ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    return std::to_string(sum);
}

class KillTestWork {
public:
    // folder holds the scenario to open (Crossing.scn) and takes the saves and exports.
    KillTestWork(KillTestWindow& window, std::uint32_t seed, std::string folder, bool filesToo)
        : window_(window), random_(seed), folder_(std::move(folder)), filesToo_(filesToo) {}

    static KillTestStart StartOf(std::uint32_t seed) { return static_cast<KillTestStart>(seed % 3); }

    // Opens what the seed starts from; a game is saved at once.
    bool Begin(std::uint32_t seed) {
        start_ = StartOf(seed);
        if (start_ == KillTestStart::NewSheet)
            return window_.OpenBattlefieldText(SheetText(EmptySheet(15, 17, "normal")), "");
        window_.OpenFromCommandLine(QString::fromStdString(folder_ + "/Crossing.scn"));
        if (window_.Map().TotalWidth < 1) return false;
        if (start_ == KillTestStart::Game) {
            window_.mnuGameNewGame_Click();
            if (!window_.Game()) return false;
            window_.SaveAs = folder_ + "/Game.skg";
            if (filesToo_ && !window_.mnuGameSaveGame_Click()) return false;
        }
        return true;
    }

    // Makes one step (or a save or an export); returns what it was.
    std::string Next() {
        ScenarioDocument& document = window_.Document();
        Battlefield& m = document.Map();
        const unsigned roll = random_() % 100;
        const auto X = static_cast<std::int32_t>(1 + random_() % static_cast<unsigned>(m.TotalWidth));
        const auto Y = static_cast<std::int32_t>(1 + random_() % static_cast<unsigned>(m.TotalHeight));
        const unsigned pick = random_();
        if (roll < 35) {
            static const char* const kTerrain[] = {"water", "heavywoods", "lightwoods", "rough", "concrete"};
            SheetHex after;
            after.Features = {kTerrain[pick % 5]};
            after.Elevation = static_cast<std::int8_t>(pick % 7) - 3;
            document.PushStep(
                new HexChangesStep(document, QStringLiteral("Paint"), {{HexCoord{X, Y}, document.Sheet().At(X, Y), after}}));
            return "paint";
        }
        if (roll < 45) {
            ObjectInSlot added;
            added.Object.Name = "Unit " + std::to_string(pick % 1000);
            added.Object.X = static_cast<std::int16_t>(X);
            added.Object.Y = static_cast<std::int16_t>(Y);
            added.Object.ImageSet = "vraxen";
            added.Control.UniqueId = NextUniqueId();
            document.PushStep(new InsertObjectStep(document, QStringLiteral("Add Object"), InsertObjectStep::Kind::Insert,
                                                   m.ObjectCount + 1, added));
            return "add";
        }
        if (roll < 55 && m.ObjectCount > 0) {
            m.SelectedObject = static_cast<std::int32_t>(1 + pick % static_cast<unsigned>(m.ObjectCount));
            document.ChangeSelectedObject(QStringLiteral("Move Object"), [&] {
                m.Objects[static_cast<std::size_t>(m.SelectedObject)].X = static_cast<std::int16_t>(X);
                m.Objects[static_cast<std::size_t>(m.SelectedObject)].Y = static_cast<std::int16_t>(Y);
            });
            return "move";
        }
        if (roll < 68) {
            document.UndoStack()->undo();
            return "undo";
        }
        if (roll < 73) {
            document.UndoStack()->redo();
            return "redo";
        }
        if (roll < 83 && start_ == KillTestStart::Game) {
            if (roll < 77) {
                window_.mnuGameEndTurn_Click();
                return "end turn";
            }
            if (roll < 80) {
                window_.AddBookmark(QStringLiteral("Mark %1").arg(pick % 1000));
                return "bookmark";
            }
            // Now and then the program's own rules again.
            GameRules rules;
            rules.Move.Default = 1 + static_cast<std::int64_t>(pick % 3);
            rules.Sight.BlockedAt = static_cast<std::int64_t>(pick / 3 % 3);
            window_.Rules()->TakeEditedRules(rules);
            return "rules";
        }
        if (roll < 88) {
            if (!filesToo_) return "save";
            if (start_ == KillTestStart::Game) {
                window_.mnuGameSaveGame_Click();
            } else {
                window_.SaveAs = folder_ + "/Sheet.scn";
                window_.mnuFileSave_Click();
            }
            return "save";
        }
        if (roll < 94) {
            if (filesToo_) ExportBattlefieldImage(m, folder_ + "/out.png", 6, DisplayLayers{});
            return "export image";
        }
        if (filesToo_) ExportBattlefieldPdf(folder_ + "/out.pdf", m, PaperSettings{}, QStringLiteral("Kill"));
        return "export pdf";
    }

private:
    KillTestWindow& window_;
    std::mt19937 random_;
    std::string folder_;
    bool filesToo_;
    KillTestStart start_ = KillTestStart::Scenario;
};
