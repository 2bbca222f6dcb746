# Sourced by the command-line tests of the tools: refuse ARGS... runs "$tool" and
# notes a failure in $status unless it exits with 2 and one line on stderr.
err=$(mktemp "${TMPDIR:-/tmp}/refuse.XXXXXX")
trap 'rm -f "$err"' EXIT
refuse() {
    "$tool" "$@" >/dev/null 2>"$err"
    got=$?
    if [ $got -ne 2 ] || [ "$(wc -l <"$err")" -ne 1 ]; then
        echo "not refused (exit $got): $*"
        status=1
    fi
}
