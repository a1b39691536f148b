/*
 * Edits a GameRules value through a table with one row per terrain class and a set of spin boxes
 * for the remaining numbers. SetRules() spreads rules over the controls and Rules() gathers a new
 * value from them; opening, loading and Defaults go through the first, saving through the second.
 * Both walk kNumbers, which ties each spin box to its field. Rows are added but not removed, and
 * the table and number boxes must exist before SetRules() runs. File operations return an error
 * text, empty on success, which the click handlers show through ui_.
 */
#include "frmRules.h"

#include "AccessibleNames.h"
#include "HexMeasure.h"
#include "MapSheet.h"
#include "ReadFile.h"
#include "SaveFile.h"
#include "UserInterface.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The numbers that hold for every class: the key in the rules file, the
// caption, a tip, and where the value lives in the rules.
struct NumberField {
    // Serves as the spin box's object name and as the lookup key for Number(), so it must be
    // unique; its prefix "move." also decides which group the box goes into.
    const char* Key;
    const char* Caption;
    const char* Tip;
    // Returns a reference, so one function serves both directions: SetRules() reads through it and
    // Rules() assigns through it. The entries are lambdas without captures, which is what lets
    // them convert to a plain function pointer.
    std::int64_t& (*Field)(GameRules&);
};

// Captions and tips are translated where they are shown (QT_TRANSLATE_NOOP marks them).
const NumberField kNumbers[] = {
    {"move.default", QT_TRANSLATE_NOOP("frmRules", "Entering another class:"),
     QT_TRANSLATE_NOOP("frmRules", "The cost to enter a hex of a class the table leaves at \"default\"."),
     [](GameRules& r) -> std::int64_t& { return r.Move.Default; }},
    {"move.turn", QT_TRANSLATE_NOOP("frmRules", "Turning by one side:"),
     QT_TRANSLATE_NOOP("frmRules", "The cost of turning to the next side."),
     [](GameRules& r) -> std::int64_t& { return r.Move.Turn; }},
    {"move.road", QT_TRANSLATE_NOOP("frmRules", "Along a road:"),
     QT_TRANSLATE_NOOP("frmRules", "The cost to enter a hex whose road joins the road of the hex left."),
     [](GameRules& r) -> std::int64_t& { return r.Move.Road; }},
    {"move.climb", QT_TRANSLATE_NOOP("frmRules", "Per level up:"),
     QT_TRANSLATE_NOOP("frmRules", "Added for every level a move climbs."),
     [](GameRules& r) -> std::int64_t& { return r.Move.Climb; }},
    {"move.descend", QT_TRANSLATE_NOOP("frmRules", "Per level down:"),
     QT_TRANSLATE_NOOP("frmRules", "Added for every level a move descends."),
     [](GameRules& r) -> std::int64_t& { return r.Move.Descend; }},
    {"move.max_climb", QT_TRANSLATE_NOOP("frmRules", "Highest climb:"),
     QT_TRANSLATE_NOOP("frmRules", "A move up more levels than this cannot be made."),
     [](GameRules& r) -> std::int64_t& { return r.Move.MaxClimb; }},
    {"sight.eye", QT_TRANSLATE_NOOP("frmRules", "Eye height:"),
     QT_TRANSLATE_NOOP("frmRules", "How far above its hex a unit's eye stands."),
     [](GameRules& r) -> std::int64_t& { return r.Sight.Eye; }},
    {"sight.blocked_at", QT_TRANSLATE_NOOP("frmRules", "Sight blocked at cost:"),
     QT_TRANSLATE_NOOP("frmRules", "Sight is blocked where the sight costs add up to this (0: never)."),
     [](GameRules& r) -> std::int64_t& { return r.Sight.BlockedAt; }},
};

// The classes the program's own terrain gives a hex.
std::vector<std::string> ProgramClasses() {
    // These three come first in the table; the descriptions of the whole-hex keywords follow in
    // keyword order.
    std::vector<std::string> classes{"Clear", "Road", "Water"};
    for (const std::string& keyword : WholeHexKeywords()) {
        const std::string description = WholeHexDescription(keyword);
        // Several keywords may share a description, and one may equal a class already listed; a
        // second "Water", for example, adds nothing.
        if (!description.empty() && std::find(classes.begin(), classes.end(), description) == classes.end())
            classes.push_back(description);
    }
    return classes;
}

