#pragma once
// The window at a shared table: the seat, the Table dock (who sits where,
// the table's log, a line to chat), and the link between the game shown and
// the game the table holds. Steps made here go to the table as they are
// recorded; the table's steps (this seat's own, reflected, and everyone
// else's) make the game shown. When the two differ (a step of this seat's
// was passed over, or another came first), the table's game is shown.
#include "RulerPainter.h"
#include "TableSeat.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <cstdint>
#include <map>
#include <string>

class frmMap;
class MapView;
class QCheckBox;
class QDockWidget;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

class TableLink : public QObject {
    Q_OBJECT
public:
    explicit TableLink(frmMap& window);
    ~TableLink() override;

    void Host(const TableAccount& account, const TableRoom& room, const GameRecord& game, int player);
    void Join(const TableAccount& account, const TableRoom& room, int player);
    // The record of the game shown changed (a step made or taken back here).
    void LocalRecordChanged();
    // A measurement made here, from hex label to hex label: shown to the
    // table when the dock's box says so.
    void Measured(const std::string& from, const std::string& to);

    TableSeat& Seat() { return seat_; }
    QDockWidget* Dock() const { return dock_; }
    // The lines of the table's log, for tests.
    QString LogText() const;

    // A ruler another seat showed the table, drawn on the map until that
    // seat measures anew or leaves.
    struct OthersRuler {
        QString From, To;  // hex labels, as the room said them
        ShownRuler Shown;
    };
    // By the seat's name in the room.
    const std::map<QString, OthersRuler>& OthersRulers() const { return rulers_; }

private:
    void Adopt(const QString& status);
    void Log(const QString& line);
    void RefreshPlayers();
    void RulerShown(const QString& nick, const QString& from, const QString& to);
    // The rulers measured again on the battlefield shown (another game came),
    // and those of seats that left dropped.
    void RefreshRulers();
    bool PlaceRuler(const QString& nick, OthersRuler& ruler) const;
    void RulersChanged();

    frmMap& window_;
    TableSeat seat_;
    int player_ = 0;
    std::string room_;       // the room's name, which names a game that comes from it
    std::size_t sent_ = 0;   // steps of the game shown that the table has or was sent
    bool adopting_ = false;  // the table's game is being shown
    QDockWidget* dock_ = nullptr;
    QListWidget* players_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QLineEdit* chat_ = nullptr;
    QCheckBox* showRulers_ = nullptr;
    std::map<QString, OthersRuler> rulers_;
    QPointer<MapView> view_;  // the map the rulers are drawn on
};
