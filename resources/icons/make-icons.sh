#!/usr/bin/env bash
# Draws the program's bitmap pictures (flags, program icon, title, background) with
# ImageMagick. The PNG files are kept in the repository; run this again after changing a drawing.
# The toolbar icons are the SVG files beside this script, drawn by hand so that they stay sharp
# at any scale.
set -euo pipefail
cd "$(dirname "$0")"

flag() { # name, drawing commands...
    local name=$1
    shift
    convert -size 24x16 xc:none "$@" -fill none -stroke '#606060' -strokewidth 1 \
        -draw 'rectangle 0,0 23,15' "flag-$name.png"
}

flag cz -fill '#ffffff' -draw 'rectangle 0,0 23,7' -fill '#d7141a' -draw 'rectangle 0,8 23,15' \
    -fill '#11457e' -draw 'polygon 0,0 12,8 0,16'
flag sk -fill '#ffffff' -draw 'rectangle 0,0 23,5' -fill '#0b4ea2' -draw 'rectangle 0,5 23,10' \
    -fill '#ee1c25' -draw 'rectangle 0,11 23,15' \
    -fill '#ee1c25' -stroke '#ffffff' -strokewidth 1 -draw 'path "M 4,3 L 11,3 L 11,9 C 11,12 7.5,13.5 7.5,13.5 C 7.5,13.5 4,12 4,9 Z"' \
    -stroke none -fill '#ffffff' -draw 'rectangle 7,4 8,11' -draw 'rectangle 5,5 10,6' -draw 'rectangle 4,8 11,9'
flag gb -fill '#012169' -draw 'rectangle 0,0 23,15' \
    -stroke '#ffffff' -strokewidth 4 -draw 'line 0,0 24,16' -draw 'line 24,0 0,16' \
    -stroke '#c8102e' -strokewidth 1.5 -draw 'line 0,0 24,16' -draw 'line 24,0 0,16' \
    -stroke none -fill '#ffffff' -draw 'rectangle 9,0 14,15' -draw 'rectangle 0,5 23,10' \
    -fill '#c8102e' -draw 'rectangle 10,0 13,15' -draw 'rectangle 0,6 23,9'
flag de -fill '#000000' -draw 'rectangle 0,0 23,5' -fill '#dd0000' -draw 'rectangle 0,5 23,10' \
    -fill '#ffce00' -draw 'rectangle 0,11 23,15'

# The program's own icon: an I-beam.
convert -size 48x48 xc:none -fill '#5b6f8f' -stroke '#2b3a52' -strokewidth 2 \
    -draw 'polygon 6,6 42,6 42,14 28,14 28,34 42,34 42,42 6,42 6,34 20,34 20,14 6,14' brex.png

# The title picture: a steel section and a crystal lattice on a blue ground; the product
# caption is written over it by the program.
convert -size 400x180 gradient:'#d8def5'-'#8088ee' \
    -fill '#6a7db5' -stroke '#2b3a52' -strokewidth 2 \
    -draw 'polygon 15,45 75,45 75,60 52,60 52,135 75,135 75,150 15,150 15,135 38,135 38,60 15,60' \
    -stroke '#2b3a52' -strokewidth 1.5 \
    -draw 'line 325,65 385,65' -draw 'line 325,95 385,95' -draw 'line 325,125 385,125' \
    -draw 'line 325,65 325,125' -draw 'line 355,65 355,125' -draw 'line 385,65 385,125' \
    -fill '#c0c8e8' -draw 'circle 325,65 330,65' -draw 'circle 355,65 360,65' -draw 'circle 385,65 390,65' \
    -draw 'circle 325,95 330,95' -draw 'circle 385,95 390,95' \
    -draw 'circle 325,125 330,125' -draw 'circle 355,125 360,125' -draw 'circle 385,125 390,125' \
    -fill '#e8a040' -draw 'circle 355,95 362,95' \
    title.png

# The textured background of the dialogs: fine brushed metal.
convert -size 64x64 xc:'#c9ccd4' -seed 7 +noise Gaussian -blur 0x0.6 -motion-blur 0x6+0 \
    -modulate 100,20 background.png
