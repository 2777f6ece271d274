#include <QAudioOutput>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/services/SoundModuleInterface.h"

namespace {

// How many players a sound file gets at most: enough for the key sound of fast typing.
constexpr int PlayersPerSound = 4;

// The players of one file, in the order made (a player's number is its place), each with
// the turn in which it last started.
struct Player {
  QMediaPlayer* player;
  quint64 started;
};
using Players = QList<Player>;

QHash<QString, Players>& players() {
  static QHash<QString, Players> map;
  return map;
}

quint64 turn = 0;
ZafoSoundObserver observer = nullptr;

void report(int event, const QString& path, int player) {
  if (observer)
    observer(event, reinterpret_cast<const char16_t*>(path.utf16()), int(path.size()), player);
}

// The players go before the application object does, while the media backend still runs.
void deletePlayers() {
  for (const Players& set : players())
    for (const Player& p : set) {
      p.player->stop();
      delete p.player;
    }
  players().clear();
}

QMediaPlayer* makePlayer(const QString& path) {
  static bool cleanupRegistered = false;
  if (!cleanupRegistered) {
    qAddPostRoutine(deletePlayers);
    cleanupRegistered = true;
  }
  auto* player = new QMediaPlayer;
  auto* output = new QAudioOutput(player);
  player->setAudioOutput(output);
  // Failures (no audio device, a file that is no sound) end that playback quietly.
  QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->stop(); });
  player->setSource(QUrl::fromLocalFile(path));
  return player;
}

}  // namespace

extern "C" {

int zafo_sound_play(const char16_t* path, int length) {
  if (!QCoreApplication::instance() || !path || length <= 0) return 0;
  const QString file(reinterpret_cast<const QChar*>(path), length);
  Players& set = players()[file];
  // A player that is free, else a new one while there are few, else the one that started
  // longest ago.
  qsizetype chosen = -1;
  for (qsizetype i = 0; i < set.size() && chosen < 0; ++i)
    if (set[i].player->playbackState() == QMediaPlayer::StoppedState) chosen = i;
  if (chosen < 0 && set.size() < PlayersPerSound) {
    set.append({makePlayer(file), 0});
    chosen = set.size() - 1;
  }
  if (chosen < 0) {
    chosen = 0;
    for (qsizetype i = 1; i < set.size(); ++i)
      if (set[i].started < set[chosen].started) chosen = i;
  }
  QMediaPlayer* player = set[chosen].player;
  set[chosen].started = ++turn;
  if (player->playbackState() != QMediaPlayer::StoppedState) {
    player->stop();
    report(0, file, int(chosen));
  }
  player->setPosition(0);
  player->play();
  report(1, file, int(chosen));
  return 1;
}

int zafo_sound_player_count() {
  int count = 0;
  for (const Players& set : players()) count += int(set.size());
  return count;
}

void zafo_sound_set_observer(ZafoSoundObserver o) { observer = o; }
}
