#!/usr/bin/python3
"""A teacher's own set, made with the question maker and played in the quiz.

    /usr/bin/python3 tests/e2e/make_and_play.py --maker build/tests/e2e_maak_set \
        --program build/bin/tumbelo --screens DIR

Under one Xvfb with openbox and the accessibility bus (tools/xvfb.py): the maker program (a Qt
Test program on the question maker's real window) makes a set of 23 questions for exercise 2
from 23 pictures in a temporary folder, speaks the first name in through SDL's disk driver (a
tone with silence around it as the microphone's input) and saves it; then `tumbelo --vragen SET`
plays a series of exercise 2 on it through AT-SPI and xdotool, as play_through.py does. Every
question must ask for one of the set's own fruits, the series must end after ten questions with
its message, and the recorded voice must be one the quiz can play (it says so when it cannot).
"""
import argparse
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tools"))
import play_through as pt  # noqa: E402
import xvfb  # noqa: E402

FRUIT = ["aardbei", "abrikoos", "ananas", "appel", "avocado", "banaan", "bes", "citroen",
         "dadel", "druif", "framboos", "granaatappel", "kers", "kiwi", "limoen", "mandarijn",
         "mango", "meloen", "papaja", "peer", "perzik", "pruim", "vijg"]
QUESTIONS = 10


def png(path, rgb, size=64):
    """A plain picture of one colour; enough to tell the pictures apart."""
    row = b"\x00" + bytes(rgb) * size
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data)))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n"
                  + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(row * size)) + chunk(b"IEND", b""))


def microphone(path, rate=22050):
    """What the disk driver hands the microphone: float samples, mono, silence around a tone."""
    samples = [0.0] * (rate // 2)
    samples += [0.05 * math.sin(2 * math.pi * 330 * i / rate) for i in range(rate * 8 // 10)]
    samples += [0.0] * (rate // 2)
    with open(path, "wb") as out:
        out.write(struct.pack(f"<{len(samples)}f", *samples))


def make_set(args, work, env):
    photos = os.path.join(work, "fotos")
    os.makedirs(photos)
    for i, name in enumerate(FRUIT):
        png(os.path.join(photos, name + ".png"), ((i * 53) % 256, (i * 97) % 256, (i * 31) % 256))
    folder = os.path.join(work, "set")
    os.makedirs(folder)
    microphone(os.path.join(work, "microfoon.raw"))
    maker_env = dict(env, TUMBELO_E2E_SET=folder, TUMBELO_E2E_FOTOS=photos, QT_QPA_PLATFORM="xcb",
                     SDL_AUDIODRIVER="disk", SDL_DISKAUDIODELAY="0",
                     SDL_DISKAUDIOFILEIN=os.path.join(work, "microfoon.raw"),
                     SDL_DISKAUDIOFILE=os.path.join(work, "luidspreker.raw"))
    with open(os.path.join(args.screens, "vragenmaker.log"), "w") as output:
        status = subprocess.run([args.maker], env=maker_env, stdout=output,
                                stderr=subprocess.STDOUT, timeout=120).returncode
    pt.check(status == 0, f"the question maker's run failed ({status}); see vragenmaker.log")
    own = sorted(os.listdir(os.path.join(folder, "Beeld", "Eigen")))
    pt.check(len(own) == len(FRUIT), f"the set holds {len(own)} pictures: {own}")
    voice = os.path.join(folder, "Stem", FRUIT[0] + ".wav")
    pt.check(os.path.isfile(voice) and os.path.getsize(voice) > 44,
             f"no voice spoken in for {FRUIT[0]}")
    pt.log(f"made a set of {len(FRUIT)} questions in {folder}")
    return folder


def play(d):
    d.application()
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    field = d.wait("the name field", lambda: next(
        (node for node, _ in d.controls() if node.getRoleName() == "text"), None))
    d.click(field)
    d.type(pt.NAME)
    d.click(d.wait_for("OK", "push button"))
    d.gone("JE NAAM IS ...")
    d.click(d.wait_for("oefening 2", "push button"))
    d.click(d.wait_for("Starten", "push button"))
    for number in range(1, QUESTIONS + 1):
        pictures = d.answers()
        asked = d.after("Welke afbeelding hoort bij").name
        pt.check(asked in FRUIT, f'question {number} asks for "{asked}", not one of the set')
        if number == 1:
            d.shot("make-and-play-vraag")
        d.click(pictures[number % 4])
        d.wait("the mark", lambda: d.find("goed") or d.find("fout"))
        pt.log(f"question {number}: {asked}")
        if number < QUESTIONS:
            d.click(d.wait_for("Volgende", "push button"))
    message = d.wait("the end message", lambda: next(
        (node.name for node, _ in d.controls()
         if node.getRoleName() == "label" and "oefeningenreeks" in node.name), None))
    pt.check(f"{QUESTIONS} oefeningen gemaakt" in message, f"the end message reads {message!r}")
    d.shot("make-and-play-einde")


def run_all(args, work):
    import pyatspi  # only now: it finds the session's accessibility bus when first imported

    env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
    env.update(HOME=os.path.join(work, "home"), SDL_AUDIODRIVER="dummy")
    os.makedirs(env["HOME"])
    folder = make_set(args, work, env)

    env.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    with open(os.path.join(args.screens, "tumbelo-eigen-set.log"), "w") as output:
        # Started away from the application folder, so only --vragen can bring the set.
        app = subprocess.Popen([os.path.abspath(args.program), "--vragen", folder], cwd=work,
                               env=env, stdout=output, stderr=subprocess.STDOUT)
    try:
        d = pt.Driver(pyatspi, app, args.screens)
        try:
            play(d)
        except BaseException:
            try:
                d.shot("make-and-play-failure")
                with open(os.path.join(args.screens, "make-and-play-controls.log"), "w") as out:
                    out.write(d.describe() + "\n")
            except Exception:
                pass
            raise
        pt.log("a series of ten questions played on the set")
        with open(os.path.join(args.screens, "tumbelo-eigen-set.log")) as log:
            said = log.read()
        pt.check("door espeak-ng voorgelezen" not in said,
                 "the quiz could not play the recorded voice; see tumbelo-eigen-set.log")
        return 0
    finally:
        pt.stop(app)


def main():
    xvfb.use_system_python()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--maker", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--screens", required=True)
    parser.add_argument("--timeout", type=float, default=200)
    args = parser.parse_args()
    args.screens = os.path.abspath(args.screens)
    missing = pt.missing_packages()
    if missing:
        print("missing Debian packages: " + " ".join(missing), file=sys.stderr)
        return 1
    os.makedirs(args.screens, exist_ok=True)
    work = tempfile.mkdtemp(prefix="tumbelo-e2e-set-")

    def give_up(*_):
        raise pt.TimedOut()

    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(int(args.timeout))
    try:
        with xvfb.Session(pt.SIZE, openbox=True, dbus=True) as x:
            os.environ.clear()
            os.environ.update(x.env)
            return run_all(args, work)
    except (pt.Failure, xvfb.Unavailable, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    except pt.TimedOut:
        print(f"FAILED: the run took longer than {args.timeout:.0f} s", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
