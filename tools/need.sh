# Sourced by the generators: "need TOOL PACKAGE" stops the script when TOOL (a command, or a file
# given by its path) is missing. ./dev.sh assets is the one place that installs them.
need() {
    case "$1" in
    */*) [ -e "$1" ] && return 0 ;;
    *) command -v "$1" >/dev/null 2>&1 && return 0 ;;
    esac
    echo "$(basename "$0"): $1 is missing (Debian package $2); ./dev.sh assets installs it" >&2
    exit 1
}
