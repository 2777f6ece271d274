/*
 * Runs a link label through its life: opening sets colour, underline and size, hovering and
 * pressing switch between the two colours, and a release inside opens the address the subclass
 * supplies. The public settings are read afresh in each event, so changing one shows only when the
 * next event that uses it arrives.
 */
#include "app/HyperlinkLabel.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/services/UrlOpener.h"

HyperlinkLabel::HyperlinkLabel(QWidget* parent) : Zafo::Label(parent) {}

// Names are matched exactly, letter case included; an unknown name gives false.
bool HyperlinkLabel::IsEventImplemented(const QString& eventName) const {
  if (eventName == QLatin1String("Open")) return bool(Open);
  if (eventName == QLatin1String("MouseDown")) return bool(MouseDown);
  if (eventName == QLatin1String("MouseEnter")) return bool(MouseEnter);
  if (eventName == QLatin1String("MouseExit")) return bool(MouseExit);
  if (eventName == QLatin1String("MouseUp")) return bool(MouseUp);
  return false;
}

void HyperlinkLabel::Event_Opening() {
  // Measured with the label's font name and size only: bold and italic are not copied.
  QFont measuring;
  measuring.setFamily(font().family());
  // A font sized in points reports a pixel size of -1, so the point size is copied instead.
  if (font().pixelSize() > 0)
    measuring.setPixelSize(font().pixelSize());
  else
    measuring.setPointSizeF(font().pointSizeF());
  const QFontMetricsF metrics(measuring);

  // With LineMouseover the underline waits for the pointer to enter.
  if (!LineMouseover) SetUnderline(UnderlineLink);
  SetTextColor(LinkColor);

  const qreal textWidth = metrics.horizontalAdvance(text());
  qreal textHeight =
      metrics.boundingRect(QRectF(0, 0, 2000, 1e6), Qt::TextWordWrap, text()).height();
  // An empty text still gets one line's height.
  if (text().isEmpty()) textHeight = metrics.height();
  // Cut toward zero: a text 57.8 wide gives 67.
  resize(int(std::trunc(textWidth + 10)), int(std::trunc(textHeight + 10)));

  if (Open) Open(this);
}

void HyperlinkLabel::Event_MouseEnter() {
  SetTextColor(HighlightColor);
  if (MousePointer) setCursor(Qt::PointingHandCursor);
  if (ShowTooltipURL) setToolTip(TooltipAddress());
  if (LineMouseover) SetUnderline(UnderlineLink);
  if (MouseEnter) MouseEnter(this);
}

void HyperlinkLabel::Event_MouseExit() {
  SetTextColor(LinkColor);
  if (LineMouseover) SetUnderline(false);
  if (MouseExit) MouseExit(this);
}

bool HyperlinkLabel::Event_MouseDown(int x, int y) {
  SetTextColor(HighlightColor);
  if (MouseDown) MouseDown(this, x, y);
  return true;  // claims the press, so that the release comes here
}

void HyperlinkLabel::Event_MouseUp(int x, int y) {
  // The edges count as outside: in a label 67 wide, x must be 1 to 66.
  const bool inside = 0 < x && 0 < y && x < width() && y < height();
  if (inside) Zafo::OpenURL(OpenedAddress());
  SetTextColor(LinkColor);
  if (MouseUp) MouseUp(this, x, y);
}
