#include "core/WordReader.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarne {
namespace {

const std::string kIncomplete = "This file either invalid or incomplete.";

std::string MessageOf(auto&& read) {
    try {
        read();
    } catch (const EInOutError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(WordReader, SplitsLinesIntoWords) {
    auto r = TWordReader::FromText("  12\t 3.5  \r\nTitle with  blanks\r\n\r\n   \t \n-4 0.1234E+02 1.2E1\nlast");
    EXPECT_EQ(r.LineCount(), 6u);
    EXPECT_EQ(r.WordCount(), 2u);
    EXPECT_EQ(r.ReadInteger(), 12);
    EXPECT_EQ(r.ReadFloat(), 3.5L);
    // Right after a line's last word, ReadLine still returns that line.
    EXPECT_EQ(r.ReadLine(), "  12\t 3.5  ");
    EXPECT_EQ(r.WordCount(), 3u);
    EXPECT_EQ(r.ReadLine(), "Title with  blanks");
    // Lines without words are passed over when a word is asked for.
    EXPECT_EQ(r.ReadInteger(), -4);
    EXPECT_EQ(r.LineIndex(), 4u);
    EXPECT_EQ(r.ReadFloat(), 12.34L);
    EXPECT_EQ(r.ReadInteger(), 12);
    EXPECT_EQ(r.ReadLine(), "-4 0.1234E+02 1.2E1");
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.ReadLine(), "last");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.WordCount(), 0u);
    EXPECT_EQ(MessageOf([&] { r.ReadLine(); }), kIncomplete);
}

// Control characters are trimmed at the ends of a line and after a word's
// separator, but one right after a word belongs to it (here "8\v" is no number).
TEST(WordReader, ControlCharactersAroundWords) {
    auto r = TWordReader::FromText(" \f7 \v\t8\v 9\v \x01\n");  // "9\v" at the line's end is trimmed
    EXPECT_EQ(r.WordCount(), 3u);
    EXPECT_EQ(r.ReadInteger(), 7);
    EXPECT_NE(MessageOf([&] { r.ReadInteger(); }), "(no error)");
    EXPECT_EQ(r.ReadInteger(), 9);
    EXPECT_EQ(r.ReadLine(), " \f7 \v\t8\v 9\v \x01");
}

// A line of many words is read to its end, its last words as its first.
TEST(WordReader, LongLineReadsEveryWord) {
    std::string text;
    for (int i = 1; i <= 300; ++i) text += std::to_string(i) + (i % 7 == 0 ? "\t " : " ");
    auto r = TWordReader::FromText(text + "\r\n-5");
    EXPECT_EQ(r.WordCount(), 300u);
    for (int i = 1; i <= 300; ++i) ASSERT_EQ(r.ReadInteger(), i);
    EXPECT_EQ(r.ReadInteger(), -5);
    EXPECT_EQ(r.LineIndex(), 1u);
}

TEST(WordReader, LineEnds) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 1}, {"\n", 1}, {"a", 1}, {"a\n", 1}, {"a\r\n", 1}, {"a\r", 1}, {"a\n\n", 2}, {"a\rb\nc\r\nd", 4},
        // CRs right before an LF belong to its line end, as the engine reads them.
        {"a\r\r\nb", 2}, {"a\r\r\r\nb\r\r\n", 2}, {"a\r\rb", 3},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(TWordReader::FromText(text).LineCount(), lines) << text;
    auto r = TWordReader::FromText("Title\r\r\nDesigner\r\r\n1 2\r\r\n");
    EXPECT_EQ(r.ReadLine(), "Title");
    EXPECT_EQ(r.ReadLine(), "Designer");
    EXPECT_EQ(r.ReadInteger(), 1);
}

#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
// The reader holds the text and little more, whatever its shape: a padded
// file of millions of lines or words must not take many times its size.
TEST(WordReader, MemoryFollowsTheFileSize) {
    constexpr std::size_t kBytes = 8u << 20;
    const std::pair<const char*, std::string> shapes[] = {
        {"empty lines", std::string(kBytes, '\n')},
        {"empty CR lines", std::string(kBytes, '\r')},
        {"one-word lines", [] { std::string t; while (t.size() < kBytes) t += "0\r\n"; return t; }()},
        {"one line of words", [] { std::string t; while (t.size() < kBytes) t += "0 "; return t; }()},
    };
    for (const auto& [name, text] : shapes) {
        const std::size_t before = mallinfo2().uordblks;
        auto r = TWordReader::FromText(text);
        long long words = 0;
        try {
            for (;; ++words) r.ReadInteger();
        } catch (const EInOutError&) {
        }
        const std::size_t held = mallinfo2().uordblks - before;
        EXPECT_LT(held, 2 * kBytes) << name << ": " << held << " bytes held after " << words << " words";
    }
}
#endif

