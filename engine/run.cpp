#include "run.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <ostream>

#include "common/replacing_file.h"
#include "errors.h"
#include "list_reader.h"
#include "load_transfer.h"
#include "passes.h"
#include "plot_transfer_blocks.h"
#include "profile.h"
#include "report.h"
#include "settlement.h"
#include "text_out.h"
#include "transfer_handover.h"

namespace tarne {
namespace {

std::tm local_now() {
    const std::time_t t = std::time(nullptr);
    std::tm when{};
    localtime_r(&t, &when);
    return when;
}

// Console-only notice when the deepest profile point is shallower than the
// soil the pile needs; the run goes on to the check on the profile bottom.
void warn_profile_too_shallow(TextOut& console, const AnalysisState& s) {
    FixedLine l;
    console.empty(3);
    console.line(l.blanks(10).text("COMPUTATION DOES NOT PROCEED BECAUSE NO SOILINFORMATION"));
    l.clear();
    console.line(l.blanks(10).text("WAS PROVIDED AT THE DEPTH ").f(s.required_soil_depth, 10, 2).blanks(1)
                     .text(s.length_label));
    l.clear();
    console.line(l.blanks(10).text("PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE "));
    l.clear();
    console.line(l.blanks(10).text(" PILE LENGTH PLUS TWO PILE DIAMETERS"));
}

RunResult stop_profile_too_shallow(TextOut& report, const AnalysisState& s) {
    FixedLine l;
    report.empty(2);
    report.line(l.blanks(10).text("COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE ")
                    .f(s.profile_bottom, 7, 2).blanks(1).text(s.length_label));
    l.clear();
    report.line(l.blanks(10).text("IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER ")
                    .f(s.required_soil_depth, 10, 2).blanks(1).text(s.length_label));
    const auto depth = [&](double v) { return trim(format_f(v, 12, 2)) + " " + trim(s.length_label); };
    return {1, "the deepest soil profile (" + depth(s.profile_bottom) +
                   ") is less than the embedded pile length plus two pile diameters (" +
                   depth(s.required_soil_depth) + ")"};
}

RunResult stop_too_many_elements(TextOut& report, TextOut& console, const AnalysisState& s) {
    for (TextOut* out : {&console, &report}) {
        FixedLine l;
        out->empty(2);
        out->line(l.blanks(1).text("YOUR NUMBERS OF SEGMENT ").i(s.element_count, 4).text(" IS LARGER THAN"));
        l.clear();
        out->line(l.blanks(1).text("DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF "));
        l.clear();
        out->line(l.blanks(1).text("SEGMENT OR CONSULT VELMOR, INC. FOR CHANGING THE DEFAULT VALUE"));
    }
    return {1, "the pile needs " + std::to_string(s.element_count) + " elements; at most 500 are possible"};
}

// A file of the run could not be written: the report (when it still can
// be) and the console say which and why.
RunResult stop_on_write_error(TextOut& report, TextOut& console, const std::string& what) {
    for (TextOut* out : {&console, &report}) {
        FixedLine l;
        out->empty(2);
        out->line(l.blanks(10).text("THE RESULTS CANNOT BE SAVED:"));
        l.clear();
        out->line(l.blanks(10).text(what));
    }
    return {1, what};
}

RunResult stop_on_error(TextOut& report, TextOut& console, const std::string& what) {
    for (TextOut* out : {&console, &report}) {
        FixedLine l;
        out->empty(2);
        out->line(l.blanks(10).text("COMPUTATION DOES NOT PROCEED BECAUSE OF AN ERROR IN THE INPUT:"));
        l.clear();
        out->line(l.blanks(10).text(what));
    }
    return {1, what};
}

// True when both paths name the same directory entry's file. Links are not
// followed: an output that is a link is replaced, not what it points to.
bool same_file(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    struct stat sa {}, sb {};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The analysis proper, from the data files to the last line of the report
// and plot file.
RunResult analyse(AnalysisState& s, TextOut& report, TextOut& plot, TextOut& console) {
    try {
        auto data = ListReader::open(s.input_path);
        for (const std::string* input : {&s.input_path, &s.cpt_path})
            if (same_file(s.plot_path, *input) || same_file(s.report_path, *input))
                throw EngineError("the report and plot files must not replace the input file \"" + *input + "\"");
        if (same_file(s.plot_path, s.report_path))
            throw EngineError("the plot file \"" + s.plot_path + "\" is the report file");
        if (!plot.open_file(s.plot_path))
            throw EngineError("cannot create the plot file \"" + s.plot_path + "\": " + plot.error());
        auto cpt = ListReader::open(s.cpt_path);

        read_input(s, data);
        set_unit_labels(s);
        read_cpt(s, cpt);

        // The soil must reach two pile diameters below the tip.
        compute_required_soil_depth(s);
        if (s.prof_depth[s.profile_point_count] < s.required_soil_depth) warn_profile_too_shallow(console, s);
        if (s.profile_bottom < s.required_soil_depth) return stop_profile_too_shallow(report, s);
        console.line("COMPUTATION IS PROCEEDING........");

        write_input_echo(report, s);
        write_results_heading(report);

        if (compute_element_count(s) > kMaxElements) return stop_too_many_elements(report, console, s);
        adjust_boundaries_to_grid(s);

        // Everything is computed before a line of results is written; a stop
        // still writes the capacity tables computed before it.
        PassProgress progress;
        try {
            compute_capacity_passes(s, progress);
            // End of pass 2: the chosen method's results go to the load-transfer stage.
            hand_over_transfer_results(s);
            solve_load_settlement(s);
            if (s.extra_tz_count > 0) extra_tz_curves(s);
        } catch (...) {
            write_capacity_outputs(s, progress, report, plot);
            throw;
        }
        write_capacity_outputs(s, progress, report, plot);
        write_load_settlement(report, plot, s);
        if (s.extra_tz_count > 0)
            write_extra_tz_outputs(report, plot, s);
        else if (s.extra_tz_requested == 1)
            write_extra_tz_block(plot, s);  // no curves: the block's count, 0, that the reader expects
    } catch (const EngineError& e) {
        return stop_on_error(report, console, e.described());
    } catch (const std::bad_alloc&) {
        return stop_on_error(report, console, "not enough memory for the analysis");
    }
    return {};
}

// Puts the finished files in place. A run that stopped keeps its report
// (it says why) and leaves no plot file: the plot file of an earlier run
// would otherwise pass for this run's. A report that could not be created
// is not closed again.
RunResult finish(AnalysisState& s, TextOut& report, TextOut& plot, TextOut& console, RunResult result) {
    const auto drop_plot = [&] {
        plot.discard();
        if (!same_file(s.plot_path, s.input_path) && !same_file(s.plot_path, s.cpt_path) &&
            !same_file(s.plot_path, s.report_path))
            remove_earlier_output(s.plot_path);
    };
    if (result.status == 0 && !plot.close())
        result = stop_on_write_error(report, console, "cannot write the plot file \"" + s.plot_path + "\": " + plot.error());
    if (result.status != 0) drop_plot();
    if (report.is_open() && !report.close()) {
        const std::string what = "cannot write the report file \"" + s.report_path + "\": " + report.error();
        console.line(what);
        if (result.status == 0) drop_plot();
        result = {1, what};
    }
    return result;
}

// Steps after the run-control file: everything up to the files in place.
RunResult run_files(AnalysisState& s, Console& console_streams) {
    TextOut console(console_streams.out);
    write_banner(console, s);

    TextOut report;
    TextOut plot;
    if (!report.open_file(s.report_path)) {
        const std::string what = "cannot create the report file \"" + s.report_path + "\": " + report.error();
        console.line(what);
        return finish(s, report, plot, console, {1, what});
    }
    write_banner(report, s);
    write_file_block(report, s);
    write_date_block(report, local_now());
    return finish(s, report, plot, console, analyse(s, report, plot, console));
}

// Every run starts from the initial values, whatever the state held.
void start_fresh(AnalysisState& s) {
    std::destroy_at(&s);
    std::construct_at(&s);
}

}  // namespace

RunFiles files_beside(const std::string& data_path) {
    std::filesystem::path p(data_path);
    const auto with = [&](const char* ext) { return std::filesystem::path(p).replace_extension(ext).string(); };
    return {p.string(), with(".tq7o"), with(".tq7p"), with(".cpt")};
}

RunResult run_analysis(AnalysisState& s, const RunFiles& files, Console& console) {
    start_fresh(s);
    s.version_text = kVersionText;
    s.input_path = files.input_path;
    s.report_path = files.report_path;
    s.plot_path = files.plot_path;
    s.cpt_path = files.cpt_path;
    return run_files(s, console);
}

RunResult run_from_run_control(AnalysisState& s, const std::string& names_path, Console& console) {
    start_fresh(s);
    try {
        read_run_control(s, names_path, console);
    } catch (const EngineError& e) {
        // No report yet: the console is the only place to say why.
        TextOut out(console.out);
        out.line(e.what());
        return {1, e.what()};
    }
    return run_files(s, console);
}

}  // namespace tarne
