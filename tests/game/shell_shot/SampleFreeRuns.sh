#!/usr/bin/env bash
# The free list of the real player under Wine, as a user plays it from the title:
#   - the sample is chosen from the free list and cleared twice; after each clear the stage's
#     ranking (user_data\free\Sample.rkg) holds one more entry of its own, and the replay saved
#     at the clear is in user_data\rplk\ under a name that marks it cleared;
#   - the third round is lost with all its lives: the game-over word (GameOver.png), decide, the
#     title;
#   - the replay list shows the two replays, underscores and all (ReplayList.png), and the first
#     one chosen there plays back to its clear.
# The options ask for a ranking entry with the fixed name at decide and a replay at every
# clear; the free list holds the sample alone. Every key is held or pressed again until the
# screen shows its effect, and the stage is played by what the screen shows (SamplePilot.sh):
# the player's frame rate on a busy machine is anyone's guess.
#   SampleFreeRuns.sh <Korvane_Game.exe> <build folder with the default project> <work folder>
source "$(dirname "$0")/PlayerShot.sh" "$1" "$2" "$3"
source "$(dirname "$0")/SamplePilot.sh"
source "$(dirname "$0")/TitleLists.sh"
rm -f "$work"/*.png "$work/Run.log"
exec > >(tee "$work/Run.log") 2>&1
sed -i 's/^FreeStage=[^\t\r]*/FreeStage=/' "$project/System.ini"
find "$project/data/stgk" -type f ! -name 'Sample.stgk_*' -delete
mkdir -p "$project/user_data"
# Option.dat as the options scene writes it (data version 980): pad, colour, music, sound volume,
# ranking entry 3 (at decide, with the fixed name), replays saved 1 (at a clear), replay order,
# message wait; then the fixed name.
python3 -c '
import struct, sys
name = b"KVN"
open(sys.argv[1], "wb").write(struct.pack("<Ii8ii", 980, 8, 1, 0, 1, 7, 3, 1, 0, 21, 1) +
                              struct.pack("<i", len(name) + 1) + name + b"\0")' "$project/user_data/Option.dat"
start_player
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true

# --- two clears from the free list ------------------------------------------------------------

open_list 3 free
echo "free list cursor on row $row"
press_until z stage_start || fail "the sample did not start"

# The ranking file read with the record layout the player writes: data version, the file's
# record (no values, no texts), then five rankings, each with its order flag and 20 entries of
# used flag, value and name. Prints the used entries' names of each ranking, one line each.
ranking_names() {
    python3 -c '
import struct, sys
b = open(sys.argv[1], "rb").read()
p = 0
def i32():
    global p
    v = struct.unpack_from("<i", b, p)[0]
    p += 4
    return v
def text():
    global p
    n = i32()
    s = b[p:p + n - 1] if n > 1 else b""
    p += n if n > 1 else 0
    return s.decode("cp932")
assert i32() == 980
assert (i32(), i32()) == (0, 0)
for k in range(i32()):
    assert i32() == 1
    i32()
    assert i32() == 0
    names = []
    for e in range(i32()):
        assert i32() == 2
        used, value = i32(), i32()
        assert i32() == 1
        name = text()
        if used:
            names.append(name)
    print(" ".join(names))
assert p == len(b), "bytes after the rankings"' "$1"
}

for round in 1 2; do
    echo "round $round"
    wait_until stage_start || fail "round $round: the stage did not start"
    pilot_jump || fail "round $round: no jump over the pit"
    # The right arrow stays held; shots clear the way to the goal item.
    cleared=0
    for i in $(seq 1 300); do
        clear_shown && { cleared=1; break; }
        still_running "the clear"
        cp "$work/Look.png" "$work/Cross-$((i % 20)).png"
        if at_start || game_over_seen || title_seen; then
            xdotool keyup --window "$win" Right
            fail "round $round: the hero was lost after the jump (Cross-*.png)"
        fi
        xdotool keydown --window "$win" x
        sleep 0.1
        xdotool keyup --window "$win" x
    done
    xdotool keyup --window "$win" Right
    cp "$work/Look.png" "$work/Clear$round.png"
    [ "$cleared" = 1 ] || fail "round $round: no clear"
    # Decide enters the run in the ranking and shows it; decide again, and the stage starts
    # anew.
    press_until z clear_gone || fail "round $round: decide did not leave the clear"
    cp "$work/Look.png" "$work/Ranking$round.png"
    press_until z stage_start || fail "round $round: the stage did not start again"
    rkg=$(ls "$project"/user_data/free/*.rkg 2>/dev/null | head -1)
    [ -n "$rkg" ] || fail "round $round: no ranking file in user_data\\free"
    names=$(ranking_names "$rkg") || fail "round $round: the ranking file does not read"
    echo "rankings after round $round:"
    echo "$names"
    expected=$(printf 'KVN%.0s ' $(seq 1 "$round"))
    [ "$(echo "$names" | head -1)" = "${expected% }" ] || fail "round $round: the score ranking is not $round entries"
    replays=$(ls "$project/user_data/rplk" | grep -c '^[0-9]\{4\}_[0-9]\{4\}_[0-9]\{6\}_Sample_CLEAR_\( ([0-9]*)\)\?\.rplk_980$' || true)
    echo "replays: $(ls "$project/user_data/rplk" | tr '\n' '|')"
    [ "$replays" = "$round" ] || fail "round $round: $replays cleared replays saved"
done

# --- the third round lost: the game over ------------------------------------------------------

xdotool keydown --window "$win" Right
for _ in 1 2 3 4; do game_over_shown && break; wait_until game_over_shown && break; done
xdotool keyup --window "$win" Right
game_over_shown || fail "no game over"
cp "$work/Look.png" "$work/GameOver.png"
press_until z title_shown || fail "decide on the game over did not lead to the title"

# --- the replay list, and a replay played back -------------------------------------------------

open_list 4 replay
sleep 1
picture ReplayList.png
echo "replay list shown"
press_until z stage_start || fail "the replay did not start"
wait_until clear_shown || fail "the replay did not play to its clear"
cp "$work/Look.png" "$work/ReplayClear.png"

quit_from_stage
