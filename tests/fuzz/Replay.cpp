// The corpus replay: runs a harness's entry point once over every file of the folders (or files)
// given, as the fuzzer would, so CI checks every seed and every crash ever found without libFuzzer.
// A crash or a sanitizer report ends the program with a failure; otherwise it says how many ran.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize);

namespace {
void RunFile(const std::filesystem::path& aFile) {
  std::ifstream lIn(aFile, std::ios::binary);
  const std::vector<char> lBytes((std::istreambuf_iterator<char>(lIn)), std::istreambuf_iterator<char>());
  // A copy of exactly the file's size, so reading past its end is caught as the fuzzer would.
  std::vector<uint8_t> lData(lBytes.begin(), lBytes.end());
  std::fprintf(stderr, "replay: %s\n", aFile.string().c_str());
  LLVMFuzzerTestOneInput(lData.empty() ? nullptr : lData.data(), lData.size());
}
}  // namespace

int main(int aArgc, char** aArgv) {
  if (aArgc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR_OR_FILE...\n", aArgv[0]);
    return 2;
  }
  size_t lCount = 0;
  for (int i = 1; i < aArgc; ++i) {
    const std::filesystem::path lPath = aArgv[i];
    if (std::filesystem::is_directory(lPath)) {
      std::vector<std::filesystem::path> lFiles;
      for (const auto& lEntry : std::filesystem::recursive_directory_iterator(lPath))
        if (lEntry.is_regular_file()) lFiles.push_back(lEntry.path());
      std::sort(lFiles.begin(), lFiles.end());
      for (const auto& lFile : lFiles) RunFile(lFile);
      lCount += lFiles.size();
    } else if (std::filesystem::is_regular_file(lPath)) {
      RunFile(lPath);
      ++lCount;
    } else {
      std::fprintf(stderr, "replay: %s: no such file or folder\n", lPath.string().c_str());
      return 2;
    }
  }
  if (lCount == 0) {
    std::fprintf(stderr, "replay: no inputs\n");
    return 2;
  }
  std::fprintf(stderr, "replay: %zu inputs ran clean\n", lCount);
  return 0;
}
