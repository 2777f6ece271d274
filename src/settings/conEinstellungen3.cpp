/*
 * Builds the page that edits the rate list and turns button presses into changes of the table's
 * rows. The table is the working copy: adding, deleting and resetting touch only its rows, while
 * the setting in App is read at opening and written at closing. Opening has to come before
 * closing, because the constructor fills the table with the default rows and closing would store
 * those.
 */
#include "settings/conEinstellungen3.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <limits>

#include "app/App.h"
#include "app/Pictures.h"
#include "core/RateList.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/KitStyle.h"
#include "platform/services/Rectangle.h"
#include "settings/ZeilenVerketten.h"

namespace {

// Appends below the existing rows and clears nothing, so a caller that wants to replace the list
// sets the row count to 0 first. With 3 rows present, the first new text goes to row 3. The table
// takes ownership of each item.
void setRows(QTableWidget* list, const QStringList& rows) {
  for (const QString& text : rows) {
    const int row = list->rowCount();
    list->insertRow(row);
    list->setItem(row, 0, new QTableWidgetItem(text));
  }
}

// The selected row's index, -1 when no row is selected.
int selectedRow(const QTableWidget* list) {
  const QModelIndexList rows = list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace

conEinstellungen3::conEinstellungen3() : SettingsPage(QSize(665, 313)) {
  Layout();
  CreateControls();
}

void conEinstellungen3::Layout() { setObjectName(QStringLiteral("conEinstellungen3")); }

void conEinstellungen3::CreateControls() { _CreateControls0(); }

void conEinstellungen3::_CreateControls0() {
  auto* rect =
      controls_.Add<Zafo::Rectangle>("Rectangle1", this, {0, 0, 665, 40}, this, Zafo::AnchorLTR);
  SettingsUi::HeadingBand(rect);

  auto* label1 =
      controls_.Add<Zafo::Label>("Label1", rect, {20, 10, 625, 20}, this, Zafo::AnchorLTR);
  SettingsUi::Heading(label1, QStringLiteral("Zafo.-Sätze konfigurieren"));

  auto* label2 =
      controls_.Add<Zafo::Label>("Label2", this, {20, 52, 625, 25}, this, Zafo::AnchorLTR);
  SettingsUi::BodyText(label2,
                       QStringLiteral("Hier haben Sie die Möglichkeit, die Zafo.-Sätze frei zu "
                                      "verändern und / oder zu ergänzen."));

  auto* list =
      controls_.Add<QTableWidget>("ListBox1", this, {20, 89, 148, 172}, this, Zafo::AnchorLT);
  list->setColumnCount(1);
  list->setHorizontalHeaderLabels({QStringLiteral("Zafo.-Sätze")});
  list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  list->horizontalHeader()->setSectionsClickable(false);
  list->horizontalHeader()->setSectionsMovable(false);
  list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list->verticalHeader()->setVisible(false);
  list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setDragDropMode(QAbstractItemView::NoDragDrop);
  // Sorting stays off so that rows keep the order in which they were added; with it on, setItem
  // could move a row while setRows is filling it.
  list->setSortingEnabled(false);
  list->setShowGrid(false);
  list->setWordWrap(false);
  // Tab leaves the list for the next control instead of moving from cell to cell, which the tab
  // order set below relies on.
  list->setTabKeyNavigation(false);
  setRows(list, Zafo::DefaultRateRows());

  auto* field = controls_.Add<QLineEdit>("txtSatz", this, {199, 89, 151, 22}, this, Zafo::AnchorLT);
  field->setPlaceholderText(QStringLiteral("Neuer Wert"));
  field->setFont(Zafo::SystemFont(0, true));
  field->setAlignment(Qt::AlignCenter);
  field->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  {
    // Both colours are set together so that the text stays black on white whatever palette the
    // system supplies.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Zafo::ToQColor(0xFFFFFF));
    pal.setColor(QPalette::Text, Zafo::ToQColor(0x000000));
    field->setPalette(pal);
  }

  // The column steps by 34, 22 for the control and 12 for the gap: 89, 123, 157, 191.
  auto* add = controls_.Add<DesktopCustomButton>("btnHinzu", this, {199, 123, 151, 22}, this,
                                                 Zafo::AnchorLT);
  Zafo::Kit::InlinePushButtonStyle(add, QStringLiteral("Hinzufügen"), Zafo::plus2x());
  auto* remove = controls_.Add<DesktopCustomButton>("Button1", this, {199, 157, 151, 22}, this,
                                                    Zafo::AnchorLT);
  Zafo::Kit::InlinePushButtonStyle(remove, QStringLiteral("Löschen"), Zafo::minus2x());
  auto* reset = controls_.Add<DesktopCustomButton>("Button2", this, {199, 191, 151, 22}, this,
                                                   Zafo::AnchorLT);
  Zafo::Kit::InlinePushButtonStyle(reset, QStringLiteral("Standard"), Zafo::loopcircular2x());

  auto* grid = controls_.Add<DesktopCustomCheckBox>("CheckBox1", this, {20, 273, 148, 22}, this,
                                                    Zafo::AnchorLT);
  Zafo::Kit::CheckBoxStyle(grid, QStringLiteral("Gitter anzeigen"));
  grid->SetValue(false);

  // Tab order as designed: the list, then the field (the kit controls take no focus).
  setTabOrder(list, field);

  // Connected after SetValue(false), so the initial value cannot trigger the handler.
  connect(add, &DesktopCustomButton::Pressed, this, &conEinstellungen3::btnHinzu_Pressed);
  connect(remove, &DesktopCustomButton::Pressed, this, &conEinstellungen3::Button1_Pressed);
  connect(reset, &DesktopCustomButton::Pressed, this, &conEinstellungen3::Button2_Pressed);
  connect(grid, &DesktopCustomCheckBox::ValueChanged, this,
          &conEinstellungen3::CheckBox1_ValueChanged);
}

// The name and type must match those given to Add in _CreateControls0; the same holds for the
// accessors below.
Zafo::Rectangle* conEinstellungen3::Rectangle1() const {
  return controls_.Get<Zafo::Rectangle>("Rectangle1");
}
Zafo::Label* conEinstellungen3::Label1() const { return controls_.Get<Zafo::Label>("Label1"); }
Zafo::Label* conEinstellungen3::Label2() const { return controls_.Get<Zafo::Label>("Label2"); }
QTableWidget* conEinstellungen3::ListBox1() const {
  return controls_.Get<QTableWidget>("ListBox1");
}
QLineEdit* conEinstellungen3::txtSatz() const { return controls_.Get<QLineEdit>("txtSatz"); }
DesktopCustomButton* conEinstellungen3::btnHinzu() const {
  return controls_.Get<DesktopCustomButton>("btnHinzu");
}
DesktopCustomButton* conEinstellungen3::Button1() const {
  return controls_.Get<DesktopCustomButton>("Button1");
}
DesktopCustomButton* conEinstellungen3::Button2() const {
  return controls_.Get<DesktopCustomButton>("Button2");
}
DesktopCustomCheckBox* conEinstellungen3::CheckBox1() const {
  return controls_.Get<DesktopCustomCheckBox>("CheckBox1");
}

void conEinstellungen3::Event_Opening() {
  // Without this the stored rates would be appended to the default rows from construction.
  ListBox1()->setRowCount(0);
  setRows(ListBox1(), Zafo::SplitZafoSatz(Zafo::CheckedApp().settZafoSatz));
}

void conEinstellungen3::btnHinzu_Pressed(DesktopCustomButton*) {
  const QString text = txtSatz()->text();
  // The text is added as typed, without trimming; an empty field gives an empty row.
  setRows(ListBox1(), {text});
  txtSatz()->setText(QString());
}

void conEinstellungen3::Button1_Pressed(DesktopCustomButton*) {
  if (selectedRow(ListBox1()) == -1) return;
  ListBox1()->removeRow(selectedRow(ListBox1()));
  // Qt can select a neighbouring row after a removal; clearing that makes a second press delete
  // nothing until the user selects again.
  ListBox1()->clearSelection();
}

// Resets only the table; the setting keeps its old value until the page closes.
void conEinstellungen3::Button2_Pressed(DesktopCustomButton*) {
  ListBox1()->setRowCount(0);
  setRows(ListBox1(), Zafo::DefaultRateRows());
}

// Affects the display only: the state is not stored, and a new page starts without grid lines.
void conEinstellungen3::CheckBox1_ValueChanged(DesktopCustomCheckBox* sender, bool) {
  ListBox1()->setShowGrid(sender->Value());
  ListBox1()->viewport()->update();
}

void conEinstellungen3::Event_Closing() {
  // The setting is written before the save is requested; the window's own closing step later
  // rebuilds the main window's rates from it.
  Zafo::CheckedApp().settZafoSatz = ZeilenVerketten(ListBox1());
  SaveSettingsThroughMainWindow();
}
