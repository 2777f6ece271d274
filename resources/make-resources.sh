#!/usr/bin/env bash
# Makes every picture and sound that ships with Zafo, and the application icons:
#   resources/files/           the PNG pictures and MP3 sounds of the resource folder
#   resources/OPEN-ICONIC-LICENSE.txt
#   packaging/windows/Zafo.ico the executable's icon (7 images)
#   packaging/linux/icons/     the hicolor theme icons
# The output is committed; run this only to change it. The toolbar icons come from the
# MIT-licensed Open Iconic 1.1.1 set (npm package "open-iconic", checked against its
# pinned digest); everything else is drawn here.
#
# Needs (Debian 12): npm imagemagick librsvg2-bin icoutils sox lame fonts-dejavu-core
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
files="$root/resources/files"
win="$root/packaging/windows"
linux="$root/packaging/linux/icons/hicolor"

# The real ImageMagick, never a wrapper earlier in PATH.
IM=/usr/bin/convert
for tool in npm rsvg-convert icotool sox lame openssl "$IM"; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "make-resources: $tool is missing (see the package list at the top)" >&2
    exit 1
  }
done
"$IM" -version | grep -q ImageMagick || { echo "make-resources: $IM is no ImageMagick" >&2; exit 1; }
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
FONT_BOOK=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$FONT" ] && [ -f "$FONT_BOOK" ] || { echo "make-resources: DejaVu fonts missing" >&2; exit 1; }

# The palette.
STEEL='#4682B4'       # steel blue
STEEL_DARK='#2B5577'  # icon ink: steel blue, darkened for contrast on light toolbars
STEEL_LIGHT='#B0C4DE' # light steel blue
SKY='#ADD8E6'         # light blue

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Reproducible PNGs: no time stamps or other metadata, maximum compression.
# png ARGS... OUTPUT runs convert with ARGS, then writes OUTPUT that way.
png() {
  local out=${*: -1}
  "$IM" "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time \
    -define png:compression-level=9 "$out"
}

