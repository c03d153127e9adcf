#!/usr/bin/python3
"""Prints how fast Tumbelo shows its first screen, the menu, and how much memory it holds.

Starts its own Xvfb (tools/xvfb.py), starts the program from its build folder, and watches the
root window for the program's top-level windows being mapped (MapNotify). Prints the time from
the process start to the first window (the intro), the time the start sequence takes from the
intro's 3 s timer to the menu being mapped, and the peak resident memory after the given seconds.

    bench/startup/startup.py [build/bin/tumbelo] [--runs 5] [--settle 5]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tools"))
import xvfb  # noqa: E402

if __name__ == "__main__":
    xvfb.use_system_python()
try:
    from Xlib import X, display
except ImportError:
    sys.exit("missing Debian package: python3-xlib (./dev.sh test installs it)")


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def one_run(program, env, settle):
    d = display.Display(env["DISPLAY"])
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.monotonic()
    proc = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = menu = None
    while menu is None and time.monotonic() - start < 10:
        while d.pending_events():
            event = d.next_event()
            if event.type != X.MapNotify:
                continue
            now = time.monotonic() - start
            if mapped is None:
                mapped = now
                continue
            try:
                name = event.window.get_wm_name() or ""
            except Exception:
                name = ""
            if "TUMBELO" in name and menu is None:
                menu = now
        if menu is None:
            time.sleep(0.0005)
    time.sleep(settle)
    rss = peak_rss_mb(proc.pid)
    proc.kill()
    proc.wait()
    d.close()
    # The intro's timer fires 3 s after the intro was made; the rest is the start sequence.
    sequence = menu - mapped - 3.0 if menu is not None and mapped is not None else None
    return mapped, sequence, rss


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("program", nargs="?",
                        default=os.path.join(here, "../../build/bin/tumbelo"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=5.0)
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    with xvfb.Session((1920, 1080)) as x:
        maps, sequences, rsss = [], [], []
        for _ in range(args.runs):
            mapped, sequence, rss = one_run(program, x.env, args.settle)
            maps.append(mapped if mapped is not None else float("nan"))
            sequences.append(sequence if sequence is not None else float("nan"))
            rsss.append(rss)
        print(f"first window (intro) mapped after: median {statistics.median(maps) * 1000:.0f} ms "
              f"(runs: {', '.join(f'{m * 1000:.0f}' for m in maps)} ms)")
        print(f"intro timer to menu mapped: median {statistics.median(sequences) * 1000:.0f} ms "
              f"(runs: {', '.join(f'{m * 1000:.0f}' for m in sequences)} ms)")
        print(f"peak RSS after {args.settle:.0f} s: max {max(rsss):.1f} MB "
              f"(runs: {', '.join(f'{r:.1f}' for r in rsss)} MB)")


if __name__ == "__main__":
    sys.exit(main())
