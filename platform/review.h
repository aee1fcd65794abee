// The store's in-app review client. Whether its prompt really shows is the store's decision, and is not reported.
#pragma once

#include "platform/completion.h"

namespace platform {

/// What a launch needs; it is good for one.
struct ReviewInfo {
  std::string token;
};

class Review {
 public:
  virtual ~Review() = default;

  virtual void RequestFlow(std::function<void(const Failure&, const ReviewInfo&)> answer) = 0;
  /// `done` comes when the flow has ended.
  virtual void LaunchFlow(const ReviewInfo& info, Completion done) = 0;
};

}  // namespace platform
