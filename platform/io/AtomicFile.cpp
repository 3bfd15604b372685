#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;
namespace {

// A previous profile larger than this is not copied into the backup by hand.
constexpr size_t kMaxBackupCopyBytes = 64u << 20;

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path out = path;
  out += suffix;
  return out;
}

bool SetError(std::string* error, const std::string& what, const fs::path& path, int err) {
  if (error) *error = what + " " + path.string() + ": " + std::strerror(err);
  return false;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing reports late write errors (some file systems only report a full disk here).
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes and flushes a new file; on failure nothing of it is left. The file is made anew
// (whatever an earlier run left under that name goes first), so a named pipe or a link put
// there can neither block the save nor redirect it.
bool WriteDurably(const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
  ::unlink(path.c_str());
  FileDescriptor fd(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (!fd.valid()) return SetError(error, "cannot create", path, errno);
  bool ok = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  int err = errno;
  if (fd.Close() != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(path.c_str());
    return SetError(error, "cannot write", path, err);
  }
  return true;
}

// The directory entry of a rename is only durable once the folder itself is flushed.
// Failure here is not worth failing a save over: the data is already on the disk.
void SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

// Keeps the current file as the backup without ever modifying it: a hard link when the
// file system has them, else a flushed copy. Either way it goes in under a temporary name
// and is renamed into place, so an existing backup is replaced whole.
bool KeepBackup(const fs::path& path, std::string* error) {
  const fs::path backup = BackupPathFor(path);
  const fs::path staging = WithSuffix(backup, ".tmp");
  ::unlink(staging.c_str());
  if (::link(path.c_str(), staging.c_str()) != 0) {
    std::string readError;
    const auto old = ReadFileBytes(path, kMaxBackupCopyBytes, &readError);
    if (!old) {
      if (error) *error = "cannot back up: " + readError;
      return false;
    }
    if (!WriteDurably(staging, *old, error)) return false;
  }
  if (::rename(staging.c_str(), backup.c_str()) != 0) {
    const int err = errno;
    ::unlink(staging.c_str());
    return SetError(error, "cannot back up to", backup, err);
  }
  return true;
}

}  // namespace

fs::path BackupPathFor(const fs::path& path) { return WithSuffix(path, ".bak"); }

fs::path TempPathFor(const fs::path& path) { return WithSuffix(path, ".tmp"); }

bool WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
  // Only a regular file is ever replaced (or kept as the backup): a folder, a named pipe or
  // a device at the path is something the player made, and is left alone.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (error) *error = "not a regular file: " + path.string();
    return false;
  }
  const fs::path temp = TempPathFor(path);
  if (!WriteDurably(temp, bytes, error)) return false;
  std::error_code ec;
  const bool hadOld = fs::exists(fs::symlink_status(path, ec));
  if (hadOld && !KeepBackup(path, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return SetError(error, "cannot replace", path, err);
  }
  const fs::path folder = path.parent_path();
  SyncFolder(folder.empty() ? fs::path(".") : folder);
  return true;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path, size_t maxBytes,
                                                  std::string* error) {
  // Without blocking: opening a named pipe for reading would otherwise wait for a writer
  // for ever. The type is checked before anything is read.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    SetError(error, "cannot open", path, errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    SetError(error, "cannot stat", path, errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    if (error) *error = "not a regular file: " + path.string();
    return std::nullopt;
  }
  const auto tooBig = [&] {
    if (error) {
      *error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    }
    return std::nullopt;
  };
  if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooBig();
  // Read to the end rather than trusting the size: the file may still be growing.
  std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (bytes.size() > maxBytes) return tooBig();
      bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, "cannot read", path, errno);
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (done > maxBytes) return tooBig();
  bytes.resize(done);
  return bytes;
}

bool MoveAside(const fs::path& path, std::string* error, fs::path* movedTo) {
  constexpr int kMaxCopies = 10'000;
  std::error_code ec;
  for (int n = 1; n <= kMaxCopies; ++n) {
    const fs::path target = WithSuffix(path, ".damaged-" + std::to_string(n));
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    if (::rename(path.c_str(), target.c_str()) != 0) {
      return SetError(error, "cannot move aside", path, errno);
    }
    if (movedTo) *movedTo = target;
    return true;
  }
  if (error) *error = "too many damaged copies of " + path.string();
  return false;
}

}  // namespace eng
