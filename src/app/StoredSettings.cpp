#include "app/StoredSettings.h"

#include <variant>

#include "app/App.h"
#include "core/GraffitiSettings.h"
#include "core/RateList.h"

namespace {

// The App properties kept in the settings file: key, the text a missing key loads as, and
// the property. Loading and saving both run through this table, in its order.
struct StoredSetting {
  const char* key;
  const char* defaultText;
  std::variant<bool App::*, Zafo::Color App::*, QString App::*, double App::*> member;
};

const StoredSetting kStoredSettings[] = {
    {"settBewertung", "False", &App::settBewertungszufall},
    {"settAutoUpdateCheck", "True", &App::settAutoUpdate},
    {"settNetto", "True", &App::settNetto},
    {"settBrutto", "", &App::settBrutto},
    {"FarbeNettoKopf", "", &App::FarbeNettoKopf},
    {"FarbeNettoText", "", &App::FarbeNettoText},
    {"FarbeNettoHaupt", "", &App::FarbeNettoHaupt},
    {"FarbeSteuerKopf", "", &App::FarbeSteuerKopf},
    {"FarbeSteuerText", "", &App::FarbeSteuerText},
    {"FarbeSteuerHaupt", "", &App::FarbeSteuerHaupt},
    {"FarbeBruttoKopf", "", &App::FarbeBruttoKopf},
    {"FarbeBruttoText", "", &App::FarbeBruttoText},
    {"FarbeBruttoHaupt", "", &App::FarbeBruttoHaupt},
    {"settSoundNEU", "True", &App::settSoundNEU},
    {"settSoundTippen", "False", &App::settSoundTippen},
    {"settZafoSatz", Zafo::DefaultRates, &App::settZafoSatz},
    {"AppBewertung", "", &App::Bewertung},
};

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for compilers without deduction from aggregate initialisation (clang before 17).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

namespace Zafo {

void LoadStoredSettings(GraffitiSettings& s) {
  ::App& a = CheckedApp();
  // Missing keys store their default text; the batch writes the file once for all of
  // them, so a folder that cannot be written reports once, not once per key.
  GraffitiSettings::SaveBatch batch(s);
  for (const StoredSetting& setting : kStoredSettings) {
    const GraffitiSettings::Value value =
        s.GetValue(QString::fromLatin1(setting.key), QString::fromLatin1(setting.defaultText));
    std::visit(Overloaded{
                   [&](bool App::*m) { a.*m = value.ToBoolean(); },
                   [&](Color App::*m) { a.*m = value.ToColor(); },
                   [&](QString App::*m) { a.*m = value.ToText(); },
                   [&](double App::*m) { a.*m = value.ToDouble(); },
               },
               setting.member);
  }
}

void SaveStoredSettings(GraffitiSettings& s) {
  const ::App& a = CheckedApp();
  using Value = GraffitiSettings::Value;
  {
    // Every key in one write of the file, with at most one error box.
    GraffitiSettings::SaveBatch batch(s);
    for (const StoredSetting& setting : kStoredSettings) {
      const Value value = std::visit(Overloaded{
                                         [&](bool App::*m) { return Value(a.*m); },
                                         [&](Color App::*m) { return Value::FromColor(a.*m); },
                                         [&](QString App::*m) { return Value(a.*m); },
                                         [&](double App::*m) { return Value(a.*m); },
                                     },
                                     setting.member);
      s.SetValue(QString::fromLatin1(setting.key), value);
    }
  }
  if (a.settLoeschen) s.Erase(true);
}

}  // namespace Zafo
