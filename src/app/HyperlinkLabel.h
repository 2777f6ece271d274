// What LinkLabel and MailLabel share: a label that shows its text as a link, sizes itself
// to its text when it opens, lights up while hovered or pressed, and opens its address
// when a press is released inside it. Each step ends by raising the label's own event for
// the holding window (Open, MouseEnter, MouseExit, MouseDown, MouseUp), when set.
#pragma once

#include <QString>
#include <functional>

#include "platform/services/Color.h"
#include "platform/services/Controls.h"

class HyperlinkLabel : public Zafo::Label {
  Q_OBJECT
 public:
  explicit HyperlinkLabel(QWidget* parent = nullptr);

  Zafo::Color LinkColor = 0x0000FF;
  Zafo::Color HighlightColor = 0x0080FF;
  bool UnderlineLink = true;
  bool MousePointer = false;    // finger pointer while hovered
  bool ShowTooltipURL = false;  // the address as tooltip while hovered
  bool LineMouseover = false;   // underline only while hovered

  // Raised at the end of the opening, after the label has sized itself.
  std::function<void(HyperlinkLabel*)> Open;
  // MouseDown, MouseEnter, MouseExit and MouseUp are the Label's handler members; the
  // result of MouseDown is not used (the label always claims the press).

  // Whether the holding window has attached a handler to the named event. Kept as an entry
  // point of the label's interface; nothing in the program calls it.
  bool IsEventImplemented(const QString& eventName) const;

  // The address shown as tooltip (URL, or the bare e-mail address).
  virtual QString TooltipAddress() const = 0;
  // The address that a click opens.
  virtual QString OpenedAddress() const = 0;

 protected:
  void Event_Opening() override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
};
