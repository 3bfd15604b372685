/*
 * Writes fuzz inputs to real files in a temporary folder named after the process id, so parallel
 * processes keep apart.
 */
#pragma once
// A throw-away assets folder per fuzzing process: the readers under test take files.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// The folder is made on the first call and its path reused afterwards.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("burrow-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline std::filesystem::path Put(const std::string& relative, const uint8_t* data, size_t size) {
  std::filesystem::path p = Folder() / relative;
  std::filesystem::create_directories(p.parent_path());
  // Truncation drops the previous input, and the temporary stream closes before the path is
  // returned.
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return p;
}

}  // namespace fuzz
