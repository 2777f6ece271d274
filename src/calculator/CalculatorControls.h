// What the two calculator windows, the main window and the compact window, share of their
// calculation: the four controls it works on, the handlers of the two amount fields, and
// the copy of the amount texts that the switch between the windows makes both ways.
#pragma once

#include <QString>

class QObject;

namespace Zafo {

class ComboBox;
class Label;
class TextField;

// The controls of one calculator window that the calculation reads and writes.
struct CalculatorControls {
  TextField* net;    // txtNetto
  Label* vat;        // lblZafoAnteil
  TextField* gross;  // txtBrutto
  ComboBox* rate;    // cmbSteuer
};

// Copies the net, VAT and gross texts, in this order, from one window's controls into the
// other's, unchanged: nothing is reformatted or recalculated. The rate row is left to the
// caller, which hands it over before or after the texts.
void CopyAmountTexts(const CalculatorControls& from, const CalculatorControls& to);

// Makes the rate box show rateText, the rate the amounts beside it were computed with:
// the selected row stays when its text is rateText; otherwise rateText stands in the box
// as a typed rate would. The selected row is set by the caller first.
void ShowRate(ComboBox* box, const QString& rateText);

// The amount field that the user typed into last: the one the shown amounts come from.
enum class AmountSource { Net, Gross };

// The handlers of the two amount fields, one body for both calculator windows. A window
// derives from this class, names its controls through Calculator() and binds the fields'
// events to these handlers.
class AmountFieldHandlers {
 public:
  virtual ~AmountFieldHandlers() = default;

  // The window's own controls; valid once they are built.
  virtual CalculatorControls Calculator() const = 0;

  // Net to gross from the released field's text and the rate box's text: writes the gross
  // field, then the VAT label, then plays the key sound.
  virtual void txtNetto_KeyUp(TextField* field, const QString& key);
  // Gross to net: writes the VAT label, then the net field, then plays the key sound.
  virtual void txtBrutto_KeyUp(TextField* field, const QString& key);
  // A change of the field's text by the user that no key release reports (pointer, menu,
  // drop): computes as the key release would, without the key sound.
  virtual void txtNetto_TextEdited(TextField* field);
  virtual void txtBrutto_TextEdited(TextField* field);
  // Reformats the text of the field that lost the focus; an empty field stays empty.
  virtual void txtNetto_FocusLost(TextField* field);
  virtual void txtBrutto_FocusLost(TextField* field);
  // True (the key is taken) for Return only; every other key reaches the field.
  virtual bool txtNetto_KeyDown(TextField* field, const QString& key);
  virtual bool txtBrutto_KeyDown(TextField* field, const QString& key);

  // The amounts shown always belong to the rate shown. A new rate (a row picked from the
  // list, a key released in the rate box, any other change of its text by the user, a
  // rebuilt list without the shown rate) recomputes from the amount field typed into
  // last, the net field when neither was, exactly as a key release there would; with both
  // amount fields empty it leaves them empty.
  AmountSource TypedLast() const { return typedLast_; }
  void SetTypedLast(AmountSource source) { typedLast_ = source; }
  void RecomputeForRate();
  // Binds the rate box's picks, key releases and other edits to RecomputeForRate and
  // records which amount field the user edits; context is the window, which owns the
  // controls.
  void BindRateBox(QObject* context);
  // Replaces the rate box's rows by the pieces of the rate text. A list whose rows are
  // the same leaves the box as it is (a typed rate included); otherwise the shown rate
  // stays selected when it is a row of the new list, and else row 0 is selected (none for
  // an empty list) and the amounts are recomputed for it.
  void RebuildRates(const QString& rates);

 private:
  void NetToGrossFrom(TextField* field);
  void GrossToNetFrom(TextField* field);

  AmountSource typedLast_ = AmountSource::Net;
};

}  // namespace Zafo