mkdir -p "$files" "$win" "$linux"
rm -f "$files"/*.png "$files"/*.mp3

# --- Open Iconic toolbar icons: 16, 32 and 48 px for scale factors 1, 2 and 3 ---------
( cd "$work" && npm pack --silent open-iconic@1.1.1 >/dev/null )
digest=$(openssl dgst -sha512 -binary "$work/open-iconic-1.1.1.tgz" | base64 -w0)
expected='OQNnNMDxg4q+Kl4+8FT9l+7ZUS2fhDe39inzT1J/lQTmSmrOLI3Fkm/QHu0ro83mIfAhgM+F3ZpuHw8vomHCmQ=='
[ "$digest" = "$expected" ] || { echo "make-resources: open-iconic digest mismatch" >&2; exit 1; }
tar -xzf "$work/open-iconic-1.1.1.tgz" -C "$work"
{
  echo "The toolbar and button icons in files/ are from Open Iconic 1.1.1"
  echo "(https://github.com/iconic/open-iconic), recoloured and rendered at 16, 32 and 48 px."
  echo "They are used under the following licence."
  echo
  cat "$work/package/ICON-LICENSE"
  echo
} >"$root/resources/OPEN-ICONIC-LICENSE.txt"

# Open Iconic name -> picture base name.
icons=(file:file2x account-login:accountlogin2x clipboard:clipboard2x
  cloud-download:clouddownload2x globe:globe2x info:info2x question-mark:questionmark2x
  eye:eye2x cog:cog2x arrow-circle-left:arrowcircleleft2x
  arrow-circle-right:arrowcircleright2x home:home2x loop-circular:loopcircular2x
  print:print2x x:x2x eyedropper:eyedropper2x trash:trash2x plus:plus2x minus:minus2x)
for pair in "${icons[@]}"; do
  src=${pair%%:*}
  base=${pair##*:}
  sed "s/<svg /<svg fill=\"$STEEL_DARK\" /" "$work/package/svg/$src.svg" >"$work/$src.svg"
  for scale in 1 2 3; do
    px=$((16 * scale))
    suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
    rsvg-convert -w "$px" -h "$px" "$work/$src.svg" -o "$work/$base$suffix.png"
    png "$work/$base$suffix.png" "PNG32:$files/$base$suffix.png"
  done
done

# --- Drawn pictures ------------------------------------------------------------------

# The application icon at a given size: a steel-blue tile with a white per-cent sign,
# with a light inner rim from 48 px up. Drawn at four times the size, then reduced.
app_icon() { # size out
  local s=$1 big=$((4 * $1))
  local r=$((big * 18 / 100)) m=$((big / 32))
  local pt=$((big * 62 / 100))
  local rim=()
  if [ "$s" -ge 48 ]; then
    local a=$((3 * m)) b=$((big - 3 * m - 1)) c=$((r - 2 * m))
    rim=(-fill none -stroke "$SKY" -strokewidth $((big / 64 + 1))
      -draw "roundrectangle $a,$a $b,$b $c,$c" -stroke none)
  fi
  "$IM" -size "${big}x${big}" xc:none \
    \( -size "${big}x${big}" gradient:'#5E98C8'-"$STEEL_DARK" \) \
    \( -size "${big}x${big}" xc:none -fill white \
       -draw "roundrectangle $m,$m $((big - m - 1)),$((big - m - 1)) $r,$r" \) \
    -delete 0 -alpha off -compose copy-opacity -composite -compose over \
    "${rim[@]}" \
    -fill white -font "$FONT" -pointsize "$pt" -gravity center \
    -annotate +0+$((big / 40)) '%' \
    -filter Lanczos -resize "${s}x${s}" "$work/icon-$s.png"
  png "$work/icon-$s.png" "PNG32:$2"
}
for s in 16 32 48 256; do app_icon "$s" "$work/app-$s.png"; done

# Plix_Icon: the maker's other product, a small code-like mark on a light tile, drawn on
# the 16 px grid so that it stays sharp.
png -size 16x16 xc:none -fill "$STEEL_LIGHT" -draw "roundrectangle 0,0 15,15 3,3" \
  -fill "$STEEL_DARK" \
  -draw "rectangle 3,3 6,6" -draw "rectangle 9,3 12,6" -draw "rectangle 3,9 6,12" \
  -fill "$STEEL" -draw "rectangle 9,9 10,10" -draw "rectangle 11,11 12,12" \
  "PNG32:$files/Plix_Icon.png"

# Title images "Zafo. 2024": a bold steel-blue "Zafo." and a lighter "2024", filling the
# height, on a transparent background.
title() { # width height out
  local w=$1 h=$2 th=$((4 * $2 * 80 / 100))
  png -background none \
    \( -fill "$STEEL" -font "$FONT" -size "x$th" label:'Zafo.' \) \
    \( -size "$((th / 4))x$th" xc:none \) \
    \( -fill "$STEEL_DARK" -font "$FONT_BOOK" -size "x$th" label:'2024' \) \
    +append -trim +repage -filter Lanczos -resize "$((w - 4))x$((h - 4))" \
    -gravity center -extent "${w}x${h}" "PNG32:$3"
}
title 205 33 "$files/Zafo2024__klein205_33.png"
title 300 48 "$files/Zafo2024_gross_300_48.png"

# The maker's logo, 300 px wide: a tile with a "Z" and the company name.
png -size 1200x184 xc:none \
  -fill "$STEEL" -draw "roundrectangle 8,8 175,175 30,30" \
  -fill white -font "$FONT" -pointsize 130 -gravity northwest -annotate +45+12 'Z' \
  -fill "$STEEL_DARK" -font "$FONT" -pointsize 96 -annotate +215+22 'Zafo' \
  -fill "$STEEL" -font "$FONT_BOOK" -pointsize 96 -annotate +505+22 'Software' \
  -fill "$SKY" -draw "rectangle 215,150 1180,158" \
  -filter Lanczos -resize 300x46! "PNG32:$files/Kerbaum_Logo_300px.png"

# A soft watercolour wash, 640 x 427: a smooth random field, partly posterized into
# layers whose edges are darkened a little like pooled pigment, coloured light blue to
# steel blue and thinned with paper white.
"$IM" -size 1x256 gradient:white-"$SKY" \( -size 1x256 gradient:"$SKY"-"$STEEL_LIGHT" \) \
  \( -size 1x256 gradient:"$STEEL_LIGHT"-'#7FA7CC' \) -append -rotate 90 "$work/clut.png"
"$IM" -size 128x86 -seed 1325656 plasma:fractal -colorspace gray -blur 0x3 -auto-level \
  -resize 640x427! -blur 0x8 "$work/field.png"
"$IM" "$work/field.png" -posterize 6 -blur 0x1.2 "$work/layers.png"
"$IM" "$work/layers.png" -morphology EdgeIn Diamond:1 -blur 0x2 -auto-level -negate \
  +level 90%,100% "$work/edges.png"
png "$work/field.png" "$work/layers.png" -compose blend -define compose:args=40,60 -composite \
  "$work/clut.png" -clut "$work/edges.png" -compose multiply -composite \
  \( -size 640x427 xc:white \) -compose blend -define compose:args=65,35 -composite \
  "PNG24:$files/watercolor1325656_640.png"

# --- Sounds: mono 44.1 kHz, 64 kbit/s MP3 --------------------------------------------
mp3() { lame --quiet --noreplaygain -m m -b 64 "$1" "$2"; }
# A short mechanical key click: a filtered noise tick on a dull thump.
sox -R -n -r 44100 -c 1 "$work/tick.wav" synth 0.012 whitenoise gain -8 highpass 2500 fade q 0.0005 0.012 0.010
sox -R -n -r 44100 -c 1 "$work/thump.wav" synth 0.035 sine 180 fade q 0.001 0.035 0.033 gain -10
sox -R -m "$work/tick.wav" "$work/thump.wav" "$work/click.wav" pad 0.005 0.02 norm -3
mp3 "$work/click.wav" "$files/mech-keyboard-02-102918.mp3"
# A short two-note chime (G5, then C6), each note fading out.
sox -R -n -r 44100 -c 1 "$work/n1.wav" synth 0.7 sine 784 sine 1568 remix 1,2 fade q 0.005 0.7 0.65
sox -R -n -r 44100 -c 1 "$work/n2.wav" synth 0.9 sine 1046.5 sine 2093 remix 1,2 fade q 0.005 0.9 0.85 pad 0.18
sox -R -m "$work/n1.wav" "$work/n2.wav" "$work/chime.wav" norm -3
mp3 "$work/chime.wav" "$files/announcement-sound-21466.mp3"
# A sonar ping: a clean tone with a long decay and a faint echo.
sox -R -n -r 44100 -c 1 "$work/ping.wav" synth 1.2 sine 1320 fade q 0.004 1.2 1.15 \
  pad 0 0.6 echo 0.8 0.7 380 0.25 norm -3
mp3 "$work/ping.wav" "$files/sonar-ping-95840.mp3"

# --- Application icons ---------------------------------------------------------------
# Windows: 48, 32, 16 px in 8-bit colour, 256 px in 32-bit (PNG), 48, 32, 16 px in 32-bit.
for s in 48 32 16; do
  "$IM" "$work/app-$s.png" -channel A -threshold 50% +channel -colors 255 +dither \
    "PNG8:$work/app8-$s.png"
done
icotool -c -o "$win/Zafo.ico" \
  -b 8 "$work/app8-48.png" -b 8 "$work/app8-32.png" -b 8 "$work/app8-16.png" \
  -r "$work/app-256.png" \
  -b 32 "$work/app-48.png" -b 32 "$work/app-32.png" -b 32 "$work/app-16.png"
# Linux: the hicolor theme.
for s in 16 32 48 256; do
  mkdir -p "$linux/${s}x${s}/apps"
  cp "$work/app-$s.png" "$linux/${s}x${s}/apps/zafo.png"
done

echo "make-resources: done"
ls -l "$files" "$win/Zafo.ico"
