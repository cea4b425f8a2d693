#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader meets it: its accessible tree read from outside the process
over the desktop's accessibility bus (AT-SPI), and driven through it alone. It finds the fields
and buttons by their names, reads a message box, draws twice by setting and typing the base
and pressing "Kreslení" through its action, reads the picture's description, and ends through
"Konec" and the confirmation.

Run inside a session bus (dbus-run-session) on an X display: accessible_tree.sh sets both up.
Usage: accessible_tree.py <the Krivkomer executable> <log file for the program>
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

STEP_TIMEOUT = 20  # seconds any one step may take before the test gives up

EMPTY = "Obrázek je prázdný."
AXES = "Osa x od -3 do 3, osa y od -10 do 10."
FIRST = AXES + " Graf 1: a = 1,5, černá."
SECOND = FIRST + " Graf 2: a = 2, červená."
SHOWN_STATES = {
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_FOCUSED: "focused",
}

program = None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if program and program.poll() is None:
        program.kill()
    sys.exit(1)


def log(message):
    print("--- " + message, flush=True)


def wait_until(what, probe):
    deadline = time.monotonic() + STEP_TIMEOUT
    while True:
        try:
            found = probe()
        except GLib.Error:  # the object went away while we looked at it
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.1)


def children(node):
    # A window on its way out may leave an empty place among its application's children.
    return [child for child in map(node.getChildAtIndex, range(node.childCount)) if child]


def find(root, role, name):
    if root.getRole() == role and root.name == name:
        return root
    for child in children(root):
        found = find(child, role, name)
        if found:
            return found
    return None


def states(node):
    held = node.getState()
    return [word for state, word in SHOWN_STATES.items() if held.contains(state)]


def tree(node, depth=0):
    line = "  " * depth + f"{node.getRoleName()} {node.name!r}"
    if node.getRole() != pyatspi.ROLE_APPLICATION and node.description:
        line += f" description={node.description!r}"
    if states(node):
        line += " [" + ", ".join(states(node)) + "]"
    return [line] + [text for child in children(node) for text in tree(child, depth + 1)]


def show(title, node):
    log(title)
    print("\n".join(tree(node)), flush=True)


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"{node.name!r} has no Press action, only {names}")
    actions.doAction(names.index("Press"))


def text_of(field):
    return field.queryText().getText(0, -1)


def alert(app):
    return next((w for w in children(app) if w.getRole() == pyatspi.ROLE_ALERT), None)


def answer_box(app, caption, text, button):
    """Reads the message box that must be up and presses one of its buttons."""
    box = wait_until(f"the message box {caption!r}", lambda: alert(app))
    show(f"message box {caption!r}", box)
    if box.name != caption:
        fail(f"the box is named {box.name!r}, not {caption!r}")
    if not find(box, pyatspi.ROLE_LABEL, text):
        fail(f"the box does not read {text!r}")
    press(find(box, pyatspi.ROLE_PUSH_BUTTON, button) or fail(f"no button {button!r}"))


def main():
    global program
    executable, program_log = sys.argv[1:3]

    # What a screen reader does as it starts: it tells every toolkit to open its tree.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)

    with open(program_log, "w") as out:
        program = subprocess.Popen([executable], stdout=out, stderr=subprocess.STDOUT)

    def krivkomer():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((a for a in children(desktop) if a.name == "Krivkomer"), None)

    app = wait_until("the program on the accessibility bus", krivkomer)
    window = wait_until("the main window",
                        lambda: find(app, pyatspi.ROLE_FRAME, "Krivkomer"))
    show("the main window at start-up", window)

    named = {}
    for role, name in [(pyatspi.ROLE_TEXT, "Zadejte a"), (pyatspi.ROLE_TEXT, "Xmin"),
                       (pyatspi.ROLE_TEXT, "Xmax"), (pyatspi.ROLE_TEXT, "Ymin"),
                       (pyatspi.ROLE_TEXT, "Ymax"), (pyatspi.ROLE_PUSH_BUTTON, "Kreslení"),
                       (pyatspi.ROLE_PUSH_BUTTON, "Nové zadání"),
                       (pyatspi.ROLE_PUSH_BUTTON, "Konec"), (pyatspi.ROLE_PUSH_BUTTON, "Mazání"),
                       (pyatspi.ROLE_MENU_ITEM, "O programu"), (pyatspi.ROLE_IMAGE, "Graf")]:
        named[name] = find(window, role, name) or fail(f"no {role} named {name!r}")
    a, draw, picture = named["Zadejte a"], named["Kreslení"], named["Graf"]
    if picture.description != EMPTY:
        fail(f"at start-up the picture reads {picture.description!r}")
    log("every control found by its name; the picture reads as empty")

    # A bad base, set through the field's editable text: the box is read, the picture stays.
    a.queryEditableText().setTextContents("x")
    press(draw)
    answer_box(app, "Krivkomer", "Chybně zadaný údaj a", "OK")
    wait_until("the message box to close", lambda: not alert(app))
    if picture.description != EMPTY:
        fail(f"a rejected draw changed the picture's description to {picture.description!r}")
    log("a bad base: the message box read, the picture still empty")

    # The first graph.
    a.queryEditableText().setTextContents("1.5")
    press(draw)
    wait_until("the first graph in the description", lambda: picture.description == FIRST)
    log("first draw: " + picture.description)

    # New input: the limits are locked, a is empty and has the focus; the base is typed.
    press(named["Nové zadání"])
    limits = ("Xmin", "Xmax", "Ymin", "Ymax")
    for limit in limits:
        wait_until(f"{limit} to be read-only",
                   lambda: "read-only" in states(named[limit]))
    log("New input: " + ", ".join(f"{limit} {states(named[limit])}" for limit in limits))
    # A locked limit is not changed through the accessibility bus either: the second graph
    # must be drawn to the axes already on the picture.
    named["Xmin"].queryEditableText().setTextContents("-1")
    if text_of(named["Xmin"]) != "-3":
        fail(f"the locked Xmin took a text from outside: {text_of(named['Xmin'])!r}")
    log("a locked limit set through the bus keeps its text")
    wait_until("the focus in a", lambda: "focused" in states(a) and text_of(a) == "")
    pyatspi.Registry.generateKeyboardEvent(0, "2", pyatspi.KEY_STRING)
    wait_until("the typed base", lambda: text_of(a) == "2")
    press(draw)
    wait_until("both graphs in the description", lambda: picture.description == SECOND)
    log("second draw: " + picture.description)
    show("the main window after two draws", window)

    # Konec, and Yes to the confirmation: the program ends with status 0.
    press(named["Konec"])
    answer_box(app, "Confirm, potvrzení", "Opravdu chcete skončit?", "Yes, ano")
    try:
        status = program.wait(STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after Yes")
    if status != 0:
        fail(f"the program ended with status {status}")
    log("ended with status 0")
    print("PASS")


if __name__ == "__main__":
    main()
