#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("kurvel %s\n", KURVEL_VERSIE);
      return 0;
    }
  }
  std::fprintf(stderr, "kurvel: het venster is nog niet gebouwd\n");
  return 1;
}
