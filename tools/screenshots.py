#!/usr/bin/python3
"""Plays through Tumbelo under its own Xvfb and saves a screenshot of every screen.

    tools/screenshots.py [build/bin/tumbelo] [--out DIR] [--size 1280x800]

The README's pictures are docs/oefening1.png and docs/oefening2.png from this script.
Needs Xvfb, xdotool and ImageMagick's import; installs them when missing.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def need(*commands):
    packages = {"Xvfb": "xvfb", "xdotool": "xdotool", "import": "imagemagick"}
    missing = [packages[c] for c in commands if shutil.which(c) is None]
    if missing:
        subprocess.run(["apt-get", "install", "-y", "-qq", *missing], check=True)


def start_xvfb(display, width, height):
    """An X server of the given size; returns it and the environment that points at it."""
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{width}x{height}x24",
                             "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return xvfb, dict(os.environ, DISPLAY=display)


class Screen:
    """Design twips to screen pixels for a maximised screen of the given size."""

    def __init__(self, width, height):
        self.scale = min(width * 15 / 12000, height * 15 / 8400)
        self.left = (width - 800 * self.scale) // 2
        self.top = (height - 560 * self.scale) // 2

    def at(self, x, y, w=0, h=0):
        return (int(self.left + (x + w / 2) / 15 * self.scale),
                int(self.top + (y + h / 2) / 15 * self.scale))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "../build/bin/tumbelo"))
    parser.add_argument("--out", default="/tmp/tumbelo-screens")
    parser.add_argument("--size", default="1280x800")
    parser.add_argument("--display", default=":62")
    args = parser.parse_args()
    need("Xvfb", "xdotool", "import")
    width, height = map(int, args.size.split("x"))
    os.makedirs(args.out, exist_ok=True)
    program = os.path.abspath(args.program)

    xvfb, env = start_xvfb(args.display, width, height)
    app = subprocess.Popen([program], cwd=os.path.dirname(program), env=env)
    screen = Screen(width, height)

    def shot(name, wait=0.8):
        time.sleep(wait)
        subprocess.run(["import", "-window", "root", os.path.join(args.out, name + ".png")],
                       env=env, check=True)

    def click(x, y, w=0, h=0):
        px, py = screen.at(x, y, w, h)
        subprocess.run(["xdotool", "mousemove", str(px), str(py), "click", "1"], env=env,
                       check=True)

    def key(*keys):
        subprocess.run(["xdotool", *keys], env=env, check=True)

    try:
        shot("1-intro", 1.0)
        shot("2-naam", 3.0)
        key("type", "--delay", "40", "Anna")
        key("key", "Return")
        shot("3-menu")
        click(1800, 7560, 630, 630)  # the music chooser
        shot("4-menu-muziek")
        click(720, 3840 + 3000, 855, 375)  # O.K.
        click(240, 1920, 2295, 855)  # oefening 1
        shot("5-oefening1-rust")
        click(3960, 840, 1815, 735)  # Starten
        shot("6-oefening1-vraag", 1.5)
        click(240, 5040, 3015, 765)  # the first answer
        shot("7-oefening1-antwoord", 1.5)
        click(1680, 7560, 630, 630)  # help
        shot("8-help", 12)
        click(2400, 7560, 630, 630)  # settings
        shot("9-instellingen")
        click(3120, 7560, 630, 630)  # back to the menu
        time.sleep(0.8)
        click(2760, 1920, 2295, 855)  # oefening 2
        time.sleep(0.8)
        click(3960, 840, 1815, 735)  # Starten
        shot("10-oefening2-vraag", 1.5)
        click(3000, 1560, 2655, 2565)  # the second picture
        shot("11-oefening2-antwoord", 1.5)
        click(3120, 7560, 630, 630)  # back to the menu
        time.sleep(0.8)
        click(360, 7560, 630, 630)  # info
        shot("12-info")
        key("key", "alt+a")
        time.sleep(0.8)
        click(2520, 7560, 630, 630)  # close
        shot("13-einde")
        app.wait(timeout=10)
        print(f"screens in {args.out}; the program ended with status {app.returncode}")
    finally:
        if app.poll() is None:
            app.kill()
        xvfb.terminate()


if __name__ == "__main__":
    sys.exit(main())
