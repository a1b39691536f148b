/*
 * Shows a column of buttons over the map frame and gives the example files that it can list. The
 * constructor puts the column in a scroll area, watches the frame for resizing and calls Refresh,
 * which empties the column and fills it again from the menu items and callbacks of the Offer. A
 * press either triggers the menu's own action or hands a path to OpenFile, so the page loads
 * nothing itself. ExampleFiles stands apart: it keeps no state and only searches folders near the
 * program.
 */
#include "StartPage.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

StartPage::StartPage(QWidget* frame, Offer offer) : QWidget(frame), offer_(std::move(offer)) {
    setObjectName(QStringLiteral("StartPage"));
    // A child widget paints no background of its own by default, so the frame would show through
    // between the buttons.
    setAutoFillBackground(true);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content widget follow the scroll area's width and grow as Refresh adds rows.
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    content_ = new QWidget(scroll);
    rows_ = new QVBoxLayout(content_);
    rows_->setContentsMargins(24, 18, 24, 18);
    rows_->setSpacing(4);
    scroll->setWidget(content_);
    frame->installEventFilter(this);
    // The filter reports only later resizes, so the present size is taken here.
    setGeometry(frame->rect());
    Refresh();
}

bool StartPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    // The base class returns false, so the frame still gets its own resize event.
    return QWidget::eventFilter(watched, event);
}

void StartPage::AddHeading(const QString& text) {
    auto* label = new QLabel(text, content_);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (rows_->count() > 0) rows_->addSpacing(10);
    rows_->addWidget(label);
}

void StartPage::AddButton(const QString& text, const QString& name, const QString& tip, std::function<void()> press) {
    auto* button = new QPushButton(text, content_);
    button->setObjectName(name);
    button->setFlat(true);
    button->setToolTip(tip);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
    // With the page as context, the connection ends when the page is destroyed.
    connect(button, &QPushButton::clicked, this, std::move(press));
    rows_->addWidget(button, 0, Qt::AlignLeft);
}

void StartPage::Refresh() {
    // takeAt gives null once the layout is empty. It hands over the item without deleting it or
    // its widget, so both are dealt with here.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        // Deleted later because Refresh may run from a press of one of these very buttons, which
        // must outlive its own signal. Spacings have no widget.
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    auto title = new QLabel(tr("Skirmark Mapping System"), content_);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    rows_->addWidget(title);

    auto opener = [this](const QString& path) {
        // The path is copied into the lambda, since the lists it comes from are gone when Refresh
        // returns.
        return [this, path] {
            if (offer_.OpenFile) offer_.OpenFile(path);
        };
    };
    // A callback that is not set counts as an empty list, and the heading is then left out too.
    const QStringList recent = offer_.Recent ? offer_.Recent() : QStringList();
    if (!recent.isEmpty()) {
        AddHeading(tr("Recent scenarios"));
        for (int i = 0; i < recent.size(); ++i)
            AddButton(QFileInfo(recent[i]).fileName(), QStringLiteral("cmdRecent%1").arg(i + 1), recent[i], opener(recent[i]));
    }
    AddHeading(tr("Begin"));
    // The menu's own items, so that the page does what the menu does.
    const struct {
        QAction* Item;
        const char* Name;
    } items[] = {{offer_.CreateBattlefield, "cmdCreateBattlefield"},
                 {offer_.NewMapSheet, "cmdNewMapSheet"},
                 {offer_.Open, "cmdOpenScenario"}};
    for (const auto& item : items) {
        if (!item.Item) continue;
        // The action pointer is copied for the lambda, as the items array is gone by the time of a
        // press.
        QAction* action = item.Item;
        // The ampersand marks a menu shortcut letter: "&Open" becomes "Open".
        AddButton(action->text().trimmed().remove(QLatin1Char('&')), QString::fromLatin1(item.Name), QString(),
                  [action] { action->trigger(); });
    }
    const QStringList examples = offer_.Examples ? offer_.Examples() : QStringList();
    if (!examples.isEmpty()) {
        AddHeading(tr("Examples"));
        for (int i = 0; i < examples.size(); ++i)
            AddButton(QFileInfo(examples[i]).fileName(), QStringLiteral("cmdExample%1").arg(i + 1), examples[i],
                      opener(examples[i]));
    }
    if (offer_.UserGuide) {
        AddHeading(tr("Help"));
        QAction* guide = offer_.UserGuide;
        AddButton(tr("Read the User Guide (ReadMe.txt)"), QStringLiteral("cmdUserGuide"), QString(),
                  [guide] { guide->trigger(); });
    }
    // Takes up the spare height, keeping the rows at the top.
    rows_->addStretch(1);
}

QStringList ExampleFiles(const QString& programFolder) {
    // Installed in the program's data folder (share/skirmark/examples from
    // libexec/skirmark); in the build tree, the source's examples one or two
    // folders up from the program.
    const QStringList places{programFolder + QStringLiteral("/" SKIRMARK_EXAMPLES_FROM_PROGRAM),
                             programFolder + QStringLiteral("/examples"),
                             programFolder + QStringLiteral("/../examples"),
                             programFolder + QStringLiteral("/../../examples")};
    for (const QString& place : places) {
        const QDir folder(place);
        // The first place with either subfolder is used alone, even when it holds no matching
        // files; later places are not added to it.
        if (!folder.exists(QStringLiteral("scenarios")) && !folder.exists(QStringLiteral("maps"))) continue;
        QStringList files;
        for (const auto& [sub, pattern] : {std::pair{"scenarios", "*.scn"}, std::pair{"maps", "*.map"}}) {
            const QDir inside(folder.filePath(QString::fromLatin1(sub)));
            // A missing subfolder just gives no names. cleanPath folds the dots away, so
            // "/a/b/../examples" becomes "/a/examples".
            for (const QString& name : inside.entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Name))
                files << QDir::cleanPath(inside.filePath(name));
        }
        return files;
    }
    return {};
}
