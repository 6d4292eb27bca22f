#include "core/InOutError.h"

namespace tarne {

EInOutError::EInOutError(const std::string& message, std::string file, int line, int item)
    : std::runtime_error(message), File_(std::move(file)), Line_(line), Item_(item) {}

EInOutError EInOutError::atItem(std::string file, int line, int item, std::string_view cause) {
    return EInOutError("Error on Line " + std::to_string(line) + " Item " + std::to_string(item) + "\r" +
                           std::string(cause),
                       std::move(file), line, item);
}

std::string shownMessage(std::string_view message, MessageStyle style) {
    const std::string_view lineBreak = style == MessageStyle::Box ? "\n" : ": ";
    std::string shown;
    shown.reserve(message.size());
    for (const char c : message) {
        if (c == '\r')
            shown += lineBreak;
        else
            shown += c;
    }
    return shown;
}

}  // namespace tarne
