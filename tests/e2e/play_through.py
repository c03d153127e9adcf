#!/usr/bin/python3
"""Plays Tumbelo through from outside, as a person would, and checks what the person sees.

    /usr/bin/python3 tests/e2e/play_through.py --program build/bin/tumbelo --screens DIR

The real program runs under its own Xvfb with openbox, in a D-Bus session with the accessibility
bus (tools/xvfb.py). Every control is found through AT-SPI by the name a screen reader reads;
clicks and keys are xdotool's, aimed at the extents AT-SPI reports. The run types a name, plays
all ten questions of exercise 1, answers the end message "Nee", plays all ten again by keyboard
alone (the menu's key 1, Enter, digits, the arrows with Enter or Space, Tab and Space for "Nee"),
plays three questions of exercise 2, leaves it, closes the menu, reads the goodbye and waits for
the program to end with status 0. With --keys-only the whole run, from the name prompt to the
goodbye, is made by keys alone: help by F1, each door reached by Shift+Tab. With --switches 1 or 2
the program plays with one switch (the ring steps by itself) or two (Space steps, Enter chooses),
and the run presses a switch as a child does who cannot read: only when it has heard the right
choice said, the name prompt's OK included, through a whole series of each exercise to the
goodbye. Each time the menu comes back it must stand where it stood the
first time: maximised, under its title bar.

The program must write no file: its asset folders, its working folder and its (temporary) home
folder are compared before and after. A screenshot of every screen is saved in DIR, with the
program's output beside them (and what showed on the screen when a run fails).

Needs (Debian): xvfb openbox dbus at-spi2-core python3-pyatspi xdotool imagemagick; the switch
runs listen through espeak-ng.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tools"))
import xvfb  # noqa: E402

NAME = "Lotte"
SIZE = (1280, 800)
QUESTIONS_1 = 10
QUESTIONS_2 = 3
ANSWERS = [f"afbeelding {i}" for i in range(1, 5)]
# How each question of the keyboard series is answered: the keys that move the focus from the
# first answer, the key that answers, and the answer that takes.
KEY_PLAY = [
    ([], "1", 0),
    ([], "KP_2", 1),
    (["Right", "Down"], "Return", 3),
    (["Down"], "space", 2),
    ([], "4", 3),
    (["Right"], "KP_Enter", 1),
    ([], "3", 2),
    (["Down", "Right", "Up"], "Return", 1),
    ([], "2", 1),
    (["Left", "Down"], "space", 2),
]
# Keys this soon after an answer belong to it (a held key, one pressed during the sound), and
# the program drops them: the double-click interval, with room to spare.
AFTER_ANSWER = 0.6
YELLOW = "#FFFF00"
TOOLS = {
    "xdotool": "xdotool",
    "import": "imagemagick",
}
# Switch play: the time the ring stays on each choice, and how long a switch is held down (a
# press of 50 ms or less is taken for contact bounce).
SCAN_SECONDS = "1"
SWITCH_HELD = 0.1
# A second press of the same switch this soon after the first is taken for a shaking hand.
SWITCH_AGAIN = 0.4
# What the program says, as its log of speech (tumbelo.voorlezen) writes it.
SAID = "tumbelo.voorlezen: zeg: "
NUMBERS = ["een", "twee", "drie", "vier"]
START = time.monotonic()


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def log(message):
    print(f"[{time.monotonic() - START:5.1f} s] {message}", flush=True)


# ---------------------------------------------------------------------------------------------
# The harness.

def missing_packages(switches=0):
    missing = set(xvfb.missing(openbox=True, dbus=True))
    if switches and shutil.which("espeak-ng") is None:
        missing.add("espeak-ng")
    missing |= {package for tool, package in TOOLS.items() if shutil.which(tool) is None}
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.add("at-spi2-core")
    if subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"],
                      stderr=subprocess.DEVNULL).returncode != 0:
        missing.add("python3-pyatspi")
    return sorted(missing)


def stop(process):
    if process.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        process.send_signal(sig)
        try:
            process.wait(timeout=5)
            return
        except subprocess.TimeoutExpired:
            pass


# ---------------------------------------------------------------------------------------------
# The run.

def snapshot(folder, recursive=True):
    """Every file below a folder with its size and modification time."""
    found = {}
    if recursive:
        for root, dirs, files in os.walk(folder):
            for name in dirs + files:
                path = os.path.join(root, name)
                st = os.lstat(path)
                found[os.path.relpath(path, folder)] = (st.st_size, st.st_mtime_ns)
    else:
        for name in os.listdir(folder):
            st = os.lstat(os.path.join(folder, name))
            found[name] = (st.st_size, st.st_mtime_ns)
    return found


def changes(before, after):
    return ([f"new {p}" for p in sorted(set(after) - set(before))]
            + [f"gone {p}" for p in sorted(set(before) - set(after))]
            + [f"changed {p}" for p in sorted(set(before) & set(after))
               if before[p] != after[p]])


class Driver:
    """Finds controls through AT-SPI and works them with xdotool."""

    def __init__(self, pyatspi, process, screens, size=SIZE):
        self.at = pyatspi
        self.process = process
        self.screens = screens
        self.size = size
        self.app = None

    # -- finding -------------------------------------------------------------------------------

    def wait(self, what, probe, timeout=10.0):
        """Asks again and again until the answer comes; the program must stay up meanwhile."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                found = probe()
            except Exception:  # a control that went away between two questions: ask again
                found = None
            if found:
                return found
            status = self.process.poll()
            if status is not None:
                raise Failure(f"the program ended (status {status}) while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"waited {timeout:.0f} s for {what}")
            time.sleep(0.05)

    def application(self):
        def probe():
            for app in self.at.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None
        self.app = self.wait("the program on the accessibility bus", probe, timeout=30)
        check(self.app.name == "tumbelo", f"the program calls itself {self.app.name!r}")

    def enabled(self, node):
        return node.getState().contains(self.at.STATE_ENABLED)

    def controls(self):
        """Every control showing now, in reading order, each with its parent."""
        found = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                states = child.getState()
                # A hidden control hides everything on it.
                if states.contains(self.at.STATE_SHOWING) and \
                        states.contains(self.at.STATE_VISIBLE):
                    found.append((child, node))
                    walk(child)

        walk(self.app)
        return found

    def find(self, name, role=None, enabled=False):
        for node, _ in self.controls():
            if node.name == name and (role is None or node.getRoleName() == role) \
                    and (not enabled or self.enabled(node)):
                return node
        return None

    def wait_for(self, name, role=None, timeout=10.0):
        return self.wait(f'"{name}"', lambda: self.find(name, role, enabled=True), timeout)

    def gone(self, name, timeout=10.0):
        self.wait(f'"{name}" to go', lambda: self.find(name) is None, timeout)

    def answers(self):
        """The four answers, once they all show and take clicks."""
        def probe():
            found = {node.name: node for node, _ in self.controls()
                     if node.name in ANSWERS and self.enabled(node)}
            return [found[name] for name in ANSWERS] if len(found) == len(ANSWERS) else None
        return self.wait("the four answers", probe)

    def after(self, name, role="label"):
        """The control that follows a label in reading order: the value it introduces."""
        for node, parent in self.controls():
            if node.name == name and node.getRoleName() == role:
                siblings = list(parent)
                index = siblings.index(node)
                check(index + 1 < len(siblings), f'nothing follows "{name}"')
                return siblings[index + 1]
        raise Failure(f'"{name}" is not on the screen')

    def on(self, button, role="label"):
        """The control that lies on another, as a name lies on its button."""
        left, top, width, height = self.extents(button)
        for node, _ in self.controls():
            if node.getRoleName() == role:
                x, y = self.middle(self.extents(node))
                if left <= x < left + width and top <= y < top + height:
                    return node
        raise Failure(f'no {role} on "{button.name}"')

    def window(self, node):
        """The top-level window that holds a control."""
        while node.parent is not None and node.parent.getRole() != self.at.ROLE_APPLICATION:
            node = node.parent
        return node

    def settled(self, node, timeout=5.0):
        """A control's extents once they hold still: the window manager places in its own time."""
        last = None
        deadline = time.monotonic() + timeout
        while True:
            box = self.extents(node)
            if box == last and box[2] > 0 and box[3] > 0:
                return box
            check(time.monotonic() < deadline, f'"{node.name}" keeps moving')
            last = box
            time.sleep(0.05)

    def menu_geometry(self):
        """Where the menu's window stands, inside its frame, once it holds still."""
        return self.settled(self.window(self.wait_for("oefening 1", "push button")))

    def menu_as_before(self, before, when):
        """The menu came back maximised and decorated, where it stood the first time."""
        try:
            self.wait("the menu where it stood", lambda: self.menu_geometry() == before,
                      timeout=5)
        except Failure:
            raise Failure(f"{when}, the menu stands at {self.menu_geometry()}, "
                          f"first at {before}")

    # -- working -------------------------------------------------------------------------------

    def extents(self, node):
        e = node.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    @staticmethod
    def middle(box):
        return box[0] + box[2] // 2, box[1] + box[3] // 2

    def click(self, node):
        # Aimed once the control holds still: a window may still be growing to its full size.
        box = self.settled(node)
        x, y = self.middle(box)
        check(0 <= x < self.size[0] and 0 <= y < self.size[1],
              f'"{node.name}" lies off the screen')
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)

    def key(self, *keys):
        """Real X key events, to whichever window has the keyboard focus."""
        subprocess.run(["xdotool", "key", "--delay", "120", *keys], check=True)

    def focused(self):
        """The control with the keyboard focus, as a screen reader hears of it: the innermost,
        since a row of buttons may call itself focused along with its button."""
        found = None
        for node, _ in self.controls():
            if node.getState().contains(self.at.STATE_FOCUSED):
                found = node
        return found

    def focus_on(self, name, timeout=5.0):
        try:
            self.wait(f'the focus on "{name}"',
                      lambda: (self.focused() or self.app).name == name, timeout)
        except Failure:
            node = self.focused() or self.app
            raise Failure(f'the focus is on {node.getRoleName()} "{node.name}" '
                          f'{self.extents(node)}, '
                          f'not on "{name}"')

    def active(self, name, role):
        """Waits until the window holding a control has the keyboard, as keys need."""
        self.wait(f'the window of "{name}" in front', lambda: self.window(
            self.find(name, role, enabled=True)).getState().contains(self.at.STATE_ACTIVE))

    def colours_across(self, shot, x, top, bottom):
        """The colours of a screenshot's pixels in column x, from top to bottom."""
        out = subprocess.run(["convert", shot, "-crop", f"1x{bottom - top}+{x}+{top}", "txt:-"],
                             check=True, capture_output=True, text=True).stdout
        return [line.split()[2] for line in out.splitlines()[1:]]

    def shot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(self.screens, name + ".png")],
                       check=True)

    def describe(self):
        """What is showing, a control a line, as AT-SPI reads it."""
        return "\n".join(f"{node.getRoleName()} {node.name!r} {self.extents(node)}"
                         + ("" if self.enabled(node) else " (disabled)")
                         for node, _ in self.controls())


