// Where local clients put what a real one would send: one JSON object a line, in a file of bounded size.
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace platform::local {

class JsonLines {
 public:
  /// `name` is a file in the data folder. When full it becomes "<name>.1", in place of the previous one.
  explicit JsonLines(const std::string& name, size_t maxBytes = 512 * 1024);

  /// Writes {"time": wall clock, "type": type, ...fields}. False when it could not; only the first failure is logged.
  bool Append(std::string_view type, Json::Object fields = {});

  /// The records still kept, oldest first: all, or those of one type. Damaged lines are passed over.
  std::vector<Json> Read(std::string_view type = {}) const;

 private:
  std::string path;
  size_t maxBytes;
  bool warned = false;
};

}  // namespace platform::local
