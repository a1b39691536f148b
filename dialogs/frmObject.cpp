/*
 * Adds an object to the battlefield or edits the selected one, as EditingObject says. The
 * constructor builds the controls, connects them, fills the lists, sets default choices and, when
 * editing, loads the object over them; that order matters because the handlers read the lists.
 * Choosing a picture decides whether a facing applies and may propose a name, and picture, facing
 * and colour all feed the preview. The map stays untouched until Ok, which writes the fields to
 * the object and to the control at the same index. The list entries carry their values as data,
 * because sorting by text separates row numbers from meaning.
 */
#include "frmObject.h"

#include "AccessibleNames.h"
#include "DisplayLayers.h"
#include "ObjectCatalogue.h"
#include "ObjectImage.h"
#include "PlatformFonts.h"
#include "Twips.h"
#include "basMap.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Facing entries in the order the list shows them, with their facing numbers.
struct FacingEntry {
    // Source text only; FillLists translates it when the list is built.
    const char* Text;
    int Facing;
};
// The context "frmObject" has to match the class whose tr looks the texts up, or the translations
// are not found.
constexpr FacingEntry kFacings[] = {
    {QT_TRANSLATE_NOOP("frmObject", "Down"), 4},           {QT_TRANSLATE_NOOP("frmObject", "Down and Left"), 5},
    {QT_TRANSLATE_NOOP("frmObject", "Down and Right"), 3}, {QT_TRANSLATE_NOOP("frmObject", "Up"), 1},
    {QT_TRANSLATE_NOOP("frmObject", "Up and Left"), 6},    {QT_TRANSLATE_NOOP("frmObject", "Up and Right"), 2},
};

// Red is the lowest byte, so 255 is pure red and 65280 pure green.
QColor ToQColor(std::uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
std::uint32_t FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Adds entries sorted by text, as a sorted list shows them.
void AddSorted(QComboBox* box, std::vector<std::pair<QString, qint64>> entries) {
    // The sort is stable, so entries whose texts differ only in case keep the order in which they
    // were added.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [text, value] : entries) box->addItem(text, value);
}

// "Strider - Vraxen" stays; "Name (extra)" gives "Name".
QString NameFromDisplayText(const QString& text) {
    // A text that starts with the bracket gives an empty name.
    const int bracket = text.indexOf(QLatin1Char('('));
    return (bracket < 0 ? text : text.left(bracket)).trimmed();
}

}  // namespace

