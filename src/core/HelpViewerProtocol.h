// The messages between the program and its help viewer process. The viewer runs the web
// engine in a process of its own, so that the program's start never loads it. Each message
// is one line of compact JSON: the program writes commands to the viewer's standard input,
// the viewer writes events to its standard output. The viewer ends when its window closes
// or when its standard input ends (the program has quit or died).
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Zafo::HelpViewerProtocol {

// Commands (key "do").
// "open": "start", "home": the two addresses; "resources": the program's resource folder,
// where the viewer finds its pictures (it is not named after the viewer's executable).
inline constexpr const char* Open = "open";
inline constexpr const char* Show = "show";    // show, restore and raise the window
inline constexpr const char* Close = "close";  // close the window; the viewer then ends

// Events (key "event").
inline constexpr const char* Title = "title";            // "text": the window's new title
inline constexpr const char* Navigation = "navigation";  // "back", "forward", "url"
inline constexpr const char* Quit = "quit";              // File > Exit chosen in the viewer
inline constexpr const char* Closed = "closed";          // the window has closed

inline QByteArray Line(const QJsonObject& message) {
  return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

// The message of one line; an empty object for anything that is not one.
inline QJsonObject Parse(const QByteArray& line) {
  const QJsonDocument doc = QJsonDocument::fromJson(line.trimmed());
  return doc.isObject() ? doc.object() : QJsonObject();
}

}  // namespace Zafo::HelpViewerProtocol