def score_line(d, number, tally):
    score, made = d.after("JE SCORE IS").name, d.after("op").name
    check(made == str(number), f"question {number}: {made} questions counted")
    check(score == str(sum(tally)), f"question {number}: score {score}, expected {sum(tally)}")
    return score


def play_question_1(d, number, tally, by_keys=False):
    """One question of exercise 1, answered with button (number % 4) + 1; or by keys alone, as
    KEY_PLAY says."""
    buttons = d.answers()
    shown = time.monotonic()
    names = [node.name for node, _ in d.controls()]
    check("Volgende" not in names, f"question {number}: Volgende shows during the question")
    check("fruit" in names, f"question {number}: no question picture")
    if number == 1 and not by_keys:
        # The countdown's name follows its figure.
        d.wait("the countdown to move", lambda: d.after("Je hebt nog").name not in ("10", ""),
               timeout=4)
        d.shot("04-oefening1-vraag")
    if by_keys:
        moves, press, index = KEY_PLAY[number - 1]
        # Each question starts with the focus on its first answer, read by its name.
        d.focus_on(d.on(buttons[0]).name)
        chosen = d.on(buttons[index]).name
        if moves:
            d.key(*moves)
            d.focus_on(chosen)
            if number == 3:
                ring_shows(d, buttons, index)
        d.key(press)
        how = " ".join(moves + [press])
    else:
        button = buttons[number % 4]
        chosen = d.on(button).name
        d.click(button)
        how = "a click"
    answered = time.monotonic()
    check(chosen, f"question {number}: a button without a name")
    check(answered - shown < 8, f"question {number}: answered too late for the countdown")

    if number < QUESTIONS_1:
        d.wait_for("Volgende", "push button")
    else:
        d.wait_for("Nee", "push button")
    verdict = d.wait("the mark", lambda: d.find("goed") or d.find("fout")).name
    # The answer counted, not the end of the time: the countdown stopped short of 0.
    left = d.after("Je hebt nog").name
    check(left not in ("0", ""), f"question {number}: the time ran out before {how} counted")
    solution = d.after("Het juiste antwoord is :").name
    tally.append(verdict == "goed")
    # Only the right button said the answer during the question; the picture did not.
    check(names.count(solution) == 1,
          f'question {number}: "{solution}" was read {names.count(solution)} times in {names}')
    check((verdict == "goed") == (chosen == solution),
          f'question {number}: chose "{chosen}", the answer is "{solution}", marked {verdict}')
    score = score_line(d, number, tally)
    log(f"exercise 1, question {number}: {chosen} by {how} ({verdict}), score {score} of {number}")
    if number == 1 and not by_keys:
        d.shot("05-oefening1-antwoord")
    if number < QUESTIONS_1:
        if by_keys:
            time.sleep(max(0.0, AFTER_ANSWER - (time.monotonic() - answered)))
            d.key("Return")
        else:
            d.click(d.find("Volgende", "push button"))
    return answered


