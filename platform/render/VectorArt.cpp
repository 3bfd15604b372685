/*
 * Turns a JSON document into one flat triangle mesh with a colour and role record for each part.
 * Parse hands the entries to AddPart one by one; AddPart reads the fields, has Tessellator cut the
 * shape into local vertices and indices, and appends them to the shared arrays as its last step. A
 * part that fails on the way therefore leaves the mesh untouched and adds one line to the error
 * list. The Read helpers share a convention: false means that the error text is set and the part
 * is given up.
 */
#include "platform/render/VectorArt.h"

#include "platform/core/JsonText.h"
#include "platform/render/ArtPalette.h"
#include "platform/render/Tessellator.h"

namespace eng {
namespace {

// Art is drawn in world units; nothing is anywhere near this big.
constexpr double kMaxSize = 1e6;

bool ReadVec2(const Json& part, const char* key, Vec2& out, std::string& error) {
  auto it = part.find(key);
  float v[2];
  if (it == part.end() || !ReadFloats(*it, v, 2, 2)) {
    error = std::string("\"") + key + "\" must be [x, y]";
    return false;
  }
  out = {v[0], v[1]};
  return true;
}

bool ReadPositive(const Json& part, const char* key, float& out, std::string& error) {
  auto it = part.find(key);
  double v = 0;
  if (it == part.end() || !JsonFiniteNumber(*it, v, kMaxSize) || v <= 0) {
    error = std::string("\"") + key + "\" must be a number above 0";
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

bool ReadAngle(const Json& part, float& out, std::string& error) {
  auto it = part.find("rotation");
  double v = 0;
  // Rotation is optional and defaults to 0, but a value of the wrong kind rejects the part instead
  // of falling back.
  if (it == part.end()) {
    out = 0;
  } else if (JsonFiniteNumber(*it, v, 1e6)) {
    out = static_cast<float>(v);
  } else {
    error = "\"rotation\" must be an angle in degrees, got " + JsonPreview(*it);
    return false;
  }
  return true;
}

// A text entry: `fallback` when missing, false (and `error`) when not a text.
bool ReadText(const Json& part, const char* key, std::string& out, const char* fallback,
              std::string& error) {
  auto it = part.find(key);
  if (it == part.end()) {
    out = fallback;
  } else if (it->is_string()) {
    out = it->get<std::string>();
  } else {
    error = std::string("\"") + key + "\" must be a text, got " + JsonPreview(*it);
    return false;
  }
  return true;
}

// Explicit segment counts for round parts; past this a circle is round at any size.
bool ReadSegments(const Json& part, int& out, std::string& error) {
  auto it = part.find("segments");
  // A missing count is a success that leaves out alone, so the caller must put its own default
  // there first.
  if (it == part.end()) return true;
  long long v = 0;
  if (!JsonWholeNumber(*it, v, 3, 256)) {
    error = "\"segments\" must be a whole number from 3 to 256, got " + JsonPreview(*it);
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::shared_ptr<VectorArt> VectorArt::Parse(const Json& doc, const std::string& name,
                                            ArtPalette& palette, std::vector<std::string>& errors) {
  // contains has to come before the lookup: indexing a const document with a missing key is not
  // allowed.
  if (!doc.is_object() || !doc.contains("parts") || !doc["parts"].is_array()) {
    errors.push_back("expected an object with a list \"parts\"");
    return nullptr;
  }
  auto art = std::make_shared<VectorArt>();
  art->name = name;
  const Json& parts = doc["parts"];
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string error;
    if (!art->AddPart(parts[i], palette, error)) {
      errors.push_back("part " + std::to_string(i) + ": " + error + "; part left out");
    }
  }
  // Taken after the loop, so only accepted parts count; art whose every part failed is still
  // returned, with no vertices.
  for (Vec2 v : art->vertices) art->bounds.Encapsulate(v);
  return art;
}

bool VectorArt::AddPart(const Json& part, ArtPalette& palette, std::string& error) {
  if (!part.is_object()) {
    error = "expected an object";
    return false;
  }
  // vertexPart stores part numbers in 16 bits. The new part's number is parts.size(), so the
  // highest one given out is 65534 and the cast below cannot wrap.
  if (parts.size() >= 0xFFFF) {
    error = "too many parts";
    return false;
  }
  ArtPart p;
  if (!ReadText(part, "role", p.role, "default", error)) return false;
  p.roleId = palette.RoleId(p.role);
  if (auto c = part.find("color"); c != part.end()) {
    // The fourth value starts at 1, so a list of three numbers gives an opaque colour.
    float v[4] = {1, 1, 1, 1};
    // FromHex fills p.color inside the condition, which leaves the branch empty.
    if (c->is_string() && Color::FromHex(c->get<std::string>().c_str(), p.color)) {
    } else if (ReadFloats(*c, v, 3, 4)) {
      p.color = {v[0], v[1], v[2], v[3]};
    } else {
      error = "\"color\" must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
      return false;
    }
  }
  std::string shape;
  float angle = 0;
  if (!ReadText(part, "shape", shape, "", error) || !ReadAngle(part, angle, error)) return false;
  std::vector<Vec2> verts;
  std::vector<int> idx;
  if (shape == "polygon") {
    auto pts = part.find("points");
    if (pts == part.end() || !pts->is_array()) {
      error = "\"points\" must be a list of [x, y]";
      return false;
    }
    std::vector<Vec2> outline;
    for (const Json& pt : *pts) {
      float v[2];
      if (!ReadFloats(pt, v, 2, 2)) {
        error = "a point is not [x, y]: " + JsonPreview(pt);
        return false;
      }
      outline.push_back({v[0], v[1]});
    }
    if (!Tessellator::Polygon(outline, verts, idx)) {
      error = "the outline has no area or crosses itself";
      return false;
    }
  } else if (shape == "circle" || shape == "ellipse") {
    Vec2 center, radii;
    if (!ReadVec2(part, "center", center, error)) return false;
    if (shape == "circle") {
      float r;
      if (!ReadPositive(part, "radius", r, error)) return false;
      radii = {r, r};
    } else if (!ReadVec2(part, "radii", radii, error) || radii.x <= 0 || radii.y <= 0) {
      error = "\"radii\" must be [rx, ry] above 0";
      return false;
    }
    // The longer radius decides, so a 1 by 10 ellipse gets the same count as a circle of radius
    // 10; an explicit count then replaces it.
    int segments = Tessellator::SegmentsFor(std::max(radii.x, radii.y));
    if (!ReadSegments(part, segments, error)) return false;
    Tessellator::Ellipse(center, radii, angle, segments, verts, idx);
  } else if (shape == "rect" || shape == "roundrect") {
    Vec2 center, size;
    if (!ReadVec2(part, "center", center, error)) return false;
    if (!ReadVec2(part, "size", size, error) || size.x <= 0 || size.y <= 0) {
      error = "\"size\" must be [w, h] above 0";
      return false;
    }
    float radius = 0;
    if (shape == "roundrect" && !ReadPositive(part, "radius", radius, error)) return false;
    // A radius of 0.5 gives 3 + 4 = 7 segments, and from 0.875 up the count stays at 10. A plain
    // rect keeps radius 0 and passes 0.
    int segs = radius > 0 ? std::clamp(static_cast<int>(3 + radius * 8), 3, 10) : 0;
    Tessellator::RoundedRect(center, size, radius, angle, segs, verts, idx);
  } else {
    error = "unknown shape '" + shape + "' (polygon, circle, ellipse, rect, roundrect)";
    return false;
  }
  // Both numbers must be read before the arrays grow. With 4 vertices already stored, local
  // indices 0, 1, 2 become 4, 5, 6.
  int base = static_cast<int>(vertices.size());
  auto partIndex = static_cast<uint16_t>(parts.size());
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  vertexPart.insert(vertexPart.end(), verts.size(), partIndex);
  for (int i : idx) indices.push_back(base + i);
  parts.push_back(std::move(p));
  return true;
}

}  // namespace eng
