# What the tour expects of the program, each fact stated once; sourced by run-tour.sh
# once its arguments are read. The settings keys with their fresh values and the default
# rates are read from the program's own sources (read_settings_table below), so a new
# setting or another default rate needs no change to the tour.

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

# ---------------------------------------------------------------------------------------
# Rates

# The rates the tour's amounts are computed at: rate_first, the first default rate, which
# a new calculation selects; rate_other, another default rate, typed into a rate box and
# picked from one; rate_added, the rate the tour adds on the rate-list page.
readonly rate_first=19
readonly rate_other=7
readonly rate_added=16

# ---------------------------------------------------------------------------------------
# The settings file, read from the program's sources

readonly source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The key that the main window's opening stores before the table's keys, and its value.
readonly opening_key=Name
readonly opening_value=Zafo

settings_keys=()             # the keys in the file's order
declare -A settings_fresh=() # key -> the text a fresh file holds
default_rates=""             # the rate list of a fresh installation, as one text
default_rate_rows=()         # its rows

# string_constant NAME: the text of the string constant NAME (`NAME = "...";`) in the
# program's headers; fails unless exactly one plain string is found.
string_constant() {
  local found
  found=$(grep -hoE "\\b$1 = \"[^\"\\\\]*\";" "$source_root"/src/*/*.h)
  [ -n "$found" ] && [ "$(wc -l <<<"$found")" = 1 ] || return 1
  found=${found#*\"}
  printf '%s' "${found%\";}"
}

# read_settings_table: fills the settings lists above from the rows of kStoredSettings
# in src/app/StoredSettings.cpp ({"key", default text, &App::member}) and DefaultRates in
# src/core/RateList.h. A table it cannot read stops the tour, with the reason.
read_settings_table() {
  local file="$source_root/src/app/StoredSettings.cpp" table rows row key value constant members
  table=$(sed -n '/kStoredSettings\[\] = {/,/^};/p' "$file" 2>/dev/null | tr -s ' \n' '  ')
  rows=$(grep -oE '\{ ?"[A-Za-z0-9_]+", ?("[^"\\]*"|[A-Za-z_][A-Za-z0-9_:]*), ?&App::[A-Za-z0-9_]+ ?\}' \
    <<<"$table")
  members=$(grep -o '&App::' <<<"$table" | wc -l)
  if [ -z "$rows" ] || [ "$(wc -l <<<"$rows")" != "$members" ]; then
    echo "tour: the rows of kStoredSettings in $file cannot be read" >&2
    return 1
  fi
  settings_keys=("$opening_key")
  settings_fresh=([$opening_key]=$opening_value)
  while read -r row; do
    row=${row#\{}
    row=${row# }
    key=${row%%\",*}
    key=${key#\"}
    value=${row#*\",}
    value=${value# }
    value=${value%%, &App::*}
    value=${value%%,&App::*}
    if [ "${value#\"}" != "$value" ]; then
      value=${value#\"}
      value=${value%\"}
    elif constant=$(string_constant "${value##*::}"); then
      value=$constant
    else
      echo "tour: the default of $key in $file ($value) cannot be read" >&2
      return 1
    fi
    settings_keys+=("$key")
    settings_fresh[$key]=$value
  done <<<"$rows"
  if ! default_rates=$(string_constant DefaultRates); then
    echo "tour: DefaultRates cannot be read from the program's headers" >&2
    return 1
  fi
  IFS=';' read -r -a default_rate_rows <<<"$default_rates"
}
read_settings_table || exit 1

if [ "${default_rate_rows[0]:-}" != "$rate_first" ] ||
   [[ " ${default_rate_rows[*]} " != *" $rate_other "* ]]; then
  echo "tour: the tour's amounts are computed at the rates $rate_first (the first default" \
    "rate) and $rate_other (another), but the default rates are \"$default_rates\"" >&2
  exit 1
fi

# What the settings file holds after the tour where it differs from a fresh file (a key
# may be a pattern): a save writes an empty yes/no value as False and an unset colour as
# &h00000000; the tour adds rate_added to the rate list and gives five stars.
readonly rates_after_adding="$default_rates;$rate_added"
readonly settings_after_tour=(settBrutto=False 'Farbe*=&h00000000'
  "settZafoSatz=$rates_after_adding" AppBewertung=5)
