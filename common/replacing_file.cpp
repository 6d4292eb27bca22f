#include "common/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tarne {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

std::string folder_of(const std::string& target) {
    const auto slash = target.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return target.substr(0, slash);
}

// A short name of our own in the target's folder: the target's name may
// already be as long as a name can be.
std::string temporary_name(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    return folder + "/.tarne-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

}  // namespace

std::string system_reason(int error_number) { return std::error_code(error_number, std::generic_category()).message(); }

void ReplacingFile::fail(int error_number) {
    if (error_.empty()) error_ = system_reason(error_number);
}

bool ReplacingFile::open(const std::string& target) {
    discard();
    error_.clear();
    target_ = target;
    buffered_ = 0;
    if (target.empty()) {
        fail(ENOENT);
        return false;
    }
    struct stat st {};
    const bool exists = ::lstat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        fail(errno);
        return false;
    }
    if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? system_reason(EISDIR) : "not a regular file";
        return false;
    }
    // A file its owner made read-only stays as it is, even for a user who
    // could replace it.
    if (exists && S_ISREG(st.st_mode)) {
        if (::access(target.c_str(), W_OK) != 0) {
            fail(errno);
            return false;
        }
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fail(EACCES);
            return false;
        }
    }
    const std::string folder = folder_of(target);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = temporary_name(folder);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        fail(errno);
        temporary_.clear();
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    if (exists && S_ISREG(st.st_mode)) (void)::fchmod(fd_, st.st_mode & 07777);
    buffer_ = std::make_unique<char[]>(kBufferBytes);
    buffered_ = 0;
    return true;
}

bool ReplacingFile::flush_buffer() {
    std::size_t done = 0;
    while (done < buffered_ && !failed()) {
        const ssize_t n = ::write(fd_, buffer_.get() + done, buffered_ - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        } else if (n == 0) {
            fail(EIO);
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    buffered_ = 0;
    return !failed();
}

bool ReplacingFile::write(std::string_view bytes) {
    if (fd_ < 0) {
        if (error_.empty()) fail(EBADF);
        return false;
    }
    while (!bytes.empty() && !failed()) {
        if (buffered_ == kBufferBytes && !flush_buffer()) break;
        const std::size_t n = std::min(bytes.size(), kBufferBytes - buffered_);
        std::memcpy(buffer_.get() + buffered_, bytes.data(), n);
        buffered_ += n;
        bytes.remove_prefix(n);
    }
    return !failed();
}

bool ReplacingFile::complete() {
    if (completed_) return !failed();
    if (fd_ < 0) {
        if (error_.empty()) fail(EBADF);
        return false;
    }
    // No fsync: a run writes a few files every few seconds and a sync costs
    // more than the analysis; a write error the file system reports late
    // still shows at close, which is checked.
    flush_buffer();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail(errno);
    buffer_.reset();
    if (failed()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    completed_ = true;
    return true;
}

bool ReplacingFile::commit() {
    if (!complete()) return false;
    completed_ = false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail(errno);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

void ReplacingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    completed_ = false;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    buffer_.reset();
    buffered_ = 0;
}

std::string replace_file(const std::string& target, std::string_view content) {
    ReplacingFile file;
    if (!file.open(target) || !file.write(content) || !file.commit()) return file.error();
    return {};
}

ReplaceFailure replace_files(const std::vector<std::pair<std::string, std::string>>& targets_and_contents) {
    std::vector<std::unique_ptr<ReplacingFile>> files;
    for (const auto& [target, content] : targets_and_contents) {
        files.push_back(std::make_unique<ReplacingFile>());
        ReplacingFile& file = *files.back();
        if (!file.open(target) || !file.write(content) || !file.complete()) return {target, file.error()};
    }
    for (std::size_t k = 0; k < files.size(); ++k)
        if (!files[k]->commit()) return {targets_and_contents[k].first, files[k]->error()};
    return {};
}

void remove_earlier_output(const std::string& target) {
    struct stat st {};
    if (target.empty() || ::lstat(target.c_str(), &st) != 0) return;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) ::unlink(target.c_str());
}

}  // namespace tarne
