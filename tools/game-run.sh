# Sourced by the checks that run a built game for a while (check-signals.sh,
# check-zoom-option.sh): their scratch folder and failures, the folders of one run, and
# ending it by a signal once the game can take one.

# beginCheck NAME: a scratch folder ($work, removed at exit) and no failures yet.
beginCheck() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    failures=0
}

# fail TEXT: the case ($case) failed; says why, with what the game said on stderr.
fail() {
    echo "FAIL: $case: $1"
    [ -s "$run/err" ] && sed 's/^/  stderr: /' "$run/err"
    failures=$((failures + 1))
}

# fresh NAME: the folders of one run ($run): its temporary folder, home, settings and data.
fresh() {
    run=$work/$1
    mkdir -p "$run/tmp" "$run/home" "$run/config" "$run/data" "$run/runtime"
    chmod 700 "$run/runtime"
}

# The environment of a run, for env(1).
runEnv() {
    echo "TMPDIR=$run/tmp HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data" \
        "XDG_RUNTIME_DIR=$run/runtime"
}

# start PROGRAM ARGS...: starts a game in the run's folders ($pid), its output in
# $run/out and $run/err, with the signals at their defaults: a script's background job
# would otherwise start with SIGINT ignored, which a program rightly keeps.
start() {
    env $(runEnv) env --default-signal=HUP,INT,TERM "$@" </dev/null >"$run/out" 2>"$run/err" &
    pid=$!
}

# catching PID: true once the process has handlers for SIGHUP, SIGINT and SIGTERM
# (bits 0, 1 and 14 of SigCgt), so a signal sent now tests them, not start-up.
catching() {
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] || return 1
    low=${mask#"${mask%????}"}
    [ $((0x$low & 0x4003)) -eq $((0x4003)) ]
}

# finish PID SIGNAL: sends the signal once the program catches it (or after 20 s, when it
# never does) and returns its exit status; a program still running 30 s later is killed.
# A game quits on the signal only once its event loop runs, so by then it has said
# everything its start-up says.
finish() {
    tries=0
    while ! catching "$1" && [ $tries -lt 200 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill "-$2" "$1"
    (sleep 30 && kill -KILL "$1") >/dev/null 2>&1 &
    watchdog=$!
    wait "$1"
    status=$?
    kill "$watchdog" 2>/dev/null
    return $status
}
