// Where tests find the project's files and keep their own.
#pragma once

#include <string>

namespace test {

std::string SourceFolder();
std::string BuildFolder();

/// A fresh folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }
  std::string Path(const std::string& file) const { return path + "/" + file; }

  /// Empty when the file is missing.
  std::string Read(const std::string& file) const;
  void Write(const std::string& file, const std::string& text) const;

 private:
  std::string path;
};

}  // namespace test
