#include "core/WordReader.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "core/NumberText.h"

namespace tarne {
namespace {

constexpr const char* kIncomplete = "This file either invalid or incomplete.";

// Blanks and control characters, which trimming removes.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

TWordReader::TWordReader(const std::filesystem::path& path) : Path_(path.string()) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EInOutError("Cannot open file \"" + Path_ + "\": " + std::strerror(errno), Path_);
    char chunk[65536];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
        Content_.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (file.bad()) throw EInOutError("Cannot read file \"" + Path_ + "\"", Path_);
    Split();
}

TWordReader TWordReader::FromText(std::string_view content) {
    TWordReader reader;
    reader.Content_ = std::string(content);
    reader.Split();
    return reader;
}

// Lines end at CR LF, LF or CR. Each line is trimmed of blanks and control
// characters at both ends; its words are separated by blanks and tabs, and
// whatever blanks and control characters follow a separator belong to no word.
void TWordReader::Split() {
    const char* const text = Content_.data();
    const std::size_t size = Content_.size();
    std::size_t start = 0;
    do {
        std::size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        Line line{{start, end - start}, Words_.size(), 0};
        std::size_t b = start;
        std::size_t e = end;
        while (b < e && IsBlankOrControl(text[b])) ++b;
        while (e > b && IsBlankOrControl(text[e - 1])) --e;
        while (b < e) {
            std::size_t w = b;
            while (w < e && text[w] != ' ' && text[w] != '\t') ++w;
            Words_.push_back({b, w - b});
            ++line.WordCount;
            b = w;
            while (b < e && IsBlankOrControl(text[b])) ++b;
        }
        Lines_.push_back(line);
        if (end == size) break;
        start = end + (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n' ? 2 : 1);
    } while (start < size);
}

std::size_t TWordReader::WordCount() const { return AtEnd() ? 0 : Lines_[LineIndex_].WordCount; }

std::string_view TWordReader::NextWord() {
    // A used-up line moves the reader on, past any lines without words.
    while (!AtEnd() && ItemIndex_ == Lines_[LineIndex_].WordCount) {
        ++LineIndex_;
        ItemIndex_ = 0;
    }
    if (AtEnd()) throw EInOutError(kIncomplete, Path_);
    return View(Words_[Lines_[LineIndex_].FirstWord + ItemIndex_++]);
}

EInOutError TWordReader::errorAtItem(std::string_view cause) const {
    return EInOutError::atItem(Path_, static_cast<int>(LineIndex_ + 1), static_cast<int>(ItemIndex_), cause);
}

long double TWordReader::ReadFloat() {
    const auto value = ParseDecimal(NextWord());
    if (!value) throw errorAtItem("A floating point number was expected but not found.");
    return *value;
}

int TWordReader::ReadInteger() {
    const auto value = ParseDecimal(NextWord());
    if (!value || *value != std::trunc(*value) || *value < -2147483648.0L || *value > 2147483647.0L)
        throw errorAtItem("An integer was expected but not found.");
    return static_cast<int>(*value);
}

std::string TWordReader::ReadLine() {
    if (AtEnd()) throw EInOutError(kIncomplete, Path_);
    ItemIndex_ = 0;
    return std::string(View(Lines_[LineIndex_++].Text));
}

}  // namespace tarne
