#!/usr/bin/env bash
# The layer rule of the guide's code and its tests (src, tests, fuzz), checked on every
# include line:
#  - SDL, FFmpeg and cairo headers only in their wrapper files (the SDL back end, the mixer,
#    the FFmpeg clip reader) and the screensaver installer;
#  - nothing in src/platform includes the guide's own layers (app, media, ui, shell, tutorial).
# The media generator (assets/) and the benchmark's reference programs (bench/) are programs
# of their own on cairo, FFmpeg and SDL and are not checked.
# Prints each offending line as file:line: text and fails when there is one.
set -euo pipefail
cd "${1:?source folder}"

third_party='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^/]*\.h|SDL2/|libav[a-z]*/|libsw[a-z]*/|cairo)'
wrappers='^(src/platform/sdl/|src/platform/audio/MixerAudio\.|src/platform/video/Ffmpeg|src/ssaver/)'
screens='^[[:space:]]*#[[:space:]]*include[[:space:]]*"(app|media|ui|shell|tutorial)/'

mapfile -t sources < <(find src tests fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
[ ${#sources[@]} -gt 100 ] || { echo "only ${#sources[@]} C++ files found: wrong folder?" >&2; exit 2; }

bad=0
for f in "${sources[@]}"; do
    if ! [[ $f =~ $wrappers ]]; then
        if grep -nE "$third_party" "$f" | sed "s|^|$f:|" | grep .; then bad=1; fi
    fi
    if [[ $f == src/platform/* ]]; then
        if grep -nE "$screens" "$f" | sed "s|^|$f:|" | grep .; then bad=1; fi
    fi
done

if [ $bad -ne 0 ]; then
    echo "the lines above break the layer rule: SDL, FFmpeg and cairo stay in their wrappers," \
        "and src/platform includes none of the guide's screens" >&2
    exit 1
fi
echo "layer rule holds in ${#sources[@]} files"
