#!/usr/bin/env bash
# Draws the application icon (a calculator's display over a euro sign) with ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 64x64 xc:none -fill '#1d4f91' -draw 'roundrectangle 2,2 61,61 10,10' \
  -fill '#ffffff' -draw 'roundrectangle 12,10 51,24 3,3' \
  -fill '#f2b632' -font DejaVu-Sans-Bold -pointsize 30 -gravity center -annotate +0+10 '€' lohmira.png
