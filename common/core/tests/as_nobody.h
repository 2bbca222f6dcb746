// Tests of file permissions prove nothing as root, which ignores them, and CI runs
// the suite as root. Such a test starts with
//
//     if (runAsNobodyInstead()) return;
//
// As root, that runs the same test again in a child process of this test program as
// the unprivileged user `nobody` (through setpriv, with a scratch TMPDIR, HOME and
// XDG_RUNTIME_DIR that `nobody` owns under /tmp), reports a failure here when the child
// fails or does not run the test, and returns true. As any other user it returns
// false and the test runs here. The child runs a copy of the test program, so the
// build tree may lie where `nobody` cannot go.
#pragma once

bool runAsNobodyInstead();
