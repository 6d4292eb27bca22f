#include "tarne/results.h"

#include "capacity_table.h"
#include "fixed_format.h"
#include "methods/registry.h"
#include "state.h"

namespace tarne {

const std::array<int, 9>& Results::method_order() {
    static_assert(kMethodCount == 9);
    static const std::array<int, 9> order = [] {
        std::array<int, 9> codes{};
        for (int i = 0; i < kMethodCount; ++i) codes[static_cast<std::size_t>(i)] = kMethodRunOrder[i];
        return codes;
    }();
    return order;
}

bool Results::english() const { return s_.unit_system == kEnglish; }
bool Results::tension() const { return s_.loading_type == 1; }
int Results::point_count() const { return s_.output_point_count; }
double Results::penetration(int point) const { return s_.point_depth[point]; }
int Results::transfer_method() const { return s_.transfer_method; }

bool Results::computed(int code) const { return code >= 1 && code <= kMethodCount && s_.results[code].computed; }
bool Results::selected(int code) const { return code >= 1 && code <= kMethodCount && s_.method_switch[code] == 1; }
std::string_view Results::title(int code) const { return capacity_table_title(code); }
double Results::skin_friction(int code, int point) const { return s_.results[code].skin_friction[point]; }
double Results::tip(int code, int point) const { return s_.results[code].tip[point]; }
double Results::ultimate(int code, int point) const { return s_.results[code].ultimate[point]; }
bool Results::plug_friction_governs(int code, int point) const { return s_.results[code].plug_flag[point] == 2; }

std::string report_number(double value, int width, int decimals) { return trim(format_f(value, width, decimals)); }

}  // namespace tarne
