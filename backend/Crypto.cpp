/*
 * Wraps OpenSSL and getrandom behind functions that take and return ordinary strings and bytes, so
 * no OpenSSL type reaches a caller. Digests and password hashes come out as lowercase hex, keys
 * and signatures as Base64, except the private key, which is PEM text. MakeKeyPair produces the
 * two halves of one scheme: Sign reads the PEM, VerifySignature the Base64 DER. The functions
 * share no state, so their order matters only through the values handed from one to the next.
 */
#include "backend/Crypto.h"

#include <sys/random.h>

#include <cctype>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace backend::crypto {

std::vector<uint8_t> SecureRandomBytes(size_t aCount) {
  std::vector<uint8_t> lBytes(aCount);
  size_t lDone = 0;
  // getrandom may deliver fewer bytes than asked, so each round continues at the first unfilled
  // byte; a call interrupted by a signal is repeated.
  while (lDone < aCount) {
    const ssize_t lGot = getrandom(lBytes.data() + lDone, aCount - lDone, 0);
    if (lGot < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the operating system's random source failed");
    }
    lDone += static_cast<size_t>(lGot);
  }
  return lBytes;
}

std::string Hex(const uint8_t* aData, size_t aSize) {
  static const char* kDigits = "0123456789abcdef";
  std::string lOut;
  lOut.reserve(aSize * 2);
  for (size_t i = 0; i < aSize; ++i) {
    // High four bits first: the byte 0x3a becomes "3a".
    lOut += kDigits[aData[i] >> 4];
    lOut += kDigits[aData[i] & 0xf];
  }
  return lOut;
}

std::string RandomHex(size_t aBytes) {
  const auto lBytes = SecureRandomBytes(aBytes);
  return Hex(lBytes.data(), lBytes.size());
}

std::string Sha256Hex(std::string_view aText) {
  unsigned char lDigest[EVP_MAX_MD_SIZE];
  unsigned int lSize = 0;
  EVP_Digest(aText.data(), aText.size(), lDigest, &lSize, EVP_sha256(), nullptr);
  return Hex(lDigest, lSize);
}

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
// texts.
bool SameSecret(std::string_view aA, std::string_view aB) {
  return aA.size() == aB.size() && CRYPTO_memcmp(aA.data(), aB.data(), aA.size()) == 0;
}

// The salt goes in as the characters of its hex text, not as the bytes they encode. A stored hash
// matches again only with the same salt text and iteration count; the result is 32 bytes, so 64
// hex digits.
std::string PasswordHash(std::string_view aPassword, std::string_view aSaltHex, int aIterations) {
  unsigned char lOut[32];
  PKCS5_PBKDF2_HMAC(aPassword.data(), static_cast<int>(aPassword.size()),
                    reinterpret_cast<const unsigned char*>(aSaltHex.data()), static_cast<int>(aSaltHex.size()),
                    aIterations, EVP_sha256(), sizeof lOut, lOut);
  return Hex(lOut, sizeof lOut);
}

std::string Base64Encode(std::string_view aBytes) {
  // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
  // appends: 4 bytes need 4 * 2 + 1 = 9, and the resize below cuts that to 8.
  std::string lOut(4 * ((aBytes.size() + 2) / 3) + 1, '\0');
  const int lLen = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(lOut.data()),
                                   reinterpret_cast<const unsigned char*>(aBytes.data()), static_cast<int>(aBytes.size()));
  lOut.resize(static_cast<size_t>(lLen));
  return lOut;
}

std::optional<std::string> Base64Decode(std::string_view aText) {
  std::string lClean;
  for (char lC : aText)
    if (lC != '\n' && lC != '\r') lClean += lC;
  if (lClean.empty() || lClean.size() % 4 != 0) return std::nullopt;
  // The cast matters for bytes above 0x7f: where char is signed they are negative, which isalnum
  // does not accept.
  for (char lC : lClean)
    if (!std::isalnum(static_cast<unsigned char>(lC)) && lC != '+' && lC != '/' && lC != '=') return std::nullopt;
  std::string lOut(lClean.size() / 4 * 3, '\0');
  const int lLen = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(lOut.data()),
                                   reinterpret_cast<const unsigned char*>(lClean.data()), static_cast<int>(lClean.size()));
  if (lLen < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes. "TQ==" decodes to 3 bytes, and taking off the
  // two pads leaves the single byte "M".
  size_t lPad = 0;
  if (lClean.back() == '=') ++lPad;
  if (lClean.size() > 1 && lClean[lClean.size() - 2] == '=') ++lPad;
  lOut.resize(static_cast<size_t>(lLen) - lPad);
  return lOut;
}