frmObject::frmObject(Battlefield& map, QWidget* parent) : QDialog(parent), map_(map) {
    const Battlefield& m = map_;
    setObjectName(QStringLiteral("frmObject"));
    setWindowTitle(m.EditingObject ? tr("Edit Object") : tr("Add Object"));
    // A fixed dialog: a title bar without buttons or system menu.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(40);
    cmbLocation = new QComboBox(this);
    cmbLocation->setObjectName(QStringLiteral("cmbLocation"));
    lblFacing = new QLabel(tr("Facing:"), this);
    lblFacing->setObjectName(QStringLiteral("lblFacing"));
    cmbFacing = new QComboBox(this);
    cmbFacing->setObjectName(QStringLiteral("cmbFacing"));
    cmbImageSet = new QComboBox(this);
    cmbImageSet->setObjectName(QStringLiteral("cmbImageSet"));

    // The preview panel shows the object on the board's colour.
    auto* picImageSet = new QLabel(this);
    picImageSet->setObjectName(QStringLiteral("picImageSet"));
    picImageSet->setFixedSize(Px(984), Px(984));
    // A label paints no background of its own by default; without this the board colour set in the
    // palette would not show.
    picImageSet->setAutoFillBackground(true);
    QPalette board = picImageSet->palette();
    board.setColor(QPalette::Window, ToQColor(m.BackgroundColor));
    picImageSet->setPalette(board);
    picImageSet->setFrameShape(QFrame::Panel);
    picImageSet->setFrameShadow(QFrame::Sunken);
    ctlImageSet = new QLabel(picImageSet);
    ctlImageSet->setObjectName(QStringLiteral("ctlImageSet"));
    // The picture is a child of the panel, so its position counts from the panel's corner. Half
    // the difference of the two sizes centres it: 66 and 49 pixels leave 8 at the left and at the
    // top.
    ctlImageSet->setGeometry((Px(984) - Px(732)) / 2, (Px(984) - Px(732)) / 2, Px(732), Px(732));

    picColor = new QLabel(this);
    picColor->setObjectName(QStringLiteral("picColor"));
    picColor->setFixedSize(Px(972), Px(324));
    picColor->setAutoFillBackground(true);
    picColor->setFrameShape(QFrame::Panel);
    picColor->setFrameShadow(QFrame::Sunken);
    cmdChangeColor = new QPushButton(tr("&CHANGE"), picColor);
    cmdChangeColor->setObjectName(QStringLiteral("cmdChangeColor"));
    // The dialog has no default button: Enter in a field must not open the colour choice.
    cmdChangeColor->setAutoDefault(false);
    QFont small(InstalledFontFamily(QStringLiteral("Small Fonts")));
    small.setPointSizeF(6);
    cmdChangeColor->setFont(small);
    // The button sits at the right end, 2 pixels in from the edges, so the colour stays visible to
    // its left.
    cmdChangeColor->setGeometry(Px(972) - Px(540) - 2, 2, Px(540), Px(324) - 4);

    txtText = new QPlainTextEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtText->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to Ok and Cancel, as in the other fields of the dialog.
    txtText->setTabChangesFocus(true);

    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Ok stays off until txtName_Change sees a name that is not blank, whether typed, proposed or
    // loaded.
    cmdOk->setEnabled(false);
    cmdOk->setAutoDefault(false);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    // Labelled fields down the left; preview and swatch at the right.
    auto* fields = new QGridLayout;
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* field) {
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
        ++row;
    };
    addRow(new QLabel(tr("Name:"), this), txtName);
    addRow(new QLabel(tr("Location:"), this), cmbLocation);
    addRow(lblFacing, cmbFacing);
    // The facing row keeps its room while hidden, so the fields below it do
    // not jump when an image set with facings is chosen.
    for (QWidget* widget : {static_cast<QWidget*>(lblFacing), static_cast<QWidget*>(cmbFacing)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    addRow(new QLabel(tr("Image Set:"), this), cmbImageSet);
    auto* right = new QVBoxLayout;
    right->addWidget(picImageSet, 0, Qt::AlignHCenter);
    right->addWidget(picColor, 0, Qt::AlignHCenter);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(new QLabel(tr("Notes:"), this));
    all->addWidget(txtText, 1);
    all->addLayout(buttons);

    connect(cmbImageSet, &QComboBox::currentIndexChanged, this, [this] { cmbImageSet_Click(); });
    connect(cmbFacing, &QComboBox::currentIndexChanged, this, [this] { cmbFacing_Click(); });
    // This signal also comes when code sets the text, so Ok follows proposed and loaded names. The
    // textEdited signal below comes only from the user's own editing, which is why that one
    // decides who owns the name.
    connect(txtName, &QLineEdit::textChanged, this, [this] { txtName_Change(); });
    // A name the user types is the user's own, however the box got the focus
    // (a click, Tab or the access key): later image sets leave it. Emptying it
    // hands the name back to the image set.
    connect(txtName, &QLineEdit::textEdited, this,
            [this](const QString& text) { nameFollowsImageSet_ = text.trimmed().isEmpty(); });
    connect(cmdChangeColor, &QPushButton::clicked, this, [this] { cmdChangeColor_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtName->installEventFilter(this);

    // Returns false and leaves the colour as it was when the user cancels.
    chooseColor_ = [this](std::uint32_t& color) {
        const QColor chosen = QColorDialog::getColor(ToQColor(color), this, tr("Select Object Color"));
        if (!chosen.isValid()) return false;
        color = FromQColor(chosen);
        return true;
    };

    FillLists();
    QPalette swatch = picColor->palette();
    swatch.setColor(QPalette::Window, ToQColor(color_));
    picColor->setPalette(swatch);
    cmbLocation->setCurrentIndex(0);
    // Filling the list has already made entry 0 current with signals blocked, and setting index 0
    // again sends no signal. The handler is therefore called by hand, or the facing row would not
    // match the first picture.
    if (cmbImageSet->currentIndex() == 0) cmbImageSet_Click();
    cmbImageSet->setCurrentIndex(0);
    cmbFacing->setCurrentIndex(0);
    if (m.EditingObject) LoadObject();
    // LoadObject takes over the object's colour after choosing its picture, so the preview drawn
    // during that choice still had the earlier colour.
    RedrawPreview();

    // A fixed dialog border: the window cannot be resized. It keeps its own
    // size unless its filled lists need more room.
    resize(Px(4560), Px(4332));
    // Style and fonts are applied first, because the minimum size measured next depends on them.
    ensurePolished();
    setFixedSize(size().expandedTo(minimumSizeHint()));
    // Placed toward the right of the screen, near the top.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(static_cast<int>(0.8 * (s.width() - width())), static_cast<int>(0.1 * s.height()));
    }
    NameControls(*this);
}

void frmObject::FillLists() {
    const Battlefield& m = map_;
    std::vector<std::pair<QString, qint64>> locations;
    // A negative count turned into an unsigned size would ask for an enormous reserve.
    locations.reserve(static_cast<std::size_t>(std::max(0, m.HexCount())));
    for (std::int32_t X = 1; X <= m.TotalWidth; ++X) {
        for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y) {
            // Column and row are packed into one number: hex (3, 7) gives 3 * 65536 + 7 = 196615,
            // and cmdOk_Click gets 3 and 7 back by division and remainder. This needs rows below
            // 65536.
            locations.emplace_back(QString::fromStdString(HexLabel(m, X, Y)), static_cast<qint64>(X) * 65536 + Y);
        }
    }
    AddSorted(cmbLocation, std::move(locations));

    std::vector<std::pair<QString, qint64>> sets;
    const auto& pictures = ObjectPictures();
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        // The value is the index into ObjectPictures, which the handlers use to reach the picture
        // whatever its place in the sorted list.
        sets.emplace_back(QString::fromStdString(pictures[k].ToolTip), static_cast<qint64>(k));
    }
    // The first entry added to an empty list becomes current and would run cmbImageSet_Click while
    // the facing list is still empty. Both blockers last until the function returns.
    QSignalBlocker block(cmbImageSet);
    AddSorted(cmbImageSet, std::move(sets));

    QSignalBlocker blockFacing(cmbFacing);
    // Sorted by their text in the user's language, as in English.
    std::vector<std::pair<QString, int>> facings;
    for (const FacingEntry& entry : kFacings) facings.emplace_back(tr(entry.Text), entry.Facing);
    std::stable_sort(facings.begin(), facings.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [text, facing] : facings) cmbFacing->addItem(text, facing);
}

