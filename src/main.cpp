// Program entry: the main sequence with the main window as the default window.
#include "app/Startup.h"
#include "calculator/Window1.h"

int main(int, char**) {
  return Zafo::RunMainSequence([] { Zafo::Window1(); });
}
