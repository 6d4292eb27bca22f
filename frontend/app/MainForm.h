// TMainForm: the desktop program's frame window. A multi-document window
// whose children are the input windows, the plot windows and the table
// windows; it owns the open project (through ProjectDocument), the map of
// its child windows, the menus and tool bar, the file commands with the
// recent files, the configuration and the analysis run.
//
// Actions are built once; their enabled and checked states are brought up
// to date when a menu is about to show (the menu handlers below), by
// CheckSpeedButtons (result tool buttons) and by SyncShapeCommands (section
// commands). Before the File, Data, Options, Computation and Help menus
// open, and before the file and run tool buttons act, the active input
// window writes its edits back (CommitActiveChild).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "app/AnalysisRun.h"
#include "app/Configuration.h"
#include "document/ProjectDocument.h"
#include "input/InputWindow.h"

class QAction;
class QActionGroup;
class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tarne {

class TExternalPrograms;
class TGraphPlot;
class TGridTable;
class TUserDialogs;

// The input windows of the main window, one window each.
enum class InputWindowKind {
    Title,               // "&Title": TdlgTitle
    ComputationMethods,  // "Computational &Method": TfrmWaterDepth
    PileMaterial,        // "&Pile Material": TfrmMaterial
    CircularSection,     // "&Circular-Section Pile": TfrmShaftpeneta
    NoncircularSection,  // "&Noncircular-Section Pile": TfrmNCsection
    SoilLayers,          // "Soi&l Layers": TDlgSoilLayers
    CptData,             // "CPT Data File (optional for cone-based method)": TDlgInputMotion
    TzPrintDepths,       // "Print t-z Curves at Additional Depths ": TDlgTZPrint
    ControlOptions,      // "Control &Options": TDlgOptions
    ElevationView,       // "&View Soil Layer Coordinates", "View Soil Profile": TDlgSideView
};

// The dialogs shown modally by a command.
enum class ModalDialogKind {
    About,   // "&About...": TAboutBox
    Export,  // "Export Plots to Excel": TDlgExport
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Without `dialogs` the standard message boxes and file dialogs are
    // shown; without `programs` programs are started and addresses opened
    // for real. Both are kept, not owned.
    explicit TMainForm(TUserDialogs* dialogs = nullptr, TExternalPrograms* programs = nullptr,
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    ProjectDocument& document() { return Document_; }
    QMdiArea* mdiArea() const { return MdiArea_; }
    TConfiguration& configuration() { return Config_; }

    // First showing: reads the configuration, opens the data file named by
    // the first of `arguments` (".tq7d" appended to a name without "."),
    // sets the title and the section commands, and shows the elevation view.
    void FormShow(const QStringList& arguments);

    // --- File commands --------------------------------------------------
    void FileNewClick();
    void FileOpenClick();
    // Save and Save As throw EInOutError when the data file cannot be
    // written; the menu commands show the error, the run reports it.
    void FileSaveClick();
    void FileSaveAsClick();
    // False when the command that asks must stop: the user cancelled, or
    // chose to save and the project was not saved.
    bool QuerySaveChanges();
    // Opens `path` in `format` (the Open dialog's filter index: 1 ".tq7d",
    // 2 ".tq6d", 3 ".tqd"); a file that fails to load is reported and leaves
    // what was read.
    void OpenFileName(const QString& path, int format);
    // Recent item `index` (0-based).
    void MyFilePopupHandler(int index);
    // Files dropped on the window: the first one is opened by its extension.
    void openDroppedFiles(const QStringList& paths);
    void UpdatePrevFile(const QString& path);
    void UpdateRegistry();

    // --- States ---------------------------------------------------------
    // The active input window writes its edits back; false when its active
    // field refused its text (that window stays active).
    bool CommitActiveChild();
    void CheckSpeedButtons();
    void SyncShapeCommands();
    // Closes every child window; each runs its close handler, and one that
    // refuses is closed regardless, as the project behind it changes.
    void CloseAllChildren();

    bool Modified() { return Document_.isModified(); }
    void SetModified(bool modified) { Document_.setModified(modified); }
    bool ResultsLoaded() const { return ResultsLoaded_; }
    bool SaveCompleted() const { return SaveCompleted_; }
    QString WordProcessor() const { return Config_.WordProcessor; }
    void SetWordProcessor(const QString& command) { Config_.WordProcessor = command; }
    // The results of the current data file can be shown: they were read and
    // its plot data file exists.
    bool resultsAvailable() const;
    // Whether the Graphics command of `graph` is enabled now.
    bool graphCommandEnabled(const TGraphPlot& graph);

    // --- The run --------------------------------------------------------
    void RunAnalysis();
    // Where the engine library is looked for (the program's folder unless
    // set).
    QString programFolder() const { return ProgramFolder_; }
    void setProgramFolder(const QString& folder) { ProgramFolder_ = folder; }

    // --- Child windows --------------------------------------------------
    // Creates the window of `kind` on the first call and brings it forward
    // afterwards; null when this build has no such window.
    InputWindow* openInputWindow(InputWindowKind kind);
    // The open window of `kind`, or null.
    InputWindow* inputWindow(InputWindowKind kind) const;
    // The plot window of `graph`: created on the first call, brought forward
    // afterwards.
    void showPlot(TGraphPlot& graph);
    // The table window of a grid table, likewise.
    void showTable(TGridTable& table);
    void showModalDialog(ModalDialogKind kind);
    // The child window showing `graph` / `table`, or null.
    QMdiSubWindow* plotWindow(const TGraphPlot& graph) const;
    QMdiSubWindow* tableWindow(const TGridTable& table) const;

    // --- Where other windows plug in --------------------------------------
    // Input windows: a factory per kind (set in WindowFactories.cpp).
    using InputWindowFactory = std::function<InputWindow*(TMainForm&)>;
    void setInputWindowFactory(InputWindowKind kind, InputWindowFactory factory);
    // The usual factory: `new Window(document())` with its requests connected.
    template <class Window>
    static InputWindow* createInputWindow(TMainForm& form) {
        auto* window = new Window(form.document());
        form.connectWindowRequests(window);
        return window;
    }
    // The one place where a window's requests reach the main window: each of
    // these signals that the window declares is connected.
    //   tableWindowRequested(tarne::TGridTable&)  -> showTable
    //   plotRequested(tarne::TGraphPlot&)         -> showPlot
    //   shapeChanged()                            -> SyncShapeCommands
    //   editFileRequested(QString)                -> editTextFile
    //   wordProcessorChanged(QString)             -> SetWordProcessor
    //   methodsSaved()                            -> the pile-material window reads the project again
    // A window with setWordProcessor(QString) is given the editor command.
    template <class Window>
    void connectWindowRequests(Window* window) {
        if constexpr (requires { &Window::tableWindowRequested; })
            connect(window, &Window::tableWindowRequested, this, &TMainForm::showTable);
        if constexpr (requires { &Window::plotRequested; })
            connect(window, &Window::plotRequested, this, &TMainForm::showPlot);
        if constexpr (requires { &Window::shapeChanged; })
            connect(window, &Window::shapeChanged, this, &TMainForm::SyncShapeCommands);
        if constexpr (requires { &Window::editFileRequested; })
            connect(window, &Window::editFileRequested, this, &TMainForm::editTextFile);
        if constexpr (requires { &Window::wordProcessorChanged; })
            connect(window, &Window::wordProcessorChanged, this, &TMainForm::SetWordProcessor);
        if constexpr (requires { &Window::methodsSaved; })
            connect(window, &Window::methodsSaved, this,
                    [this] { refreshInputWindow(InputWindowKind::PileMaterial); });
        if constexpr (requires(Window& w) { w.setWordProcessor(QString()); })
            window->setWordProcessor(WordProcessor());
    }
    // Plot windows: one factory for every graph.
    using PlotWindowFactory = std::function<QWidget*(ProjectDocument&, TGraphPlot&, QWidget* parent)>;
    void setPlotWindowFactory(PlotWindowFactory factory) { PlotFactory_ = std::move(factory); }
    // Modal dialogs: created on first use, kept hidden between uses.
    using ModalDialogFactory = std::function<QDialog*(TMainForm&)>;
    void setModalDialogFactory(ModalDialogKind kind, ModalDialogFactory factory);

    // Starts the text editor on `file`; tells the user when it cannot start.
    void editTextFile(const QString& file);

    // The action named `objectName` (menus and tool buttons), for tests.
    QAction* action(const QString& objectName) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenus();
    void createToolBar();
    void registerWindowFactories();  // WindowFactories.cpp
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, void (TMainForm::*handler)());
    QAction* addToolButton(const QString& name, const QString& hint, const QString& icon,
                           const std::function<void()>& handler);