void frmObject::ProposeLocation(std::int32_t X, std::int32_t Y) {
    // A hex off the board leaves the current choice alone. Without this check a stray pair could
    // match another hex's number: (1, 65537) packs to 131073, the same as (2, 1).
    if (X < 1 || Y < 1 || X > map_.TotalWidth || Y > map_.TotalHeight) return;
    const int entry = cmbLocation->findData(static_cast<qint64>(X) * 65536 + Y);
    if (entry >= 0) cmbLocation->setCurrentIndex(entry);
}

void frmObject::LoadObject() {
    const Battlefield& m = map_;
    // Objects are numbered from 1. With no valid selection the fields keep the defaults set by the
    // constructor.
    if (m.SelectedObject < 1 || m.SelectedObject > m.ObjectCount) return;
    const clsMapObject& object = m.Objects[static_cast<std::size_t>(m.SelectedObject)];
    // A longer name read from a file is kept whole: the limit applies to typing.
    const QString name = QString::fromStdString(object.Name).trimmed();
    // The limit has to rise before the text is set, since a line edit cuts a longer text: a name
    // of 55 characters raises it from 40 to 55.
    if (name.size() > txtName->maxLength()) txtName->setMaxLength(static_cast<int>(name.size()));
    txtName->setText(name);
    // A location without an entry in the list falls back to the first entry.
    const int location = cmbLocation->findText(QString::fromStdString(HexLabel(m, object.X, object.Y)));
    cmbLocation->setCurrentIndex(location >= 0 ? location : 0);
    // Choosing the object's own picture must not replace the name just loaded.
    loadingName_ = true;
    const int set = cmbImageSet->findData(static_cast<qint64>(object.ImageNumber()));
    // The change runs cmbImageSet_Click before this call returns, so the flag only needs to be set
    // around it.
    if (set >= 0) cmbImageSet->setCurrentIndex(set);
    loadingName_ = false;
    color_ = object.Color;
    QPalette swatch = picColor->palette();
    swatch.setColor(QPalette::Window, ToQColor(color_));
    picColor->setPalette(swatch);
    const int k = cmbImageSet->currentData().toInt();
    // The facing comes after the picture, because choosing the picture is what enables the facing
    // list, or resets it to its first entry when no facing applies.
    if (ObjectPictures()[static_cast<std::size_t>(k)].TakesFacing) {
        const int facing = cmbFacing->findData(static_cast<int>(object.Facing));
        if (facing >= 0) cmbFacing->setCurrentIndex(facing);
    }
    QString notes = QString::fromStdString(object.TextAsMultipleLines());
    // The editor works with plain line feeds; cmdOk_Click turns them back into CR LF pairs.
    notes.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtText->setPlainText(notes);
}

