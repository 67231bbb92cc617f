#!/usr/bin/env bash
# Synthesises the menu's sounds with sox. The results are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")"

# tone START-SECONDS SECONDS WAVE HZ: one fading note, as the name of a pipe that sox reads.
tone() { echo "|sox -R -V1 -r 22050 -c 1 -n -p synth $2 $3 $4 fade l 0 $2 $2 pad $1"; }

# mix NAME PEAK-DB TONES...
mix() { sox -R -V1 -m "${@:3}" -b 16 "$1.wav" norm "$2"; }

mix click -14 "$(tone 0 0.06 sine 900/400)" "$(tone 0 0.03 pinknoise 0)"
mix purchase -10 "$(tone 0 0.25 sine 1568)" "$(tone 0.07 0.5 sine 2093)"
mix refusal -14 "$(tone 0 0.2 triangle 196)" "$(tone 0.1 0.35 triangle 147)"
mix reward -9 "$(tone 0 0.6 triangle 440)" "$(tone 0.1 0.6 triangle 523)" "$(tone 0.2 0.6 triangle 659)" \
    "$(tone 0.3 0.9 triangle 880)"
mix crate -8 "$(tone 0 0.15 sine 140/60)" "$(tone 0.2 0.15 sine 140/60)" "$(tone 0.5 0.5 brownnoise 0)"
