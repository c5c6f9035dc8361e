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
)

install_missing() {
    local missing=() package as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
