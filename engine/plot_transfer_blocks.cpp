#include "plot_transfer_blocks.h"

#include <string>

#include "load_transfer.h"
#include "plot_file.h"
#include "settlement.h"

namespace tarne {
namespace {

// The points of t-z curve `curve` at `depth` (ft / m, as its heading
// gives it) must read back from the plot file.
void check_curve(const AnalysisState& s, const CurvePoints& z, const CurvePoints& t, int points, double depth) {
    if (!fits_plot_e(depth, 16, 4)) throw_plot_overflow(s, "the depth of a t-z curve", depth, depth);
    for (int j = 1; j <= points; ++j) {
        if (!fits_plot_e(t[j], 17, 4)) throw_plot_overflow(s, "the load transfer of a t-z curve", depth, t[j]);
        if (!fits_plot_e(z[j], 16, 4)) throw_plot_overflow(s, "the pile movement of a t-z curve", depth, z[j]);
    }
}

// A free-format count line: the reader only needs the integer.
void count_line(TextOut& plot, int count) {
    FixedLine l;
    plot.line(l.i(count, 6));
}

}  // namespace

void write_tz_block(TextOut& plot, const AnalysisState& s) {
    const int first = first_soil_curve(s);
    count_line(plot, s.curve_count >= first ? s.curve_count - first + 1 : 0);
    for (int i = first; i <= s.curve_count; ++i)
        check_curve(s, s.curve_z[i], s.curve_t[i], s.curve_points[i], curve_depth_below_ground(s, i));
    for (int i = first; i <= s.curve_count; ++i)
        write_curve_lines(plot, s, i, i - first + 1, curve_depth_below_ground(s, i));
}

void write_load_distribution_block(TextOut& plot, const AnalysisState& s) {
    const bool english = s.unit_system == kEnglish;
    const double depth_unit = english ? 12.0 : 1.0;    // in to ft
    const double force_unit = english ? 1000.0 : 1.0;  // lb to kips
    for (int m = 1; m <= s.settle_point_count; ++m) {
        for (int j = 1; j <= s.segment_count; ++j) {
            const double depth = s.dist_depth[m][j] / depth_unit;
            if (!fits_plot_e(depth, 10, 3)) throw_plot_overflow(s, "the depth of the load distribution", depth, depth);
            if (!fits_plot_e(s.dist_load[m][j] / force_unit, 10, 3))
                throw_plot_overflow(s, "the axial load", depth, s.dist_load[m][j] / force_unit);
            if (!fits_plot_e(s.dist_movement[m][j], 10, 3))
                throw_plot_overflow(s, "the pile movement", depth, s.dist_movement[m][j]);
            FixedLine l;
            plot.line(l.blanks(3).e(s.dist_depth[m][j] / depth_unit, 10, 3)
                          .blanks(3).e(s.dist_load[m][j] / force_unit, 10, 3)
                          .blanks(3).e(s.dist_movement[m][j], 10, 3));
        }
    }
}

void write_load_settlement_block(TextOut& plot, const AnalysisState& s) {
    const bool english = s.unit_system == kEnglish;
    const double force = english ? 1000.0 : 1.0;  // lb to kips
    const double tip_depth = s.pile_length / (english ? 12.0 : 1.0);  // in to ft
    for (int m = 1; m <= s.settle_point_count; ++m)
        for (const double v : {s.head_load[m] / force, s.head_movement[m], s.tip_load[m] / force, s.tip_movement[m]})
            if (!fits_plot_e(v, 16, 4)) throw_plot_overflow(s, "the load-settlement curve", tip_depth, v);
    write_settlement_rows(plot, s);
}

void write_extra_tz_block(TextOut& plot, const AnalysisState& s) {
    int in_range = 0;
    for (int i = 1; i <= s.extra_tz_count; ++i) in_range += extra_tz_in_range(s, i) ? 1 : 0;
    count_line(plot, in_range);
    for (int i = 1; i <= s.extra_tz_count; ++i) {
        if (!extra_tz_in_range(s, i)) continue;
        check_curve(s, s.extra_curve_z[i], s.extra_curve_t[i], kCurvePointCount, s.extra_tz_depth[i]);
        write_curve_heading(plot, i, kCurvePointCount, s.extra_tz_depth[i]);
        write_curve_points(plot, s.extra_curve_z[i], s.extra_curve_t[i], kCurvePointCount);
    }
}

}  // namespace tarne
