#!/usr/bin/python3
"""Prints the share of one core Tumbelo uses on an idle exercise screen mid-question.

Starts its own Xvfb (tools/xvfb.py) and the program, types a name, opens exercise 1 and starts a
series; then, with nobody touching anything, measures the process's CPU time over most of the
ten-second countdown (eyes, title marquee, countdown and music all running). Repeats for a few
questions, pressing "Volgende" after each timeout. Controls are found as the end-to-end run finds
them; nothing asks the accessibility bus while the time is measured.

Prints the share of each of the program's threads too, from the scheduler's nanosecond count,
with how often each was run, and the resident memory during the first question (the exercise in
front, the menu hidden) with where it lies (see bench/rss.py).

The music plays into SDL's dummy audio driver, which takes the sound as a sound card would;
--no-audio-device leaves the driver to SDL, which on a machine without a sound card finds none.
--without-speech hides espeak-ng from the program, which then plays as it did before it could
read aloud.

    bench/idle/idle.py [build/bin/tumbelo] [--questions 3] [--size 1920x1080] [--without-speech]
                       [--no-audio-device]
"""
import argparse
import collections
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../tools"))
sys.path.insert(0, os.path.join(HERE, "../../tests/e2e"))
sys.path.insert(0, os.path.join(HERE, ".."))
import play_through  # noqa: E402
import xvfb  # noqa: E402
from rss import breakdown, describe, status  # noqa: E402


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
            continue  # the thread ended
        seconds[name] += ns / 1e9
        runs[name] += slices
    return seconds, runs


def main():
    xvfb.use_system_python()
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "../../build/bin/tumbelo"))
    parser.add_argument("--questions", type=int, default=3)
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--without-speech", action="store_true")
    parser.add_argument("--no-audio-device", action="store_true")
    args = parser.parse_args()
    missing = play_through.missing_packages()
    if missing:
        print("missing Debian packages: " + " ".join(missing) + " (./dev.sh test installs them)",
              file=sys.stderr)
        return 1
    width, height = map(int, args.size.split("x"))
    program = os.path.abspath(args.program)

    with xvfb.Session((width, height), dbus=True) as x:
        os.environ.clear()
        os.environ.update(x.env)
        import pyatspi  # after the session's bus is in the environment

        env = dict(x.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if args.without_speech:
            env["PATH"] = "/nonexistent"  # the program looks for espeak-ng there only
        if not args.no_audio_device:
            env["SDL_AUDIODRIVER"] = "dummy"
        app = subprocess.Popen([program], cwd=os.path.dirname(program), env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        d = play_through.Driver(pyatspi, app, None, (width, height))

        def click(name, role="push button"):
            d.click(d.wait_for(name, role))
            # The pointer rests where a child would leave it: away from the eyes' travel.
            subprocess.run(["xdotool", "mousemove", str(width // 2), str(height // 2)])

        try:
            d.application()
            d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
            subprocess.run(["xdotool", "type", "Anna"], check=True)
            subprocess.run(["xdotool", "key", "Return"], check=True)
            d.gone("JE NAAM IS ...")
            click("oefening 1")
            click("Starten")
            shares, memory = [], None
            per_thread, woken = collections.Counter(), collections.Counter()
            for question in range(args.questions):
                d.answers()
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
                    woken[name] += (runs_after[name] - runs_before[name]) / elapsed / args.questions
                if memory is None:
                    memory = status(app.pid, "VmRSS"), status(app.pid, "VmHWM"), breakdown(app.pid)
                click("Volgende")  # once the countdown ran out and the wrong-answer sound played
            print(("without speech: " if args.without_speech else "with speech: ")
                  + "idle exercise screen mid-question (eyes, marquee, countdown, music): "
                  f"{sum(shares) / len(shares):.2f} % of one core "
                  f"(per question: {', '.join(f'{s:.2f}' for s in shares)} %)")
            print("  per thread: " + ", ".join(f"{name} {share:.2f} % ({woken[name]:.0f}/s)"
                                               for name, share in per_thread.most_common())
                  + "   (runs per second in brackets)")
            rss, peak, groups = memory
            print(f"  memory during the first question: {rss:.1f} MiB, peak {peak:.1f} MiB "
                  f"({describe(groups)})")
        except play_through.Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            play_through.stop(app)


if __name__ == "__main__":
    sys.exit(main())
