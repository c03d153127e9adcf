#!/usr/bin/python3
"""Plays through Tumbelo under its own Xvfb and saves a screenshot of every screen.

    tools/screenshots.py [build/bin/tumbelo] [--out DIR] [--size 1280x800] [--keys]

Controls are found by the names a screen reader reads, through the end-to-end run's driver
(tests/e2e/play_through.py), so a control that moves is still found. The README's pictures,
docs/oefening1.png and docs/oefening2.png, are 06-oefening1-vraag.png and 10-oefening2-vraag.png.
Needs the end-to-end run's packages; ./dev.sh test installs them.
"""
import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../tests/e2e"))
import play_through  # noqa: E402
import xvfb  # noqa: E402
from play_through import Failure  # noqa: E402

NAME = "Anna"


def tour(d, settle):
    """Every screen once; returns when the goodbye shows."""

    def shot(name, wait=settle):
        time.sleep(wait)  # painted, and the eyes and the marquee at rest a moment
        d.shot(name)

    def button(name, role="push button", timeout=10.0):
        return d.wait_for(name, role, timeout)

    def starts_with(prefix):
        return d.wait(f'"{prefix}…"', lambda: next(
            (node for node, _ in d.controls() if node.name.startswith(prefix)), None))

    d.application()
    d.wait_for("Tum", "label")
    shot("01-intro")
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    shot("02-naam")
    d.click(d.wait("the name field", lambda: next(
        (node for node, _ in d.controls() if node.getRoleName() == "text"), None)))
    d.type(NAME)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    d.gone("JE NAAM IS ...")
    button("oefening 1")
    shot("03-menu")

    d.click(button("ACHTERGRONDMUZIEK : maak je keuze", None))
    ok = button("O.K.")
    shot("04-menu-muziek")
    d.click(ok)
    d.gone("O.K.")

    d.click(button("oefening 1"))
    starten = button("Starten")
    shot("05-oefening1-rust")
    d.click(starten)
    answers = d.answers()
    shot("06-oefening1-vraag", 1.5)
    d.click(answers[0])
    button("Volgende")
    shot("07-oefening1-antwoord", 1.5)

    d.click(button("HELP : Uitleg", None))
    d.wait_for("uitleg", None)
    shot("08-help", 12)  # the text has risen into the middle of the window
    d.click(button("INSTELLINGEN", None))
    button("Sluiten")
    shot("09-instellingen")
    d.click(button("AFSLUITEN", None))

    d.click(button("oefening 2"))
    d.click(button("Starten"))
    answers = d.answers()
    shot("10-oefening2-vraag", 1.5)
    d.click(answers[1])
    button("Volgende")
    shot("11-oefening2-antwoord", 1.5)
    d.click(button("AFSLUITEN", None))

    button("oefening 1")
    d.click(button("Over ORVELT", None))
    agreed = starts_with("Ik heb de overeenkomst gelezen")
    shot("12-info")
    d.click(agreed)
    button("oefening 1")
    d.click(button("AFSLUITEN", None))
    d.wait_for("Bedankt,", "label")
    shot("13-einde")


def keys_tour(d, settle):
    """Every screen by keys alone, each with the focus ring on it; returns at the goodbye."""

    def shot(name, wait=settle):
        time.sleep(wait)
        d.shot(name)

    def keys(*names):
        d.key(*names)
        time.sleep(0.3)

    d.application()
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    d.active("OK", "push button")
    d.type(NAME)
    keys("Tab")
    shot("k01-naam-ok")
    keys("Return")
    d.gone("JE NAAM IS ...")
    d.active("oefening 1", "push button")
    shot("k02-menu")
    keys("Tab", "Tab", "Tab", "Tab", "Return")
    d.wait_for("O.K.", "push button")
    keys("Down")
    shot("k03-menu-muziek")
    keys("Escape")
    d.gone("O.K.")
    keys("shift+Tab", "shift+Tab", "Return")
    d.wait_for("E-mail : ", None)
    shot("k04-info")
    keys("Escape")
    d.active("oefening 1", "push button")

    keys("1")
    d.active("Starten", "push button")
    shot("k05-oefening1-rust")
    keys("Return")
    keys("Right")
    shot("k06-oefening1-vraag", 1.0)
    keys("shift+Tab", "shift+Tab", "shift+Tab", "Return")
    d.wait_for("Sluiten", "push button")
    shot("k07-instellingen")
    keys("Escape")
    d.gone("Sluiten")
    # Back on the settings icon; a fresh series waits behind Starten, one Tab round further.
    keys("Tab", "Tab", "Return")
    for question in range(10):
        keys("1")
        time.sleep(0.5)
        if question < 9:  # after the tenth the end message asks
            keys("Return")
    d.active("Nee", "push button")
    shot("k08-einde-ja")
    keys("Tab")
    shot("k09-einde-nee")
    keys("Return")
    d.active("oefening 2", "push button")

    keys("2")
    d.active("Starten", "push button")
    keys("space")
    keys("Down")
    shot("k10-oefening2-vraag", 1.0)
    keys("2")
    d.wait_for("Volgende", "push button")
    keys("shift+Tab")
    shot("k11-oefening2-deur")
    keys("Return")
    d.active("oefening 1", "push button")
    play_through.to_focus(d, "AFSLUITEN")
    keys("Return")
    d.wait_for("Bedankt,", "label")


def main():
    xvfb.use_system_python()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "../build/bin/tumbelo"))
    parser.add_argument("--out", default="/tmp/tumbelo-screens")
    parser.add_argument("--size", default="1280x800")
    parser.add_argument("--keys", action="store_true",
                        help="every screen by keys alone, with the focus ring on it")
    parser.add_argument("--settle", type=float, default=0.8,
                        help="seconds between a screen showing and its picture")
    args = parser.parse_args()
    missing = play_through.missing_packages()
    if missing:
        print("missing Debian packages: " + " ".join(missing) + " (./dev.sh test installs them)",
              file=sys.stderr)
        return 1
    size = tuple(map(int, args.size.split("x")))
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    program = os.path.abspath(args.program)

    # No window manager: the pictures show the screens alone, without a frame. Keys go where a
    # window manager gives the focus.
    with xvfb.Session(size, dbus=True, openbox=args.keys) as x:
        os.environ.clear()
        os.environ.update(x.env)
        import pyatspi  # after the session's bus is in the environment

        env = dict(x.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app = subprocess.Popen([program], cwd=os.path.dirname(program), env=env)
        try:
            d = play_through.Driver(pyatspi, app, out, size)
            (keys_tour if args.keys else tour)(d, args.settle)
            app.wait(timeout=10)
        except Failure as failure:
            d.shot("failure")  # what showed when it went wrong
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            play_through.stop(app)
    print(f"screens in {out}; the program ended with status {app.returncode}")
    return app.returncode


if __name__ == "__main__":
    sys.exit(main())
