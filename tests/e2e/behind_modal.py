#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Commands sent over the accessibility bus (AT-SPI) while a message box blocks the program's
windows change nothing, as keys and clicks cannot get past the box either. With a rejected
"Krok" in the value table's window, and then with a rejected base in the main window, every
command of COMMANDS is sent from outside and its check compares what it watches before and
after: the sound and the boxes, the menu Graf, the table's selection (which decides what plays
and what Ctrl+C copies), the step, the windows, the picture. With no box the same commands then
do what they should, so each check is seen to notice a change.

behind_modal.sh runs it twice: with no sound server, where a press of "Přehrát" that got
through would open a second box (the sound's failure), and with a sound server of the test's
own (--sound-server), where it would start the sound: a stream on the server.

Run inside a session bus with AT-SPI on an X display with a window manager.
Usage: behind_modal.py <the Krivkomer executable> <log file for the program> [--sound-server]
"""
import subprocess
import sys
import time
from functools import partial

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

import accessibility_bus  # noqa: E402
from accessibility_bus import announce_screen_reader, children, find, log  # noqa: E402

# A command that opens a window inside its own call (a box's loop) answers only once that
# window closes: the call gives up on it well before a step's time, and the check sees it.
CALL_TIMEOUT_MS = 3000
RETURN = 0xFF0D  # the X keysym of Enter
REFUSED_BASE = "Chybně zadaný údaj a"
# The box's text as its label is named on the bus: in words, where the screen shows
# "0.01<=Krok<=3".
REFUSED_STEP = "Chybně zadaný údaj Krok, krok od 0,01 do 3"

program = None
failures = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr, flush=True)
    if program and program.poll() is None:
        program.kill()
    sys.exit(1)


# Every wait gives up through fail(), and as soon as the program has ended.
wait_until = partial(accessibility_bus.wait_until, fail=fail, program=lambda: program)


def act(node, name):
    """Does the object's action of that name, as an assistive tool does."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        fail(f"{node.name!r} has no action {name!r}, only {names}")
    actions.doAction(names.index(name))


def label_texts(node):
    texts = [node.name] if node.getRole() == pyatspi.ROLE_LABEL else []
    return texts + [text for child in children(node) for text in label_texts(child)]


class Windows:
    """The program's windows and controls as the bus shows them, and what the checks watch."""

    def __init__(self, app, sound_server):
        self.app, self.sound_server = app, sound_server
        self.main = wait_until("the main window", lambda: find(app, pyatspi.ROLE_FRAME,
                                                                "Krivkomer"))
        named = {}
        for role, name in ((pyatspi.ROLE_TEXT, "Zadejte a"), (pyatspi.ROLE_PUSH_BUTTON, "Kreslení"),
                           (pyatspi.ROLE_IMAGE, "Graf"), (pyatspi.ROLE_MENU_ITEM, "Graf"),
                           (pyatspi.ROLE_MENU_ITEM, "O programu"),
                           (pyatspi.ROLE_MENU_ITEM, "Tabulka hodnot…"),
                           (pyatspi.ROLE_MENU_ITEM, "Přehrát grafy")):
            named[name, role] = find(self.main, role, name) or fail(f"no {role} named {name!r}")
        self.base = named["Zadejte a", pyatspi.ROLE_TEXT]
        self.draw = named["Kreslení", pyatspi.ROLE_PUSH_BUTTON]
        self.picture = named["Graf", pyatspi.ROLE_IMAGE]
        self.graf = named["Graf", pyatspi.ROLE_MENU_ITEM]
        self.graf_menu = find(self.graf, pyatspi.ROLE_POPUP_MENU, "") or fail("no menu in Graf")
        self.about_item = named["O programu", pyatspi.ROLE_MENU_ITEM]
        self.table_item = named["Tabulka hodnot…", pyatspi.ROLE_MENU_ITEM]
        self.play_item = named["Přehrát grafy", pyatspi.ROLE_MENU_ITEM]
        self.table_window = self.table = self.cells = self.step = self.play = None

    def open_table(self):
        act(self.table_item, "Press")
        self.table_window = wait_until("the window Tabulka hodnot", lambda: next(
            (w for w in children(self.app) if w.name == "Tabulka hodnot"), None))
        self.table = find(self.table_window, pyatspi.ROLE_TABLE, "Hodnoty grafů")
        self.cells = self.table.queryTable()
        self.step = find(self.table_window, pyatspi.ROLE_TEXT, "Krok") or fail("no field Krok")
        self.play = find(self.table_window, pyatspi.ROLE_PUSH_BUTTON, "Přehrát") or \
            fail("no button Přehrát")

    def cell(self, row, column):
        return self.cells.getAccessibleAt(row, column)

    def alerts(self):
        return [w for w in children(self.app) if w.getRole() == pyatspi.ROLE_ALERT]

    def about_shown(self):
        about = find(self.app, pyatspi.ROLE_DIALOG, "O programu")
        return bool(about) and about.getState().contains(pyatspi.STATE_SHOWING)

    def streams(self):
        """The program's streams on the test's sound server; none where there is no server."""
        if not self.sound_server:
            return 0
        listed = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True,
                                text=True, timeout=5, check=True)
        return len(listed.stdout.splitlines())

    # What the checks watch: each returns what must be the same after a blocked command.
    def sound(self):
        return {"boxes": len(self.alerts()), "button": self.play.name,
                "playing": self.table_window.description, "streams": self.streams()}

    def menus(self):
        return {"Graf open": self.graf_menu.getState().contains(pyatspi.STATE_SHOWING)}

    def selection(self):
        return {"selected": [(r, c) for r in range(self.cells.nRows)
                             for c in range(self.cells.nColumns) if self.cells.isSelected(r, c)]}

    def step_text(self):
        return {"Krok": self.step.queryText().getText(0, -1)}

    def windows(self):
        return {"boxes": len(self.alerts()), "about window": self.about_shown()}

    def drawing(self):
        return {"boxes": len(self.alerts()), "picture": self.picture.description}

    def settle(self, box_text):
        """After a command that got through: its effects undone as far as they can be, so that
        the next command starts where it should. The box with `box_text` stays."""
        if self.menus()["Graf open"]:
            act(self.graf, "ShowMenu")
        if self.play.name == "Zastavit":
            act(self.play, "Press")
        if self.about_shown():
            about = find(self.app, pyatspi.ROLE_DIALOG, "O programu")
            act(find(about, pyatspi.ROLE_PUSH_BUTTON, "Konec"), "Press")
        for box in self.alerts():
            if box_text not in label_texts(box):
                act(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
        time.sleep(0.5)


def press_and_wait(button):
    """Presses a button and waits for the click to be over: Qt shows the button pressed and
    clicks it a moment later, within the same turn of its event loop as the command."""
    act(button, "Press")
    wait_until(f"{button.name!r} to come up again",
               lambda: not button.getState().contains(pyatspi.STATE_PRESSED))


# Every command the bus can send to the program's windows, and the check that must see no change
# while a box blocks them: (what, the command, the check).
COMMANDS = (
    ("Přehrát pressed in the table window", lambda w: press_and_wait(w.play), Windows.sound),
    ("Přehrát grafy chosen in the menu Graf", lambda w: act(w.play_item, "Press"), Windows.sound),
    ("ShowMenu on Graf in the menu bar", lambda w: act(w.graf, "ShowMenu"), Windows.menus),
    ("Toggle on a selected cell", lambda w: act(w.cell(1, 0), "Toggle"), Windows.selection),
    ("Toggle on a cell not selected", lambda w: act(w.cell(2, 1), "Toggle"), Windows.selection),
    ("AddRowSelection", lambda w: w.cells.addRowSelection(3), Windows.selection),
    ("AddColumnSelection", lambda w: w.cells.addColumnSelection(1), Windows.selection),
    ("RemoveRowSelection", lambda w: w.cells.removeRowSelection(1), Windows.selection),
    ("RemoveColumnSelection", lambda w: w.cells.removeColumnSelection(0), Windows.selection),
    ("a text given to Krok", lambda w: w.step.queryEditableText().setTextContents("1"),
     Windows.step_text),
    ("O programu chosen in the menu bar", lambda w: act(w.about_item, "Press"), Windows.windows),
    ("Kreslení pressed", lambda w: press_and_wait(w.draw), Windows.drawing),
)


def behind_box(windows, where, box_text):
    """Every command sent while the box with `box_text` is up; failures are collected."""
    box = wait_until(f"the box {box_text!r}",
                     lambda: next((b for b in windows.alerts() if box_text in label_texts(b)),
                                  None))
    for what, command, check in COMMANDS:
        before = check(windows)
        try:
            command(windows)
            after = check(windows)
        except GLib.Error as error:
            after = f"no answer ({error.message})"
        if after != before:
            failures.append(f"{where}: {what} changed {before} to {after}")
            windows.settle(box_text)
    log(f"{where}: {len(COMMANDS)} commands sent through the bus")
    act(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK") or fail("no OK in the box"), "Press")
    wait_until("the box to close", lambda: not windows.alerts())


def without_box(windows):
    """The same kinds of command with no box up: each check sees what they change."""
    before = windows.selection()
    act(windows.cell(2, 1), "Toggle")
    if windows.selection() == before:
        fail(f"with no box, Toggle on a cell left the selection at {before}")
    before = windows.selection()
    if not windows.cells.addRowSelection(3) or windows.selection() == before:
        fail(f"with no box, AddRowSelection left the selection at {before}")
    act(windows.graf, "ShowMenu")
    wait_until("the menu Graf to open", lambda: windows.menus()["Graf open"])
    act(windows.graf, "ShowMenu")
    wait_until("the menu Graf to close", lambda: not windows.menus()["Graf open"])
    before = windows.sound()
    press_and_wait(windows.play)
    if windows.sound_server:
        wait_until("the sound on the server", lambda: windows.streams() > 0)
        press_and_wait(windows.play)
        wait_until("the sound to stop", lambda: windows.streams() == 0)
    else:
        box = wait_until("the box that says there is no sound", lambda: next(iter(
            windows.alerts()), None))
        act(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
        wait_until("the box to close", lambda: not windows.alerts())
    log(f"with no box: Toggle and AddRowSelection change the selection, ShowMenu opens Graf, "
        f"Přehrát {'plays' if windows.sound_server else 'says that there is no sound'} "
        f"(before: {before})")


def main():
    global program
    executable, program_log = sys.argv[1:3]
    sound_server = "--sound-server" in sys.argv[3:]
    announce_screen_reader()
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)

    with open(program_log, "w") as out:
        program = subprocess.Popen([executable], stdout=out, stderr=subprocess.STDOUT)
    app = wait_until("the program on the accessibility bus", lambda: next(
        (a for a in children(pyatspi.Registry.getDesktop(0)) if a.name == "Krivkomer"), None))
    windows = Windows(app, sound_server)

    # Two graphs, their table, and a cell of it selected.
    for base, drawn in (("2", "Graf 1: a = 2"), ("0.5", "Graf 2: a = 0,5")):
        windows.base.queryEditableText().setTextContents(base)
        press_and_wait(windows.draw)
        wait_until(f"the graph of a = {base}", lambda: drawn in windows.picture.description)
    windows.open_table()
    act(windows.cell(1, 0), "Toggle")
    wait_until("the cell selected", lambda: windows.cells.isSelected(1, 0))
    log(f"two graphs and their table; selected: {windows.selection()['selected']}")

    # A refused step, typed into Krok and taken with Enter.
    windows.step.queryEditableText().setTextContents("0")
    windows.step.queryComponent().grabFocus()
    wait_until("the focus in Krok", lambda: windows.step.getState().contains(
        pyatspi.STATE_FOCUSED))
    pyatspi.Registry.generateKeyboardEvent(RETURN, None, pyatspi.KEY_SYM)
    behind_box(windows, "a rejected Krok in the table window", REFUSED_STEP)

    # A refused base, given through the bus and drawn.
    windows.base.queryEditableText().setTextContents("x")
    act(windows.draw, "Press")
    behind_box(windows, "a rejected base in the main window", REFUSED_BASE)

    without_box(windows)
    program.kill()
    program.wait()
    for line in failures:
        print("  " + line)
    if failures:
        fail(f"{len(failures)} commands got past a modal box")
    print("PASS")


if __name__ == "__main__":
    main()
