#!/usr/bin/env bash
# The world map of the default project's story under Wine, as a user starts it from the title:
# a new game, the map, three steps right onto the hill stage, whose enter menu opens at once
# below the stage's name (StageMenu.png). The texts of both boxes keep off their frames: the
# four columns of the box inside each side of a frame hold no light pixel of a glyph.
#   StoryMapShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
source "$(dirname "$0")/PlayerShot.sh" "$1" "$2" "$3"
source "$(dirname "$0")/TitleLists.sh"
rm -f "$work"/*.png "$work/Run.log"
exec > >(tee "$work/Run.log") 2>&1
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=/' "$project/System.ini"
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true

# The title's yellow letters in the upper part of the picture (last taken).
title_letters() {
    local red
    red=$(convert "$work/Look.png" -crop 400x70+120+95 +repage -format '%[fx:int(mean.r*100)]' info:)
    [ "$red" -ge 30 ]
}
# The map: grass where the title shows its brown earth, below the middle of the picture.
map_shown() {
    picture Look.png
    local green
    green=$(convert "$work/Look.png" -crop 200x40+240+400 +repage -format '%[fx:mean.g > mean.r + 0.1 ? 1 : 0]' info:)
    [ "$green" = 1 ]
}
# The save slot list of a new game (the project may ask for a slot) over the title: the
# yellow cursor at the list's left edge, x 160, from y 160.
slots_shown() {
    picture Look.png
    title_letters || return 1
    local w h x y n
    read -r w h x y n < <(colour_boxes "$work/Look.png" 16 160 160 160 '#FFDB55')
    [ "$n" -ge 30 ]
}
map_or_slots() { slots_shown || map_shown; }
# The enter menu: the light grey of the text in the rows of the menu at y 260 around the
# middle of the map.
menu_shown() {
    picture Look.png
    local n
    n=$(colour_count "$work/Look.png" 200x32+204+260 'rgb(170,170,170)' 15%)
    [ "$n" -ge 80 ]
}

title_to_row 0
press_until z map_or_slots || fail "a new game showed neither the map nor the slots"
if slots_shown; then
    echo "the slot list"
    press_until z map_shown || fail "the first slot did not lead to the map"
fi
wait_until map_shown || fail "no map"
sleep 1
picture Map.png
echo "the map"
# Right, held until the menu shows: a busy machine's frames are slow, and a short press can
# fall between two of them.
press_until Right menu_shown || fail "the hill's enter menu did not open"
sleep 1
picture StageMenu.png
echo "the enter menu"

# The boxes' frames: rows of their grey (a run of 48 pixels or more) paired top and bottom,
# and the columns grey all the way between them; then the grey pixels of glyphs in the four
# columns inside either side line. A line per box; the test fails on any such pixel.
PYTHONPATH="$(dirname "$0")" PYTHONDONTWRITEBYTECODE=1 python3 - "$work/StageMenu.png" <<'PY' || fail "a text touches its frame (StageMenu.png)"
import sys
from shot_pixels import Shot
light = Shot(sys.argv[1]).light
def runs(y, x0, x1):
    out, start = [], None
    for x in range(x0, x1 + 1):
        on = x < x1 and light(x, y)
        if on and start is None:
            start = x
        if not on and start is not None:
            if x - start >= 48:
                out.append((start, x - 1))
            start = None
    return out
boxes = []
rows = [(y, r) for y in range(150, 320) for r in runs(y, 100, 540)]
used = set()
for i, (top, (a, b)) in enumerate(rows):
    if i in used:
        continue
    for j in range(i + 1, len(rows)):
        bottom, (c, d) = rows[j]
        if bottom - top >= 12 and abs(a - c) <= 1 and abs(b - d) <= 1:
            used.add(j)
            sides = [x for x in range(a, b + 1) if all(light(x, y) for y in range(top, bottom + 1))]
            if len(sides) >= 2:
                boxes.append((top, bottom, sides[0], sides[-1]))
            break
bad = 0
for top, bottom, left, right in boxes:
    near = [(x, y) for y in range(top + 1, bottom) for x in list(range(left + 1, left + 5)) + list(range(right - 4, right))
            if light(x, y)]
    print("box %d,%d-%d,%d: %d light pixels beside its sides" % (left, top, right, bottom, len(near)))
    bad += len(near)
if len(boxes) < 2:
    print("found %d boxes, not the name's and the menu's" % len(boxes))
    sys.exit(1)
sys.exit(1 if bad else 0)
PY
echo "the texts keep off their frames"

quit_from_stage
