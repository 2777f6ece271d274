// The server's version file: where it lies, how much of it a request accepts, and how a
// received copy is read. The check at start and the update window both fetch it.
#pragma once

#include <QString>
#include <optional>

class QFile;
class UpdateClient;

namespace Zafo {

// The path of the version file on the update server.
inline constexpr const char* VersionFilePath = "/update/jusk_zafo.txt";

// Starts the request of the version file into fileName in the update folder, as
// UpdateClient::Get does (same result, same exceptions), bounded to deadlineMs.
bool GetVersionFile(UpdateClient& client, const QString& fileName, int deadlineMs);

// The text of a received version file for CompareVersionAnswer: read as UTF-8, one byte
// beyond what a request accepts at the most (so an overlong text stays invalid). Nothing
// while the file cannot be opened. The file is closed again either way.
std::optional<QString> ReadVersionFile(QFile& file);

}  // namespace Zafo
