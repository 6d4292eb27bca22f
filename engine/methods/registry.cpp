#include "methods/registry.h"

#include "errors.h"
#include "methods/api.h"
#include "methods/fhwa.h"
#include "methods/fugro.h"
#include "methods/icp.h"
#include "methods/lambda.h"
#include "methods/ngi.h"
#include "methods/offshore_clay.h"
#include "methods/usace.h"
#include "methods/user_specified.h"
#include "methods/uwa.h"

namespace tarne {
namespace {

// The offshore methods share the tables of cumulative and unit skin friction
// and keep their own skin friction for load transfer.
CapacityMethod::SideTables offshore_side(PointTable AnalysisState::* for_transfer) {
    return {&AnalysisState::offshore_cum_side, &AnalysisState::offshore_unit_side_out, for_transfer};
}

// Every method of the engine, by code: its pass, its computation and the
// rules it gives the capacity chain.
const CapacityMethod* build_methods() {
    static CapacityMethod methods[kMethodCount + 1];
    using S = AnalysisState;

    CapacityMethod& fhwa = methods[kFhwa];
    fhwa = {kFhwa, 1, false, fhwa_rules(), compute_fhwa_method,
            {&S::fhwa_cum_side, &S::fhwa_unit_side, &S::fhwa_cum_side_for_transfer}};

    methods[kUsace] = {kUsace, 1, false, usace_rules(), compute_usace_method,
                       {&S::usace_cum_side, &S::usace_unit_side, &S::usace_cum_side_for_transfer}};

    // Revised Lambda bears on the API rule and the framework's plug friction.
    methods[kLambda] = {kLambda, 1, false, lambda_rules(), compute_lambda_method,
                        {&S::lambda_cum_side, &S::lambda_unit_side, &S::lambda_cum_side_for_transfer}};

    CapacityMethod& api = methods[kApi];
    api = {kApi, 2, false, api_rules(), compute_api_method,
           {&S::api_cum_side, &S::api_unit_side, &S::api_cum_side_for_transfer}};

    // Computed once, in the first pass, and only where the user gave values;
    // its tip is its own array, which the chain touches in tension only. Its
    // skin friction for load transfer is the factored one whatever
    // `factored_transfer` says.
    CapacityMethod& user = methods[kUserSpecified];
    user = {kUserSpecified, 1, false, user_rules(), compute_user_method,
            {&S::user_cum_side, &S::user_unit_side, &S::user_cum_side}};
    user.due = user_method_due;
    user.chain_in_tension_only = true;
    user.tip_source = &AnalysisState::tip_user;

    // The offshore methods, in pass 2 after API RP-2A when enabled.
    methods[kNgi] = {kNgi, 2, true, ngi_rules(), compute_ngi_method, offshore_side(&S::ngi_cum_side_for_transfer)};
    methods[kIcp] = {kIcp, 2, true, icp_rules(), compute_icp_method, offshore_side(&S::icp_cum_side_for_transfer)};
    methods[kFugro] = {kFugro, 2, true, fugro_rules(), compute_fugro_method,
                       offshore_side(&S::fugro_cum_side_for_transfer)};
    methods[kUwa] = {kUwa, 2, true, uwa_rules(), compute_uwa_method, offshore_side(&S::uwa_cum_side_for_transfer)};
    for (const int code : {kIcp, kFugro, kUwa}) {  // the report lines of their shared clay rule
        methods[code].write_warnings = write_plastic_index_errors;
        methods[code].write_table_notes = write_h_over_r_warning;
    }
    return methods;
}

const CapacityMethod* all_methods() {
    static const CapacityMethod* methods = build_methods();
    return methods;
}

}  // namespace

const CapacityMethod& capacity_method(int code) {
    if (code < 1 || code > kMethodCount) throw EngineError("internal: no capacity method " + std::to_string(code));
    return all_methods()[code];
}

const MethodRules& method_rules(int method_index) {
    for (int code = 1; code <= kMethodCount; ++code) {
        const CapacityMethod& m = all_methods()[code];
        if (m.rules.method_index == method_index) return m.rules;
    }
    throw EngineError("internal: no capacity chain method " + std::to_string(method_index));
}

}  // namespace tarne
