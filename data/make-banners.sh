#!/usr/bin/env bash
# Draws the banner pictures shipped beside the program, each for the 79 x 550
# picture strip: the text runs up the strip, read from bottom to top. Needs
# ImageMagick and the DejaVu fonts. The pictures are kept in the repository; run
# this only to change them.
set -euo pipefail
cd "$(dirname "$0")"
fonts=/usr/share/fonts/truetype/dejavu
bold="$fonts/DejaVuSans-Bold.ttf"
plain="$fonts/DejaVuSans.ttf"

# banner FILE TOP-COLOUR BOTTOM-COLOUR INK TITLE LINE-1 LINE-2 ADDRESS
# Lays the banner out across a 550 x 79 canvas and turns it upright. The gradient
# runs to the very edges: the strip shows the picture pixel for pixel, so a band
# of another colour at an edge would show as a stripe under the picture.
banner() {
    local file=$1 from=$2 to=$3 ink=$4 title=$5 line1=$6 line2=$7 address=$8
    convert -size 79x550 "gradient:$from-$to" -rotate 90 \
        -fill "$ink" -stroke none \
        -font "$bold" -pointsize 25 -annotate +18+31 "$title" \
        -font "$plain" -pointsize 12 -annotate +19+51 "$line1" \
        -annotate +19+67 "$line2" \
        -font "$bold" -pointsize 10 -gravity SouthEast -annotate +10+5 "$address" \
        -rotate -90 +repage -strip -sampling-factor 1x1 -quality 90 "jpg:$file"
    [ "$(identify -format '%wx%h' "$file")" = 79x550 ] || { echo "$file is not 79 x 550 pixels" >&2; exit 1; }
}

banner berechnung13.dat '#0b3d62' '#1f6fa3' white \
    'Fiskalos Kalmora' 'Was bleibt von Ihrer Abfindung?' 'Lohnsteuer, Soli und Kirchensteuer.' \
    'www.fiskalo.example'
banner berechnung1.dat '#f4f1e8' '#ddd3b8' '#3b2f1a' \
    'Abfindung 2002–2006' 'Volle Besteuerung oder Fünftelregelung:' 'Kalmora rechnet beides für Sie.' \
    'www.fiskalo.example'
banner banner-netto.jpg '#12502f' '#2e8b57' white \
    'Netto statt brutto' 'Ihre Abfindung nach Steuern –' 'in Sekunden berechnet.' \
    'www.fiskalo.example/kalmora'
banner banner-fuenftel.jpg '#5a1a1a' '#a33a2a' white \
    'Fünftelregelung' 'Ein Fünftel, fünfmal die Differenz:' 'so bleibt mehr von der Abfindung.' \
    'www.fiskalo.example/fuenftel'
banner banner-tipps.jpg '#fff6cc' '#f2d36b' '#3a2e00' \
    'Steuer-Tipps' 'Jeden Monat neu von Fiskalo:' 'verständlich und kostenlos.' \
    'tipps.fiskalo.example'
