#include "export/GraphWorkbook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <xlsxwriter.h>

#include "core/InOutError.h"
#include "export/ChartLegendStyle.h"
#include "results/GraphPlot.h"

namespace tarne {
namespace {

// Headings of the index sheet, B2 … F2, padded as the program has always
// written them.
constexpr const char* kHeadings[] = {
    "     N    ",
    "                             Plot Name                             ",
    "  Sheet Name  ",
    "  Chart Name  ",
    "          Status          ",
};
constexpr const char* kComplete = "Complete";

std::string sheetName(const char* prefix, int n) { return prefix + std::to_string(n); }

// A workbook under construction; closing it (or the destructor) frees it.
class Workbook {
public:
    explicit Workbook(const std::string& path) {
        lxw_workbook_options options{};
        Book_ = workbook_new_opt(path.c_str(), &options);
    }
    ~Workbook() {
        if (Book_) workbook_close(Book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return Book_; }
    lxw_error close() {
        const lxw_error error = workbook_close(Book_);
        Book_ = nullptr;
        return error;
    }

private:
    lxw_workbook* Book_ = nullptr;
};

struct Formats {
    lxw_format* heading;
};

void writeLegendSheet(lxw_worksheet* legend, const Formats& formats, int graphCount) {
    std::size_t widths[5];
    for (int c = 0; c < 5; ++c) {
        worksheet_write_string(legend, 1, static_cast<lxw_col_t>(c + 1), kHeadings[c], formats.heading);
        widths[c] = std::strlen(kHeadings[c]);
    }
    // The headings are the widest texts of their columns: fit the columns to
    // them (Excel's character widths, plus a little for the bold face).
    for (int c = 0; c < 5; ++c)
        worksheet_set_column(legend, static_cast<lxw_col_t>(c + 1), static_cast<lxw_col_t>(c + 1),
                             static_cast<double>(widths[c]) * 1.1 + 1.0, nullptr);
    for (int n = 1; n <= graphCount; ++n) worksheet_write_number(legend, static_cast<lxw_row_t>(n + 1), 1, n, nullptr);
}

// One graph: its row of the index, its data sheet Page_n and its chart sheet
// Plot_n.
void writeGraph(lxw_workbook* book, lxw_worksheet* legend, int n, const TGraphPlot& graph) {
    const std::string page = sheetName("Page_", n);
    const std::string plot = sheetName("Plot_", n);
    const lxw_row_t legendRow = static_cast<lxw_row_t>(n + 1);
    worksheet_write_string(legend, legendRow, 2, graph.Caption.c_str(), nullptr);
    worksheet_write_url_opt(legend, legendRow, 3, ("internal:" + page + "!A1").c_str(), nullptr, page.c_str(),
                            nullptr);
    // A graph without curves has nothing to chart: its data sheet only.
    const bool charted = graph.LineCount() > 0;
    if (charted) worksheet_write_string(legend, legendRow, 4, plot.c_str(), nullptr);

    lxw_worksheet* data = workbook_add_worksheet(book, page.c_str());
    if (!data) throw EInOutError("Cannot add the sheet " + page + ".");
    worksheet_write_string(data, 0, 0, graph.Caption.c_str(), nullptr);
    worksheet_write_string(data, 1, 0, "X", nullptr);
    worksheet_write_string(data, 1, 1, graph.XTitle().c_str(), nullptr);
    worksheet_write_string(data, 2, 0, "Y", nullptr);
    worksheet_write_string(data, 2, 1, graph.YTitle().c_str(), nullptr);
    worksheet_write_url_opt(data, 0, 6, "internal:Legend!A1", nullptr, "Go to Legend Page", nullptr);

    // Every curve line, active or not, with the point count of the first.
    const int lines = graph.LineCount();
    const int points = graph.PointCount();
    for (int k = 0; k < lines; ++k) {
        const TLine& line = graph.Line(k);
        const auto xCol = static_cast<lxw_col_t>(2 * k);
        worksheet_write_string(data, 3, xCol, graph.LineName(line).c_str(), nullptr);
        worksheet_write_string(data, 4, xCol, "X", nullptr);
        worksheet_write_string(data, 4, xCol + 1, "Y", nullptr);
        const int available = std::min(points, line.PointCount());
        for (int j = 0; j < available; ++j) {
            const TFloatPoint& p = line.Point(j);
            worksheet_write_number(data, static_cast<lxw_row_t>(5 + j), xCol, static_cast<double>(p.X), nullptr);
            worksheet_write_number(data, static_cast<lxw_row_t>(5 + j), xCol + 1, static_cast<double>(p.Y), nullptr);
        }
    }

    if (!charted) {
        worksheet_write_string(legend, legendRow, 5, kComplete, nullptr);
        return;
    }
    lxw_chartsheet* chartSheet = workbook_add_chartsheet(book, plot.c_str());
    if (!chartSheet) throw EInOutError("Cannot add the sheet " + plot + ".");
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    const std::string lastRow = std::to_string(5 + std::max(points, 1));
    for (int k = 0; k < lines; ++k) {
        const std::string xCol = GetExcelCol(2 * k + 1);
        const std::string yCol = GetExcelCol(2 * k + 2);
        const std::string xValues = "=" + page + "!$" + xCol + "$6:$" + xCol + "$" + lastRow;
        const std::string yValues = "=" + page + "!$" + yCol + "$6:$" + yCol + "$" + lastRow;
        lxw_chart_series* series = chart_add_series(chart, xValues.c_str(), yValues.c_str());
        chart_series_set_name(series, graph.LineName(graph.Line(k)).c_str());
    }
    chart_title_off(chart);
    chart_axis_set_name(chart->x_axis, graph.XTitle().c_str());
    chart_axis_set_name(chart->y_axis, graph.YTitle().c_str());
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    if (graph.XOnTop) chart_axis_set_reverse(chart->y_axis);
    if (chartsheet_set_chart(chartSheet, chart) != LXW_NO_ERROR)
        throw EInOutError("Cannot place the chart of " + plot + ".");

    worksheet_write_string(legend, legendRow, 5, kComplete, nullptr);
}

// A fresh, unused file name beside `target` for the workbook being written.
std::string temporaryBeside(const std::filesystem::path& target) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ".tarne-export-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw EInOutError("Cannot write the workbook \"" + target.string() + "\": " + std::strerror(errno) + ".");
    ::close(fd);
    return pattern;
}

}  // namespace

