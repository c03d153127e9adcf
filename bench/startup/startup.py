#!/usr/bin/python3
"""Prints how fast Tumbelo shows its first screen and how much memory it holds.

Starts its own Xvfb, starts the program from its build folder, and waits for the first top-level
window of the program to be mapped (a MapNotify on the root window). Prints the time from the
process start to that moment, then the peak resident memory after the given seconds.

    bench/startup/startup.py [build/bin/tumbelo] [--runs 5] [--settle 5]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

try:
    from Xlib import X, display
except ImportError:
    subprocess.run(["apt-get", "install", "-y", "-qq", "python3-xlib"], check=True)
    from Xlib import X, display


def free_display():
    for n in range(70, 99):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("no free X display")


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def one_run(program, settle):
    d = display.Display(os.environ["DISPLAY"])
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.monotonic()
    proc = subprocess.Popen([program], cwd=os.path.dirname(program),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    while mapped is None and time.monotonic() - start < 10:
        while d.pending_events():
            event = d.next_event()
            if event.type == X.MapNotify and mapped is None:
                mapped = time.monotonic() - start
        if mapped is None:
            time.sleep(0.0005)
    time.sleep(settle)
    rss = peak_rss_mb(proc.pid)
    proc.kill()
    proc.wait()
    d.close()
    return mapped, rss


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("program", nargs="?",
                        default=os.path.join(here, "../../build/bin/tumbelo"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=5.0)
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    disp = free_display()
    xvfb = subprocess.Popen(["Xvfb", disp, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = disp
    for _ in range(100):  # the socket appears before the server answers
        try:
            display.Display(disp).close()
            break
        except Exception:
            time.sleep(0.05)
    try:
        maps, rsss = [], []
        for _ in range(args.runs):
            mapped, rss = one_run(program, args.settle)
            maps.append(mapped if mapped is not None else float("nan"))
            rsss.append(rss)
        print(f"first window mapped after: median {statistics.median(maps) * 1000:.0f} ms "
              f"(runs: {', '.join(f'{m * 1000:.0f}' for m in maps)} ms)")
        print(f"peak RSS after {args.settle:.0f} s: max {max(rsss):.1f} MB "
              f"(runs: {', '.join(f'{r:.1f}' for r in rsss)} MB)")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
