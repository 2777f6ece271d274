// The new calculation of both calculator windows (the main window's "Neu" and the compact
// window's new-calculation icon): the same steps in the same order with the same texts.
#pragma once

#include "calculator/CalculatorControls.h"

namespace Zafo {

// The sound played on a new calculation when App::settSoundNEU is on.
inline constexpr const char* NewCalculationSoundFile = "announcement-sound-21466.mp3";

// Empties the net field, then the gross field, selects the first rate, sets the VAT amount
// to "0,00", gives the keyboard focus to the net field (App::settNetto) or the gross
// field, and plays the announcement sound when App::settSoundNEU is on and its file
// exists. Nothing is recalculated.
void NewCalculation(const CalculatorControls& controls);

}  // namespace Zafo
