// joyridge-backend: the backend service's server and its admin commands.
#include <iostream>

int main() {
  std::cerr << "joyridge-backend: not built yet\n";
  return 1;
}
