/*
 * Turns a bone's applied pose into its world matrix and converts points through it. Parents must
 * be updated before their children, since a child multiplies its own matrix by the parent's
 * finished one.
 */
#include "platform/anim/Bone.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Resets the local pose only; the applied pose and the world values keep their contents.
void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform(float rootX, float rootY, float rootScaleX, float rootScaleY) {
  float r = arotation * kDeg2Rad;
  float cr = std::cos(r), sr = std::sin(r);
  float la = cr * ascaleX, lb = -sr * ascaleY, lc = sr * ascaleX, ld = cr * ascaleY;
  if (!parent_) {
    // The root scale multiplies whole rows, so it acts along the skeleton's axes after the bone's
    // rotation; a negative rootScaleX mirrors everything below.
    a = la * rootScaleX;
    b = lb * rootScaleX;
    c = lc * rootScaleY;
    d = ld * rootScaleY;
    worldX = ax * rootScaleX + rootX;
    worldY = ay * rootScaleY + rootY;
    return;
  }
  const Bone& p = *parent_;
  a = p.a * la + p.b * lc;
  b = p.a * lb + p.b * ld;
  c = p.c * la + p.d * lc;
  d = p.c * lb + p.d * ld;
  worldX = p.a * ax + p.b * ay + p.worldX;
  worldY = p.c * ax + p.d * ay + p.worldY;
}

// Length of the matrix's first column, so mirroring doesn't show in the sign; Handedness tells
// that.
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }

float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

float Bone::ParentHandedness(float rootScaleX, float rootScaleY) const {
  if (parent_) return parent_->Handedness();
  return rootScaleX * rootScaleY < 0 ? -1.0f : 1.0f;
}

Vec2 Bone::LocalToWorld(Vec2 local) const {
  return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
}

Vec2 Bone::WorldToLocal(Vec2 world) const {
  float det = a * d - b * c;
  // A bone scaled to nothing has no inverse, so the result is the origin.
  if (std::fabs(det) < 1e-12f) return {};
  float dx = world.x - worldX, dy = world.y - worldY;
  return {(dx * d - dy * b) / det, (dy * a - dx * c) / det};
}

void Bone::SetWorldRotationOverride(float degrees, float weight) {
  overrideRotation_ = degrees;
  overrideWeight_ = std::clamp(weight, 0.0f, 1.0f);
}

}  // namespace eng