    void FileMenuPopup();
    void DataMenuPopup();
    void OptionsMenuPopup();
    void CompMenuPopup();
    void GraphicsMenuPopup();
    void WindowMenuPopup();
    void HelpMenuPopup();

    void SetTitle();
    void openByExtension(const QString& path);
    void saveCommand(void (TMainForm::*save)());
    void openManual(const QStringList& names);
    void CheckForUpdates();
    void chooseUnits(int system);
    QString siblingFile(const QString& extension) const;

    QMdiSubWindow* addChild(QWidget* widget);
    void subWindowActivated(QMdiSubWindow* window);
    void refreshInputWindows();
    void refreshInputWindow(InputWindowKind kind);
    void notInThisBuild(const QString& what);

    ProjectDocument Document_;
    TConfiguration Config_;
    TEngineRun EngineRun_;
    std::unique_ptr<TUserDialogs> OwnDialogs_;
    std::unique_ptr<TExternalPrograms> OwnPrograms_;
    TUserDialogs* Dialogs_;
    TExternalPrograms* Programs_;
    QString ProgramFolder_;

    bool ResultsLoaded_ = false;
    bool SaveCompleted_ = true;

    QMdiArea* MdiArea_;
    QPointer<QMdiSubWindow> LastActive_;
    bool Reactivating_ = false;

