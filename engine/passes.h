// The two capacity passes. Each pass rebuilds the elements, runs the common
// pre-step and the chain for methods 1, 2 and 3 (which sets the element
// lengths and chain arrays every method reads), and then computes its
// methods in their fixed order into their results:
//   pass 1: user-specified, FHWA, USACE, Revised Lambda;
//   pass 2: API RP-2A, then NGI, ICP/MTD, FUGRO and UWA when the offshore
//           methods are enabled.
// Every method is computed whether or not it is selected; its results feed
// the load-transfer stage when it is the chosen load-transfer method.
// Once the computation ends (or stops), the capacity tables and plot-file
// blocks of the selected methods are written from the results.
#pragma once

#include "state.h"
#include "text_out.h"

namespace tarne {

// How far the passes got, by position in `kMethodRunOrder`: the methods
// before `finished` are done; `current` is the last one started, and
// `current_computed` says whether its computation ran (its warnings are due).
struct PassProgress {
    int finished = 0;
    int current = -1;
    bool current_computed = false;
};

// Both passes into the methods' results, recording in `progress` how far
// they got; writes nothing. Throws EngineError when the run must stop.
void compute_capacity_passes(AnalysisState& s, PassProgress& progress);

// Both passes, then their outputs (the plot file's header, the capacity
// tables and plot blocks); a stop writes what was computed before it.
void run_capacity_passes(AnalysisState& s, TextOut& report, TextOut& plot);

// Pre-step and the three opening chain runs of the current pass
// (`run_pass`), once the elements and output points are built.
void prepare_capacity_pass(AnalysisState& s);

// Computes the methods of the current pass into `results`; writes nothing.
void compute_pass_methods(AnalysisState& s, PassProgress& progress);

// From the results, read only: the plot file's header, then per method
// reached its warnings, capacity table, table notes and plot block.
void write_capacity_outputs(const AnalysisState& s, const PassProgress& progress, TextOut& report, TextOut& plot);

// After a method's chain run: its results per output point (tip = tip
// resistance, or the method's own tip array, times the end-bearing factor
// of the point's element; ultimate = skin + tip), its plug flags and its
// load-transfer inputs. Throws EngineError when a value is not a finite number.
void form_method_results(AnalysisState& s, int code);

}  // namespace tarne
