// The per-user configuration of the desktop program: the text editor
// command, the ten most recently opened data files and the update address.
// Kept with QSettings under organisation "Velmor", application "TARNE",
// group "2015.7.6". A store that cannot be read or written never stops the
// program: reading falls back to empty values, writing fails silently.
#pragma once

#include <QString>
#include <array>

namespace tarne {

class TConfiguration {
public:
    static constexpr int kRecentFiles = 10;

    // Command of the external text editor: a program, optionally followed by
    // arguments; the file to edit is added as the last argument.
    QString WordProcessor;
    // Most recently opened data files, newest first; empty = free slot.
    std::array<QString, kRecentFiles> RecentFiles;
    // Address of the update server ("Update URL"); empty when none is set.
    QString UpdateUrl;

    // Non-empty entries of RecentFiles.
    int RecentCount() const;

    // "Word Processor" alone, as the main window reads it when created; a
    // failed read leaves WordProcessor as it is.
    void ReadWordProcessor();
    // Every value, as the main window reads them when first shown: a stored
    // "Word Processor" that is not empty replaces WordProcessor; "File1" to
    // "File10" fill RecentFiles (missing = empty). When the store cannot be
    // read or holds something other than text, WordProcessor and all recent
    // files become empty.
    void Read();
    // Writes "Word Processor" and "File1" to "File10" (UpdateRegistry).
    void Write() const;

    // Puts `path` at the front of the recent files (exact comparison): no
    // change when it is already first, moved to the front when it is further
    // down, otherwise every entry moves down and the last is dropped. Writes
    // the store and returns true when the list changed.
    bool UpdatePrevFile(const QString& path);
};

// A sensible text editor of this desktop: the first graphical editor found
// on the PATH, else the desktop's opener.
QString DefaultTextEditor();

}  // namespace tarne