    std::map<InputWindowKind, QPointer<QMdiSubWindow>> InputWindows_;
    std::map<const TGraphPlot*, QPointer<QMdiSubWindow>> PlotWindows_;
    std::map<const TGridTable*, QPointer<QMdiSubWindow>> TableWindows_;
    std::map<ModalDialogKind, QPointer<QDialog>> ModalDialogs_;

    std::map<InputWindowKind, InputWindowFactory> InputFactories_;
    PlotWindowFactory PlotFactory_;
    std::map<ModalDialogKind, ModalDialogFactory> ModalFactories_;

    // Menus and the actions whose state changes.
    QMenu* FileMenu_ = nullptr;
    QMenu* DataMenu_ = nullptr;
    QMenu* OptionsMenu_ = nullptr;
    QMenu* UnitsMenu_ = nullptr;
    QMenu* CompMenu_ = nullptr;
    QMenu* GraphicsMenu_ = nullptr;
    QMenu* WindowMenu_ = nullptr;
    QMenu* HelpMenu_ = nullptr;
    QToolBar* ToolBar_ = nullptr;
    std::array<QAction*, TConfiguration::kRecentFiles> RecentItems_{};
    QAction* RecentSeparator_ = nullptr;
    QAction* CircularItem_ = nullptr;
    QAction* NoncircularItem_ = nullptr;
    QAction* CircularButton_ = nullptr;
    QAction* NoncircularButton_ = nullptr;
    QAction* EnglishItem_ = nullptr;
    QAction* SIItem_ = nullptr;
    QAction* TzPrintItem_ = nullptr;
    QAction* EditInputItem_ = nullptr;
    QAction* EditNotesItem_ = nullptr;
    QAction* EditOutputItem_ = nullptr;
    QAction* EditGwiItem_ = nullptr;
    QAction* WindowSeparator_ = nullptr;
    std::array<QAction*, 50> WindowItems_{};
    std::vector<std::pair<QAction*, TGraphPlot*>> GraphicsItems_;
    QAction* ExtraTzItem_ = nullptr;
    QAction* TipItem_ = nullptr;
    QAction* QwItem_ = nullptr;
    std::vector<QAction*> ResultButtons_;
};

}  // namespace tarne
