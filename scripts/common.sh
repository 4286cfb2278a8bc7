# Sourced by the other scripts: finds the project and installs what is missing.
# Each of them starts as a sh script, which runs it again in bash through in-bash.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# job_count VARIABLE...: the value of the first of these variables that is set, or else the number of processors.
# Fails, and says why, when that value is not a number of jobs.
job_count() {
    local name
    for name in "$@"; do
        [[ -n ${!name:-} ]] || continue
        if [[ ${!name} =~ ^[1-9][0-9]*$ ]]; then
            echo "${!name}"
        else
            echo "$name is \"${!name}\", and should be a number of parallel jobs." >&2
            return 1
        fi
        return
    done
    nproc
}
# The standard variables of CMake and CTest limit the jobs on a shared machine: the first those of the build and
# of clang-format and clang-tidy, the second those of the tests, which otherwise follow the first.
build_jobs=$(job_count CMAKE_BUILD_PARALLEL_LEVEL)
test_jobs=$(job_count CTEST_PARALLEL_LEVEL CMAKE_BUILD_PARALLEL_LEVEL)

# install_packages SECTION...: installs the missing packages of these sections of packages.txt. Without dpkg it
# names them, and leaves finding what they hold to CMake.
install_packages() {
    local missing=() section package sudo=() as_root log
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
    as_root="    su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some Debian packages are missing, and there is no sudo to install them with. Install them" >&2
            echo "as root, and run this again:" >&2
            echo "$as_root" >&2
            return 1
        fi
        # sudo asks for the password here, when it wants one, and says so itself when it refuses this user, as it
        # does one who is not in its sudoers file, or has no terminal to ask on.
        if ! sudo -v -p "[sudo] password for %p, to install the missing packages: "; then
            echo "sudo cannot install them for you. Install them as root, and run this again:" >&2
            echo "$as_root" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing these packages and those they need, which takes some minutes: ${missing[*]}" >&2
    # dpkg prints each package that it unpacks and sets up, however quiet apt is asked to be; its lines are
    # shown only when they explain a failure.
    log=$(mktemp --tmpdir tolmira-install.XXXXXX)
    if "${sudo[@]}" apt-get update -qq >"$log" 2>&1 &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
        rm "$log"
        return 0
    fi
    cat "$log" >&2
    echo "The packages could not be installed; the lines above, kept in $log, say why." >&2
    return 1
}

# build_preset PRESET [TARGET...]: configures and builds a preset of CMakePresets.json.
build_preset() {
    local preset=$1
    shift
    install_packages build
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" --parallel "$build_jobs" ${1:+--target "$@"})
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

# within DURATION COMMAND...: runs it, and when it runs longer than DURATION (as timeout(1) reads it) kills it and
# fails, saying so.
within() {
    local status=0
    timeout --foreground --kill-after=10 "$1" "${@:2}" || status=$?
    ((status != 124 && status != 137)) || echo "$2 ran for longer than $1, and was killed." >&2
    return "$status"
}
