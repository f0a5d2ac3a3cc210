#!/bin/sh
# run_on_display.sh PREFIX WINE-RUN PROGRAM [ARGUMENT...]
#
# Runs a Windows program of the build under Wine with an X server of its
# own (Xvfb on a display number it picks itself), in the Wine prefix PREFIX,
# which no other test uses: Wine makes a console only as a window, and the
# desktop of a prefix draws on the display of whichever program started it.
# The prefix's programs and the X server end with the run.
set -u
prefix=$1
wine_run=$2
shift 2

folder=$(mktemp -d) || exit 1
server=
finish() {
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$folder"
}
trap 'finish; exit 1' HUP INT TERM

# Xvfb writes the display's number, with a line end, once it takes
# connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$folder/display" 2>"$folder/errors" &
server=$!
waited=0
until grep -q '^[0-9][0-9]*$' "$folder/display" 2>/dev/null; do
    if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 100 ]; then
        echo "run_on_display.sh: Xvfb did not start:" >&2
        cat "$folder/errors" >&2
        finish
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done

DISPLAY=:$(cat "$folder/display") VORN_WINEPREFIX=$prefix "$wine_run" "$@"
status=$?
finish
exit "$status"
