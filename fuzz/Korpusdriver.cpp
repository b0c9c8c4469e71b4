// Runs a fuzz target's entry function over every file of its corpus, as an
// ordinary test: each file must pass the target's checks. Built with the
// normal compiler, without the fuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "gebruik: %s KORPUSMAP...\n", argv[0]);
    return 2;
  }
  std::vector<std::filesystem::path> bestanden;
  for (int i = 1; i < argc; ++i)
    for (const auto& e : std::filesystem::directory_iterator(argv[i]))
      if (e.is_regular_file())
        bestanden.push_back(e.path());
  std::sort(bestanden.begin(), bestanden.end());
  if (bestanden.empty()) {
    std::fprintf(stderr, "geen bestanden in het korpus\n");
    return 1;
  }
  for (const auto& pad : bestanden) {
    std::ifstream in(pad, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Named first, so that a failing file is known even when it aborts.
    std::fprintf(stderr, "%s\n", pad.filename().c_str());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::printf("%zu bestanden zonder fout\n", bestanden.size());
  return 0;
}
