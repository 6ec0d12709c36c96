#!/usr/bin/env bash
# Draws the program's icons and pictures with ImageMagick. The PNG files are kept in the
# repository; run this again after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")"

icon() { # name, drawing commands...
    local name=$1
    shift
    convert -size 24x24 xc:none -strokewidth 1.5 "$@" "$name.png"
}

magnifier=(-fill none -stroke '#1f3f7f' -strokewidth 2 -draw 'circle 15,15 19,15'
    -stroke '#1f3f7f' -strokewidth 3 -draw 'line 18,18 22,22')

# Grades of all countries: a table.
icon tlbZkusmo -fill '#ffffff' -stroke '#3a5a8c' -draw 'rectangle 2,4 21,19' \
    -fill '#9fb8df' -draw 'rectangle 2,4 21,8' \
    -stroke '#3a5a8c' -strokewidth 1 -draw 'line 2,12 21,12' -draw 'line 2,16 21,16' \
    -draw 'line 9,4 9,19'
# Search by grade: a label tag under the lens.
icon tlbHledatOznaceni -fill '#f3d27a' -stroke '#8a6a1c' -draw 'polygon 2,6 10,2 14,6 14,14 6,14 2,10' \
    -fill '#8a6a1c' -stroke none -draw 'circle 9,6 10,6' "${magnifier[@]}"
# Search by standard: a page under the lens.
icon tlbHledatNormy -fill '#ffffff' -stroke '#555555' -draw 'polygon 2,2 11,2 14,5 14,17 2,17' \
    -stroke '#888888' -strokewidth 1 -draw 'line 4,7 11,7' -draw 'line 4,10 10,10' \
    "${magnifier[@]}"
# Search by chemical composition: a flask under the lens.
icon tlbHledatChemSlozeni -fill '#bfe3c0' -stroke '#2f6f3a' -draw 'polygon 5,2 9,2 9,7 13,15 1,15 5,7' \
    "${magnifier[@]}"
# Mechanical properties: a stress-strain curve on its axes.
icon tlbHledatMechVlastnosti -fill none -stroke '#333333' -draw 'line 3,2 3,21' -draw 'line 3,21 22,21' \
    -stroke '#c0392b' -strokewidth 2 -draw 'path "M 3,21 L 8,8 C 11,5 16,5 21,9"'
# Colour marking: coloured stripes on a bar.
icon tlbHledatBarOznaceni -stroke '#444444' -fill '#d0d0d0' -draw 'rectangle 2,8 21,15' \
    -stroke none -fill '#d62d20' -draw 'rectangle 6,8 9,15' -fill '#ffa700' -draw 'rectangle 11,8 13,15' \
    -fill '#0057e7' -draw 'rectangle 15,8 18,15'
# Equivalents by similarity characters: two tags and a two-way arrow.
icon tlbEkvZnakyPod -fill '#f3d27a' -stroke '#8a6a1c' -draw 'rectangle 1,2 9,9' -draw 'rectangle 14,14 22,21' \
    -fill none -stroke '#1f3f7f' -strokewidth 2 -draw 'line 7,14 16,6' \
    -fill '#1f3f7f' -stroke none -draw 'polygon 16,4 19,4 18,8' -draw 'polygon 5,16 6,19 9,16'
# Equivalents by chemical composition: two flasks and a two-way arrow.
icon tlbEkvChemSloz -fill '#bfe3c0' -stroke '#2f6f3a' -draw 'polygon 3,1 6,1 6,4 9,10 0,10 3,4' \
    -draw 'polygon 17,13 20,13 20,16 23,22 14,22 17,16' \
    -fill none -stroke '#1f3f7f' -strokewidth 2 -draw 'line 7,15 15,7' \
    -fill '#1f3f7f' -stroke none -draw 'polygon 14,5 18,5 17,9' -draw 'polygon 5,14 6,18 9,16'
# Tile: two windows side by side.
icon tlbDlazdice -fill '#ffffff' -stroke '#3a5a8c' -draw 'rectangle 1,3 10,20' -draw 'rectangle 13,3 22,20' \
    -fill '#9fb8df' -draw 'rectangle 1,3 10,6' -draw 'rectangle 13,3 22,6'
# Cascade: three windows stepping down.
icon tlbKaskada -fill '#ffffff' -stroke '#3a5a8c' -draw 'rectangle 1,1 13,11' -draw 'rectangle 5,6 17,16' \
    -draw 'rectangle 9,11 22,22' -fill '#9fb8df' -draw 'rectangle 9,11 22,14'
# Arrange icons: minimised windows in a row.
icon tlbIkony -fill '#9fb8df' -stroke '#3a5a8c' -draw 'rectangle 1,16 7,21' -draw 'rectangle 9,16 15,21' \
    -draw 'rectangle 17,16 23,21' -fill '#ffffff' -draw 'rectangle 4,2 19,12'
# Exit: an open door and an arrow out.
icon tlbKonec -fill '#c8a878' -stroke '#6b4f2a' -draw 'rectangle 3,2 13,21' \
    -fill '#6b4f2a' -stroke none -draw 'circle 11,12 12,12' \
    -stroke '#c0392b' -strokewidth 2.5 -draw 'line 12,12 21,12' \
    -fill '#c0392b' -stroke none -draw 'polygon 23,12 18,8 18,16'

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
