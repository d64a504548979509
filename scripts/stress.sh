#!/bin/sh
# Builds and runs the stress program under Wine on a private virtual display;
# prints its figures. Arguments go to the program, for example:
#   scripts/stress.sh --soak                   (100000 messages, 2000 cycles per class)
#   scripts/stress.sh --only VellumButton --messages 20000 --seed 7
# BUILD_DIR in the environment chooses the build tree (default: build).
set -e
. "$(dirname "$0")/display.sh"
vlm_prelude "$BUILD_DIR" vlm_stress
wine "$build/bin/vlm_stress.exe" "$@"
