#include "app/Main.h"

#include <cstdio>
#include <cstring>

int QuarnMain(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("quarnpad %s\n", QUARNPAD_VERSION);
      return 0;
    }
    if (!std::strcmp(argv[i], "--help")) {
      std::printf("usage: quarnpad [FILE]...\n");
      return 0;
    }
  }
  return 0;
}