std::string GetExcelCol(int column) {
    if (column >= 1 && column <= 26) return std::string(1, static_cast<char>(64 + column));
    if (column >= 27 && column <= 702)
        return {static_cast<char>(64 + (column - 1) / 26), static_cast<char>(65 + (column - 1) % 26)};
    return {};
}

void WriteGraphWorkbook(const std::string& path, const std::vector<const TGraphPlot*>& graphs) {
    const std::filesystem::path target(path);
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        throw EInOutError("Cannot write the workbook \"" + path + "\": it is a folder.");
    if (graphs.size() > 700) throw EInOutError("Too many graphs for one workbook.");

    const std::string temporary = temporaryBeside(target);
    try {
        Workbook book(temporary);
        if (!book.get()) throw EInOutError("Cannot write the workbook \"" + path + "\".");
        lxw_worksheet* legend = workbook_add_worksheet(book.get(), "Legend");
        lxw_format* heading = workbook_add_format(book.get());
        format_set_bold(heading);
        format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
        writeLegendSheet(legend, Formats{heading}, static_cast<int>(graphs.size()));
        int n = 0;
        for (const TGraphPlot* graph : graphs) writeGraph(book.get(), legend, ++n, *graph);
        errno = 0;
        if (const lxw_error error = book.close(); error != LXW_NO_ERROR) {
            // The library's text names the step; errno, when set, the system's reason.
            std::string cause = lxw_strerror(error);
            if (errno != 0) cause += ": " + std::string(std::strerror(errno));
            throw EInOutError("Cannot write the workbook \"" + path + "\": " + cause + ".");
        }
        StyleChartLegends(temporary);
        // The temporary file was made private; the workbook gets the
        // permissions any new file of the user gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temporary.c_str(), 0666 & ~mask);
        if (std::rename(temporary.c_str(), path.c_str()) != 0)
            throw EInOutError("Cannot write the workbook \"" + path + "\": " + std::strerror(errno) + ".");
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}

}  // namespace tarne