def ring_shows(d, buttons, index):
    """The focus ring stands around the focused answer on the real screen, and nowhere else."""
    shot = os.path.join(d.screens, "11-oefening1-toetsen.png")
    d.shot("11-oefening1-toetsen")
    for i, button in enumerate(buttons):
        x, top, _, _ = d.extents(button)
        x += d.extents(button)[2] // 2
        # Across the button's top edge: the ring stands partly outside it.
        colours = d.colours_across(shot, x, max(0, top - 20), top + 6)
        check((YELLOW in colours) == (i == index),
              f"answer {i + 1}: the ring {'does not show' if i == index else 'shows'} "
              f"across its top edge ({colours})")


def series_1_by_keys(d, press="space"):
    """Starten by Enter and a whole series of exercise 1 by keys, then "Nee" by Tab and `press`;
    returns the tally once the menu is back."""
    d.active("Starten", "push button")
    d.key("Return")
    tally = []
    for number in range(1, QUESTIONS_1 + 1):
        answered = play_question_1(d, number, tally, by_keys=True)
    # The end message stays up for keys that still belonged to the last answer; then Tab goes
    # from "Ja" to "Nee".
    d.active("Nee", "push button")
    time.sleep(max(0.0, AFTER_ANSWER - (time.monotonic() - answered)))
    d.key("Tab")
    d.focus_on("Nee")
    d.key(press)
    d.wait_for("oefening 2", "push button")
    d.gone("Starten")
    return tally


