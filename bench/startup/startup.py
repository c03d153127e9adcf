#!/usr/bin/python3
"""Prints how fast Tumbelo shows its first screen, the menu, and how much memory it holds.

Starts its own Xvfb, starts the program from its build folder, and watches the root window for
the program's top-level windows being mapped (MapNotify). Prints the time from the process start
to the first window (the intro), the time from the intro's 3 s tick to the menu being mapped and
to the program's first drawing in it (the X server's DAMAGE reports), and the resident memory at the given second after the start (the menu shown, the name prompt waiting,
music playing): peak, at that second, and where it lies (see bench/rss.py).

The tick's moment comes from the program's own log (the tumbelo.start category, switched on
here); a program without it is timed from the intro's window plus 3 s, which counts the intro's
making and the timer's slack as well.

    bench/startup/startup.py [build/bin/tumbelo] [--runs 5] [--settle 10]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rss import breakdown, describe, status  # noqa: E402

try:
    from Xlib import X, display
    from Xlib.ext import damage
except ImportError:
    subprocess.run(["apt-get", "install", "-y", "-qq", "python3-xlib"], check=True)
    from Xlib import X, display
    from Xlib.ext import damage


def free_display():
    for n in range(70, 99):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("no free X display")


def tick_time(log):
    """The intro's tick on the monotonic clock, in seconds, from the program's log."""
    for line in log.splitlines():
        if line.endswith("tumbelo.start: intro tick"):
            return float(line.split()[0])
    return None


def one_run(program, settle):
    d = display.Display(os.environ["DISPLAY"])
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.damage_query_version()  # the extension answers nothing else before this
    d.sync()
    env = dict(os.environ, QT_LOGGING_RULES="tumbelo.start.debug=true",
               QT_MESSAGE_PATTERN="%{time boot} %{category}: %{message}")
    log = tempfile.TemporaryFile("w+")
    start = time.monotonic()
    proc = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                            stdout=subprocess.DEVNULL, stderr=log)
    mapped = menu = drawn = None
    damage_event = d.extension_event.DamageNotify
    exposures = 0
    while drawn is None and time.monotonic() - start < 15:
        while d.pending_events():
            event = d.next_event()
            if event.type == damage_event:
                # The first report is the server's own, for the newly mapped window; the next
                # is the program's drawing.
                exposures += 1
                if exposures == 2:
                    drawn = time.monotonic()
            if event.type != X.MapNotify:
                continue
            now = time.monotonic()
            if mapped is None:
                mapped = now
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
    return first, sequence, painted, peak, now, groups


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("program", nargs="?",
                        default=os.path.join(here, "../../build/bin/tumbelo"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=10.0)
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    disp = free_display()
    xvfb = subprocess.Popen(["Xvfb", disp, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset",
                             "+extension", "DAMAGE"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = disp
    for _ in range(100):  # the socket appears before the server answers
        try:
            display.Display(disp).close()
            break
        except Exception:
            time.sleep(0.05)
    try:
        maps, sequences, paints, peaks, rsss, groups = [], [], [], [], [], []
        for _ in range(args.runs):
            mapped, sequence, painted, peak, rss, where = one_run(program, args.settle)
            maps.append(mapped if mapped is not None else float("nan"))
            sequences.append(sequence if sequence is not None else float("nan"))
            paints.append(painted if painted is not None else float("nan"))
            peaks.append(peak)
            rsss.append(rss)
            groups.append(where)
        print(f"first window (intro) mapped after: median {statistics.median(maps) * 1000:.0f} ms "
              f"(runs: {', '.join(f'{m * 1000:.0f}' for m in maps)} ms)")
        print(f"intro tick to menu mapped: median {statistics.median(sequences) * 1000:.0f} ms "
              f"(runs: {', '.join(f'{m * 1000:.0f}' for m in sequences)} ms)")
        print(f"intro tick to menu drawn: median {statistics.median(paints) * 1000:.0f} ms "
              f"(runs: {', '.join(f'{m * 1000:.0f}' for m in paints)} ms)")
        print(f"peak RSS: median {statistics.median(peaks):.1f} MiB "
              f"(runs: {', '.join(f'{r:.1f}' for r in peaks)} MiB)")
        print(f"RSS at +{args.settle:.0f} s: median {statistics.median(rsss):.1f} MiB "
              f"(runs: {', '.join(f'{r:.1f}' for r in rsss)} MiB)")
        middle = groups[rsss.index(statistics.median_low(rsss))]
        print(f"  of which (MiB): {describe(middle)}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
