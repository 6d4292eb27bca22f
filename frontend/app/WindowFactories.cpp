// Where the main window learns which windows it opens: one line per input
// window kind, the plot window and the modal dialogs. A kind without a
// factory tells the user that the window is not part of this build.
#include "app/MainForm.h"
#include "input/AboutBox.h"
#include "input/InputMotion.h"
#include "input/Material.h"
#include "input/NCsection.h"
#include "input/Options.h"
#include "input/Shaftpeneta.h"
#include "input/SideView.h"
#include "input/SoilLayers.h"
#include "input/Soils.h"  // the layer window SoilLayers.h points to
#include "input/TZPrint.h"
#include "input/Title.h"
#include "input/WaterDepth.h"
#include "plotwindow/PlotForm.h"
#include "results/ResultGraphs.h"
#include "widgets/DlgExport.h"

namespace tarne {

void TMainForm::registerWindowFactories() {
    setInputWindowFactory(InputWindowKind::Title, &TMainForm::createInputWindow<TdlgTitle>);
    setInputWindowFactory(InputWindowKind::ComputationMethods, &TMainForm::createInputWindow<TfrmWaterDepth>);
    setInputWindowFactory(InputWindowKind::PileMaterial, &TMainForm::createInputWindow<TfrmMaterial>);
    setInputWindowFactory(InputWindowKind::CircularSection, &TMainForm::createInputWindow<TfrmShaftpeneta>);
    setInputWindowFactory(InputWindowKind::NoncircularSection, &TMainForm::createInputWindow<TfrmNCsection>);
    setInputWindowFactory(InputWindowKind::SoilLayers, &TMainForm::createInputWindow<TDlgSoilLayers>);
    setInputWindowFactory(InputWindowKind::CptData, &TMainForm::createInputWindow<TDlgInputMotion>);
    setInputWindowFactory(InputWindowKind::TzPrintDepths, &TMainForm::createInputWindow<TDlgTZPrint>);
    setInputWindowFactory(InputWindowKind::ControlOptions, &TMainForm::createInputWindow<TDlgOptions>);
    setInputWindowFactory(InputWindowKind::ElevationView, &TMainForm::createInputWindow<TDlgSideView>);

    setPlotWindowFactory([](ProjectDocument& d, TGraphPlot& g, QWidget* p) { return new TPlotForm(d, g, p); });
    setModalDialogFactory(ModalDialogKind::About, [](TMainForm& form) { return new TAboutBox(&form); });
    setModalDialogFactory(ModalDialogKind::Export, [](TMainForm& form) {
        auto* dialog = new TDlgExport(&form);
        // The ten result graphs, each offered when its Graphics command is.
        dialog->SetItemProvider([&form] {
            std::vector<TExportItem> items;
            for (TGraphPlot* graph : form.document().graphs().Results())
                items.push_back({graph, form.graphCommandEnabled(*graph)});
            return items;
        });
        return dialog;
    });
}

}  // namespace tarne
