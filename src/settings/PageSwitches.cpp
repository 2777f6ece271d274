#include "settings/PageSwitches.h"

#include "settings/conEinstellungen1.h"
#include "settings/conEinstellungen2.h"

namespace {

// The radio pair loads chkNetto first: with both flags set (an edited file) the radio
// rule leaves chkBrutto selected.
const Zafo::PageSwitch kPageSwitches[] = {
    {&conEinstellungen1::staticMetaObject, "chkBewertung", &App::settBewertungszufall},
    {&conEinstellungen1::staticMetaObject, "chkAutoUpdate", &App::settAutoUpdate},
    {&conEinstellungen2::staticMetaObject, "chkNetto", &App::settNetto},
    {&conEinstellungen2::staticMetaObject, "chkBrutto", &App::settBrutto},
    {&conEinstellungen2::staticMetaObject, "chkSoundNEU", &App::settSoundNEU},
    {&conEinstellungen2::staticMetaObject, "chkSoundTippen", &App::settSoundTippen},
};

}  // namespace

namespace Zafo {

std::span<const PageSwitch> PageSwitches() { return kPageSwitches; }

}  // namespace Zafo
