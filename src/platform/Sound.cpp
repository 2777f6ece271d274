/*
 * Plays sound files through one cached player per file. A resource name is first resolved to a
 * path; the path is checked and made absolute, then goes to the hook if one is set, otherwise to
 * the player kept for it. The hook and the player map are function-local statics, created on first
 * use.
 */
#include "platform/Sound.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include "platform/ResourceFolder.h"

namespace Zafo {
namespace {

SoundHook& hook() {
  static SoundHook h;
  return h;
}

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
  // Looking up a new path inserts a null entry, which is filled below. An entry also turns null
  // when its player is deleted elsewhere, and then gets a new player.
  QPointer<QMediaPlayer>& slot = players()[path];
  if (slot) return slot;
  static bool cleanupRegistered = false;
  if (!cleanupRegistered) {
    qAddPostRoutine(deletePlayers);
    cleanupRegistered = true;
  }
  auto* player = new QMediaPlayer;
  // The output is a child of the player because setAudioOutput takes no ownership; deleting the
  // player deletes both.
  auto* output = new QAudioOutput(player);
  player->setAudioOutput(output);
  // Failures (no audio device, a file that is no sound) end that playback quietly.
  QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->stop(); });
  player->setSource(QUrl::fromLocalFile(path));
  slot = player;
  return player;
}

}  // namespace

void SetSoundHook(SoundHook h) { hook() = std::move(h); }

int SoundPlayerCount() { return int(players().size()); }

bool PlaySoundFile(const QString& path) {
  const QFileInfo file(path);
  if (path.isEmpty() || !file.isFile()) return false;
  // The absolute path is the map key, so different relative spellings reach the same player.
  const QString absolute = file.absoluteFilePath();
  if (hook()) {
    hook()(absolute);
    return true;
  }
  // The hook is asked before this test, so it works without an application object.
  if (!QCoreApplication::instance()) return false;
  QMediaPlayer* player = playerFor(absolute);
  // A sound still playing is cut off and starts again; it never overlaps itself.
  if (player->playbackState() != QMediaPlayer::StoppedState) player->stop();
  player->setPosition(0);
  player->play();
  return true;
}

bool PlayResourceSound(const QString& bareFileName) {
  const QFileInfo file = Resource(bareFileName);
  if (file.filePath().isEmpty()) return false;
  return PlaySoundFile(file.filePath());
}

}  // namespace Zafo
