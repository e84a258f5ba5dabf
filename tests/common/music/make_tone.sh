#!/bin/sh
# Writes an Ogg Vorbis file of a 440 Hz tone: 11025 samples at 22050 Hz, mono, 16 bits.
# Usage: make_tone.sh OGGENC OUTPUT
set -e
oggenc=$1
out=$2
raw=$out.raw
perl -e 'binmode STDOUT; for my $i (0 .. 11024) { print pack("s<", int(8000 * sin(2 * 3.14159265358979 * 440 * $i / 22050))) }' >"$raw"
"$oggenc" --quiet --raw --raw-bits=16 --raw-chan=1 --raw-rate=22050 --raw-endianness=0 --serial=1 -o "$out" "$raw"
rm -f "$raw"
