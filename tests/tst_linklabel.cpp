/*
 * Sends press, release and hover events to LinkLabel and MailLabel and compares their size,
 * colours, tooltip, underline and opened address with what is expected. A URL hook, installed
 * before a test function or data row and taken out after it, writes the addresses into opened,
 * which the tests read back. Labels are children of a fresh window, so nothing carries over from
 * one test to the next. A label has to go through Zafo::Label::Open() before its size or its
 * reaction to the mouse is checked, since opening replaces the design size.
 */
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/LinkLabel.h"
#include "app/MailLabel.h"
#include "platform/services/UrlOpener.h"
#include "support/Pointer.h"
#include "testmain.h"

class TestLinkLabel : public QObject {
  Q_OBJECT
  QStringList opened;
  // Owns the labels through the Qt parent relation; tests use plain pointers and must not delete
  // them.
  std::unique_ptr<QWidget> window;

  template <class L>
  L* makeLabel(const QString& text) {
    auto* l = new L(window.get());
    l->setText(text);
    l->setGeometry(10, 10, 300, 80);  // the design size is replaced at opening
    return l;
  }

 private slots:
  void init() {
    opened.clear();
    // The lambda captures this, so cleanup() has to take the hook out again.
    Zafo::SetUrlOpenerHook([this](const QString& a) { opened << a; });
    window = std::make_unique<QWidget>();
    window->resize(400, 200);
  }
  void cleanup() {
    // Deletes the labels as well, while the hook is still in place.
    window.reset();
    Zafo::SetUrlOpenerHook(nullptr);
  }

  void opensItsSizeFromTheText() {
    auto* l = makeLabel<LinkLabel>(QStringLiteral("www.zafo.example"));
    l->setFont(QFont(QApplication::font().family(), 13, QFont::Bold));
    // No width is -1, so the later comparison also fails if the handler never runs.
    int openedWidth = -1;
    l->Open = [&](HyperlinkLabel* self) { openedWidth = self->width(); };
    // The callable member Open hides the method of the same name in the base class, which is why
    // the call is qualified.
    l->Zafo::Label::Open();
    QFont measuring(QApplication::font().family());
    measuring.setPointSizeF(13);  // name and size only, not bold
    const QFontMetricsF m(measuring);
    // The sum is cut, not rounded: an advance of 87.6 gives 97.6 and so a width of 97.
    QCOMPARE(l->width(), int(std::trunc(m.horizontalAdvance(l->text()) + 10)));
    QCOMPARE(
        l->height(),
        int(std::trunc(
            m.boundingRect(QRectF(0, 0, 2000, 1e6), Qt::TextWordWrap, l->text()).height() + 10)));
    QCOMPARE(l->pos(), QPoint(10, 10));
    QCOMPARE(openedWidth, l->width());  // Open comes after the sizing
    QVERIFY(l->Underline());
    QCOMPARE(l->TextColor(), Zafo::Color(0x0000FF));

    auto* empty = makeLabel<LinkLabel>(QString());
    empty->Zafo::Label::Open();
    // An empty text has an advance of 0, which leaves the 10 extra pixels.
    QCOMPARE(empty->width(), 10);
  }

  void releaseInsideOpensStrictly() {
    auto* l = makeLabel<LinkLabel>(QStringLiteral("Link"));
    l->URL = QStringLiteral("https://www.zafo.example/a b");
    l->Zafo::Label::Open();
    QList<QPoint> ups;
    l->MouseUp = [&](Zafo::Label*, int x, int y) { ups << QPoint(x, y); };
    l->MouseDown = [](Zafo::Label*, int, int) { return false; };  // the window's answer
    window->show();
    // Read after opening, because the 300 x 80 from makeLabel no longer holds.
    const int w = l->width(), h = l->height();
    struct Case {
      QPoint at;
      bool opens;
    };
    // A release opens the link when 0 < x < w and 0 < y < h. Points with x = 0 or y = 0 lie on the
    // widget and still do not count; (w - 1, h - 1) is the last one that does.
    for (const Case& c :
         {Case{{0, 5}, false}, Case{{5, 0}, false}, Case{{w, 5}, false}, Case{{5, h}, false},
          Case{{w - 1, h - 1}, true}, Case{{w + 20, 40}, false}}) {
      opened.clear();
      ups.clear();
      QTest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
      QCOMPARE(l->TextColor(), l->HighlightColor);
      QTest::mouseRelease(l, Qt::LeftButton, {}, c.at);
      QCOMPARE(opened.size(), c.opens ? 1 : 0);
      if (c.opens) QCOMPARE(opened.first(), l->URL);  // unchanged
      QCOMPARE(l->TextColor(), l->LinkColor);
      // MouseUp reports the release point whether or not the link opens, even for w + 20 outside
      // the label.
      QCOMPARE(ups, QList<QPoint>{c.at});
    }
  }

