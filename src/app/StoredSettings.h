// The App properties kept in the settings file, and their loading and saving. The table
// in StoredSettings.cpp is the one place that names them: a new stored property is one row
// there (its key, the text a missing key loads as, and the App member).
#pragma once

class GraffitiSettings;

namespace Zafo {

// Reads every stored property from store into the running App, in the table's order. A
// missing key stores its default text; the whole load writes the file at most once.
void LoadStoredSettings(GraffitiSettings& store);

// Writes every stored property of the running App into store, in one write of the file
// with at most one error box; then erases the file when the App asks for it (settLoeschen).
void SaveStoredSettings(GraffitiSettings& store);

}  // namespace Zafo
