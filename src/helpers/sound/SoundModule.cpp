#include "SoundModule.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QHash>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace {

QHash<QString, QPointer<QMediaPlayer>>& players() {
  static QHash<QString, QPointer<QMediaPlayer>> map;
  return map;
}

// The players go before the application object does, while the media backend still runs.
void deletePlayers() {
  for (auto& player : players())
    if (player) {
      player->stop();
      delete player;
    }
  players().clear();
}

QMediaPlayer* playerFor(const QString& path) {
  QPointer<QMediaPlayer>& slot = players()[path];
  if (slot) return slot;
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
  slot = player;
  return player;
}

}  // namespace

extern "C" {

int zafo_sound_play(const char16_t* path, int length) {
  if (!QCoreApplication::instance() || !path || length <= 0) return 0;
  QMediaPlayer* player = playerFor(QString(reinterpret_cast<const QChar*>(path), length));
  if (player->playbackState() != QMediaPlayer::StoppedState) player->stop();
  player->setPosition(0);
  player->play();
  return 1;
}

int zafo_sound_player_count() { return int(players().size()); }

}