def play_exercise_1_by_keys(d, menu):
    """A whole series of exercise 1 with the keyboard alone, from the menu back to the menu."""
    d.active("oefening 1", "push button")
    d.key("1")
    d.wait_for("Starten", "push button")
    tally = series_1_by_keys(d)
    d.menu_as_before(menu, "after the keyboard series")
    log(f"exercise 1 by keyboard done, {sum(tally)} right, back on the menu")


def play_question_2(d, number, tally):
    """One question of exercise 2, answered with picture (number % 4) + 1."""
    pictures = d.answers()
    asked = d.after("Welke afbeelding hoort bij").name
    check(asked, f"question {number}: no fruit asked for")
    # The pictures' names never give the answer away: only the question names the fruit.
    names = [node.name for node, _ in d.controls()]
    check(names.count(asked) == 1,
          f'question {number}: "{asked}" is read {names.count(asked)} times in {names}')
    if number == 1:
        d.shot("08-oefening2-vraag")
    d.click(pictures[number % 4])
    d.wait_for("Volgende", "push button")
    verdict = d.wait("the mark", lambda: d.find("goed") or d.find("fout")).name
    check(d.find("afbeelding") is not None, f"question {number}: the solution does not show")
    tally.append(verdict == "goed")
    score = score_line(d, number, tally)
    log(f"exercise 2, question {number}: {asked}, picture {number % 4 + 1} ({verdict}),"
        f" score {score} of {number}")
    if number == 1:
        d.shot("09-oefening2-antwoord")
    if number < QUESTIONS_2:
        d.click(d.find("Volgende", "push button"))


def play(d):
    """The whole run; returns when the end screen showed."""
    d.application()
    d.wait_for("Tum", "label")
    d.shot("01-intro")

    # The name prompt, over the menu.
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    field = d.wait("the name field", lambda: next(
        (node for node, _ in d.controls() if node.getRoleName() == "text"), None))
    d.click(field)
    d.type(NAME)
    d.wait(f'"{NAME}" in the name field', lambda: field.queryText().getText(0, -1) == NAME,
           timeout=5)
    d.shot("02-naam")
    d.click(d.wait_for("OK", "push button"))
    d.gone("JE NAAM IS ...")
    log(f"named {NAME}")
    # Maximised under a title bar: the window starts below the top of the screen, full width.
    menu = d.menu_geometry()
    check(menu[0] == 0 and menu[1] > 0 and menu[2] == SIZE[0],
          f"the menu stands at {menu}, not maximised under a title bar")

    # Exercise 1: all ten questions, then No to the end message.
    d.click(d.wait_for("oefening 1", "push button"))
    d.gone("oefening 1")
    d.wait_for("Starten", "push button")
    d.shot("03-oefening1")
    d.click(d.find("Starten", "push button"))
    tally = []
    for number in range(1, QUESTIONS_1 + 1):
        play_question_1(d, number, tally)
    message = d.wait("the end message's text", lambda: next(
        (node.name for node, _ in d.controls()
         if node.getRoleName() == "label" and "oefeningenreeks" in node.name), None))
    check(f"{QUESTIONS_1} oefeningen gemaakt" in message and f"Je hebt {sum(tally)}" in message,
          f"the end message reads {message!r}")
    d.shot("06-oefening1-einde")
    d.click(d.find("Nee", "push button"))
    d.wait_for("oefening 2", "push button")
    d.gone("Starten")
    d.menu_as_before(menu, 'after "Nee"')
    log("exercise 1 done, back on the menu")
    d.shot("07-menu")
    play_exercise_1_by_keys(d, menu)

    # Exercise 2: a few questions, then its close icon.
    d.click(d.find("oefening 2", "push button"))
    d.click(d.wait_for("Starten", "push button"))
    tally = []
    for number in range(1, QUESTIONS_2 + 1):
        play_question_2(d, number, tally)
    d.click(d.wait_for("AFSLUITEN"))
    d.wait_for("oefening 1", "push button")
    d.gone("Volgende")
    d.menu_as_before(menu, "after AFSLUITEN")
    log("exercise 2 left, back on the menu")

    # The menu's close icon: the goodbye thanks the child by name.
    d.click(d.wait_for("AFSLUITEN"))
    d.wait_for("Bedankt,", "label")
    seen = time.monotonic()
    thanked = d.after("Bedankt,").name
    check(thanked == NAME, f'the end screen thanks "{thanked}"')
    d.shot("10-einde")
    log(f"the end screen thanks {thanked}")
    return seen


