// TfrmNCsection, "Noncircular Pile Properties": perimeter, tip area and the
// lengths of a noncircular pile, beside an elevation sketch whose dimensions
// focus their fields and worked examples of perimeter and area.
#pragma once

#include "input/InputWindow.h"

namespace tarne {

class TDataEdit;
class PileSketch;

class TfrmNCsection : public InputWindow {
    Q_OBJECT
public:
    explicit TfrmNCsection(ProjectDocument& document, QWidget* parent = nullptr);

    // FormActivate: fills the five fields; the modified state stays as it was.
    void loadFromProject() override;
    // FormDeactivate: writes the five fields back.
    void saveToProject() override;

    TDataEdit* perimeterField() const { return Perimeter_; }
    TDataEdit* tipAreaField() const { return TipArea_; }
    TDataEdit* totalLengthField() const { return TotalLength_; }
    TDataEdit* zeroFrictionField() const { return ZeroFriction_; }
    TDataEdit* stickupField() const { return Stickup_; }
    PileSketch* sketch() const { return Sketch_; }

private:
    TDataEdit* Perimeter_ = nullptr;
    TDataEdit* TipArea_ = nullptr;
    TDataEdit* TotalLength_ = nullptr;
    TDataEdit* ZeroFriction_ = nullptr;
    TDataEdit* Stickup_ = nullptr;
    PileSketch* Sketch_ = nullptr;
};

}  // namespace tarne
