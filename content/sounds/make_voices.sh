#!/usr/bin/env bash
# Synthesises the voices of the zombies and the player, the giant's steps and the wind with sox. The results are kept
# in the repository.
set -euo pipefail
cd "$(dirname "$0")"

# part EFFECTS...: one sound, as the name of a pipe that sox reads.
part() { echo "|sox -R -V1 -r 16000 -c 1 -n -p $*"; }

# voice NAME SECONDS FROM-HZ TO-HZ VOWEL-HZ RASP-HZ [SILENCE-BEFORE SILENCE-AFTER]: a throat, two formants and breath.
voice() {
    local throat="synth $2 sawtooth $3/$4 tremolo $6 75" swell="fade q 0.06 $2 $(awk "BEGIN { print $2 * 0.6 }")"
    sox -R -V1 -m "$(part "$throat" bandpass "$5" 3q overdrive 18 "$swell")" \
        "$(part "$throat" bandpass $(($5 * 2 + 100)) 5q "$swell")" \
        "$(part synth "$2" pinknoise bandpass 1500 1q tremolo "$6" 80 vol 0.7 "$swell")" \
        -b 16 "$1.wav" norm -3 pad "${7:-0}" "${8:-0}"
}

# footstep NAME HZ
footstep() {
    sox -R -V1 -m "$(part synth 0.6 sine "$2/28" overdrive 10 fade l 0 0.6 0.6)" \
        "$(part synth 0.6 brownnoise lowpass 300 fade l 0 0.6 0.6)" -b 16 "$1.wav" norm -2
}

voice male_zombie_moan 1.8 92 68 430 27 0.4 2.1
voice male_zombie_hit_1 0.4 150 95 620 34
voice male_zombie_dead_2 1.2 125 48 520 24
voice zombie_female_moan 1.5 250 185 720 37 1.2 2.4
voice zombie_female_hit_2 0.35 420 290 900 46
voice zombie_female_hit_3 0.4 360 250 820 41
voice zombie_female_die_3 1.1 460 150 860 39
voice zombie_female_die_4 1.3 380 120 760 33
voice player_hit_1 0.28 170 115 650 8
voice player_hit_2 0.32 150 100 560 8
voice player_hit_3 0.25 190 130 720 8

footstep boss_footstep_1 70
footstep boss_footstep_2 60

sox -R -V1 -r 8000 -c 1 -n -b 16 wind.wav synth 8 pinknoise bandpass 320 2q tremolo 0.25 55 tremolo 0.625 25 norm -6
