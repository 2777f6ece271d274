// The common ground of the settings window's four pages: an embeddable container that
// builds its controls when it is created and is opened and closed by the window that hosts
// it. Controls are kept by name and placed in page coordinates.
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/services/Anchors.h"
#include "platform/services/Controls.h"

class SettingsPage : public QWidget {
  Q_OBJECT
 public:
  // The page as designed: transparent, no focus of its own, tabbing among its controls.
  explicit SettingsPage(const QSize& designSize);

  // Run by the settings window once the page is placed in it, and when the window closes.
  virtual void Event_Opening() {}
  virtual void Event_Closing() {}

  // The page's size as designed; the window's accordion gives the page this height.
  QSize DesignSize() const { return designSize_; }

  // The control of that name (a nil-object failure when there is none).
  template <class T>
  T* Control(const QString& name) const {
    return controls_.Get<T>(name);
  }

 protected:
  // Registers a control that is no widget of the page (a dialog object) under its name.
  void RegisterControl(const QString& name, QObject* control) {
    control->setObjectName(name);
    controls_.Register(name, control);
  }
  // Creates a control on parent (the page or a control on it), registers it under its name
  // and places it at pageRect, given in page coordinates; anchors are to the parent.
  template <class T>
  T* AddControl(const QString& name, QWidget* parent, const QRect& pageRect, Qt::Edges anchors) {
    auto* control = new T(parent);
    control->setObjectName(name);
    controls_.Register(name, control);
    Zafo::PlaceInWindow(control, pageRect, this);
    Zafo::Anchor(control, anchors);
    return control;
  }

 private:
  QSize designSize_;
  Zafo::ControlTable controls_;
};

// Edges as the control tables name them.
inline constexpr Qt::Edges AnchorLT = Qt::LeftEdge | Qt::TopEdge;
inline constexpr Qt::Edges AnchorLTR = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
inline constexpr Qt::Edges AnchorAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// Has the main window save all settings (each page does so when it closes). During
// shutdown the main window may already be gone; then there is nothing to save through.
void SaveSettingsThroughMainWindow();
