# shellcheck shell=bash
# What scripts/build-qt-web and scripts/build-qt-windows share, sourced by both: Debian's own qt6-base
# source of the host's Qt version, built into a cache folder outside the checkout that a hash of the
# build's inputs names, and left alone once complete. A script calls the steps in order, giving each
# its own label (a step number, or nothing), its options and its toolchain:
#
#   qt_from_source <tool> <setup hint>  say(), debian_version, qt_version, cache
#   qt_use_folder <prefix> <work> "$@"  answers --prefix or a complete folder and exits; else clears both
#   qt_download_source <label>          the source, unpacked in $work/src
#   qt_apply_patches <label> <folder>   the folder's *.patch files, in order
#   qt_configure <label> <platform> <CMake toolchain> <configure options...>
#   qt_build <label>                    ninja, its progress thinned to each tenth
#   qt_install <label> [--strip]        installs, marks the folder complete, clears $work, prints $prefix

# Names the tool in its messages and finds the host's Qt version and the cache.
qt_from_source() {
    qt_tool=$1
    debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
        say "the host's Qt (qt6-base-dev) is not installed: $2"
        exit 1
    }
    qt_version=${debian_version%%+*}
    # shellcheck disable=SC2034 # the script names its folders in it
    cache=${SMALLGAMES_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/smallgames}
}

say() { echo "$qt_tool: $*" >&2; }

# With --prefix, or when the install folder is complete, prints it and ends the script; otherwise
# starts the build afresh in an empty work folder.
qt_use_folder() {
    prefix=$1
    work=$2
    if [ "${3:-}" = --prefix ] || [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
}

qt_download_source() {
    say "$1downloading Debian's qt6-base $debian_version source"
    if ! (cd "$work" &&
            apt-get source --download-only -qq "qt6-base=$debian_version" >"$work/download.log" 2>&1); then
        cat "$work/download.log" >&2
        say "the qt6-base $debian_version source cannot be had: a deb-src entry for this machine's" \
            "Debian suite is needed (scripts/setup adds one), and the mirror must still serve that version"
        exit 1
    fi
    local dsc
    dsc=$(ls "$work"/qt6-base_*.dsc)
    dpkg-source --no-check -x "$dsc" "$work/src" >"$work/unpack.log" 2>&1
}

qt_apply_patches() {
    local files=("$2"/*.patch) patch
    say "$1applying ${#files[@]} $([ "${#files[@]}" = 1 ] && echo patch || echo patches)"
    for patch in "${files[@]}"; do
        if ! patch -d "$work/src" -p1 --forward --quiet <"$patch"; then
            say "$(basename "$patch") does not apply to qt6-base $debian_version"
            exit 1
        fi
    done
}

# Qt's configure with the script's options, for the platform its CMake toolchain builds for, with the
# host's Qt tools.
qt_configure() {
    local label=$1 platform=$2 toolchain=$3
    shift 3
    say "${label}configuring Qt $qt_version for $platform (log: $work/configure.log)"
    mkdir -p "$work/build"
    if ! (cd "$work/build" && "$work/src/configure" -prefix "$prefix" "$@" -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1); then
        tail -30 "$work/configure.log" >&2
        say "configure failed"
        exit 1
    fi
}

qt_build() {
    say "$1building on $(nproc) cores (log: $work/build.log)"
    # Ninja's own counter, thinned to one line each tenth of the way.
    if ! (cd "$work/build" && NINJA_STATUS='[%p] ' ninja 2>&1 | tee "$work/build.log" |
            awk -v tag="$qt_tool: built" '
                match($0, /^\[ *[0-9]+%\]/) {
                    p = substr($0, RSTART + 1, RLENGTH - 3) + 0
                    if (p < shown + 10)
                        next
                    shown = p - p % 10
                    printf "%s %d%%\n", tag, shown > "/dev/stderr"
                }'; exit "${PIPESTATUS[0]}"); then
        grep -B2 -A20 -m1 'FAILED' "$work/build.log" >&2 || tail -30 "$work/build.log" >&2
        say "build failed"
        exit 1
    fi
}

qt_install() {
    say "$1installing into $prefix"
    (cd "$work/build" && cmake --install . "${@:2}" >/dev/null)
    touch "$prefix/.complete"
    rm -rf "$work"
    say "done"
    echo "$prefix"
}
