// The joyridge program: the game in a terminal (see player/Program.h).
#include <unistd.h>

#include <iostream>

#include "player/Program.h"

int main(int aArgc, char** aArgv) {
  Program lProgram(std::cout, std::cerr, nullptr, ::isatty(STDOUT_FILENO) == 1);
  return lProgram.Run(aArgc, aArgv);
}
