#!/usr/bin/python3
"""Prints the share of one core Tumbelo uses on an idle exercise screen mid-question.

Starts its own Xvfb and the program, types a name, opens exercise 1 and starts a series; then,
with nobody touching anything, measures the process's CPU time over most of the ten-second
countdown (eyes, title marquee, countdown and music all running). Repeats for a few questions,
pressing "Volgende" after each timeout.

    bench/idle/idle.py [build/bin/tumbelo] [--questions 3] [--size 1920x1080]
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tools"))
from screenshots import Screen, need, start_xvfb  # noqa: E402


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(here, "../../build/bin/tumbelo"))
    parser.add_argument("--questions", type=int, default=3)
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--display", default=":64")
    args = parser.parse_args()
    need("Xvfb", "xdotool")
    width, height = map(int, args.size.split("x"))
    program = os.path.abspath(args.program)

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
        shares = []
        for question in range(args.questions):
            time.sleep(1)  # the question is up and painted
            start_cpu, start = cpu_seconds(app.pid), time.monotonic()
            time.sleep(8)
            used = cpu_seconds(app.pid) - start_cpu
            shares.append(100 * used / (time.monotonic() - start))
            time.sleep(2.5)  # the countdown runs out; the wrong-answer sound plays
            click(3960, 2880, 1815, 735)  # Volgende
        print("idle exercise screen mid-question (eyes, marquee, countdown, music): "
              f"{sum(shares) / len(shares):.2f} % of one core "
              f"(per question: {', '.join(f'{s:.2f}' for s in shares)} %)")
    finally:
        app.kill()
        xvfb.terminate()


if __name__ == "__main__":
    sys.exit(main())
