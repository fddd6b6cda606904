"""The window program when its standard output or error cannot take what it writes.

A help that cannot be written (a full disk, a pipe whose reader has gone) ends
with status 2 and says so on standard error. A standard error on a pipe whose
reader has gone never ends the program: it goes on as if nobody listened and ends
with the status of its run, never by SIGPIPE.

Usage: window_output_failures.py <lohmira> <work folder>
"""

import os
import shutil
import subprocess
import sys

program, work = sys.argv[1], sys.argv[2]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)

# The same program alone in a folder: none of its data files lie beside it.
alone = os.path.join(work, "alone")
os.makedirs(alone)
alone_program = shutil.copy(program, alone)

base_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
offscreen = {"QT_QPA_PLATFORM": "offscreen", "XDG_CONFIG_HOME": os.path.join(work, "config"), "LC_ALL": "C"}


def closed_pipe():
    """The writing end of a pipe whose reader has gone."""
    reader, writer = os.pipe()
    os.close(reader)
    return writer


def full_disk():
    return os.open("/dev/full", os.O_WRONLY)


# name, the program, its arguments, its environment, where standard output goes,
# where standard error goes (None: captured), the status it must end with, and
# the text its captured standard error must hold.
CASES = [
    ("--help to a full disk", program, ["--help"], {}, full_disk, None, 2,
     "lohmira: cannot write the help: No space left on device\n"),
    ("--help to a pipe whose reader has gone", program, ["--help"], {}, closed_pipe, None, 2,
     "lohmira: cannot write the help: Broken pipe\n"),
    ("no display, errors to a pipe whose reader has gone", program, [], {}, None, closed_pipe, 1, None),
    ("the first picture missing, errors to a pipe whose reader has gone", alone_program,
     ["--screenshot", os.path.join(work, "alone.png")], offscreen, None, closed_pipe, 1, None),
    # The toolkit's debug messages go to standard error all through the start; the
    # picture is written all the same.
    ("a chatty start, errors to a pipe whose reader has gone", program,
     ["--screenshot", os.path.join(work, "window.png")], dict(offscreen, QT_LOGGING_RULES="*.debug=true"),
     None, closed_pipe, 0, None),
]

if not os.access("/dev/full", os.W_OK):
    print("skipped: /dev/full cannot be written here")
    CASES = [case for case in CASES if case[4] is not full_disk]

failures = 0
for name, command, args, env, stdout, stderr, status, message in CASES:
    out = stdout() if stdout else subprocess.DEVNULL
    err = stderr() if stderr else subprocess.PIPE
    try:
        run = subprocess.run([command] + args, env=dict(base_env, **env), stdout=out, stderr=err, timeout=60)
    finally:
        for stream in (out, err):
            if isinstance(stream, int) and stream >= 0:
                os.close(stream)
    said = run.stderr.decode(errors="replace") if run.stderr is not None else ""
    if run.returncode != status:
        how = f"signal {-run.returncode}" if run.returncode < 0 else f"status {run.returncode}"
        print(f"FAIL: {name}: ended by {how}, not status {status}; standard error: {said}")
        failures += 1
    elif message is not None and message not in said:
        print(f"FAIL: {name}: standard error lacks {message!r}: {said!r}")
        failures += 1

shutil.rmtree(work, ignore_errors=True)
sys.exit(1 if failures else 0)
