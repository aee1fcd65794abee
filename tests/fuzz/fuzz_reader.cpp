// The libFuzzer entry of one reader, chosen by SIMMORA_FUZZ_READER at compile time.
#include <cstdint>
#include <cstring>

#include "engine/core/log.h"
#include "tests/fuzz/readers.h"

namespace {

fuzz::Reader Chosen() {
  for (const fuzz::NamedReader& reader : fuzz::Readers()) {
    if (std::strcmp(reader.name, SIMMORA_FUZZ_READER) == 0) return reader.read;
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Reader read = Chosen();
  // A broken promise escapes, and libFuzzer keeps the input that broke it.
  read({reinterpret_cast<const char*>(data), size});
  return 0;
}
