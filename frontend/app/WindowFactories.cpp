// Where the main window learns which windows this build has: one line per
// input window kind, plot window and modal dialog. A kind without a factory
// tells the user that the window is not part of this build.
#include "app/MainForm.h"
#include "input/Title.h"

namespace tarne {

void TMainForm::registerWindowFactories() {
    setInputWindowFactory(InputWindowKind::Title, &TMainForm::createInputWindow<TdlgTitle>);
    // setInputWindowFactory(InputWindowKind::ComputationMethods, &TMainForm::createInputWindow<TfrmWaterDepth>);
    // setInputWindowFactory(InputWindowKind::PileMaterial, &TMainForm::createInputWindow<TfrmMaterial>);
    // setInputWindowFactory(InputWindowKind::CircularSection, &TMainForm::createInputWindow<TfrmShaftpeneta>);
    // setInputWindowFactory(InputWindowKind::NoncircularSection, &TMainForm::createInputWindow<TfrmNCsection>);
    // setInputWindowFactory(InputWindowKind::SoilLayers, &TMainForm::createInputWindow<TDlgSoilLayers>);
    // setInputWindowFactory(InputWindowKind::CptData, &TMainForm::createInputWindow<TDlgInputMotion>);
    // setInputWindowFactory(InputWindowKind::TzPrintDepths, &TMainForm::createInputWindow<TDlgTZPrint>);
    // setInputWindowFactory(InputWindowKind::ControlOptions, &TMainForm::createInputWindow<TDlgOptions>);
    // setInputWindowFactory(InputWindowKind::ElevationView, &TMainForm::createInputWindow<TDlgSideView>);
    //
    // setPlotWindowFactory([](ProjectDocument& d, TGraphPlot& g, QWidget* p) { return new TPlotForm(d, g, p); });
    // setModalDialogFactory(ModalDialogKind::About, [](TMainForm& f) { return new TAboutBox(&f); });
    // setModalDialogFactory(ModalDialogKind::Export, [](TMainForm& f) { return new TDlgExport(f, &f); });
}

}  // namespace tarne
