#include "core/WordReader.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>
#include <utility>

#include "core/NumberText.h"

namespace tarne {
namespace {

constexpr const char* kIncomplete = "This file either invalid or incomplete.";

// Blanks and control characters, which trimming removes.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// Where the line starting at `start` ends and where the next one starts.
// `loneCrsUntil` remembers where a run of CRs without an LF after it ends,
// so that each CR of a long run is not looked at again for every line.
std::pair<std::size_t, std::size_t> LineAt(std::string_view content, std::size_t start, std::size_t& loneCrsUntil) {
    const std::size_t end = content.find_first_of("\r\n", start);
    if (end == std::string_view::npos) return {content.size(), content.size()};
    std::size_t last = end;
    if (content[end] == '\r' && end >= loneCrsUntil) {
        const std::size_t after = content.find_first_not_of('\r', end);
        if (after != std::string_view::npos && content[after] == '\n')
            last = after;
        else
            loneCrsUntil = after == std::string_view::npos ? content.size() : after;
    }
    return {end, last + 1};
}

// The end of the word starting at `at`, and where the scan for the next
// word starts: after the separators and any control characters.
std::pair<std::size_t, std::size_t> WordAt(std::string_view content, std::size_t at, std::size_t end) {
    std::size_t wordEnd = at;
    while (wordEnd < end && !IsSeparator(content[wordEnd])) ++wordEnd;
    std::size_t next = wordEnd;
    while (next < end && IsBlankOrControl(content[next])) ++next;
    return {wordEnd, next};
}

}  // namespace

TWordReader::TWordReader(const std::filesystem::path& path) : Path_(path.string()) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EInOutError("Cannot open file \"" + Path_ + "\": " + std::strerror(errno), Path_);
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) throw EInOutError("Cannot read file \"" + Path_ + "\"", Path_);
    Start(std::move(content).str());
}

TWordReader TWordReader::FromText(std::string_view content) {
    TWordReader reader;
    reader.Start(std::string(content));
    return reader;
}

void TWordReader::Start(std::string content) {
    Content_ = std::move(content);
    LineCount_ = 0;
    std::size_t start = 0;
    std::size_t loneCrsUntil = 0;
    do {
        start = LineAt(Content_, start, loneCrsUntil).second;
        ++LineCount_;
    } while (start < Content_.size());
    LoneCrsUntil_ = 0;
    LineIndex_ = 0;
    EnterLine(0);
}

void TWordReader::EnterLine(std::size_t start) {
    ItemIndex_ = 0;
    LineStart_ = start;
    std::tie(LineEnd_, NextLineStart_) = LineAt(Content_, start, LoneCrsUntil_);
    std::size_t first = LineStart_;
    while (first < LineEnd_ && IsBlankOrControl(Content_[first])) ++first;
    WordsEnd_ = LineEnd_;
    while (WordsEnd_ > first && IsBlankOrControl(Content_[WordsEnd_ - 1])) --WordsEnd_;
    NextWordAt_ = first;
    WordCount_ = 0;
    for (std::size_t at = first; at < WordsEnd_; at = WordAt(Content_, at, WordsEnd_).second) ++WordCount_;
}

void TWordReader::NextLine() {
    ++LineIndex_;
    if (AtEnd()) {
        ItemIndex_ = 0;
        WordCount_ = 0;
        return;
    }
    EnterLine(NextLineStart_);
}

std::size_t TWordReader::WordCount() const { return AtEnd() ? 0 : WordCount_; }

std::string_view TWordReader::NextWord() {
    // A used-up line moves the reader on, past any lines without words.
    while (!AtEnd() && ItemIndex_ == WordCount_) NextLine();
    if (AtEnd()) throw EInOutError(kIncomplete, Path_);
    const auto [wordEnd, next] = WordAt(Content_, NextWordAt_, WordsEnd_);
    const std::string_view word(Content_.data() + NextWordAt_, wordEnd - NextWordAt_);
    NextWordAt_ = next;
    ++ItemIndex_;
    return word;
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
    std::string text = Content_.substr(LineStart_, LineEnd_ - LineStart_);
    NextLine();
    return text;
}

}  // namespace tarne
