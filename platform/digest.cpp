/*
 * Hashes bytes with OpenSSL and writes bytes as Base64 text, each into a string sized before the C
 * function fills it.
 */
#include "platform/digest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace platform {
namespace {

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  if (!SHA256(Input(bytes), bytes.size(), Output(digest))) throw std::runtime_error("SHA-256 is not available");
  return digest;
}

std::string Base64(std::string_view bytes) {
  // Every three bytes, or part of three, become four characters: 32 bytes give 34 / 3 * 4 = 44,
  // plus one.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The encoder adds a terminator.
  text.resize(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size())));
  return text;
}

}  // namespace platform
