/*
 * Builds a fixed panel from a filled bar, a title inside it and a hint line below. The constructor
 * sets up the panel, then creates the controls in controls_ under string names, by which the
 * accessors find them again. Opening the hint label comes last and gives it its final font size.
 */
#include "app/tooltipContainerVC.h"

#include "platform/services/Rectangle.h"

tooltipContainerVC::tooltipContainerVC(QWidget* parent) : QWidget(parent) {
  Layout();
  CreateControls();
  // Must follow CreateControls, which creates Label2 and binds its Opening handler. While this
  // constructor runs, virtual calls stay with this class, so a derived override of Label2_Opening
  // is not reached.
  Label2()->Open();
}

tooltipContainerVC::~tooltipContainerVC() = default;

void tooltipContainerVC::Layout() {
  BackgroundColor = 0xFFFFFF;
  HasBackgroundColor = false;
  setAutoFillBackground(false);
  setAttribute(Qt::WA_NoSystemBackground, true);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(300, 104);
}

void tooltipContainerVC::CreateControls() { _CreateControls0(); }

void tooltipContainerVC::_CreateControls0() {
  auto* bar =
      controls_.Add<Zafo::Rectangle>("Rectangle1", this, {0, 0, 300, 35}, this, Zafo::AnchorLTR);
  bar->SetBorderColor(0x0096FF);
  bar->SetFillColor(0x0096FF);
  bar->SetBorderThickness(1);
  bar->SetCornerSize(0);

  // A child of the bar, so its position counts from the bar's corner; 20 + 260 leaves 20 of the
  // 300 free on the right.
  auto* title = controls_.Add<Zafo::Label>("Label1", bar, {20, 4, 260, 27}, this, Zafo::AnchorLTR);
  title->SetTextColor(0xFFFFFF);
  title->setText(QStringLiteral("Zafo.-Anteil kopieren"));
  title->setFont(Zafo::SystemFont(15, true));
  title->setAlignment(Qt::AlignCenter);

  auto* hint = controls_.Add<Zafo::Label>("Label2", this, {20, 47, 260, 37}, this, Zafo::AnchorAll);
  hint->SetTextColor(0x000000);
  hint->setText(QStringLiteral("Zafo-Anteil ausgehend vom Bruttobetrag. Zum Kopieren anklicken."));
  hint->setFont(Zafo::SystemFont(0));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  hint->Opening = [this](Zafo::Label* l) { Label2_Opening(l); };
}

Zafo::Rectangle* tooltipContainerVC::Rectangle1() const {
  return controls_.Get<Zafo::Rectangle>(QStringLiteral("Rectangle1"));
}
Zafo::Label* tooltipContainerVC::Label1() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("Label1"));
}
Zafo::Label* tooltipContainerVC::Label2() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("Label2"));
}

// Changes a copy of the label's font, so family and weight stay as they were.
void tooltipContainerVC::Label2_Opening(Zafo::Label* label) {
  QFont font = label->font();
  font.setPixelSize(13);
  label->setFont(font);
}

// The panel handles none of its own events; only its label's opening.
bool tooltipContainerVC::IsEventImplemented(const QString&) const { return false; }
