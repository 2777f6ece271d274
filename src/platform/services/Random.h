// The program's shared random source. Tests replace the draws with a hook.
#pragma once

#include <functional>

namespace Zafo {

// A whole number from low to high, both included (low when high < low).
int RandomInRange(int low, int high);

// While a hook is set, RandomInRange returns what it answers for the range (kept within
// the range).
using RandomHook = std::function<int(int low, int high)>;
void SetRandomHook(RandomHook hook);

}  // namespace Zafo
