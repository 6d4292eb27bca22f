// Reading a text file word by word: the desktop program reads its data
// files, CPT files and plot-data files with it.
//
// The whole file is read at construction; its lines are split into words at
// blanks and tabs as the reading reaches them, so that the reader holds the
// file's text and little more, however many lines or words it has. Words are then handed out one at a time as integers or
// reals ("." is the decimal point whatever the process locale), moving on to
// the next line that holds words when the current one is used up; whole
// lines can be taken as they were read. Every failure, opening the file
// included, throws EInOutError with the file's path; an error about a word
// also carries its line and item, which its message names.
// After an error the reader's position is undefined: callers stop reading.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/InOutError.h"

namespace tarne {

class TWordReader {
public:
    // Reads the file. Lines end at LF, CR LF or CR, and CRs right before an
    // LF belong to its line end (CR CR LF is one line end, as the engine
    // reads it); an empty file is one empty line.
    explicit TWordReader(const std::filesystem::path& path);
    // Reads text already in memory, as if it were a file's content.
    static TWordReader FromText(std::string_view content);

    // The next word as a 32-bit integer; 12, 12.0 and 1.2E1 all read as 12.
    int ReadInteger();
    // The next word as a real, such as -3.5 or 0.1234E+02.
    long double ReadFloat();
    // The text of the current line as read, then moves to the next line.
    // Right after the last word of a line it returns that line.
    std::string ReadLine();

    // Number of words of the current line (0 at the end).
    std::size_t WordCount() const;
    // True when every line has been passed.
    bool AtEnd() const { return LineIndex_ == LineCount_; }

    std::size_t LineIndex() const { return LineIndex_; }  // 0-based current line
    std::size_t ItemIndex() const { return ItemIndex_; }  // words of it already handed out
    std::size_t LineCount() const { return LineCount_; }
    // The path read (empty for text from memory).
    const std::string& Path() const { return Path_; }

    // The error about the word last handed out: its line and item, and
    // `cause`. Readers of particular files throw it for words that read as
    // numbers but are not what the file allows.
    EInOutError errorAtItem(std::string_view cause) const;

private:
    TWordReader() = default;
    void Start(std::string content);
    void EnterLine(std::size_t start);
    void NextLine();
    std::string_view NextWord();

    std::string Path_;
    std::string Content_;
    std::size_t LineCount_ = 0;
    std::size_t LineIndex_ = 0;
    std::size_t ItemIndex_ = 0;
    // The current line: its text [LineStart_, LineEnd_), where the next line
    // starts, its words between its first one and WordsEnd_ (the text without
    // leading and trailing blanks and control characters) and how many there
    // are. The places [begin, end) of its first words are kept when the line
    // is entered (a table of fixed room, so that memory stays about the
    // file's size); words past them are found again from NextWordAt_.
    std::size_t LineStart_ = 0, LineEnd_ = 0, NextLineStart_ = 0;
    std::size_t WordsEnd_ = 0, NextWordAt_ = 0, WordCount_ = 0;
    std::vector<std::pair<std::size_t, std::size_t>> FirstWords_;
    std::size_t LoneCrsUntil_ = 0;  // end of a run of CRs that end lines on their own
};

}  // namespace tarne
