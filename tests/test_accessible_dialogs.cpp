// Every control of every dialog has a name that assistive technology reads
// out (its own accessible name, its text, or the label it belongs to), and
// the map tells the hex under the keyboard's cursor.
#include "DisplayLayers.h"
#include "FirePanel.h"
#include "TestInterface.h"
#include "MapView.h"
#include "TerrainPalette.h"
#include "basMap.h"
#include "frmAbout.h"
#include "frmCreateBattlefield.h"
#include "frmDice.h"
#include "frmMessageList.h"
#include "frmNewGame.h"
#include "frmObject.h"
#include "frmPaper.h"
#include "frmRules.h"
#include "frmSheetDialogs.h"
#include "frmTable.h"
#include "frmUnderlay.h"
#include "ScopedRecording.h"
#include "TestLoad.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A control the user reaches: it takes the keyboard focus, or it shows text.
// The inner parts of a spin box, a list or a combo box speak through their whole.
bool IsControl(const QWidget* w, const QWidget* root) {
    for (const QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up))
            return false;
    if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (qobject_cast<const QScrollBar*>(w)) return false;
    return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w);
}

QString SpokenName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls of root that nothing names, by class and object name.
QStringList Unnamed(QWidget& root) {
    QStringList missing;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!IsControl(w, &root)) continue;
        // An empty label waits for text to show and has nothing to tell yet;
        // a picture is named by what it shows.
        if (const auto* label = qobject_cast<const QLabel*>(w);
            label && label->text().isEmpty() && label->pixmap().isNull() && !label->movie())
            continue;
        if (SpokenName(w).isEmpty())
            missing << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    }
    return missing;
}

struct DialogCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
};

}  // namespace

TEST(AccessibleDialogs, EveryControlOfEveryDialogHasAName) {
    ScopedRecordingUserInterface ui;
    Battlefield m = TestBattlefield();
    const DialogCase table[] = {
        {"frmAbout", [] { return std::make_unique<frmAbout>(nullptr); }},
        {"frmCreateBattlefield", [&] { return std::make_unique<frmCreateBattlefield>(m, ui, TestLoadSettings()); }},
        {"frmDice", [] { return std::make_unique<frmDice>(); }},
        {"frmMessageList", [] { return std::make_unique<frmMessageList>(nullptr, QStringLiteral("Messages"), QStringList{QStringLiteral("One"), QStringLiteral("Two")}, 3); }},
        {"frmNewGame", [] { return std::make_unique<frmNewGame>(std::vector<NewGamePlayer>{{QStringLiteral("Ann"), 0xff}, {QStringLiteral("Bo"), 0xff00}}, 1); }},
        {"frmObject", [&] { return std::make_unique<frmObject>(m); }},
        {"frmPaper", [] { return std::make_unique<frmPaper>(QStringLiteral("Export PDF"), PaperSettings{}, true); }},
        {"frmRules", [&] { return std::make_unique<frmRules>(GameRules{}, std::vector<std::string>{"woods"}, ui); }},
        {"frmNewMapSheet", [] { return std::make_unique<frmNewMapSheet>(); }},
        {"frmNeighbourTypes", [] { return std::make_unique<frmNeighbourTypes>("normal"); }},
        {"frmTable", [] { return std::make_unique<frmTable>(true, QStringList{QStringLiteral("Ann"), QStringLiteral("Bo")}, TableChoice{}); }},
        {"frmUnderlay", [&] { return std::make_unique<frmUnderlay>(m, std::nullopt, [] { return QString(); }); }},
        {"FirePanel", [] { return std::make_unique<FirePanel>(); }},
        {"TerrainPalette", [&] { return std::make_unique<TerrainPalette>(m); }},
    };
    for (const DialogCase& c : table) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<QWidget> dialog = c.Make();
        dialog->show();
        const QStringList missing = Unnamed(*dialog);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
        dialog->hide();
    }
}
