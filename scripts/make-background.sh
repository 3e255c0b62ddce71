#!/usr/bin/env bash
# Writes resources/background.jpg, the picture behind the window's panel: an 80 x 151
# vertical gradient of light blues, each pixel row one colour, as a progressive JPEG with
# full-resolution colour (4:4:4) in seven scans. Needs cjpeg (libjpeg-turbo-progs); the
# build does not, it uses the committed picture.
set -euo pipefail
out=${1:-"$(dirname "$0")/../resources/background.jpg"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Pale sky blue at the top, darkest at two thirds of the height, a little lighter below.
awk 'BEGIN {
    w = 80; h = 151; dark = 98
    split("184 220 246", top); split("133 180 248", mid); split("137 199 248", bottom)
    print "P3"; print w, h; print 255
    for (y = 0; y < h; y++) {
        row = ""
        for (c = 1; c <= 3; c++) {
            if (y <= dark) v = top[c] + (mid[c] - top[c]) * y / dark
            else v = mid[c] + (bottom[c] - mid[c]) * (y - dark) / (h - 1 - dark)
            row = row " " int(v + 0.5)
        }
        line = ""
        for (x = 0; x < w; x++) line = line row
        print line
    }
}' > "$work/gradient.ppm"

# DC first at half precision, then the luminance bands and the two chroma components,
# then the refinements: seven scans.
cat > "$work/scans.txt" <<'SCANS'
0,1,2: 0-0, 0, 1;
0: 1-5, 0, 1;
2: 1-63, 0, 0;
1: 1-63, 0, 0;
0: 6-63, 0, 1;
0: 1-63, 1, 0;
0,1,2: 0-0, 1, 0;
SCANS

cjpeg -quality 95 -sample 1x1,1x1,1x1 -optimize -scans "$work/scans.txt" -outfile "$out" "$work/gradient.ppm"
echo "wrote $out ($(stat -c %s "$out") bytes)"
