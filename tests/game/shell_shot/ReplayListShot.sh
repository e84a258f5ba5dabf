#!/usr/bin/env bash
# The title's replay list in the real player, a page of 20 rows of it: one replay written by
# sample_lift_replay.exe and 23 copies under names with a long stage name (ReplayList.png). The
# names are cut short of the scroll bar, and the last row's short of the frame rate's box at
# the bottom right.
#   ReplayListShot.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
#                     <sample_lift_replay.exe>
source "$(dirname "$0")/PlayerShot.sh" "$1" "$2" "$3"
source "$(dirname "$0")/TitleLists.sh"
gen=$4
rm -f "$work"/*.png "$work/Run.log"
exec > >(tee "$work/Run.log") 2>&1
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=/' "$project/System.ini"
mkdir -p "$project/user_data/rplk"
replay=$(cd "$project" && wine "$runner" "$(winepath -w "$gen" 2>/dev/null)" 2>&1 | tr -d '\r') || { echo "no replay written: $replay"; exit 1; }
echo "replay: $replay"
rplk="$project/user_data/rplk"
first=$(ls "$rplk" | head -1)
long="とても長い名前のステージでファイル名が画面の右端まで届いてしまうほどのものをさらに長くした二周目の物語"
for i in $(seq 1 23); do
    cp "$rplk/$first" "$rplk/$(printf '2026_1201_0000%02d_%s_CLEAR_.rplk_980' "$i" "$long")"
    touch -d "2026-12-01 00:00:$(printf '%02d' "$i")" "$rplk/$(printf '2026_1201_0000%02d_%s_CLEAR_.rplk_980' "$i" "$long")"
done
# The written replay first in the list's order of dates.
touch -d "2026-11-30 00:00:00" "$rplk/$first"
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true

open_list 4 replay
sleep 1
picture ReplayList.png
echo "replay list shown"
# Where the names' grey ends on the rows of the list (16 pixels each from y 160): the long
# names of rows 1 to 17 end short of the scroll bar at x 620; the last row's, left of the frame
# rate's box (x 494 with its frame's line, over rows 18 and 19), ends short of the box.
PYTHONPATH="$(dirname "$0")" PYTHONDONTWRITEBYTECODE=1 python3 - "$work/ReplayList.png" <<'PY' || fail "a name runs under the scroll bar or the frame rate's box (ReplayList.png)"
import sys
from shot_pixels import Shot
grey = Shot(sys.argv[1]).light
# The names' 10-pixel lines (at 163 from each row's top) without the screen frame's line below
# the last row.
def end(row, right):
    top = 160 + 16 * row
    xs = [x for x in range(32, right) for y in range(top, top + 12) if grey(x, y)]
    return max(xs) if xs else 0
bad = 0
for row, right, limit in [(r, 620, 616) for r in range(1, 18)] + [(19, 494, 490)]:
    e = end(row, right)
    print("row %d: the name ends at x %d" % (row, e))
    bad += e > limit or e < 300
sys.exit(1 if bad else 0)
PY
echo "every name keeps short of the scroll bar and the frame rate's box"
quit_from_stage
