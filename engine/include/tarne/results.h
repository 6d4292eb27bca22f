// What a finished analysis computed, read-only, for programs that show it
// (tarne's summaries): the capacity versus depth of every computed method.
// Values are in the project's units: penetration in ft or m, forces in kips
// or kN. The analysis state it reads must outlive it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarne {

struct AnalysisState;

class Results {
public:
    explicit Results(const AnalysisState& s) : s_(s) {}

    // Method codes 1..9 in the order the report prints their tables.
    static const std::array<int, 9>& method_order();

    bool english() const;
    bool tension() const;   // the tip column holds the pile's self weight
    int point_count() const;  // output points 1..point_count(); 0 when none was reached
    double penetration(int point) const;  // ft / m
    int transfer_method() const;  // the load-transfer method's code

    bool computed(int code) const;  // false for a code outside 1..9
    bool selected(int code) const;  // chosen for the report
    std::string_view title(int code) const;  // the report's heading of its table
    double skin_friction(int code, int point) const;  // kips / kN
    double tip(int code, int point) const;            // end bearing, or self weight in tension
    double ultimate(int code, int point) const;
    bool plug_friction_governs(int code, int point) const;

private:
    const AnalysisState& s_;
};

// `value` with `decimals` decimals as the report prints it in a field of
// `width` characters, without the field's blanks.
std::string report_number(double value, int width, int decimals);

}  // namespace tarne
