// Reports which resource folder this executable sees: tst_pictures copies it into folders
// of its own making and reads the answer.
#include <QGuiApplication>
#include <QTextStream>

#include "app/Pictures.h"
#include "platform/services/ResourceFolder.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  out << "folder=" << Zafo::ResourceFolder() << '\n'
      << "sound=" << (Zafo::Resource(QStringLiteral("sonar-ping-95840.mp3")).exists() ? 1 : 0)
      << '\n'
      << "picture=" << Zafo::home2x().RepresentationCount() << '\n';
  return 0;
}