  void hoverColoursTooltipAndUnderline() {
    auto* l = makeLabel<LinkLabel>(QStringLiteral("Link"));
    l->URL = QStringLiteral("https://www.zafo.example");
    l->setToolTip(QStringLiteral("Zur Homepage"));
    l->MousePointer = true;
    l->Zafo::Label::Open();
    int enters = 0, exits = 0;
    l->MouseEnter = [&](Zafo::Label*) { ++enters; };
    l->MouseExit = [&](Zafo::Label*) { ++exits; };
    ZafoTest::Hover(l, QPointF(3, 3));
    QCOMPARE(l->TextColor(), l->HighlightColor);
    QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(l->toolTip(), QStringLiteral("Zur Homepage"));  // ShowTooltipURL off
    ZafoTest::Unhover(l);
    QCOMPARE(l->TextColor(), l->LinkColor);
    QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);  // not set back
    QCOMPARE(enters, 1);
    QCOMPARE(exits, 1);

    // Set after opening, yet it takes effect at the next hover.
    l->ShowTooltipURL = true;
    ZafoTest::Hover(l, QPointF(3, 3));
    QCOMPARE(l->toolTip(), l->URL);

    auto* m = makeLabel<MailLabel>(QStringLiteral("Mail"));
    m->Mail = QStringLiteral("info@zafo.example");
    m->ShowTooltipURL = true;
    m->LineMouseover = true;
    // Outweighs LineMouseover: the line stays away during the hover too.
    m->UnderlineLink = false;
    m->Zafo::Label::Open();
    ZafoTest::Hover(m, QPointF(3, 3));
    QCOMPARE(m->toolTip(), m->Mail);  // the bare address
    QVERIFY(!m->Underline());
    ZafoTest::Unhover(m);
    QVERIFY(!m->Underline());

    auto* hoverLine = makeLabel<LinkLabel>(QStringLiteral("Link"));
    hoverLine->LineMouseover = true;
    hoverLine->Zafo::Label::Open();
    QVERIFY(!hoverLine->Underline());  // as designed until the first entry
    ZafoTest::Hover(hoverLine, QPointF(3, 3));
    QVERIFY(hoverLine->Underline());
    ZafoTest::Unhover(hoverLine);
    QVERIFY(!hoverLine->Underline());
  }

  void mailAddressIsComposedAndEncoded_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("address");
    // clang-format off
    QTest::newRow("subject only") << "Zafo Feedback" << "" << "mailto:info@zafo.example?subject=Zafo%20Feedback";
    QTest::newRow("message only") << "" << "Hallo" << "mailto:info@zafo.example?body=Hallo";
    // An ampersand inside a value becomes %26 so that it does not start a new field, and a bare
    // line feed goes out as the pair %0D%0A.
    QTest::newRow("both") << "A&B" << "x=1\ny" << "mailto:info@zafo.example?subject=A%26B&body=x%3D1%0D%0Ay";
    // With no field to add, the question mark is left out too.
    QTest::newRow("neither") << "" << "" << "mailto:info@zafo.example";
    QTest::newRow("umlaut") << "Grüße" << "" << "mailto:info@zafo.example?subject=Gr%C3%BC%C3%9Fe";
    // clang-format on
  }
  void mailAddressIsComposedAndEncoded() {
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(QString, address);
    auto* m = makeLabel<MailLabel>(QStringLiteral("Schreiben Sie uns"));
    m->Mail = QStringLiteral("info@zafo.example");
    m->Subject = subject;
    m->Message = message;
    m->Zafo::Label::Open();
    window->show();
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(3, 3));
    // Comparing whole lists also proves that one click opens one address.
    QCOMPARE(opened, QStringList{address});
  }

  void addressCharactersCannotAddFields() {
    auto* m = makeLabel<MailLabel>(QStringLiteral("Mail"));
    m->Mail = QStringLiteral("a?subject=x@zafo.example");
    // The question mark and equals sign of the address are encoded, while the @ stays as it is.
    QCOMPARE(m->OpenedAddress(), QStringLiteral("mailto:a%3Fsubject%3Dx@zafo.example"));
  }

  void eventsAreReportedAsImplemented() {
    auto* l = makeLabel<LinkLabel>(QStringLiteral("Link"));
    QVERIFY(!l->IsEventImplemented("Open"));
    // An empty handler is enough to count as implemented; what matters is that one is assigned.
    l->Open = [](HyperlinkLabel*) {};
    l->MouseUp = [](Zafo::Label*, int, int) {};
    QVERIFY(l->IsEventImplemented("Open"));
    QVERIFY(l->IsEventImplemented("MouseUp"));
    QVERIFY(!l->IsEventImplemented("MouseDown"));
    QVERIFY(!l->IsEventImplemented("Paint"));
  }
};

ZAFO_TEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
