// TfrmShaftpeneta, "Circular Pile Properties": the diameters and lengths of a
// circular pile, the lower-end section of an open pipe and its plug
// condition, beside an elevation sketch whose dimensions focus their fields.
#pragma once

#include <array>

#include "input/InputWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace tarne {

class TDataEdit;
class PileSketch;

class TfrmShaftpeneta : public InputWindow {
    Q_OBJECT
public:
    explicit TfrmShaftpeneta(ProjectDocument& document, QWidget* parent = nullptr);

    // FormActivate: fills the fields and applies the pile's enable rules; the
    // modified state stays as it was.
    void loadFromProject() override;
    // FormDeactivate: writes the seven fields and the plug option back.
    void saveToProject() override;

    TDataEdit* outsideDiameterField() const { return OutsideDiameter_; }
    TDataEdit* insideDiameterField() const { return InsideDiameter_; }
    TDataEdit* totalLengthField() const { return TotalLength_; }
    TDataEdit* endLengthField() const { return EndLength_; }
    TDataEdit* endInsideDiameterField() const { return EndInsideDiameter_; }
    TDataEdit* zeroFrictionField() const { return ZeroFriction_; }
    TDataEdit* stickupField() const { return Stickup_; }
    QLabel* endSectionNote() const { return EndNote_; }
    QGroupBox* plugGroup() const { return PlugGroup_; }
    // Plug options 0..2.
    QRadioButton* plugButton(int option) const { return Plug_[option]; }
    PileSketch* sketch() const { return Sketch_; }

private:
    TDataEdit* OutsideDiameter_ = nullptr;
    TDataEdit* InsideDiameter_ = nullptr;
    TDataEdit* TotalLength_ = nullptr;
    TDataEdit* EndLength_ = nullptr;
    TDataEdit* EndInsideDiameter_ = nullptr;
    TDataEdit* ZeroFriction_ = nullptr;
    TDataEdit* Stickup_ = nullptr;
    QLabel* EndNote_ = nullptr;
    QGroupBox* PlugGroup_ = nullptr;
    std::array<QRadioButton*, 3> Plug_{};
    PileSketch* Sketch_ = nullptr;
};

}  // namespace tarne
