# Sourced by the other scripts: finds the project and installs what is missing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION...: installs the missing packages of these sections of packages.txt. Without dpkg it
# names them, and leaves finding what they hold to CMake.
install_packages() {
    local missing=() section package sudo=()
    for section in "$@"; do
        while read -r package; do
            [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
                missing+=("$package")
        done < <(sed -n "/^\[$section\]/,/^$/{/^[a-z]/p}" "$root/scripts/packages.txt")
    done
    ((${#missing[@]})) || return 0
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so install what these Debian packages hold: ${missing[*]}" >&2
        return 0
    fi
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_preset PRESET [TARGET...]: configures and builds a preset of CMakePresets.json.
build_preset() {
    local preset=$1
    shift
    install_packages build
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" ${1:+--target "$@"})
}

# The code keeps a layout on which clang-format 14 and 19, those of Debian 12 and 13, agree; other versions give
# some lines otherwise, so only these two check it or change it. Says so, and fails, with another.
is_layout_formatter() {
    local version
    version=$(clang-format --version)
    [[ $version =~ " version "(14|19)"." ]] && return
    echo "The code keeps the layout of clang-format 14 and 19, and this is $version." >&2
    return 1
}

# Lists every C++ file of the project, separated by NULs.
sources() {
    (cd "$root" && find src tools tests benchmarks fuzz \( -name '*.cpp' -o -name '*.h' \) -print0)
}