def to_focus(d, name, key="shift+Tab", most=10):
    """Moves the focus by `key` until it stands on `name`, as a child steps with Tab."""
    for _ in range(most):
        if (d.focused() or d.app).name == name:
            return
        d.key(key)
        time.sleep(0.15)
    d.focus_on(name)


def play_by_keys(d):
    """From the name prompt to the goodbye by keys alone, never Alt+F4; returns when the end
    screen showed."""
    d.application()
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    d.active("OK", "push button")
    d.type(NAME)
    d.key("Return")
    d.gone("JE NAAM IS ...")
    log(f"named {NAME} by keys")

    # The arrows move between the exercises; Enter opens the one with the focus.
    d.active("oefening 1", "push button")
    d.focus_on("oefening 1")
    d.key("Right")
    d.focus_on("oefening 2")
    d.key("Left", "Return")
    d.wait_for("Starten", "push button")
    d.active("Starten", "push button")

    # F1 opens help beside the exercise, which keeps the keys; F1 again closes it.
    d.key("F1")
    d.wait_for("uitleg")
    d.active("Starten", "push button")
    d.shot("keys-01-help")
    d.key("F1")
    d.gone("uitleg")
    log("help opened and closed by F1, the exercise kept the keys")

    tally = series_1_by_keys(d, press="Return")
    log(f"exercise 1 by keys, {sum(tally)} right, back on the menu")

    # Exercise 2: three questions by number keys, then the door by Shift+Tab.
    d.active("oefening 2", "push button")
    d.key("2")
    d.wait_for("Starten", "push button")
    d.active("Starten", "push button")
    d.key("space")
    for number in range(1, QUESTIONS_2 + 1):
        d.wait("the answers", lambda: len(d.answers()) == 4)
        d.key(str(number))
        d.wait_for("Volgende", "push button")
        answered = time.monotonic()
        log(f"exercise 2, question {number}: picture {number} by key {number}")
        if number < QUESTIONS_2:
            time.sleep(max(0.0, AFTER_ANSWER - (time.monotonic() - answered)))
            d.key("Return")
            d.gone("Volgende")
    to_focus(d, "AFSLUITEN")
    d.shot("keys-02-deur")
    d.key("Return")
    d.wait_for("oefening 1", "push button")
    d.active("oefening 1", "push button")
    log("exercise 2 left by its door, back on the menu")

    to_focus(d, "AFSLUITEN")
    d.key("Return")
    d.wait_for("Bedankt,", "label")
    seen = time.monotonic()
    thanked = d.after("Bedankt,").name
    check(thanked == NAME, f'the end screen thanks "{thanked}"')
    log(f"the end screen thanks {thanked}, reached by keys alone")
    return seen


