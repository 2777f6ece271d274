// A second yardstick of the start-up benchmark: a plain Qt window, made of stock widgets,
// with the kinds of content the main window's first frame has. That is a menu bar with
// three menus, a toolbar of ten buttons with icon and caption, three coloured panels with
// titles, hints, two amount fields, an editable rate box and labels in five font sizes, the
// title picture, a link and a framed caption. It reads the same PNG files from the
// Resources folder beside it. It is built and started like the bare window (program name
// only). Its first paint shows how much of Zafo's start is the drawing of that content by
// Qt, and how much is Zafo's own.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

namespace {

QFont Sized(int pixels, bool bold = false) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& where, const QFont& font,
                 Qt::Alignment align = Qt::AlignCenter) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(where);
  label->setFont(font);
  label->setAlignment(align);
  return label;
}

}  // namespace

int main() {
  static char programName[] = "content_window";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;
  QApplication app(argumentCount, arguments);
  const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources"));
  auto picture = [&pictures](const char* name) {
    return QPixmap(pictures.filePath(QString::fromLatin1(name) + QStringLiteral(".png")), "png");
  };

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("content"));
  auto* menus = new QMenuBar;
  for (const char* title : {"File", "Edit", "Help"}) {
    QMenu* menu = menus->addMenu(QString::fromLatin1(title));
    for (int i = 1; i <= 4; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
  }
  window.setMenuBar(menus);

  auto* toolbar = new QToolBar;
  toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar->setIconSize(QSize(16, 16));
  const char* const buttons[][2] = {{"file2x", "Neu"},           {"clipboard2x", "Kopieren"},
                                    {"eye2x", "Ansicht"},        {"info2x", "Info"},
                                    {"globe2x", "Mehr"},         {"clouddownload2x", "Update"},
                                    {"cog2x", "Einstellungen"},  {"Plix_Icon", "Plix-Codes"},
                                    {"questionmark2x", "Hilfe"}, {"accountlogin2x", "Beenden"}};
  for (const auto& button : buttons)
    toolbar->addAction(QIcon(picture(button[0])), QString::fromUtf8(button[1]));
  window.addToolBar(toolbar);

  auto* area = new QWidget;
  area->setFixedSize(682, 280);
  window.setCentralWidget(area);
  const char* const titles[] = {"Netto", "Steuer", "Brutto"};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QFrame(area);
    panel->setGeometry(20 + i * 218, 20, 206, 198);
    panel->setAutoFillBackground(true);
    Colour(panel, QPalette::Window, QColor(176, 196, 222));
    QLabel* title =
        AddLabel(panel, QString::fromLatin1(titles[i]), {0, 0, 206, 33}, Sized(16, true));
    title->setAutoFillBackground(true);
    Colour(title, QPalette::Window, QColor(70, 130, 180));
    Colour(title, QPalette::WindowText, Qt::white);
    if (i == 1) {
      AddLabel(panel, QStringLiteral("Steuersatz:"), {20, 68, 80, 20}, QApplication::font());
      auto* rate = new QComboBox(panel);
      rate->setEditable(true);
      rate->setFont(Sized(15));
      rate->addItems({QStringLiteral("19"), QStringLiteral("7")});
      rate->setGeometry(102, 68, 58, 20);
      AddLabel(panel, QStringLiteral("%"), {165, 66, 20, 24}, Sized(20));
      AddLabel(panel, QStringLiteral("Zafo.-Anteil:"), {20, 117, 166, 20}, QApplication::font());
      Colour(AddLabel(panel, QStringLiteral("0,00"), {20, 137, 166, 20}, Sized(20)),
             QPalette::WindowText, QColor(255, 38, 0));
      continue;
    }
    QLabel* hint =
        AddLabel(panel, QStringLiteral("Geben Sie den Betrag ein, um den anderen zu ermitteln."),
                 {20, 57, 166, 60}, QApplication::font(), Qt::AlignLeft | Qt::AlignVCenter);
    hint->setWordWrap(true);
    auto* amount = new QLineEdit(panel);
    amount->setGeometry(20, 125, 166, 35);
    amount->setFont(Sized(20));
    amount->setAlignment(Qt::AlignCenter);
    amount->setPlaceholderText(i == 0 ? QStringLiteral("Nettobetrag")
                                      : QStringLiteral("Bruttobetrag"));
  }
  auto* titlePicture = new QLabel(area);
  titlePicture->setPixmap(picture("Zafo2024__klein205_33"));
  titlePicture->setGeometry(20, 230, 205, 33);
  auto* home = new QLabel(area);
  home->setPixmap(picture("home2x"));
  home->setGeometry(281, 241, 16, 16);
  QFont underlined = QApplication::font();
  underlined.setUnderline(true);
  Colour(AddLabel(area, QStringLiteral("www.zafo.example"), {298, 235, 118, 20}, underlined),
         QPalette::WindowText, QColor(4, 51, 255));
  AddLabel(area, QStringLiteral("Bewerten"), {562, 230, 100, 32}, Sized(14))
      ->setFrameShape(QFrame::Box);
  window.show();
  return app.exec();
}
