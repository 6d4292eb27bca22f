// An output file written beside its target under a temporary name and
// renamed into place only when it is complete, so that the target is never
// seen half-written and a failed run leaves no output that looks like its
// own.
//
// The target may be missing, a regular file we may write, or a symbolic
// link. A link is replaced as a link: what it points to is never written.
// A directory, device, FIFO or socket at the target, and a regular file
// without write permission, are refused. Every write, the flush and the
// close are checked; the first failure is kept with the system's reason.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarne {

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile() { discard(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file beside `target`. False when the target is
    // refused or the temporary file cannot be created; error() says why.
    bool open(const std::string& target);
    bool is_open() const { return fd_ >= 0; }

    // Appends bytes. After a failure further writes are ignored; false once
    // anything has failed. Does not allocate once open.
    bool write(std::string_view bytes);

    // Writes out what is buffered and closes the temporary file, which
    // stays beside the target until commit() or discard(). False (the
    // temporary file removed) when that or any earlier write failed. Files
    // that go together are all completed before any is committed.
    bool complete();
    // Completes the file if need be and renames it onto the target. False
    // (the target untouched, the temporary file removed) when any step, or
    // any earlier write, failed.
    bool commit();
    // Closes and removes the temporary file; the target is untouched.
    void discard();

    bool failed() const { return !error_.empty(); }
    // The system's reason for the first failure ("No space left on device"),
    // empty when nothing failed.
    const std::string& error() const { return error_; }

private:
    bool flush_buffer();
    void fail(int error_number);

    int fd_ = -1;
    bool completed_ = false;
    std::string target_;
    std::string temporary_;
    std::unique_ptr<char[]> buffer_;
    std::size_t buffered_ = 0;
    std::string error_;
};

// Replaces `target` with `content` through a ReplacingFile. Returns the
// system's reason when it fails, an empty text otherwise.
std::string replace_file(const std::string& target, std::string_view content);

// Replaces every target with its content, or none of them: all are
// written and closed before the first is renamed into place. Returns the
// failed target and the system's reason, or two empty texts.
struct ReplaceFailure {
    std::string target;
    std::string reason;
};
ReplaceFailure replace_files(const std::vector<std::pair<std::string, std::string>>& targets_and_contents);

// Removes an earlier output at `target`: a regular file or a symbolic link
// (never what the link points to). Anything else, or nothing, stays.
void remove_earlier_output(const std::string& target);

// The system's text for an error number, safe to call from any thread.
std::string system_reason(int error_number);

}  // namespace tarne
