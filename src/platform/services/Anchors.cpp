/*
 * Repositions controls when their parent is resized. Anchor finds or creates the parent's single
 * event filter and records the control's geometry with the parent's size. Each resize computes
 * from that record, not from the current geometry, so a control squeezed to nothing regains its
 * size.
 */
#include "platform/services/Anchors.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace Zafo {
namespace {

struct Anchored {
  QPointer<QWidget> control;
  QRect design;
  QSize parentDesign;
  Qt::Edges edges;
};

// One filter per parent holds the anchored children of that parent.
class AnchorFilter : public QObject {
 public:
  explicit AnchorFilter(QWidget* parent) : QObject(parent), parent_(parent) {
    parent->installEventFilter(this);
  }
  void Add(const Anchored& a) {
    // Anchoring a control again replaces its record, making its present geometry the new design.
    std::erase_if(items_, [&](const Anchored& i) { return i.control == a.control; });
    items_.push_back(a);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent_ && event->type() == QEvent::Resize) Apply();
    return false;
  }

 private:
  // Near and far edge: the control stretches; far edge only: it moves; otherwise it stays.
  static void Axis(bool near, bool far, int pos, int len, int parentDesign, int parentNow,
                   int& outPos, int& outLen) {
    // Negative when the parent has shrunk: from 400 to 350 gives -50, so a control at 300 and 80
    // wide either narrows to 30 or moves to 250.
    const int grow = parentNow - parentDesign;
    outPos = pos;
    outLen = len;
    if (near && far) {
      outLen = qMax(0, len + grow);
    } else if (far) {
      outPos = pos + grow;
    }
  }
  void Apply() {
    const QSize now = parent_->size();
    for (const Anchored& a : items_) {
      if (!a.control) continue;
      int x, w, y, h;
      Axis(a.edges & Qt::LeftEdge, a.edges & Qt::RightEdge, a.design.x(), a.design.width(),
           a.parentDesign.width(), now.width(), x, w);
      Axis(a.edges & Qt::TopEdge, a.edges & Qt::BottomEdge, a.design.y(), a.design.height(),
           a.parentDesign.height(), now.height(), y, h);
      a.control->setGeometry(x, y, w, h);
    }
  }

  QWidget* parent_;
  std::vector<Anchored> items_;
};

}  // namespace

void Anchor(QWidget* control, Qt::Edges edges) {
  QWidget* parent = control->parentWidget();
  if (!parent) return;
  AnchorFilter* filter = nullptr;
  // A failed cast leaves filter null, so it is null after the loop when no child matches.
  for (QObject* child : parent->children())
    if ((filter = dynamic_cast<AnchorFilter*>(child))) break;
  if (!filter) filter = new AnchorFilter(parent);
  filter->Add({control, control->geometry(), parent->size(), edges});
}

}  // namespace Zafo
