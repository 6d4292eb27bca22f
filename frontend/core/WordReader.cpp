#include "core/WordReader.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "core/NumberText.h"

namespace tarne {
namespace {

constexpr const char* kIncomplete = "This file either invalid or incomplete.";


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
// whatever blanks and control characters follow a separator belong to no
// word. One pass: most characters are above the blank and decide at once.
void TWordReader::Split() {
    const char* const text = Content_.data();
    const std::size_t size = Content_.size();
    const auto above = [text](std::size_t i) { return static_cast<unsigned char>(text[i]) > ' '; };
    const auto endsLine = [text](std::size_t i) { return text[i] == '\r' || text[i] == '\n'; };
    const auto separates = [text](std::size_t i) { return text[i] == ' ' || text[i] == '\t'; };
    // Eight characters at a time where they allow it: fixed-column files are
    // mostly runs of blanks and of word characters. On a little-endian load
    // the first character is the lowest byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const auto load = [text](std::size_t i) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text + i, 8);
        return eight;
    };
    // Blanks and controls up to the next word or line end.
    const auto skipBlanks = [&](std::size_t i) {
        if constexpr (std::endian::native == std::endian::little) {
            for (; i + 8 <= size; i += 8) {
                const std::uint64_t notBlank = load(i) ^ (kOnes * ' ');
                if (notBlank != 0) {
                    i += static_cast<std::size_t>(std::countr_zero(notBlank)) / 8;
                    break;
                }
            }
        }
        while (i < size && !above(i) && !endsLine(i)) ++i;
        return i;
    };
    // Characters above the blank, up to the first that is not.
    const auto skipAbove = [&](std::size_t i) {
        if constexpr (std::endian::native == std::endian::little) {
            for (; i + 8 <= size; i += 8) {
                const std::uint64_t eight = load(i);
                // The high bit of each byte below '!' or above 0x7f (exact for the lowest such byte).
                const std::uint64_t low = (eight - kOnes * '!') & ~eight & kHighBits;
                if (low != 0) {
                    i += static_cast<std::size_t>(std::countr_zero(low)) / 8;
                    break;
                }
            }
        }
        while (i < size && above(i)) ++i;
        return i;
    };
    // Room for a word per eight characters and a line per 32, about twice
    // the file's size, so that the tables rarely grow while filled.
    Words_.reserve(size / 8 + 1);
    Lines_.reserve(size / 32 + 1);
    std::size_t i = 0;
    do {
        const std::size_t start = i;
        Line line{{start, 0}, Words_.size(), 0};
        i = skipBlanks(i);  // leading blanks and controls
        while (i < size && !endsLine(i)) {
            const std::size_t word = i;
            for (;;) {
                i = skipAbove(i);
                if (i == size || endsLine(i) || separates(i)) break;
                ++i;  // a control character inside the word
            }
            Words_.push_back({word, i - word});
            ++line.WordCount;
            i = skipBlanks(i);  // the separator and what follows it
            if (i == size || endsLine(i)) {
                // The line's last word: controls at the line's end are trimmed off it.
                Span& last = Words_.back();
                while (!above(last.Begin + last.Length - 1)) --last.Length;
            }
        }
        line.Text.Length = i - start;
        Lines_.push_back(line);
        if (i == size) break;
        i += text[i] == '\r' && i + 1 < size && text[i + 1] == '\n' ? 2 : 1;
    } while (i < size);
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
