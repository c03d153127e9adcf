#!/usr/bin/python3
"""Prints how fast Tumbelo shows its first screen, the menu, and how much memory it holds.

Starts its own Xvfb (tools/xvfb.py), starts the program from its build folder, and watches the
root window for the program's top-level windows being mapped (MapNotify). Prints:
  - the time from the process start (the fork) to the first window (the intro), beside the same
    time for a bare Qt window with four labels (bench/startup/bare_window.cpp) started in the same
    runs, the two taking turns to go first, so that the program is weighed against what any Qt
    window costs on this machine at this moment; and for both the processor time their threads
    had used by then, which a busy machine changes less than the wall-clock time;
  - the time from the intro's 3 s tick to the menu being mapped, and to the program's first
    drawing in it (the X server's DAMAGE reports). The tick's moment comes from the program's own
    log (the tumbelo.start category, switched on here); a program without it is timed from the
    intro's window plus 3 s, which counts the intro's making and the timer's slack as well;
  - the resident memory at the given second after the start (the menu shown, the name prompt
    waiting, music playing): peak, at that second, and where it lies (see bench/rss.py).

The music plays into SDL's dummy audio driver, which takes the sound as a sound card would;
--no-audio-device leaves the driver to SDL, which on a machine without a sound card (CI) finds
none, and the program then plays silently.

    bench/startup/startup.py [build/bin/tumbelo] [--bare build/bench/bare_window] [--runs 5]
                             [--settle 10] [--no-audio-device]
"""
import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../tools"))
sys.path.insert(0, os.path.join(HERE, ".."))
import xvfb  # noqa: E402
from rss import breakdown, describe, status  # noqa: E402

if __name__ == "__main__":
    xvfb.use_system_python()
try:
    from Xlib import X, display
    from Xlib.ext import damage
except ImportError:
    sys.exit("missing Debian package: python3-xlib (./dev.sh test installs it)")


def tick_time(log):
    """The intro's tick on the monotonic clock, in seconds, from the program's log."""
    for line in log.splitlines():
        if line.endswith("tumbelo.start: intro tick"):
            return float(line.split()[0])
    return None


def cpu_time(pid):
    """Seconds of processor time the process's threads have used so far."""
    used = 0
    for task in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(task) as f:
                used += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return used / 1e9


def first_map(program, env):
    """Seconds from the fork to the program's first window mapped, and the processor time used
    until then; the program is then ended."""
    d = display.Display(env["DISPLAY"])
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.monotonic()
    proc = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = used = None
    while mapped is None and time.monotonic() - start < 15:
        while d.pending_events():
            if d.next_event().type == X.MapNotify:
                mapped = time.monotonic()
                used = cpu_time(proc.pid)
                break
        if mapped is None:
            time.sleep(0.0005)
    proc.kill()
    proc.wait()
    d.close()
    return (mapped - start if mapped is not None else None), used


def one_run(program, env, settle):
    d = display.Display(env["DISPLAY"])
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.damage_query_version()  # the extension answers nothing else before this
    d.sync()
    env = dict(env, QT_LOGGING_RULES="tumbelo.start.debug=true",
               QT_MESSAGE_PATTERN="%{time boot} %{category}: %{message}")
    log = tempfile.TemporaryFile("w+")
    start = time.monotonic()
    proc = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                            stdout=subprocess.DEVNULL, stderr=log)
    mapped = menu = drawn = used = None
    damage_event = d.extension_event.DamageNotify
    reports = 0
    while drawn is None and time.monotonic() - start < 15:
        while d.pending_events():
            event = d.next_event()
            if event.type == damage_event:
                # The first report is the server's own, for the newly mapped window; the next
                # is the program's drawing.
                reports += 1
                if reports == 2:
                    drawn = time.monotonic()
            if event.type != X.MapNotify:
                continue
            now = time.monotonic()
            if mapped is None:
                mapped = now
                used = cpu_time(proc.pid)
                continue
            try:
                name = event.window.get_wm_name() or ""
            except Exception:
                name = ""
            if "TUMBELO" in name and menu is None:
                menu = now
                event.window.damage_create(damage.DamageReportRawRectangles)
                d.flush()
        if drawn is None:
            time.sleep(0.0005)
    time.sleep(max(0.0, start + settle - time.monotonic()))
    peak, now, groups = status(proc.pid, "VmHWM"), status(proc.pid, "VmRSS"), breakdown(proc.pid)
    proc.kill()
    proc.wait()
    d.close()
    log.seek(0)
    tick = tick_time(log.read())
    if tick is None and mapped is not None:
        tick = mapped + 3.0
    sequence = menu - tick if menu is not None and tick is not None else None
    painted = drawn - tick if drawn is not None and tick is not None else None
    first = mapped - start if mapped is not None else None
    return first, used, sequence, painted, peak, now, groups


def figures(values, scale=1000, unit="ms", digits=0):
    known = [v for v in values if v is not None]
    middle = f"{statistics.median(known) * scale:.{digits}f}" if known else "?"
    runs = ", ".join("?" if v is None else f"{v * scale:.{digits}f}" for v in values)
    return f"median {middle} {unit} (runs: {runs} {unit})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "../../build/bin/tumbelo"))
    parser.add_argument("--bare", default=os.path.join(HERE, "../../build/bench/bare_window"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=10.0)
    parser.add_argument("--no-audio-device", action="store_true")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    bare = os.path.abspath(args.bare)
    if not os.path.exists(bare):
        sys.exit(f"missing {bare}: build the target bare_window")

    with xvfb.Session((1920, 1080)) as x:
        env = dict(x.env)
        if not args.no_audio_device:
            env["SDL_AUDIODRIVER"] = "dummy"
        # Warm: each program once before anything is timed, so that both start from the cache.
        first_map(bare, env)
        first_map(program, env)
        runs, bare_first = [], []
        for i in range(args.runs):
            # Taking turns to go first, so that neither is always the one after a quiet pause.
            if i % 2 == 0:
                bare_first.append(first_map(bare, env))
            runs.append(one_run(program, env, args.settle))
            if i % 2 == 1:
                bare_first.append(first_map(bare, env))
    first, used, sequence, painted, peak, now, groups = zip(*runs)
    bare_time, bare_used = zip(*bare_first)
    print(f"first window mapped after, bare Qt window: {figures(bare_time)}")
    print(f"first window mapped after, the intro:      {figures(first)}")
    print(f"processor time until then, bare Qt window: {figures(bare_used)}")
    print(f"processor time until then, the intro:      {figures(used)}")
    print(f"intro tick to menu mapped: {figures(sequence)}")
    print(f"intro tick to menu drawn: {figures(painted)}")
    print(f"peak RSS: {figures(peak, 1, 'MiB', 1)}")
    print(f"RSS at +{args.settle:.0f} s: {figures(now, 1, 'MiB', 1)}")
    middle = groups[now.index(statistics.median_low(now))]
    print(f"  of which (MiB): {describe(middle)}")


if __name__ == "__main__":
    sys.exit(main())
