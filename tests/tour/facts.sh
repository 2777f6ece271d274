# What the tour expects of the program, each fact stated once; sourced by run-tour.sh
# once its arguments are read.

# ---------------------------------------------------------------------------------------
# Window titles

# The version comes from the build (--build version=...), as the program's does.
readonly product="Zafo. 2024"
readonly title_main="$product V${build[version]:-}  (Windows)"
readonly title_compact=$product
readonly title_settings="Einstellungen"
readonly title_about="Copyright"
readonly title_update="Online-Update"
readonly title_rating="Bewertung"
readonly title_quit="Programm beenden"

# ---------------------------------------------------------------------------------------
# The main toolbar and its menus

# The toolbar's items from left to right, "|" for a separator (the flexible space before
# "Hilfe" draws nothing).
readonly toolbar_items=(tbNeu tbKopieren '|' tbAnsicht '|' tbInfo tbMehr '|' tbUpdate
  tbEinstellungen '|' tbPlix '|' tbHilfe tbBeenden)

# The entries of the toolbar's drop-down menus, menu_<button>, from the top; the arrow
# keys skip the separators, so they are not listed.
readonly menu_tbKopieren=("Nettobetrag kopieren" "Zafo.-Anteil kopieren"
  "Bruttobetrag kopieren" "Berechnung kopieren")
readonly menu_tbMehr=("Homepage" "Finde uns bei Facebook" "Bewerten Sie unser Programm"
  "Supportforum" "Spende für $product")

# menu_position BUTTON CAPTION: the place (from 1) of CAPTION in the menu of BUTTON.
menu_position() {
  local -n entries="menu_$1"
  local i
  for i in "${!entries[@]}"; do
    [ "${entries[$i]}" = "$2" ] && { echo $((i + 1)); return 0; }
  done
  return 1
}

# ---------------------------------------------------------------------------------------
# The copied calculation

# calculation_text NET VAT RATE GROSS: the text "Berechnung kopieren" puts on the
# clipboard, lines ending in CR LF.
calculation_text() {
  printf '%s (Netto)\r\n%s (%s%% Zafo.)\r\n%s (Brutto)' "$1" "$2" "$3" "$4"
}
