#include "export/ChartLegendStyle.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/InOutError.h"

namespace tarne {
namespace {

// White interior, black outline.
constexpr const char* kLegendShape =
    "<c:spPr><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
    "<a:ln><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></c:spPr>";

bool isChartPart(const char* name) {
    return std::strncmp(name, "xl/charts/chart", 15) == 0 && std::strstr(name, ".xml") != nullptr &&
           std::strchr(name + 10, '/') == nullptr;
}

std::string failure(const std::string& path, const std::string& cause) {
    return "Cannot write the workbook \"" + path + "\": " + cause + ".";
}

}  // namespace

std::string StyleLegendXml(const std::string& chartXml) {
    const std::size_t open = chartXml.find("<c:legend>");
    if (open == std::string::npos) return chartXml;
    const std::size_t close = chartXml.find("</c:legend>", open);
    if (close == std::string::npos) return chartXml;
    const std::string legend = chartXml.substr(open, close - open);
    if (legend.find("<c:spPr>") != std::string::npos) return chartXml;
    // Inside <c:legend> the shape properties come before the text properties.
    std::size_t at = legend.find("<c:txPr>");
    at = (at == std::string::npos) ? close : open + at;
    std::string styled = chartXml;
    styled.insert(at, kLegendShape);
    return styled;
}

void StyleChartLegends(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), 0, &error);
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const std::string cause = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        throw EInOutError(failure(path, cause));
    }
    auto discard = [&](const std::string& cause) {
        zip_discard(archive);
        throw EInOutError(failure(path, cause));
    };
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!name || !isChartPart(name)) continue;
        zip_stat_t st;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0) discard(zip_strerror(archive));
        std::string text(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file) discard(zip_strerror(archive));
        const zip_int64_t got = zip_fread(file, text.data(), st.size);
        zip_fclose(file);
        if (got != static_cast<zip_int64_t>(st.size)) discard("a chart could not be read back");
        const std::string styled = StyleLegendXml(text);
        if (styled == text) continue;
        // The archive copies the buffer's contents only when it is closed,
        // so the buffer is handed over to it (freed with the source).
        void* buffer = std::malloc(styled.size());
        if (!buffer) discard("out of memory");
        std::memcpy(buffer, styled.data(), styled.size());
        zip_source_t* source = zip_source_buffer(archive, buffer, styled.size(), 1);
        if (!source) {
            std::free(buffer);
            discard(zip_strerror(archive));
        }
        if (zip_file_replace(archive, static_cast<zip_uint64_t>(i), source, 0) != 0) {
            zip_source_free(source);
            discard(zip_strerror(archive));
        }
    }
    if (zip_close(archive) != 0) {
        const std::string cause = zip_strerror(archive);
        zip_discard(archive);
        throw EInOutError(failure(path, cause));
    }
}

}  // namespace tarne
