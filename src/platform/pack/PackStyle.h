// The program's look of the component pack, as KitStyle is for the button kit.
#pragma once

class GraffitiRating;

namespace Zafo::Pack {

// The star rating of the main window and the rating window: the compact view reading
// "Bewerten" until rated, then "<n> Sterne"; yellow stars on light grey, black text in the
// system font at 14 pixels on white with a light grey border; not rated; no keyboard focus.
void StarRatingStyle(GraffitiRating* rating);

}  // namespace Zafo::Pack
