#include "core/WordReader.h"

#include <bit>
#include <cerrno>
#include <cstdint>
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
constexpr std::size_t kKeptWords = 64;  // places of a line's first words kept when it is entered

// Blanks and control characters, which trimming removes.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// Eight characters at a time where they allow it: data and plot files are
// mostly runs of blanks and of word characters. On a little-endian load the
// first character is the lowest byte, and in each test below the lowest
// flagged byte is exact (a carry or borrow only reaches higher bytes).
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr bool kEightAtATime = std::endian::native == std::endian::little;

std::uint64_t Load8(const char* p) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, p, 8);
    return eight;
}
// High bit of the bytes below `n` (n <= 128), or above `n` (n < 128).
std::uint64_t BytesBelow(std::uint64_t x, unsigned n) { return (x - kOnes * n) & ~x & kHighBits; }
std::uint64_t BytesAbove(std::uint64_t x, unsigned n) { return ((x + kOnes * (127 - n)) | x) & kHighBits; }

// The first position from `at` before `end` whose character is flagged by
// `flagged` (its byte test) and passes `exact`, or `end`.
template <typename Flagged, typename Exact>
std::size_t FindFirst(std::string_view s, std::size_t at, std::size_t end, Flagged flagged, Exact exact) {
    const char* const p = s.data();
    if constexpr (kEightAtATime) {
        while (at + 8 <= end) {
            const std::uint64_t hits = flagged(Load8(p + at));
            if (hits != 0) {
                at += static_cast<std::size_t>(std::countr_zero(hits)) / 8;
                break;
            }
            at += 8;
        }
    }
    while (at < end && !exact(p[at])) ++at;
    return at;
}

// The first CR or LF from `at`, or npos.
std::size_t FindLineEnd(std::string_view s, std::size_t at) {
    for (;;) {
        // Line ends are among the characters below 14 (CR is 13).
        at = FindFirst(s, at, s.size(), [](std::uint64_t x) { return BytesBelow(x, 14); },
                       [](char c) { return static_cast<unsigned char>(c) < 14; });
        if (at == s.size()) return std::string_view::npos;
        if (s[at] == '\r' || s[at] == '\n') return at;
        ++at;  // another control character
    }
}

// Where the line starting at `start` ends and where the next one starts.
// `loneCrsUntil` remembers where a run of CRs without an LF after it ends,
// so that each CR of a long run is not looked at again for every line.
std::pair<std::size_t, std::size_t> LineAt(std::string_view content, std::size_t start, std::size_t& loneCrsUntil) {
    const std::size_t end = FindLineEnd(content, start);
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

// The first character from `at` before `end` that is not a blank or a
// control character, or `end`.
std::size_t SkipBlanksAndControls(std::string_view s, std::size_t at, std::size_t end) {
    return FindFirst(s, at, end, [](std::uint64_t x) { return BytesAbove(x, ' '); },
                     [](char c) { return !IsBlankOrControl(c); });
}

// The end of the word starting at `at`, and where the scan for the next
// word starts: after the separators and any control characters.
std::pair<std::size_t, std::size_t> WordAt(std::string_view content, std::size_t at, std::size_t end) {
    std::size_t wordEnd = at;
    for (;;) {
        // Separators are among the characters up to the blank.
        wordEnd = FindFirst(content, wordEnd, end, [](std::uint64_t x) { return BytesBelow(x, ' ' + 1); },
                            [](char c) { return IsBlankOrControl(c); });
        if (wordEnd == end || IsSeparator(content[wordEnd])) break;
        ++wordEnd;  // a control character inside the word
    }
    return {wordEnd, SkipBlanksAndControls(content, wordEnd, end)};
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
    const std::size_t first = SkipBlanksAndControls(Content_, LineStart_, LineEnd_);
    WordsEnd_ = LineEnd_;
    while (WordsEnd_ > first && IsBlankOrControl(Content_[WordsEnd_ - 1])) --WordsEnd_;
    FirstWords_.clear();
    NextWordAt_ = first;
    WordCount_ = 0;
    for (std::size_t at = first; at < WordsEnd_; ++WordCount_) {
        const auto [wordEnd, next] = WordAt(Content_, at, WordsEnd_);
        if (FirstWords_.size() < kKeptWords) {
            FirstWords_.emplace_back(at, wordEnd);
            NextWordAt_ = next;
        }
        at = next;
    }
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
    if (ItemIndex_ < FirstWords_.size()) {
        const auto [begin, end] = FirstWords_[ItemIndex_++];
        return std::string_view(Content_.data() + begin, end - begin);
    }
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
