/*
 * Hashes the run's file bytes with the name cleared, using SHA-256 through OpenSSL, and returns
 * the digest as lowercase hex, two characters a byte, which is 64 characters for SHA-256.
 */
#include "content_key.h"

#include <openssl/evp.h>

#include <cstdio>
#include <stdexcept>

std::string ContentKey(const RunFile& run) {
  RunFile nameless = run;
  nameless.name.clear();
  const std::vector<unsigned char> bytes = RunFileBytes(nameless);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("sha256 failed");
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < size; i++) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}
