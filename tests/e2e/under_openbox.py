#!/usr/bin/python3
"""Runs one command under its own X server with openbox as the window manager.

    /usr/bin/python3 tests/e2e/under_openbox.py COMMAND [ARGUMENT...]

For tests of what only a window manager does (maximising, decorating, placing): the command
runs on the xcb platform with DISPLAY pointing at a fresh Xvfb, and its exit status is this
script's. Needs the Debian packages xvfb openbox.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_through import Failure, start_xvfb, stop  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    missing = [package for tool, package in (("Xvfb", "xvfb"), ("openbox", "openbox"))
               if shutil.which(tool) is None]
    if missing:
        print("missing Debian packages: " + " ".join(missing), file=sys.stderr)
        return 1

    work = tempfile.mkdtemp(prefix="tumbelo-wm-")
    xvfb = wm = None
    try:
        xvfb, display = start_xvfb()
        os.makedirs(os.path.join(work, "run"), mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "XDG_", "WAYLAND_", "SESSION_"))}
        env.update(DISPLAY=display, HOME=work, XDG_RUNTIME_DIR=os.path.join(work, "run"),
                   QT_QPA_PLATFORM="xcb")
        ready = os.path.join(work, "wm-ready")
        wm = subprocess.Popen(["openbox", "--startup", f"touch {ready}"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while not os.path.exists(ready):
            if time.monotonic() > deadline or wm.poll() is not None:
                raise Failure("openbox did not start")
            time.sleep(0.05)
        return subprocess.run(sys.argv[1:], env=env).returncode
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if wm is not None:
            stop(wm)
        if xvfb is not None:
            stop(xvfb)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