namespace {
// These deleters let unique_ptr free the OpenSSL objects on every early return and on exceptions.
struct KeyFree {
  void operator()(EVP_PKEY* aKey) const { EVP_PKEY_free(aKey); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* aCtx) const { EVP_MD_CTX_free(aCtx); }
};
struct BioFree {
  void operator()(BIO* aBio) const { BIO_free(aBio); }
};
}  // namespace

bool IsRsaPublicKey(std::string_view aBase64) {
  const auto lDer = Base64Decode(aBase64);
  if (!lDer) return false;
  const auto* lP = reinterpret_cast<const unsigned char*>(lDer->data());
  // d2i_PUBKEY moves the pointer it is given, hence the separate lP; bytes that do not parse as a
  // key give null.
  std::unique_ptr<EVP_PKEY, KeyFree> lKey(d2i_PUBKEY(nullptr, &lP, static_cast<long>(lDer->size())));
  return lKey && EVP_PKEY_get_base_id(lKey.get()) == EVP_PKEY_RSA;
}

bool VerifySignature(std::string_view aPublicKeyBase64, std::string_view aData, std::string_view aSignatureBase64) {
  const auto lDer = Base64Decode(aPublicKeyBase64);
  const auto lSignature = Base64Decode(aSignatureBase64);
  if (!lDer || !lSignature || lSignature->empty()) return false;
  const auto* lP = reinterpret_cast<const unsigned char*>(lDer->data());
  std::unique_ptr<EVP_PKEY, KeyFree> lKey(d2i_PUBKEY(nullptr, &lP, static_cast<long>(lDer->size())));
  // d2i_PUBKEY also reads other key types, such as elliptic curve keys, so the type is checked
  // explicitly.
  if (!lKey || EVP_PKEY_get_base_id(lKey.get()) != EVP_PKEY_RSA) return false;
  std::unique_ptr<EVP_MD_CTX, MdFree> lCtx(EVP_MD_CTX_new());
  if (!lCtx || EVP_DigestVerifyInit(lCtx.get(), nullptr, EVP_sha256(), nullptr, lKey.get()) != 1) return false;
  // A mismatch returns 0 and other failures may return a negative number, so only exactly 1 counts
  // as verified.
  return EVP_DigestVerify(lCtx.get(), reinterpret_cast<const unsigned char*>(lSignature->data()), lSignature->size(),
                          reinterpret_cast<const unsigned char*>(aData.data()), aData.size()) == 1;
}

KeyPair MakeKeyPair(int aBits) {
  std::unique_ptr<EVP_PKEY, KeyFree> lKey(EVP_RSA_gen(static_cast<unsigned int>(aBits)));
  if (!lKey) throw std::runtime_error("cannot make an RSA key");
  KeyPair lPair;
  std::unique_ptr<BIO, BioFree> lBio(BIO_new(BIO_s_mem()));
  PEM_write_bio_PrivateKey(lBio.get(), lKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  char* lData = nullptr;
  // lData points into the BIO's own buffer, so the text is copied out while lBio is alive.
  const long lLen = BIO_get_mem_data(lBio.get(), &lData);
  lPair.privatePem.assign(lData, static_cast<size_t>(lLen));
  unsigned char* lDer = nullptr;
  // With lDer null, i2d_PUBKEY allocates the buffer itself; it has to go back through
  // OPENSSL_free.
  const int lDerLen = i2d_PUBKEY(lKey.get(), &lDer);
  lPair.publicBase64 = Base64Encode(std::string_view(reinterpret_cast<const char*>(lDer), static_cast<size_t>(lDerLen)));
  OPENSSL_free(lDer);
  return lPair;
}

std::string Sign(std::string_view aPrivatePem, std::string_view aData) {
  std::unique_ptr<BIO, BioFree> lBio(BIO_new_mem_buf(aPrivatePem.data(), static_cast<int>(aPrivatePem.size())));
  std::unique_ptr<EVP_PKEY, KeyFree> lKey(PEM_read_bio_PrivateKey(lBio.get(), nullptr, nullptr, nullptr));
  if (!lKey) return {};
  std::unique_ptr<EVP_MD_CTX, MdFree> lCtx(EVP_MD_CTX_new());
  size_t lLen = 0;
  if (EVP_DigestSignInit(lCtx.get(), nullptr, EVP_sha256(), nullptr, lKey.get()) != 1) return {};
  // The first call, without an output buffer, only asks for the largest signature size. The second
  // one signs and sets lLen to the length really written.
  if (EVP_DigestSign(lCtx.get(), nullptr, &lLen, reinterpret_cast<const unsigned char*>(aData.data()), aData.size()) != 1)
    return {};
  std::string lSig(lLen, '\0');
  if (EVP_DigestSign(lCtx.get(), reinterpret_cast<unsigned char*>(lSig.data()), &lLen,
                     reinterpret_cast<const unsigned char*>(aData.data()), aData.size()) != 1)
    return {};
  lSig.resize(lLen);
  return Base64Encode(lSig);
}

}  // namespace backend::crypto