// Qt shows the special text in place of the number when the box stands at its minimum. With low =
// -1 and special = "default", the value -1 reads "default" while 0 still reads "0".
QSpinBox* NewSpin(QWidget* parent, int low, int high, const QString& special = {}) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(low, high);
    if (!special.isEmpty()) spin->setSpecialValueText(special);
    spin->setAccelerated(true);
    return spin;
}

}  // namespace

// Hexes are numbered from 1, and X runs inside Y, which gives the row by row order. If row 1 holds
// Clear, Woods, Clear and row 2 holds Water, the result is Clear, Woods, Water. Hexes with an
// empty class are passed over, and a battlefield without hexes gives an empty list.
std::vector<std::string> BattlefieldTerrainClasses(const Battlefield& m) {
    std::vector<std::string> classes;
    for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y) {
        for (std::int32_t X = 1; X <= m.TotalWidth; ++X) {
            const std::string& terrainClass = TerrainClass(m, {X, Y});
            if (terrainClass.empty() || std::find(classes.begin(), classes.end(), terrainClass) != classes.end())
                continue;
            classes.push_back(terrainClass);
        }
    }
    return classes;
}

frmRules::frmRules(const GameRules& rules, const std::vector<std::string>& classes, UserInterface& ui, QWidget* parent)
    : QDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(tr("Rules"));
    auto* layout = new QVBoxLayout(this);

    auto* lblTable = new QLabel(tr("Terrain classes: what entering a hex costs, whether it can be entered, how high "
                                   "its terrain stands and what looking through it costs."),
                                this);
    lblTable->setWordWrap(true);
    layout->addWidget(lblTable);
    // ColumnCount is the last enumerator and so equals the number of real columns. The header
    // labels below must keep the order of the Column enum, since cells are addressed by it.
    tblClasses_ = new QTableWidget(0, ColumnCount, this);
    tblClasses_->setObjectName(QStringLiteral("tblTerrainClasses"));
    tblClasses_->setHorizontalHeaderLabels(
        {tr("Terrain class"), tr("Move cost"), tr("Impassable"), tr("Sight height"), tr("Sight cost")});
    tblClasses_->verticalHeader()->hide();
    tblClasses_->horizontalHeader()->setSectionResizeMode(ClassColumn, QHeaderView::Stretch);
    tblClasses_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(tblClasses_, 1);
    lblTable->setBuddy(tblClasses_);

    auto* numbers = new QHBoxLayout;
    auto* move = new QGroupBox(tr("Moving"), this);
    auto* sight = new QGroupBox(tr("Sight"), this);
    auto* moveForm = new QFormLayout(move);
    auto* sightForm = new QFormLayout(sight);
    for (const NumberField& field : kNumbers) {
        QSpinBox* box = NewSpin(this, 0, static_cast<int>(LargestRuleValue));
        box->setObjectName(QString::fromLatin1(field.Key));
        // The context "frmRules" must match the one in the QT_TRANSLATE_NOOP marks of kNumbers,
        // otherwise the translation is not found and the source text is shown.
        box->setToolTip(QCoreApplication::translate("frmRules", field.Tip));
        (QString::fromLatin1(field.Key).startsWith(QLatin1String("move.")) ? moveForm : sightForm)
            ->addRow(QCoreApplication::translate("frmRules", field.Caption), box);
        // Only the pointer to the key is stored; it points at a string literal in kNumbers, which
        // lives as long as the program.
        numbers_.push_back({field.Key, box});
    }
    numbers->addWidget(move);
    numbers->addWidget(sight);
    layout->addLayout(numbers);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* load = buttons->addButton(tr("&Load..."), QDialogButtonBox::ActionRole);
    load->setObjectName(QStringLiteral("cmdLoad"));
    QPushButton* save = buttons->addButton(tr("&Save As..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("cmdSave"));
    QPushButton* defaults = buttons->addButton(tr("&Defaults"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("cmdDefaults"));
    // Load, Save As and Defaults have action or reset roles, so clicking them emits neither
    // accepted nor rejected and the dialog stays open.
    connect(load, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    // Puts default-constructed rules into the controls only. The rows already in the table stay,
    // each set to what the default rules say about its class.
    connect(defaults, &QPushButton::clicked, this, [this] { SetRules(GameRules{}); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Decides the row order: the program's classes, then those of the battlefield, then any that
    // only the rules name, which SetRules() appends. AddClass() ignores repeats, so the lists may
    // overlap.
    for (const std::string& terrainClass : ProgramClasses()) AddClass(terrainClass);
    for (const std::string& terrainClass : classes) AddClass(terrainClass);
    SetRules(rules);
    tblClasses_->resizeColumnsToContents();
    tblClasses_->horizontalHeader()->setSectionResizeMode(ClassColumn, QHeaderView::Stretch);
    resize(620, 620);
    NameControls(*this);
}

// Compares the exact text, including case, and returns -1 when no row matches. It dereferences
// each row's name item, so a row must get that item before the next search.
int frmRules::RowOf(const std::string& terrainClass) const {
    const QString name = QString::fromStdString(terrainClass);
    for (int row = 0; row < tblClasses_->rowCount(); ++row)
        if (tblClasses_->item(row, ClassColumn)->text() == name) return row;
    return -1;
}

// An existing row is returned with its values untouched, which lets callers add classes without
// checking first. A new row gets all five cells here, because SetRules() and Rules() read them
// without testing for null.
int frmRules::AddClass(const std::string& terrainClass) {
    if (const int row = RowOf(terrainClass); row >= 0) return row;
    const int row = tblClasses_->rowCount();
    tblClasses_->insertRow(row);
    auto* name = new QTableWidgetItem(QString::fromStdString(terrainClass));
    // Leaving out the editable flag keeps the name fixed; RowOf() and Rules() use its text as the
    // key of the class.
    name->setFlags(Qt::ItemIsEnabled);
    tblClasses_->setItem(row, ClassColumn, name);
    // Below 0 the move cost reads "default": the class is not listed and
    // costs what every other class does.
    tblClasses_->setCellWidget(row, EnterColumn,
                               NewSpin(tblClasses_, -1, static_cast<int>(LargestRuleValue), tr("default")));
    // The cell shows a check box only once a check state is set, so the state is given here even
    // though it is the unchecked one.
    auto* impassable = new QTableWidgetItem;
    impassable->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    impassable->setCheckState(Qt::Unchecked);
    tblClasses_->setItem(row, ImpassableColumn, impassable);
    // The height may really be negative, hence the symmetric range; in the move cost column -1 is
    // merely the mark for "default".
    tblClasses_->setCellWidget(
        row, HeightColumn,
        NewSpin(tblClasses_, -static_cast<int>(LargestRuleValue), static_cast<int>(LargestRuleValue)));
    tblClasses_->setCellWidget(row, CostColumn, NewSpin(tblClasses_, 0, static_cast<int>(LargestRuleValue)));
    return row;
}

// Gives null for a column that holds an item instead of a spin box, so callers pass only
// EnterColumn, HeightColumn or CostColumn.
QSpinBox* frmRules::CellSpin(int row, int column) const {
    return qobject_cast<QSpinBox*>(tblClasses_->cellWidget(row, column));
}

// Compares the characters, not the pointers, so a key spelled out by a caller is found too. An
// unknown key gives null; SetRules() and Rules() take their keys from kNumbers, for which the
// constructor made boxes.
QSpinBox* frmRules::Number(const char* key) const {
    for (const NumberBox& number : numbers_)
        if (std::string_view(number.Key) == key) return number.Box;
    return nullptr;
}

// Rows are first added for each class the rules name, as a value without a row would be lost when
// Rules() reads the table back.
void frmRules::SetRules(const GameRules& rules) {
    for (const auto& [name, cost] : rules.Move.Enter) AddClass(name);
    for (const std::string& name : rules.Move.Impassable) AddClass(name);
    for (const auto& [name, height] : rules.Sight.Height) AddClass(name);
    for (const auto& [name, cost] : rules.Sight.Cost) AddClass(name);
    // Visits all rows, not just the classes named, so values left from earlier rules are
    // overwritten. With Enter holding only Woods = 2, the Woods row shows 2 and the others show
    // "default".
    for (int row = 0; row < tblClasses_->rowCount(); ++row) {
        const std::string name = tblClasses_->item(row, ClassColumn)->text().toStdString();
        const auto enter = rules.Move.Enter.find(name);
        CellSpin(row, EnterColumn)->setValue(enter == rules.Move.Enter.end() ? -1 : static_cast<int>(enter->second));
        tblClasses_->item(row, ImpassableColumn)->setCheckState(rules.Impassable(name) ? Qt::Checked : Qt::Unchecked);
        CellSpin(row, HeightColumn)->setValue(static_cast<int>(rules.TerrainHeight(name)));
        CellSpin(row, CostColumn)->setValue(static_cast<int>(rules.SightCost(name)));
    }
    // Field takes a non-const GameRules, so the numbers are read from a copy.
    GameRules copy = rules;
    for (const NumberField& field : kNumbers) Number(field.Key)->setValue(static_cast<int>(field.Field(copy)));
}

GameRules frmRules::Rules() const {
    GameRules rules;
    // Drops any entry costs a fresh GameRules starts with; otherwise a class set to "default" in
    // the table could keep one of them.
    rules.Move.Enter.clear();
    for (int row = 0; row < tblClasses_->rowCount(); ++row) {
        const std::string name = tblClasses_->item(row, ClassColumn)->text().toStdString();
        // A cost of 0 is a real entry and is written; only -1 leaves the class out. Height and
        // sight cost are instead left out at 0. A row with move cost 2, height 1 and sight cost 0
        // gives an Enter and a Height entry but no Cost entry.
        if (const int enter = CellSpin(row, EnterColumn)->value(); enter >= 0) rules.Move.Enter[name] = enter;
        if (tblClasses_->item(row, ImpassableColumn)->checkState() == Qt::Checked)
            rules.Move.Impassable.push_back(name);
        if (const int height = CellSpin(row, HeightColumn)->value(); height != 0) rules.Sight.Height[name] = height;
        if (const int cost = CellSpin(row, CostColumn)->value(); cost != 0) rules.Sight.Cost[name] = cost;
    }
    for (const NumberField& field : kNumbers) field.Field(rules) = Number(field.Key)->value();
    return rules;
}

// Both failure returns come before SetRules(), which is what keeps the dialog unchanged when
// reading or parsing fails.
QString frmRules::LoadFrom(const std::string& path) {
    const std::optional<std::string> text = ReadRegularFile(path);
    if (!text) return tr("The file could not be read (it is missing, not a regular file, or too large).");
    RulesReading reading = ReadRules(*text);
    if (!reading.Rules) return QString::fromStdString(reading.Error);
    SetRules(*reading.Rules);
    return {};
}

QString frmRules::SaveTo(const std::string& path) const {
    const std::string text = RulesText(Rules());
    SaveFile file(path);
    // The steps stop at the first failure, so Commit() is reached only after the whole text was
    // written.
    if (!file.Open() || !file.Write(text.data(), text.size()) || !file.Commit())
        return QString::fromStdString(file.Error());
    return {};
}

namespace {

FileDialogOptions RulesFileDialog(bool save) {
    FileDialogOptions options;
    options.Save = save;
    options.Title = (save ? frmRules::tr("Save Rules As") : frmRules::tr("Load Rules")).toStdString();
    // The filter is a chain of caption and pattern pairs separated by "|", untranslated: "Rules
    // files (*.json)|*.json|All files (*)|*". Only the captions go through tr().
    options.Filter = frmRules::tr("Rules files (*.json)").toStdString() + "|*.json|" +
                     frmRules::tr("All files (*)").toStdString() + "|*";
    options.DefaultExtension = "*.json";
    options.MustExist = !save;
    options.ConfirmOverwrite = save;
    return options;
}

}  // namespace

void frmRules::cmdLoad_Click() {
    const std::optional<std::string> path = ui_.ChooseFile(RulesFileDialog(false));
    // No path means no file was chosen, which ends the command without a message.
    if (!path) return;
    const QString problem = LoadFrom(*path);
    // Path and reason go into one arg() call, which fills both places in a single pass; with two
    // chained calls a "%2" inside the path would be replaced as well.
    if (!problem.isEmpty())
        ui_.ShowMessage(
            tr("Load Rules").toStdString(),
            tr("The rules in '%1' were not loaded: %2").arg(QString::fromStdString(*path), problem).toStdString(),
            MessageIcon::Exclamation, MessageButtons::Ok);
}

// Writes the values currently shown, whether or not the dialog is later accepted.
void frmRules::cmdSave_Click() {
    const std::optional<std::string> path = ui_.ChooseFile(RulesFileDialog(true));
    if (!path) return;
    const QString problem = SaveTo(*path);
    if (!problem.isEmpty())
        ui_.ShowMessage(
            tr("Save Rules As").toStdString(),
            tr("The rules were not saved to '%1': %2").arg(QString::fromStdString(*path), problem).toStdString(),
            MessageIcon::Exclamation, MessageButtons::Ok);
}