class Switches:
    """One or two switches, as a switch box sends them: Space, or Space and Enter, each held down
    a moment. With one the ring steps by itself, and the switch is pressed once the choice wanted
    has been heard; with two, Space steps until it has been heard and Enter chooses. What was
    heard is read from the program's log of speech."""

    def __init__(self, d, count, log_path):
        self.d = d
        self.count = count
        self.log_path = log_path
        self.read_to = 0
        self.last_down = {}
        self.heard = []  # every name said since the run began, in order

    def new_lines(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log_file:
            log_file.seek(self.read_to)
            text = log_file.read()
        # Only whole lines: the rest is read next time.
        whole = text[:text.rfind("\n") + 1]
        self.read_to += len(whole.encode("utf-8"))
        said = [line[line.index(SAID) + len(SAID):] for line in whole.splitlines()
                if SAID in line]
        self.heard += said
        return said

    def hear(self, wanted, row, timeout=30.0):
        """Waits until one of `row` is said; returns it, or `wanted` as soon as that is said."""
        found = []

        def probe():
            said = [name for name in self.new_lines() if name in row]
            found.extend(said)
            return wanted in found or (row != [wanted] and self.count == 2 and found)
        self.d.wait(f'"{wanted}" said', probe, timeout)
        return wanted if wanted in found else found[-1]

    def press(self, key):
        since = time.monotonic() - self.last_down.get(key, -10)
        if since < SWITCH_AGAIN:
            time.sleep(SWITCH_AGAIN - since)
        self.last_down[key] = time.monotonic()
        subprocess.run(["xdotool", "keydown", key], check=True)
        time.sleep(SWITCH_HELD)
        subprocess.run(["xdotool", "keyup", key], check=True)

    def choose(self, wanted, spoken, row=None, shot=None):
        """Chooses the control read as `wanted`, said as `spoken`, among the choices said as
        `row` (itself alone when not given); `shot` names a screenshot of the ring on it."""
        row = row or [spoken]
        self.new_lines()  # what was said before this row is not heard for it
        if self.count == 1:
            self.hear(spoken, row)
        else:
            for _ in range(2 * len(row) + 1):
                self.press("space")
                if self.hear(spoken, row) == spoken:
                    break
            else:
                raise Failure(f'"{spoken}" was never said')
        # The ring stands where the name was heard.
        self.d.focus_on(wanted, timeout=2)
        if shot:
            self.d.shot(shot)
        self.press("space" if self.count == 1 else "Return")


def play_by_switches(d, switches, series_2=True):
    """From the name prompt to the goodbye with one or two switches alone; returns when the end
    screen showed."""
    d.application()
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    d.active("OK", "push button")
    # A child who cannot type leaves the name empty, as the program allows.
    switches.choose("OK", "oké")
    d.gone("JE NAAM IS ...")
    log(f"the name prompt closed by {switches.count} switch(es)")

    menu_row = ["oefening een: welk fruit is dit", "oefening twee: welke afbeelding hoort bij",
                "stoppen"]
    for exercise in (1, 2) if series_2 else (1,):
        d.wait_for("oefening 1", "push button")
        d.active("oefening 1", "push button")
        switches.choose(f"oefening {exercise}", menu_row[exercise - 1], menu_row)
        d.wait_for("Starten", "push button")
        d.active("Starten", "push button")
        switches.choose("Starten", "starten")
        tally = []
        for number in range(1, QUESTIONS_1 + 1):
            buttons = d.answers()
            index = number % 4
            shot = f"switch{switches.count}-oefening{exercise}-ring" if number == 2 else None
            if exercise == 1:
                names = [d.on(button).name for button in buttons]
                switches.choose(names[index], names[index], names, shot)
                chosen = names[index]
            else:
                switches.choose(ANSWERS[index], NUMBERS[index], NUMBERS, shot)
                chosen = f"picture {index + 1}"
            answered = time.monotonic()
            d.wait_for("Volgende" if number < QUESTIONS_1 else "Nee", "push button")
            verdict = d.wait("the mark", lambda: d.find("goed") or d.find("fout")).name
            if exercise == 1:
                solution = d.after("Het juiste antwoord is :").name
                check((verdict == "goed") == (chosen == solution),
                      f'question {number}: chose "{chosen}", the answer is "{solution}", '
                      f'marked {verdict}')
            tally.append(verdict == "goed")
            score = score_line(d, number, tally)
            log(f"exercise {exercise}, question {number}: {chosen} by switch ({verdict}), "
                f"score {score} of {number}")
            if number == 1:
                d.shot(f"switch{switches.count}-oefening{exercise}")
            # A press while the answer's sound plays belongs to the answer and is dropped.
            time.sleep(max(0.0, AFTER_ANSWER - (time.monotonic() - answered)))
            if number < QUESTIONS_1:
                switches.choose("Volgende", "volgende")
        # The countdown started off and stayed off: the time never ran out.
        check(d.find("Je hebt nog") is None or d.after("Je hebt nog").name == "10",
              f"exercise {exercise}: the countdown ran in switch play")
        switches.choose("Nee", "nee", ["ja", "nee"])
        d.gone("Starten")
        log(f"exercise {exercise} by switches: {sum(tally)} right, back on the menu")

    d.wait_for("oefening 1", "push button")
    d.active("oefening 1", "push button")
    switches.choose("AFSLUITEN", "stoppen", menu_row)
    d.wait_for("Bedankt,", "label")
    seen = time.monotonic()
    thanked = d.after("Bedankt,").name
    check(thanked == "vriendje", f'the end screen thanks "{thanked}"')
    d.shot(f"switch{switches.count}-einde")
    log(f"the end screen thanks {thanked}, reached by switches alone; "
        f"{len(switches.heard)} names said")
    return seen


def frames(d):
    """The frame the window manager put around each of the program's windows that it manages:
    (left, right, top, bottom) by window."""
    listed = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], check=True,
                            capture_output=True, text=True).stdout
    found = {}
    for window in re.findall(r"0x[0-9a-f]+", listed):
        pid = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], capture_output=True,
                             text=True).stdout
        if not pid.strip().endswith(f"= {d.process.pid}"):
            continue
        extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"],
                                 capture_output=True, text=True).stdout
        found[window] = tuple(int(n) for n in re.findall(r"\d+", extents.split("=")[-1])) \
            if "=" in extents else None
    return found


def no_title_bars(d, when):
    """No window of the program has a title bar or a frame a child could close it by."""
    seen = d.wait("the program's windows", lambda: frames(d))
    framed = {w: f for w, f in seen.items() if f and any(f)}
    check(not framed, f"{when}: windows with a frame: {framed}")


