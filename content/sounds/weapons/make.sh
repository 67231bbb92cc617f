#!/usr/bin/env bash
# Synthesises the sounds of the player and the weapons with sox. The results are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")"

# part EFFECTS...: one sound, as the name of a pipe that sox reads.
part() { echo "|sox -R -V1 -r 22050 -c 1 -n -p $*"; }

# mix NAME PEAK-DB PARTS...
mix() { sox -R -V1 -m "${@:3}" -b 16 "$1.wav" norm "$2"; }

# shot NAME SECONDS BRIGHTNESS-HZ THUMP-HZ: a crack, a roar that dies away, and a thump.
shot() {
    mix "$1" -1 \
        "$(part synth 0.05 whitenoise highpass 1500 fade l 0 0.05 0.05)" \
        "$(part synth "$2" pinknoise lowpass "$3" overdrive 25 fade l 0 "$2" "$2")" \
        "$(part synth 0.2 sine "$4/40" fade l 0 0.2 0.2)"
}

# click START-SECONDS HZ
click() { part synth 0.09 whitenoise bandpass "$2" 3q fade l 0 0.09 0.09 pad "$1"; }

# slide START-SECONDS HZ
slide() { part synth 0.14 pinknoise bandpass "$2" 2q fade t 0.08 0.14 0.05 vol 0.5 pad "$1"; }

# cry NAME SECONDS FROM-HZ TO-HZ
cry() {
    mix "$1" -4 \
        "$(part synth "$2" sawtooth "$3/$4" bandpass 700 2q tremolo 22 45 fade q 0.04 "$2" 0.6)" \
        "$(part synth "$2" pinknoise bandpass 1200 2q vol 0.4 fade q 0.04 "$2" 0.7)"
}

shot shot_pistol 0.5 3200 190
shot shot_magnum 0.9 2400 150
shot shot_smg 0.3 4200 220
shot shot_rifle 0.55 2800 160
shot shot_shotgun 1.0 1600 120
shot shot_sniper 1.4 2200 130

mix dry_fire -9 "$(click 0 3200)" "$(click 0.03 2100)"
mix reload_magazine -6 "$(click 0.05 2400)" "$(slide 0.1 1400)" "$(click 0.4 1500)" "$(slide 0.66 1100)" \
    "$(click 0.8 1200)" "$(slide 1.12 2000)" "$(click 1.3 1900)"
mix reload_shells -6 "$(click 0.18 1300)" "$(click 0.4 1400)" "$(click 0.62 1300)" "$(click 0.84 1400)" \
    "$(slide 1.1 1500)" "$(click 1.22 1900)" "$(click 1.34 1100)"
mix throw -8 "$(click 0 3600)" "$(part synth 0.3 pinknoise bandpass 700 1q fade h 0.15 0.3 0.15)"

mix hit_stone -5 "$(click 0 2600)" "$(part synth 0.2 sine 3400/1500 vol 0.08 fade l 0 0.2 0.2)"
mix hit_wood -5 "$(click 0 900)" "$(part synth 0.15 sine 320/180 vol 0.4 fade l 0 0.15 0.15)"
mix hit_flesh -3 "$(click 0 500)" "$(part synth 0.25 brownnoise lowpass 700 fade l 0 0.25 0.25)"

mix ../heartbeat -4 "$(part synth 0.3 sine 75/45 fade l 0.01 0.3 0.29)" \
    "$(part synth 0.3 sine 65/40 vol 0.7 fade l 0.01 0.3 0.29 pad 0.22)"
cry ../player_dead_1 1.0 190 85
cry ../player_dead_3 1.3 150 65