TEST(WordReader, IntegersAndReals) {
    const std::pair<const char*, int> integers[] = {
        {"12", 12}, {"12.0", 12}, {"1.2E1", 12}, {"-7", -7}, {"+3", 3}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [word, value] : integers) EXPECT_EQ(TWordReader::FromText(word).ReadInteger(), value) << word;
    const std::pair<const char*, long double> reals[] = {
        {"0.1234E+02", 12.34L}, {"-3.5", -3.5L}, {".5", 0.5L}, {"7", 7.0L}, {"1e-3", 0.001L}, {"9999999.0", 9999999.0L},
    };
    for (const auto& [word, value] : reals) EXPECT_EQ(TWordReader::FromText(word).ReadFloat(), value) << word;
}

TEST(WordReader, MessagesNameLineAndItem) {
    const std::string integer = "\rAn integer was expected but not found.";
    const std::string real = "\rA floating point number was expected but not found.";
    struct Case {
        const char* text;
        int reals;  // words read as reals before the failing read
        bool asInteger;
        std::string message;
    };
    const Case cases[] = {
        {"1.5", 0, true, "Error on Line 1 Item 1" + integer},
        {"1 2\n3 2147483648", 3, true, "Error on Line 2 Item 2" + integer},
        {"1 2\n3 abc", 3, true, "Error on Line 2 Item 2" + integer},
        {"1\n2\n4 1,5", 3, false, "Error on Line 3 Item 2" + real},
        {"1\n2\n4 x", 3, false, "Error on Line 3 Item 2" + real},
        {"nan", 0, false, "Error on Line 1 Item 1" + real},
        {"1e5000", 0, false, "Error on Line 1 Item 1" + real},
        {"1 2", 2, false, kIncomplete},
        {"1 2\n\n  \n", 2, false, kIncomplete},
        {"", 0, true, kIncomplete},
    };
    for (const auto& c : cases) {
        auto r = TWordReader::FromText(c.text);
        for (int i = 0; i < c.reals; ++i) r.ReadFloat();
        EXPECT_EQ(MessageOf([&] { c.asInteger ? r.ReadInteger() : r.ReadFloat(); }), c.message) << c.text;
    }
}

TEST(WordReader, ReadsFilesWithDotsUnderACommaLocale) {
    const auto path = std::filesystem::temp_directory_path() / "tarne_word_reader_test.txt";
    std::ofstream(path, std::ios::binary) << "TARNE data\r\n2 1.5E-2 -0.25\r\n";
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        << "no comma-decimal locale installed (scripts/setup installs locales-all)";
    TWordReader r(path);
    const std::string title = r.ReadLine();
    const int count = r.ReadInteger();
    const long double a = r.ReadFloat();
    const long double b = r.ReadFloat();
    std::setlocale(LC_ALL, saved.c_str());
    std::filesystem::remove(path);
    EXPECT_EQ(title, "TARNE data");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(a, 0.015L);
    EXPECT_EQ(b, -0.25L);
}

TEST(WordReader, MissingFileIsAnInOutError) {
    EXPECT_THROW(TWordReader("/nonexistent/folder/file.tq7p"), EInOutError);
}

// The error carries the file, line and item as fields; its text is shown
// with line breaks in a box and on one line by `tarne`.
TEST(WordReader, ErrorCarriesFileLineAndItem) {
    const auto path = std::filesystem::temp_directory_path() / "tarne_word_reader_fields.txt";
    std::ofstream(path, std::ios::binary) << "1 2\r\n3 x\r\n";
    TWordReader r(path);
    std::filesystem::remove(path);
    for (int i = 0; i < 3; ++i) r.ReadInteger();
    try {
        r.ReadFloat();
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.file(), path.string());
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.item(), 2);
        EXPECT_EQ(shownMessage(e.what(), MessageStyle::Box),
                  "Error on Line 2 Item 2\nA floating point number was expected but not found.");
        EXPECT_EQ(shownMessage(e.what(), MessageStyle::OneLine),
                  "Error on Line 2 Item 2: A floating point number was expected but not found.");
    }
    try {
        TWordReader::FromText("").ReadInteger();
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.line(), 0);  // not about a word
        EXPECT_EQ(e.item(), 0);
    }
}

}  // namespace
}  // namespace tarne