def child_in_class(d, name, menu_keys):
    """One child's turn in the classroom: the name prompt comes up empty, a series of exercise 1
    by keys, then the door, the goodbye, and the prompt for the next child."""
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    field = d.wait("the name field", lambda: next(
        (node for node, _ in d.controls() if node.getRoleName() == "text"), None))
    check(field.queryText().getText(0, -1) == "", "the name prompt does not come up empty")
    d.active("OK", "push button")
    no_title_bars(d, f"{name}'s name prompt")
    d.type(name)
    d.key("Return")
    d.gone("JE NAAM IS ...")
    d.active("oefening 1", "push button")
    no_title_bars(d, f"{name}'s menu")
    d.shot(f"klas-{name}-menu")
    menu_keys()
    d.active("oefening 1", "push button")
    d.key("1")
    d.wait_for("Starten", "push button")
    no_title_bars(d, f"{name}'s exercise")
    d.active("Starten", "push button")
    d.key("F1")
    d.wait_for("uitleg")
    no_title_bars(d, f"{name}'s help")
    d.key("F1")
    d.gone("uitleg")
    tally = series_1_by_keys(d)
    log(f"{name} played a series: {sum(tally)} right")
    to_focus(d, "AFSLUITEN")
    d.key("Return")
    d.wait_for("Bedankt,", "label")
    thanked = d.after("Bedankt,").name
    check(thanked == name, f'the end screen thanks "{thanked}", not {name}')
    d.shot(f"klas-{name}-einde")
    log(f"the end screen thanks {thanked}; the next child follows")


def play_in_class(d):
    """Two children in a row with --klas; the window manager's close and Escape leave the program
    running; the teacher ends it by Ctrl+Alt+Q. Returns when the program was asked to end."""
    d.application()

    def try_to_leave():
        # What a child might press: Escape, and Alt+F4, which the window manager takes.
        d.key("Escape")
        d.key("alt+F4")
        time.sleep(1)
        check(d.process.poll() is None, "the program ended by Escape or Alt+F4")
        d.active("oefening 1", "push button")
        log("Escape and Alt+F4 left the program running")

    def hold_the_door():
        # The teacher holds the door: a ring fills, then the question; "Nee" goes on playing.
        door = d.find("AFSLUITEN")
        x, y = d.middle(d.settled(door))
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "mousedown", "1"],
                       check=True)
        time.sleep(3)
        d.shot("klas-deur-vast")
        d.wait_for("Nee", "push button", timeout=5)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        check(d.find("Tumbelo afsluiten?", "label") is not None, "the teacher is not asked")
        # Answered by keys: the accessibility bus may place a frameless box at the screen's
        # corner, where a click aimed by it would miss.
        d.active("Nee", "push button")
        d.key("Tab")
        d.focus_on("Nee")
        d.key("Return")
        d.gone("Tumbelo afsluiten?")
        time.sleep(0.5)
        check(d.find("Bedankt,", "label") is None, "the held door also said goodbye")
        d.active("oefening 1", "push button")
        log("the door held for 5 s asked the teacher; Nee went on")

    child_in_class(d, "Noor", try_to_leave)
    child_in_class(d, "Daan", hold_the_door)
    d.wait_for("JE NAAM IS ...", "dialog", timeout=15)
    d.active("OK", "push button")
    d.key("ctrl+alt+q")
    d.wait_for("Ja", "push button")
    check(d.find("Tumbelo afsluiten?", "label") is not None, "the teacher is not asked")
    d.shot("klas-afsluiten")
    d.key("Return")
    log("the teacher ended the program by Ctrl+Alt+Q")
    return time.monotonic()


def results_kept(home):
    """The answers of the keyboard run, as the results database holds them; returns its files."""
    import sqlite3
    folder = os.path.join(home, ".local/share/tumbelo")
    database = os.path.join(folder, "resultaten.sqlite")
    check(os.path.exists(database), "no results database")
    with sqlite3.connect(database) as db:
        check(db.execute("PRAGMA integrity_check").fetchone()[0] == "ok",
              "the results database is damaged")
        rows = db.execute("SELECT naam, oefening, manier, afloop FROM antwoorden "
                          "ORDER BY id").fetchall()
    expected = [(NAME, 1, "toetsen")] * QUESTIONS_1 + [(NAME, 2, "toetsen")] * QUESTIONS_2
    check([row[:3] for row in rows] == expected, f"the results kept: {rows}")
    check(all(row[3] in ("goed", "fout") for row in rows), f"the outcomes kept: {rows}")
    log(f"{len(rows)} answers kept in the results")
    return [".local", ".local/share", ".local/share/tumbelo"] + [
        os.path.relpath(os.path.join(folder, name), home) for name in os.listdir(folder)]