// Fits the facing row to the chosen picture, redraws, and then may propose a name. The enabled
// state of cmbFacing set here is what cmbFacing_Click and cmdOk_Click test to learn whether a
// facing applies; when it does not, they use 0. Going from one picture with facings to another
// keeps the chosen facing.
void frmObject::cmbImageSet_Click() {
    const int k = cmbImageSet->currentData().toInt();
    if (!ObjectPictures()[static_cast<std::size_t>(k)].TakesFacing) {
        // Blocked so that the reset does not run cmbFacing_Click while the list still counts as
        // enabled, which would redraw with a facing this picture does not take.
        QSignalBlocker block(cmbFacing);
        cmbFacing->setCurrentIndex(0);
        lblFacing->hide();
        cmbFacing->hide();
        cmbFacing->setEnabled(false);
        previewFacing_ = 0;
    } else {
        cmbFacing->setEnabled(true);
        cmbFacing->show();
        lblFacing->show();
        previewFacing_ = cmbFacing->currentData().toInt();
    }
    RedrawPreview();
    // The first entry proposes no name, so going back to it leaves the name box as it is.
    if (nameFollowsImageSet_ && !loadingName_ && cmbImageSet->currentIndex() > 0) {
        txtName->setText(NameFromDisplayText(cmbImageSet->currentText()));
    }
}

void frmObject::cmbFacing_Click() {
    previewFacing_ = cmbFacing->isEnabled() ? cmbFacing->currentData().toInt() : 0;
    RedrawPreview();
}

void frmObject::txtName_Change() {
    // A name of spaces alone counts as empty. Clearing the box also lets the next picture chosen
    // propose a name again.
    if (txtName->text().trimmed().isEmpty()) {
        cmdOk->setEnabled(false);
        nameFollowsImageSet_ = true;
    } else {
        cmdOk->setEnabled(true);
    }
}

