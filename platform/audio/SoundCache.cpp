/*
 * Stores rendered samples as one file per sound: a header, then raw floats in the machine's own
 * byte order. KeyOf turns a sound file's bytes into the entry's name, Read returns samples only if
 * header, length and checksum agree, and Write fills a temporary file and renames it into place. A
 * failed read or write is not passed on as an error: Read gives nothing, so the caller can render,
 * and Write logs a warning.
 */
#include "platform/audio/SoundCache.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>
#include <atomic>

#include "platform/audio/AudioLog.h"
#include "platform/audio/SoundSynth.h"

namespace eng {

namespace {

constexpr char kMagic[8] = {'B', 'D', 'S', 'N', 'D', '1', 0, 0};

struct Header {
  char magic[8];
  uint64_t count;     // samples that follow
  uint64_t checksum;  // of the samples' bytes
};

uint64_t Fnv1a(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Word by word: the samples of a tune are megabytes, read on every launch.
uint64_t Checksum(const std::vector<float>& samples) {
  uint64_t h = 1469598103934665603ull;
  const size_t words = samples.size() / 2;
  const auto* p = reinterpret_cast<const unsigned char*>(samples.data());
  for (size_t i = 0; i < words; ++i) {
    uint64_t w;
    // Eight bytes are two floats: five samples make two words here and leave one float for the
    // Fnv1a step below.
    std::memcpy(&w, p + i * 8, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  if (samples.size() % 2) h = Fnv1a(&samples.back(), sizeof(float), h);
  return h ^ samples.size();
}

}  // namespace

std::filesystem::path SoundCache::FolderFor(const std::filesystem::path& dataDirOverride) {
  // Set but empty counts as an answer here, unlike XDG_CACHE_HOME and HOME below, and gives the
  // empty path that disables the cache.
  if (const char* own = std::getenv("BURROWDRAGON_CACHE_DIR")) return own;
  if (!dataDirOverride.empty()) return dataDirOverride / "cache";
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "burrowdragon";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / "burrowdragon";
  return {};
}

std::string SoundCache::KeyOf(std::string_view bytes) {
  const uint64_t h = Fnv1a(bytes.data(), bytes.size()) ^
                     (static_cast<uint64_t>(SoundSynth::kVersion) * 0x9e3779b97f4a7c15ull);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx-v%d", static_cast<unsigned long long>(h),
                SoundSynth::kVersion);
  return buf;
}

std::filesystem::path SoundCache::FileFor(const std::string& key) const {
  return folder_ / "sounds" / (key + ".pcm");
}

std::optional<std::vector<float>> SoundCache::Read(const std::string& key) const {
  if (!enabled()) return std::nullopt;
  const auto path = FileFor(key);
  std::ifstream in(path, std::ios::binary);
  // A missing entry is an ordinary miss and logs nothing.
  if (!in) return std::nullopt;
  Header h{};
  std::vector<float> samples;
  // The count is checked before the resize, so a damaged header cannot ask for a huge allocation.
  bool good = in.read(reinterpret_cast<char*>(&h), sizeof h) &&
              std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 &&
              h.count <= static_cast<uint64_t>(SoundSynth::kMaxSeconds * SoundSynth::kSampleRate);
  if (good) {
    samples.resize(h.count);
    // The peek must find the end of the file: extra bytes after the samples also mark the entry as
    // damaged.
    good = in.read(reinterpret_cast<char*>(samples.data()),
                   static_cast<std::streamsize>(h.count * sizeof(float))) &&
           in.peek() == std::char_traits<char>::eof() && Checksum(samples) == h.checksum;
  }
  if (!good) {
    AudioLogWarning(path.string() + ": damaged cached sound, made again");
    return std::nullopt;
  }
  return samples;
}

void SoundCache::Write(const std::string& key, const std::vector<float>& samples) const {
  if (!enabled()) return;
  const auto path = FileFor(key);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Unique per writer: two launches may render the same sound at once.
  static std::atomic<int> serial{0};
  // The temporary file sits beside the final one, so the rename stays on one file system and
  // replaces an older entry in one step.
  const auto temp = path.string() + ".tmp" + std::to_string(::getpid()) + "_" +
                    std::to_string(serial.fetch_add(1));
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.count = samples.size();
  h.checksum = Checksum(samples);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(float)));
    // A failed open or write leaves the stream failed, so this one test catches both; ec still
    // holds any error from creating the folder.
    if (!out.flush()) {
      AudioLogWarning(temp + ": cannot keep a rendered sound (" +
                      (ec ? ec.message() : std::string("write failed")) + ")");
      out.close();
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  // The block above has closed the stream, so the file is complete before it gets its final name.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    AudioLogWarning(path.string() + ": cannot keep a rendered sound (" + ec.message() + ")");
    std::filesystem::remove(temp, ec);
  }
}

}  // namespace eng
