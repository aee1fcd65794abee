/*
 * Gives tests the source and build folders fixed at compile time, and a temporary folder that
 * lives as long as its object.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

std::string SourceFolder() { return SOURCE_DIR; }
std::string BuildFolder() { return BINARY_DIR; }

// mkdtemp replaces the six X's in place, so path ends up holding the real name.
TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "simmora-test-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
}

TempFolder::~TempFolder() {
  // Given an error code, remove_all reports failure there instead of throwing from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Read(const std::string& file) const {
  std::ostringstream text;
  text << std::ifstream(Path(file), std::ios::binary).rdbuf();
  return text.str();
}

void TempFolder::Write(const std::string& file, const std::string& text) const {
  std::filesystem::create_directories(std::filesystem::path(Path(file)).parent_path());
  std::ofstream(Path(file), std::ios::binary) << text;
}

}  // namespace test