void frmObject::keyPressEvent(QKeyEvent* event) {
    // There is no default button, so Enter in a field confirms nothing; but
    // Enter on a focused button presses it, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries the keypad modifier, which must not count as a modifier
    // here.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool frmObject::eventFilter(QObject* watched, QEvent* event) {
    // A mouse click into the name box means the user names the object.
    if (watched == txtName && event->type() == QEvent::MouseButtonPress) nameFollowsImageSet_ = false;
    // The filter only sets the flag; the click goes on to the base class and is not consumed here.
    return QDialog::eventFilter(watched, event);
}

void frmObject::RedrawPreview() {
    const int k = cmbImageSet->currentData().toInt();
    const qreal ratio = devicePixelRatioF();
    // Drawn in device pixels and then marked with the ratio, so the picture keeps its size but
    // stays sharp: 49 wide at ratio 2 is drawn 98 wide and shown as 49.
    const int size = static_cast<int>(ctlImageSet->width() * ratio);
    QImage image = DrawMapObject(ObjectPictureSource(k), previewFacing_, color_, size, size);
    image.setDevicePixelRatio(ratio);
    ctlImageSet->setPixmap(QPixmap::fromImage(image));
}

void frmObject::cmdChangeColor_Click() {
    std::uint32_t color = color_;
    // The choice works on a copy, so cancelling leaves color_ unchanged. An empty function is
    // tested for first, since calling one throws.
    if (chooseColor_ && chooseColor_(color)) color_ = color;
    QPalette swatch = picColor->palette();
    swatch.setColor(QPalette::Window, ToQColor(color_));
    picColor->setPalette(swatch);
    RedrawPreview();
}

// Writes the dialog's fields to the map. Adding first appends a blank object with its control and
// selects it, so that adding and editing share the code that follows.
void frmObject::cmdOk_Click() {
    Battlefield& m = map_;
    if (!m.EditingObject) {
        clsMapObject object;
        m.Objects.push_back(object);
        ObjectControl control;
        control.UniqueId = NextUniqueId();
        control.Enabled = ShownLayers().Objects;
        m.ObjectControls.push_back(control);
        // Element 0 is not counted, so the last index equals the count: with five objects the
        // vector holds six elements, the new one makes seven, and both ObjectCount and
        // SelectedObject become 6.
        m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
        m.SelectedObject = m.ObjectCount;
    }
    // A selection outside the numbered objects ends the dialog like Cancel, before any field is
    // written.
    if (m.SelectedObject < 1 || m.SelectedObject > m.ObjectCount) {
        reject();
        return;
    }
    // These references are taken after the vectors have grown, since growing may move the
    // elements. Object and control belong together by sharing one index.
    clsMapObject& object = m.Objects[static_cast<std::size_t>(m.SelectedObject)];
    ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(m.SelectedObject)];
    const qint64 location = cmbLocation->currentData().toLongLong();
    object.Name = txtName->text().trimmed().toStdString();
    object.X = static_cast<std::int32_t>(location / 65536);
    object.Y = static_cast<std::int32_t>(location % 65536);
    object.Facing = static_cast<std::int16_t>(cmbFacing->isEnabled() ? cmbFacing->currentData().toInt() : 0);
    // The object keeps the picture's tag, not its place in the list.
    object.ImageSet = ObjectPictures()[static_cast<std::size_t>(cmbImageSet->currentData().toInt())].Tag;
    object.Color = color_;
    QString notes = txtText->toPlainText();
    notes.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    object.Text = notes.toStdString();

    // The control copies from the object, so the object's fields have to be written first.
    control.Source = object.ImageNumber();
    control.Facing = object.Facing;
    control.ToolTipText = object.Name;
    control.MaskColor = object.Color;
    m.ScenarioModified = true;
    accept();
}