def run_program(args, home):
    """Starts the program in the session and plays it through; returns its exit status."""
    import pyatspi  # only now: it finds the session's accessibility bus when first imported

    program = os.path.abspath(args.program)
    folder = os.path.dirname(program)
    watched = {sub: os.path.join(folder, sub) for sub in ("Beeld", "Geluid", "Data")}
    before = {sub: snapshot(path) for sub, path in watched.items()}
    before_folder = snapshot(folder, recursive=False)

    # The program starts with none of the harness's Qt settings.
    env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
    env.update(HOME=home, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               # Silent and alike on every machine; the sound drivers have tests of their own.
               SDL_AUDIODRIVER="dummy")
    settings = None
    if args.resultaten:
        settings = os.path.join(home, ".config/tumbelo/tumbelo.conf")
        os.makedirs(os.path.dirname(settings))
        with open(settings, "w") as conf:
            conf.write("[algemeen]\nresultaten=aan\n")
    command = [program]
    if args.klas:
        command.append("--klas")
    if args.switches:
        command += ["--schakelaar", str(args.switches), "--scantijd", SCAN_SECONDS]
        env["QT_LOGGING_RULES"] = "tumbelo.voorlezen.debug=true"
    log_path = os.path.join(args.screens, "tumbelo.log")
    with open(log_path, "w") as output:
        app = subprocess.Popen(command, cwd=folder, env=env, stdout=output,
                               stderr=subprocess.STDOUT)
    try:
        log(f"started {program}")
        d = Driver(pyatspi, app, args.screens)
        try:
            if args.klas:
                seen = play_in_class(d)
            elif args.switches:
                seen = play_by_switches(d, Switches(d, args.switches, log_path))
            else:
                seen = play_by_keys(d) if args.keys_only else play(d)
        except BaseException:  # a time-out too: what showed when it struck
            try:
                d.shot("failure")
                with open(os.path.join(args.screens, "failure-controls.log"), "w") as out:
                    out.write(d.describe() + "\n")
            except Exception:
                pass
            raise
        # The goodbye lasts 3.5 s, longer while "Bedankt, NAAM!" is still being said, but never
        # more than 5 s longer.
        try:
            status = app.wait(timeout=max(0.0, 9.5 - (time.monotonic() - seen)))
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs 9.5 s after the end screen showed")
        log(f"the program ended with status {status}, "
            f"{time.monotonic() - seen:.1f} s after the end screen showed")
        check(status == 0, f"the program ended with status {status}")

        problems = []
        for sub, path in watched.items():
            problems += [f"{sub}: {c}" for c in changes(before[sub], snapshot(path))]
        problems += [f"working folder: {c}"
                     for c in changes(before_folder, snapshot(folder, recursive=False))]
        # Results are kept only when the settings say so: no database either.
        kept = [".config", ".config/tumbelo", ".config/tumbelo/tumbelo.conf"] if settings else []
        if settings:
            kept += results_kept(home)
        problems += [f"home: new {p}" for p in snapshot(home) if p not in kept]
        check(not problems, "the program wrote files:\n  " + "\n  ".join(problems))
        log("no other file written" if settings else "no file written")
        return 0
    finally:
        stop(app)


class TimedOut(BaseException):
    """Not an Exception: the waits that ask again after any Exception must not swallow it."""


def run(args):
    missing = missing_packages(args.switches)
    if missing:
        print("missing Debian packages: " + " ".join(missing), file=sys.stderr)
        return 1
    os.makedirs(args.screens, exist_ok=True)
    for old in os.listdir(args.screens):
        if old.endswith((".png", ".log")):
            os.remove(os.path.join(args.screens, old))

    # The program's home folder, which must stay empty. The window manager and the buses keep
    # their files in the session's own.
    home = tempfile.mkdtemp(prefix="tumbelo-e2e-home-")

    def give_up(*_):
        raise TimedOut()

    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(int(args.timeout))
    try:
        with xvfb.Session(SIZE, openbox=True, dbus=True) as x:
            os.environ.clear()
            os.environ.update(x.env)
            return run_program(args, home)
    except (Failure, xvfb.Unavailable) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    except TimedOut:
        print(f"FAILED: the run took longer than {args.timeout:.0f} s", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        shutil.rmtree(home, ignore_errors=True)


def main():
    xvfb.use_system_python()
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(here, "../../build/bin/tumbelo"))
    parser.add_argument("--screens", default=os.path.join(here, "../../build/e2e-screens"))
    parser.add_argument("--keys-only", action="store_true",
                        help="from the name prompt to the goodbye by keys alone")
    parser.add_argument("--resultaten", action="store_true",
                        help="with results kept, as a teacher sets it; the answers are checked")
    parser.add_argument("--klas", action="store_true",
                        help="two children in a row in the classroom, ended by the teacher")
    parser.add_argument("--switches", type=int, choices=(1, 2), default=0,
                        help="from the name prompt to the goodbye with one or two switches")
    parser.add_argument("--timeout", type=float, default=200,
                        help="seconds before the whole run is given up")
    args = parser.parse_args()
    args.screens = os.path.abspath(args.screens)
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
