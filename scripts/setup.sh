# Shared by the scripts: installs what the build needs, configures and builds
# the project in build/, runs its tests, and runs named steps. Sourced, not
# run.

VORN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VORN_BUILD="$VORN_ROOT/build"

# Debian packages the build, the tests (the real-display ones run under Xvfb
# and xdotool) and the fonts of the program need; clang and its runtime
# libraries build the fuzzers; the tools that make and check the Debian
# package (scripts/check-package); GNU units, which the command line's
# benchmark races (bench/bench_process.cpp); Qt's translation tools
# (lrelease makes the compiled translations, lupdate collects the texts); a
# session bus and the accessibility bus, on which the real-display tests
# read what a screen reader reads.
VORN_PACKAGES=(
    cmake g++ ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libqpdf-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation fonts-wine fonts-noto-cjk locales
    poppler-utils
    xvfb xdotool libxcb1-dev dbus at-spi2-core
    desktop-file-utils appstream lintian dpkg-dev file
    clang libclang-rt-dev
    units
)

# Installs the packages named, by default those of VORN_PACKAGES.
vorn_install_missing() {
    local missing=() pkg
    [ $# -gt 0 ] || set -- "${VORN_PACKAGES[@]}"
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

vorn_build() {
    cmake -S "$VORN_ROOT" -B "$VORN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
        cmake --build "$VORN_BUILD" --parallel "$(nproc)"
}

# The tests of build/, or of the build folder given; the GUI tests run
# without a display.
vorn_unit_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "${1:-$VORN_BUILD}" --output-on-failure --parallel "$(nproc)"
}

# Runs one step of a longer script: a heading, the command, and how long it
# took. A failing step ends the script (set -e) after its heading says so.
# The step runs where bash ignores set -e, so a step that is a function of
# several commands chains them with && (as vorn_build does).
vorn_step() {
    local title=$1 start=$SECONDS status=0
    shift
    echo
    echo "=== $title"
    "$@" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "=== $title: FAILED after $((SECONDS - start)) s" >&2
        return "$status"
    fi
    echo "=== $title: passed in $((SECONDS - start)) s"
}
