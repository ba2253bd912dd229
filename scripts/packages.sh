# The Debian packages that the project needs, and how to get them. Sourced by ./play and ./check.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libfmt-dev nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libssl-dev libsodium-dev libcli11-dev
    libboost1.81-dev
    fonts-league-spartan fonts-noto-core fonts-noto-cjk
)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang-format xvfb xauth xdotool)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the likes of: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
