#pragma once
// Saving and loading small files (the profile) so that a crash, a power cut or a full disk
// never leaves a half-written file behind, and a damaged file is kept, with its bytes,
// instead of being overwritten.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

// "<name>.bak": the previous contents, kept by every save.
std::filesystem::path BackupPathFor(const std::filesystem::path& path);
// "<name>.tmp": where a save is written before it replaces the file. One left behind by an
// interrupted save is harmless and is overwritten by the next save.
std::filesystem::path TempPathFor(const std::filesystem::path& path);

// Writes `bytes` to a temporary file in the same folder, flushes it to the disk, keeps the
// current file (if any) as "<name>.bak", then renames the new file over `path`. `path`
// always holds either the complete old or the complete new contents. On failure the old
// file is untouched, the temporary file is removed, `error` (if given) says why and false
// is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error);

// The whole file, or nullopt with `error` set if it is missing, unreadable or larger than
// `maxBytes`.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  size_t maxBytes, std::string* error);

// Renames a file that could not be read to "<name>.damaged-<n>" (the first free n from 1),
// keeping its bytes. `movedTo`, if given, receives the new path.
bool MoveAside(const std::filesystem::path& path, std::string* error,
               std::filesystem::path* movedTo = nullptr);

}  // namespace eng
