// The local clients for what a phone would ask its user. They show nothing.
#pragma once

#include "platform/local/json_lines.h"
#include "platform/permissions.h"
#include "platform/review.h"

namespace platform::local {

class LocalReview : public Review {
 public:
  static constexpr const char* kFile = "review.jsonl";

  void RequestFlow(std::function<void(const Failure&, const ReviewInfo&)> answer) override;
  void LaunchFlow(const ReviewInfo& info, Completion done) override;

 private:
  JsonLines file{kFile};
};

/// Grants every request, and remembers it. A failing fault denies.
class LocalPermissions : public Permissions {
 public:
  bool IsGranted(const std::string& permission) const override;
  void Request(const std::string& permission, std::function<void(PermissionAnswer)> answer) override;
};

}  // namespace platform::local
