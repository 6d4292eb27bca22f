// TDlgSideView ("Elevation View"): the pile in the soil profile, to scale in
// depth. It draws the ground surface, the bottom of every layer with its
// depth range and soil type, and the pile as a filled outline from head to
// tip; the depth under the mouse shows in the caption, and "Print" prints a
// simpler version of the drawing on a landscape page. It reads the project
// and edits nothing.
//
// Depth y grows downward from the ground surface (the pile head lies at
// -StickupLength); x is measured from the pile axis; both in the project's
// length unit (ft or m). The geometry is kept in plain functions below so
// that it can be checked without a window.
#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QSize>
#include <QString>

#include "input/InputWindow.h"

class QPainter;
class QPalette;
class QFont;
class QPrinter;

namespace tarne {

class TProgramData;

// A region of the drawing in world units: x min, x max, y min, y max.
struct TWorldWindow {
    double XMin = -10.0, XMax = 10.0, YMin = 0.0, YMax = 10.0;
};

// One quadrilateral of the pile outline, corners in world units.
struct TPileQuad {
    QPointF TopLeft, TopRight, BottomLeft, BottomRight;
};

// One soil layer: its kind (1 sand, 2 clay, 3 silt) and its top and bottom
// depths (ft / m).
struct TSideLayer {
    int Type = 0;
    double Top = 0.0;
    double Bottom = 0.0;
};

// What the view draws, rebuilt from the project at every activation.
struct TSideViewModel {
    double PileWidth = 0.0;    // ft / m
    double PileLength = 0.0;   // TotalLength, ft / m
    double PileStickup = 0.0;  // StickupLength, ft / m
    std::vector<TPileQuad> PileOutline;
    std::vector<TSideLayer> Layers;
    TWorldWindow ModelWindow;  // holds the pile and the profile
};

// The pile's width in ft / m: the outside diameter, or for a non-circular
// section (diameter below 0.0001) the side of a square of the perimeter;
// both given in in (units 1) or mm (units 2).
double SideViewPileWidth(double outsideDiameter, double perimeter, int units);
// The pile from head (depth -stickup) to tip (totalLength - stickup); the
// taper (degrees) narrows each side by tan(taper) x totalLength at the tip.
TPileQuad SideViewPileQuad(double width, double totalLength, double stickup, double taperDegrees);
// The region that holds the outline and the profile down to
// `profileBottom`, widened by 5 % about the axis and the ground surface.
// Without a quadrilateral `previous` stays as it is.
TWorldWindow SideViewModelWindow(const std::vector<TPileQuad>& outline, double profileBottom,
                                 const TWorldWindow& previous);
// Everything the view draws, from the project and its soil-layer table.
// `previous` is the model window kept when the table has no layer.
TSideViewModel BuildSideViewModel(const TProgramData& project, const TWorldWindow& previous = {});

// The model window widened to the aspect ratio of a client area of
// width x height pixels, scaling about x = 0 and y = 0. An area with one
// side 0 keeps the model window (nothing is drawn in it); an area of 0 x 0
// has no aspect ratio: no value.
std::optional<TWorldWindow> SideViewWindow(const TWorldWindow& model, int width, int height);

// Pixel of a world position in a client area over `view`, rounded to the
// nearest integer (halves to even). A zero range maps to pixel 0.
int SideViewPixelX(double x, const TWorldWindow& view, int width);
int SideViewPixelY(double y, const TWorldWindow& view, int height);
// World position under pixel (px, py).
QPointF SideViewWorldAt(double px, double py, const TWorldWindow& view, QSize client);

// "depth= 0 - 120; Sand" (and "; Clay", "; Silt"), depths with up to 15
// significant digits.
QString SideViewLayerLabel(const TSideLayer& layer);

// Where DrawSideView draws: the screen version over `View` in a client area
// of `Size`, or the print version on a page of `Size` printer pixels.
struct TSideViewTarget {
    enum Kind { Screen, Print } Kind = Screen;
    QSize Size;
    TWorldWindow View;  // screen only
};

// The one drawing routine of the view, for screen and printer. Colours of
// the screen version come from `palette` (window background, window text);
// the print version draws black with a pen of 12 printer pixels on the
// background colour. Texts use the painter's font.
void DrawSideView(QPainter& painter, const TSideViewModel& model, const TSideViewTarget& target,
                  const QPalette& palette);

class TDlgSideView : public InputWindow {
    Q_OBJECT
public:
    explicit TDlgSideView(ProjectDocument& document, QWidget* parent = nullptr);

    // Activation: rebuilds the outline and the model window from the
    // project (unless drawing is disabled) and redraws.
    void loadFromProject() override;
    // The view edits nothing.
    void saveToProject() override {}

    const TSideViewModel& model() const { return Model_; }
    const TWorldWindow& viewWindow() const { return ViewWindow_; }
    bool drawingDisabled() const { return DrawingDisabled; }
    QWidget* canvas() const { return Canvas_; }

    // Prints the print version on `printer`, set to landscape, as the job
    // "Soil-Pile Profile". False when the printer cannot start.
    bool printTo(QPrinter& printer);

private:
    friend class SideViewCanvas;
    void resizeStep();
    void paintCanvas(QPainter& painter);
    void showDepthAt(QPointF pixel);
    void PrintClick();

    QWidget* Canvas_;
    TSideViewModel Model_;
    TWorldWindow ViewWindow_;
    // Set for good when the client area has no aspect ratio: the view then
    // neither draws, nor rebuilds, nor shows the depth until it is closed.
    bool DrawingDisabled = false;
};

}  // namespace tarne
