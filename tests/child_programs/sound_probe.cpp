// Test helper: plays one sound file through the program's sound service, with the sound
// module found beside this program, and prints "played <0|1>" and "players <count>".
//   zafo_sound_probe <file>
#include <QCoreApplication>
#include <cstdio>

#include "platform/services/Sound.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zafo_sound_probe <file>\n");
    return 2;
  }
  const bool played = Zafo::PlaySoundFile(QString::fromLocal8Bit(argv[1]));
  std::printf("played %d\nplayers %d\n", played ? 1 : 0, Zafo::SoundPlayerCount());
  return 0;
}
