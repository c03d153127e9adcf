#!/usr/bin/python3
"""Prints the share of one core Tumbelo uses on an idle exercise screen mid-question.

Starts its own Xvfb and the program, types a name, opens exercise 1 and starts a series; then,
with nobody touching anything, measures the process's CPU time over most of the ten-second
countdown (eyes, title marquee, countdown and music all running). Repeats for a few questions,
pressing "Volgende" after each timeout, and prints the share of each of the program's threads
too, with how often each was woken. During the first question it also prints the resident memory of the exercise screen, with
the menu hidden, and where it lies (see bench/rss.py). With --runs the whole play repeats and
the median of the runs is printed as well: on a shared machine the CPU figures are noisy.

    bench/idle/idle.py [build/bin/tumbelo] [--questions 3] [--size 1920x1080] [--runs 1]
"""
import argparse
import collections
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../tools"))
sys.path.insert(0, os.path.join(HERE, ".."))
from rss import breakdown, describe, status  # noqa: E402
from screenshots import Screen, need, start_xvfb  # noqa: E402


def threads(pid):
    """Per thread name (threads of one name summed): CPU seconds and times it was run, from the
    scheduler's own nanosecond count rather than the 10 ms ticks of /proc/PID/stat."""
    seconds, runs = collections.Counter(), collections.Counter()
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as comm:
                name = comm.read().strip()
            with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
                ns, _, slices = map(int, stat.read().split())
        except OSError:
            continue
        seconds[name] += ns / 1e9
        runs[name] += slices
    return seconds, runs


def one_run(program, args, width, height):
    """Plays to the questions; returns the CPU share per question, per thread, and the memory."""
    xvfb, env = start_xvfb(args.display, width, height)
    app = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    screen = Screen(width, height)

    def click(x, y, w=0, h=0):
        px, py = screen.at(x, y, w, h)
        subprocess.run(["xdotool", "mousemove", str(px), str(py), "click", "1"], env=env,
                       check=True)
        # The pointer rests where a child would leave it: away from the eyes' travel.
        subprocess.run(["xdotool", "mousemove", str(width // 2), str(height // 2)], env=env)

    try:
        time.sleep(4)
        subprocess.run(["xdotool", "type", "Anna"], env=env, check=True)
        subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
        time.sleep(1)
        click(240, 1920, 2295, 855)  # oefening 1
        time.sleep(1)
        click(3960, 840, 1815, 735)  # Starten
        shares, per_thread, wakeups, memory = [], collections.Counter(), collections.Counter(), None
        for question in range(args.questions):
            time.sleep(1)  # the question is up and painted
            seconds_before, runs_before = threads(app.pid)
            start = time.monotonic()
            time.sleep(8)
            seconds_after, runs_after = threads(app.pid)
            elapsed = time.monotonic() - start
            shares.append(100 * (sum(seconds_after.values()) - sum(seconds_before.values()))
                          / elapsed)
            for name in seconds_after:
                per_thread[name] += (100 * (seconds_after[name] - seconds_before[name])
                                     / elapsed / args.questions)
                wakeups[name] += (runs_after[name] - runs_before[name]) / elapsed / args.questions
            if memory is None:
                memory = status(app.pid, "VmRSS"), status(app.pid, "VmHWM"), breakdown(app.pid)
            time.sleep(2.5)  # the countdown runs out; the wrong-answer sound plays
            click(3960, 2880, 1815, 735)  # Volgende
        return shares, per_thread, wakeups, memory
    finally:
        app.kill()
        xvfb.terminate()
        xvfb.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "../../build/bin/tumbelo"))
    parser.add_argument("--questions", type=int, default=3)
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--display", default=":64")
    parser.add_argument("--runs", type=int, default=1)
    args = parser.parse_args()
    need("Xvfb", "xdotool")
    width, height = map(int, args.size.split("x"))
    program = os.path.abspath(args.program)

    means = []
    for _ in range(args.runs):
        shares, per_thread, wakeups, (rss, peak, groups) = one_run(program, args, width, height)
        means.append(sum(shares) / len(shares))
        print("idle exercise screen mid-question (eyes, marquee, countdown, music): "
              f"{means[-1]:.2f} % of one core "
              f"(per question: {', '.join(f'{s:.2f}' for s in shares)} %)")
        print("  per thread: " + ", ".join(f"{name} {share:.2f} % ({wakeups[name]:.0f}/s)"
                                           for name, share in per_thread.most_common())
              + "   (runs per second in brackets)")
        print(f"  memory during the first question: {rss:.1f} MiB, peak {peak:.1f} MiB "
              f"({describe(groups)})")
    if args.runs > 1:
        print(f"median of {args.runs} runs: {statistics.median(means):.2f} % of one core")


if __name__ == "__main__":
    sys.exit(main())
