// Every seed and every kept case of each reader, through the same reader as the fuzzing programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/readers.h"
#include "tests/support/folders.h"

namespace fuzz {

// GoogleTest finds this by the argument's namespace, so it has to stay in fuzz. Failures then show
// the reader's name in place of raw bytes.
void PrintTo(const NamedReader& reader, std::ostream* out) { *out << reader.name; }

}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

class ReaderCases : public testing::TestWithParam<fuzz::NamedReader> {};

// A folder that does not exist gives an empty list, so a reader needs no "cases" folder. Sorting
// matters because directory iteration has no fixed order.
std::vector<fs::path> Inputs(const std::string& reader, const std::string& kind) {
  const fs::path folder = fs::path(test::SourceFolder()) / "tests/fuzz" / reader / kind;
  std::vector<fs::path> files;
  if (fs::is_directory(folder)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// Binary mode keeps line ends and other bytes exactly as stored.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_P(ReaderCases, TakeEverySeedAndKeptCase) {
  const fuzz::NamedReader reader = GetParam();
  const std::vector<fs::path> seeds = Inputs(reader.name, "seeds");
  EXPECT_FALSE(seeds.empty()) << "A reader needs seeds to fuzz from";
  std::vector<fs::path> inputs = Inputs(reader.name, "cases");
  inputs.insert(inputs.end(), seeds.begin(), seeds.end());
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    // Catches per input, so one bad file is reported under its name and the others still run.
    try {
      reader.read(Contents(input));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// The reader's name becomes part of the test name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fuzz, ReaderCases, testing::ValuesIn(fuzz::Readers()),
                         [](const testing::TestParamInfo<fuzz::NamedReader>& info) { return info.param.name; });

}  // namespace
