#pragma once
// The Add/Edit Object dialog: name, hex, facing, image set, colour and notes
// of one object. Ok writes the record and its control's appearance.

#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Battlefield;

class frmObject : public QDialog {
    Q_OBJECT

public:
    // Adds a new object to map when map.EditingObject is false, otherwise
    // edits map.Objects(SelectedObject). The battlefield must outlive the dialog.
    explicit frmObject(Battlefield& map, QWidget* parent = nullptr);

    // The colour choice; tests replace the platform's colour dialog.
    using ColorChooser = std::function<bool(std::uint32_t& color)>;
    void SetColorChooser(ColorChooser chooser) { chooseColor_ = std::move(chooser); }
    // Chooses hex (X, Y) as the location: the hex the window proposes for a
    // new object. A hex off the battlefield leaves the choice as it is.
    void ProposeLocation(std::int32_t X, std::int32_t Y);

    // Controls, for the window's own use and for tests.
    QLineEdit* txtName = nullptr;
    QComboBox* cmbLocation = nullptr;
    QLabel* lblFacing = nullptr;
    QComboBox* cmbFacing = nullptr;
    QComboBox* cmbImageSet = nullptr;
    QLabel* ctlImageSet = nullptr;
    QLabel* picColor = nullptr;
    QPushButton* cmdChangeColor = nullptr;
    QPlainTextEdit* txtText = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    bool NameFollowsImageSet() const { return nameFollowsImageSet_; }
    std::uint32_t ChosenColor() const { return color_; }
    // The preview's facing as drawn (0 for pictures without a facing).
    int PreviewFacing() const { return previewFacing_; }

    void cmdChangeColor_Click();
    void cmdOk_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillLists();
    void LoadObject();
    void cmbImageSet_Click();
    void cmbFacing_Click();
    void txtName_Change();
    void RedrawPreview();

    Battlefield& map_;
    bool nameFollowsImageSet_ = true;
    bool loadingName_ = false;
    std::uint32_t color_ = 16777215u;
    int previewFacing_ = 0;
    ColorChooser chooseColor_;
};
