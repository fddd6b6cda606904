#!/usr/bin/env bash
# Makes the JPEG fixtures of the image tests (ImageMagick). The files are kept in
# the repository; run this only to change them.
#   colour-79x550.jpg  strip-sized RGB: top 8 rows red, bottom 8 rows blue, green between
#   grey-79x550.jpg    strip-sized greyscale: top 8 rows black, bottom 8 rows white, grey between
#   cmyk-8x8.jpg       a CMYK image
#   truncated.jpg      the colour picture cut off after its first 1,000 bytes
#   not-a-jpeg.jpg     plain text
set -euo pipefail
cd "$(dirname "$0")"
strip() {  # top, middle, bottom colour -> stdout as PNG
    convert -size 79x8 "xc:$1" -size 79x534 "xc:$2" -size 79x8 "xc:$3" -append png:-
}
strip red lime blue | convert png:- -strip -quality 100 -sampling-factor 1x1 colour-79x550.jpg
strip black gray50 white | convert png:- -strip -colorspace Gray -quality 100 grey-79x550.jpg
convert -size 8x8 xc:orange -strip -colorspace CMYK -quality 90 cmyk-8x8.jpg
head -c 1000 colour-79x550.jpg > truncated.jpg
printf 'Dies ist kein JPEG-Bild.\n' > not-a-jpeg.jpg
