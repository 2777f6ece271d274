#include "platform/pack/PackStyle.h"

#include "platform/pack/GraffitiRating.h"

namespace Zafo::Pack {

void StarRatingStyle(GraffitiRating* rating) {
  rating->SetTextFont(QStringLiteral("System"));
  rating->SetTextSize(14);
  rating->SetTextColor(0x000000);
  rating->SetBackgroundColor(0xFFFFFF);
  rating->SetBorderColor(0xC8C8C8);
  rating->SetIconBackground(0xE1E1E1);
  rating->SetIconBorder(0x898989);
  rating->SetIconColor(0xFFFC79);
  rating->SetCaption(QStringLiteral("Bewerten"));
  rating->SetValueFormat(QStringLiteral("%1 Sterne"));
  rating->SetValue(GraffitiRating::NotRated);
  rating->SetView(0);
  rating->SetStyle(0);
  rating->setFocusPolicy(Qt::NoFocus);
}

}  // namespace Zafo::Pack
