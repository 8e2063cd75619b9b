#pragma once
// What the backend needs of cryptography: the operating system's secure random source (getrandom),
// SHA-256, a slow salted password hash (PBKDF2-HMAC-SHA256) and the store's receipt signatures
// (RSA PKCS #1 v1.5 over SHA-256, Base64 text; the public key as Base64 of its X.509 DER form).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend::crypto {

// aCount bytes from the OS secure random source; throws std::runtime_error when it fails.
std::vector<uint8_t> SecureRandomBytes(size_t aCount);
// aBytes random bytes as lowercase hex (2 * aBytes digits).
std::string RandomHex(size_t aBytes);
std::string Hex(const uint8_t* aData, size_t aSize);
std::string Sha256Hex(std::string_view aText);
// Constant-time equality of two texts of equal length.
bool SameSecret(std::string_view aA, std::string_view aB);
std::string PasswordHash(std::string_view aPassword, std::string_view aSaltHex, int aIterations);

std::string Base64Encode(std::string_view aBytes);
// nullopt for text that is not Base64.
std::optional<std::string> Base64Decode(std::string_view aText);

// True when aBase64 is an RSA public key in Base64 X.509 DER form.
bool IsRsaPublicKey(std::string_view aBase64);
// True when aSignatureBase64 is aPublicKeyBase64's signature over aData.
bool VerifySignature(std::string_view aPublicKeyBase64, std::string_view aData, std::string_view aSignatureBase64);

// A store key pair for tests and for the store's first start: the private key as PEM text, the
// public key as Base64 DER.
struct KeyPair {
  std::string privatePem;
  std::string publicBase64;
};
KeyPair MakeKeyPair(int aBits = 2048);
// The Base64 signature of aData with aPrivatePem; "" when the key does not read.
std::string Sign(std::string_view aPrivatePem, std::string_view aData);

}  // namespace backend::crypto
