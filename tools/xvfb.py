#!/usr/bin/python3
"""Runs programs on an X server of their own: Xvfb, with openbox and a D-Bus session when asked.

As a command, for scripts and CTest tests:

    tools/xvfb.py [--size 1280x800] [--openbox] [--dbus] [--] COMMAND [ARGUMENTS...]

runs COMMAND on the new server and exits with its status; 2 when the server (or a package it
needs) is missing.

As a module, for Python scripts:

    sys.path.insert(0, "<source>/tools")
    import xvfb
    with xvfb.Session(size=(1280, 800), openbox=True, dbus=True) as x:
        subprocess.run([...], env=x.env)

x.env is this process's environment made fit for the server: DISPLAY, QT_QPA_PLATFORM=xcb, a
home folder and XDG_RUNTIME_DIR of the session's own (so that nothing writes into the caller's),
and DBUS_SESSION_BUS_ADDRESS with dbus=True; the caller's desktop (its buses, Wayland, XDG
folders) is left out. x.display is the display's name, x.home the session's home folder.
Leaving the block stops everything the session started, the bus's helpers included.

With dbus=True the accessibility bus starts on demand, as on a desktop, so AT-SPI clients work.
Each session takes the first free display, so several may run on the machine at once.
xvfb.use_system_python() first thing in a script hands it to Debian's Python, whose packages
(python3-pyatspi, python3-xlib) another python3 on PATH lacks.

Needs (Debian): xvfb, and openbox or dbus for those options. ./dev.sh test installs them.
"""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PACKAGES = {"Xvfb": "xvfb", "openbox": "openbox", "dbus-daemon": "dbus"}


def use_system_python():
    """Runs the calling script again under Debian's Python when another python3 came first on
    PATH: the X and accessibility clients (python3-pyatspi, python3-xlib) are Debian's."""
    system = "/usr/bin/python3"
    if os.path.exists(system) and not os.path.samefile(sys.executable, system):
        os.execv(system, [system, os.path.abspath(sys.argv[0]), *sys.argv[1:]])


class Unavailable(Exception):
    """The server or a part of the session could not be started."""


def missing(openbox=False, dbus=False):
    """The Debian packages a session with these options lacks."""
    wanted = ["Xvfb"] + (["openbox"] if openbox else []) + (["dbus-daemon"] if dbus else [])
    return sorted(PACKAGES[tool] for tool in wanted if shutil.which(tool) is None)


def _desktop_variable(name):
    # What ties a process to the caller's desktop session.
    return (name.startswith(("DBUS_", "AT_SPI_", "XDG_", "WAYLAND_"))
            or name in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "QT_QPA_PLATFORM"))


def _stop(process, group=False):
    if process is None or process.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            if group:
                os.killpg(process.pid, sig)
            else:
                process.send_signal(sig)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=5)
            return
        except subprocess.TimeoutExpired:
            pass


def _read_line(fd, what, timeout=30):
    """One line from a pipe, or Unavailable when none comes in time."""
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n") and time.monotonic() < deadline:
        if select.select([fd], [], [], 0.5)[0]:
            chunk = os.read(fd, 256)
            if not chunk:
                break
            text += chunk
    if not text.strip():
        raise Unavailable(f"{what} did not start")
    return text.decode().strip()


class Session:
    def __init__(self, size=(1280, 800), openbox=False, dbus=False):
        self.size = size
        self.openbox = openbox
        self.dbus = dbus
        self.display = None
        self.env = None
        self.home = None
        self._work = None
        self._xvfb = self._bus = self._wm = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        lacking = missing(self.openbox, self.dbus)
        if lacking:
            raise Unavailable("missing Debian packages: " + " ".join(lacking))
        self._work = tempfile.mkdtemp(prefix="tumbelo-x-")
        self.home = os.path.join(self._work, "home")
        runtime = os.path.join(self._work, "run")
        os.mkdir(self.home)
        os.mkdir(runtime, mode=0o700)

        # -displayfd: the server picks the first free display and writes its number when ready.
        read, write = os.pipe()
        try:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0",
                 f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write)
            write = None
            self.display = ":" + _read_line(read, "Xvfb")
        finally:
            os.close(read)
            if write is not None:
                os.close(write)

        self.env = {k: v for k, v in os.environ.items() if not _desktop_variable(k)}
        self.env.update(DISPLAY=self.display, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        QT_QPA_PLATFORM="xcb")

        if self.dbus:
            # A group of its own: the services it starts on demand (the accessibility bus and
            # its registry) stop with it.
            read, write = os.pipe()
            try:
                self._bus = subprocess.Popen(
                    ["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
                    pass_fds=[write], env=self.env, start_new_session=True,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                os.close(write)
                write = None
                self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read, "dbus-daemon")
            finally:
                os.close(read)
                if write is not None:
                    os.close(write)

        if self.openbox:
            ready = os.path.join(self._work, "openbox-ready")
            self._wm = subprocess.Popen(["openbox", "--startup", f"touch {ready}"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 20
            while not os.path.exists(ready):
                if time.monotonic() > deadline or self._wm.poll() is not None:
                    raise Unavailable("openbox did not start")
                time.sleep(0.05)

    def stop(self):
        _stop(self._wm)
        _stop(self._bus, group=True)
        _stop(self._xvfb)
        self._wm = self._bus = self._xvfb = None
        if self._work:
            shutil.rmtree(self._work, ignore_errors=True)
            self._work = None


def main(argv):
    import argparse

    parser = argparse.ArgumentParser(
        description=__doc__.splitlines()[0],
        usage="%(prog)s [--size WxH] [--openbox] [--dbus] [--] COMMAND [ARGUMENTS...]")
    parser.add_argument("--size", default="1280x800", help="the screen in pixels (1280x800)")
    parser.add_argument("--openbox", action="store_true", help="with the openbox window manager")
    parser.add_argument("--dbus", action="store_true",
                        help="in a D-Bus session of its own, with the accessibility bus")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")
    width, height = map(int, args.size.split("x"))

    # A test run's time-out ends this script; the session still has to be taken down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        with Session((width, height), openbox=args.openbox, dbus=args.dbus) as x:
            child = subprocess.Popen(command, env=x.env)
            try:
                status = child.wait()
                return 128 - status if status < 0 else status  # killed: as a shell reports it
            finally:
                _stop(child)
    except Unavailable as reason:
        print(f"xvfb.py: {reason}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
