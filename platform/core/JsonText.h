#pragma once
// Reading game data as JSON without trusting it: every failure (bad syntax, a number
// out of range, nesting deeper than the game's data ever goes) comes back as one line
// naming the file, never as an exception, and a value quoted in a message is cut short.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

using Json = nlohmann::json;

// Deeper than any of our files nest; stops hostile files from exhausting the stack in
// code that walks the document recursively.
inline constexpr int kMaxJsonDepth = 256;

// Parses `text`; on failure `error` says what is wrong, prefixed with `label`.
bool ParseJsonText(const std::string& text, const std::string& label, Json& out,
                   std::string& error);
// Reads and parses a file; on failure `error` names the file and the problem.
bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error);
// A value as JSON text for a message, cut to about `maxChars` characters.
std::string JsonPreview(const Json& j, size_t maxChars = 60);

}  // namespace eng
