#pragma once

namespace qav94::desktop {

// Counts how deep a piece of work is nested, for "am I inside it?" questions asked from
// signals it sets off.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace qav94::desktop
