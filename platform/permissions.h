// The permissions that the user grants while the app runs.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual bool IsGranted(const std::string& permission) const = 0;
  /// Answers on a later frame.
  virtual void Request(const std::string& permission, std::function<void(PermissionAnswer)> answer) = 0;
};

}  // namespace platform
