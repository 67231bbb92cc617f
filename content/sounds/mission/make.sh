#!/usr/bin/env bash
# Synthesises the sounds of the items, the bottles and the mission screen with sox. The results are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")"

# part EFFECTS...: one sound, as the name of a pipe that sox reads.
part() { echo "|sox -R -V1 -r 22050 -c 1 -n -p $*"; }

# mix NAME PEAK-DB PARTS...
mix() { sox -R -V1 -m "${@:3}" -b 16 "$1.wav" norm "$2"; }

# note START-SECONDS HZ SECONDS
note() { part synth "$3" triangle "$2" fade l 0 "$3" "$3" pad "$1"; }

mix blast -1 "$(part synth 0.08 whitenoise fade l 0 0.08 0.08)" \
    "$(part synth 2.2 brownnoise lowpass 900 overdrive 30 fade l 0 2.2 2.2)" \
    "$(part synth 0.8 sine 90/28 fade l 0 0.8 0.8)"
mix glass -4 "$(part synth 0.35 whitenoise highpass 3500 fade l 0 0.35 0.35)" \
    "$(note 0 3900 0.25)" "$(note 0.07 5200 0.2)" "$(note 0.16 4400 0.3)" "$(note 0.27 6100 0.2)"

mix boost -6 "$(part synth 0.5 sawtooth 160/640 lowpass 1800 fade h 0.1 0.5 0.2)" "$(note 0.35 880 0.5)"
mix first_aid -6 "$(part synth 0.3 pinknoise bandpass 3000 1q fade h 0.1 0.3 0.2)" "$(note 0.15 523 0.5)" "$(note 0.3 784 0.55)"
mix head_hit -8 "$(note 0 1400 0.12)" "$(note 0 2100 0.08)"
mix head_kill -6 "$(note 0 1400 0.15)" "$(note 0.07 1870 0.4)"

mix won -5 "$(note 0 294 1)" "$(note 0.14 370 1)" "$(note 0.28 440 1.2)" "$(note 0.42 587 1.8)"
mix lost -5 "$(note 0 220 1.2)" "$(note 0.35 208 1.2)" "$(note 0.7 147 2)" "$(note 0.7 175 2)"
