// The one error kind of the desktop program's file reading: a file that
// cannot be opened or read, or whose content is not what the reader expects.
// Readers throw it; the command that started the reading catches it and
// tells the user.
//
// Messages of the front end break their lines with "\r" (what() keeps that
// form); shownMessage turns it into what a message box or a command line
// shows.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarne {

class EInOutError : public std::runtime_error {
public:
    // An error with no position in a file: the file may be named, line and
    // item are 0.
    explicit EInOutError(const std::string& message, std::string file = {}, int line = 0, int item = 0);

    // An error at word `item` (1-based; 0 before the first) of line `line`
    // (1-based) of `file`: "Error on Line <line> Item <item>\r<cause>".
    static EInOutError atItem(std::string file, int line, int item, std::string_view cause);

    const std::string& file() const { return File_; }  // the file read; may be empty
    int line() const { return Line_; }                 // 0 when not known
    int item() const { return Item_; }                 // 0 when not known

private:
    std::string File_;
    int Line_;
    int Item_;
};

// How a message is shown: in a message box (line breaks kept) or on one
// line of a command-line program's output (each break becomes ": ").
enum class MessageStyle { Box, OneLine };
std::string shownMessage(std::string_view message, MessageStyle style);

}  // namespace tarne
