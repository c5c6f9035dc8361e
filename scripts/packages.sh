# The Debian packages that the game and its tests need, and the steps that scripts/play and scripts/test share.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libbox2d-dev libyaml-cpp-dev nlohmann-json3-dev libcli11-dev
    libsdl2-dev libsdl2-ttf-dev libgl1-mesa-dri libegl1 libpng-dev libzstd-dev libvorbis-dev
    libavformat-dev libavcodec-dev
    librsvg2-bin
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-format
    xvfb xdotool ffmpeg
    python3-numpy python3-scipy python3-yaml vorbis-tools
)

install_missing() {
    local missing=() package as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    if ! hash apt-get "${as_root[@]}" 2>/dev/null; then
        echo "Cannot install packages without apt-get and sudo. As root, install these and try again:" >&2
        echo "${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
