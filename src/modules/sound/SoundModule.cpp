#include <QAudioOutput>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/modules/SoundModuleInterface.h"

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
Zafo::SoundModule::Observer observer;

void report(bool started, const QString& path, int player) {
  if (observer) observer(started, path, player);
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

class Module final : public Zafo::SoundModule {
 public:
  bool Play(const QString& file) override {
    if (!QCoreApplication::instance() || file.isEmpty()) return false;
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
      report(false, file, int(chosen));
    }
    player->setPosition(0);
    player->play();
    report(true, file, int(chosen));
    return true;
  }

  int PlayerCount() const override {
    int count = 0;
    for (const Players& set : players()) count += int(set.size());
    return count;
  }

  void SetObserver(Observer o) override { observer = std::move(o); }
};

Module module;
const Zafo::ModuleEntry<Zafo::SoundModule> entry{.module = &module};

}  // namespace

const ZafoModuleHeader* zafo_module_entry() { return &entry.header; }
