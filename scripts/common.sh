# Sourced by the commands at the top of the project.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program_folder=${ZIRKANO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/zirkano}

server_packages=(firebird3.0-server firebird3.0-utils gcc libc6-dev)
program_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libcups2-dev
    firebird-dev "${server_packages[@]}"
    libsodium-dev libzip-dev libzint-dev nlohmann-json3-dev libicu-dev
    breeze-icon-theme fonts-noto-core ca-certificates xdg-utils
)
test_packages=(libgtest-dev libgmock-dev clang-format xvfb xauth openbox xdotool zbar-tools poppler-utils unzip xz-utils procps)

fail() {
    echo "$*" >&2
    exit 1
}

install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION...]
build() {
    local folder=$1
    shift
    cmake -S "$project" -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder"
}
