#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader meets it: its accessible tree read from outside the process
over the desktop's accessibility bus (AT-SPI), and driven through it and the keyboard alone. It
finds the fields and buttons by their names, and the menu "Graf" with its commands, greyed while
the picture is empty; reads a message box; draws twice by setting and typing the base and
pressing "Kreslení" through its action, and reads the picture's description. With the about
window open (F10, Right, Enter), presses of "Kreslení" and "Mazání" and a text set in a field
through the bus change nothing; once it is closed, the same press draws. It opens the value
table through its menu item and reads its column headers and cells, and its step field by its
name, changes the step there; erases, and the commands are greyed again; and ends through
"Konec" and the confirmation.

Run inside a session bus with AT-SPI on an X display: accessible_tree.sh sets both up.
Usage: accessible_tree.py <the Krivkomer executable> <log file for the program>
"""
import subprocess
import sys
from functools import partial

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

import accessibility_bus  # noqa: E402
from accessibility_bus import (STEP_TIMEOUT, announce_screen_reader, children, find,  # noqa: E402
                               log)

EMPTY = "Obrázek je prázdný."
AXES = "Osa x od minus 3 do 3, osa y od minus 10 do 10."
FIRST = AXES + " Graf 1: a = 1,5, černá."
SECOND = FIRST + " Graf 2: a = 2, červená."
THIRD = SECOND + " Graf 3: a = 2, zelená."
SHOWN_STATES = {
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_FOCUSED: "focused",
}
# Commands that can be greyed, and are shown so in the tree.
COMMAND_ROLES = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON)
PICTURE_COMMANDS = ["Kopírovat obrázek", "Uložit obrázek jako…", "Tisk…", "Tabulka hodnot…",
                    "Přehrát grafy"]
# X keysyms of the keys pressed here.
F10, RIGHT, RETURN = 0xFFC7, 0xFF53, 0xFF0D

program = None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if program and program.poll() is None:
        program.kill()
    sys.exit(1)


# Every wait gives up through fail(), and as soon as the program has ended.
wait_until = partial(accessibility_bus.wait_until, fail=fail, program=lambda: program)


def states(node):
    held = node.getState()
    words = [word for state, word in SHOWN_STATES.items() if held.contains(state)]
    if node.getRole() in COMMAND_ROLES and not held.contains(pyatspi.STATE_ENABLED):
        words.append("disabled")
    return words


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


def press_and_wait(button):
    """Presses a button through its action and waits for the click to be over: Qt shows the
    button pressed and clicks it a moment later, so a command refused shows no other sign."""
    press(button)
    wait_until(f"{button.name!r} to come up again",
               lambda: not button.getState().contains(pyatspi.STATE_PRESSED))


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def text_of(field):
    return field.queryText().getText(0, -1)


def picture_commands(window):
    graf = find(window, pyatspi.ROLE_MENU_ITEM, "Graf") or fail("no menu Graf")
    return [find(graf, pyatspi.ROLE_MENU_ITEM, name) or fail(f"no menu item {name!r} in Graf")
            for name in PICTURE_COMMANDS]


def check_commands(window, enabled, when):
    """The menu Graf's commands, each read by its name, all available or all greyed."""
    wrong = [item.name for item in picture_commands(window)
             if item.getState().contains(pyatspi.STATE_ENABLED) != enabled]
    if wrong:
        fail(f"{when}, these commands are {'greyed' if enabled else 'available'}: {wrong}")
    log(f"{when}: the menu Graf's commands {'available' if enabled else 'greyed'}")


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


def about_window_blocks(app, window, named):
    """With the about window open, the bus gets no further than the keyboard and the mouse."""
    a, draw, picture = named["Zadejte a"], named["Kreslení"], named["Graf"]

    def about_window():
        # Built at its first showing and hidden, not destroyed, when it closes.
        about = find(app, pyatspi.ROLE_DIALOG, "O programu")
        return about if about and about.getState().contains(pyatspi.STATE_SHOWING) else None

    def lit(item):
        return item.getState().contains(pyatspi.STATE_FOCUSED)

    # Each key once the last one has done its work, as a user sees it done: F10 opens Graf's
    # menu (though it should only light Graf), and a key that comes while the menu closes is
    # lost with it.
    graf = find(window, pyatspi.ROLE_MENU_ITEM, "Graf") or fail("no menu Graf")
    graf_menu = find(graf, pyatspi.ROLE_POPUP_MENU, "") or fail("no menu under Graf")
    about_item = named["O programu"]
    key(F10)
    wait_until("F10 to light Graf", lambda: lit(graf))
    key(RIGHT)
    wait_until("Right to light O programu, Graf's menu closed", lambda: lit(about_item) and
               not graf_menu.getState().contains(pyatspi.STATE_SHOWING))
    key(RETURN)
    about = wait_until("the about window", about_window)
    log("the about window opened by F10, Right, Enter")
    texts = [text_of(named[name]) for name in ("Zadejte a", "Xmin", "Xmax", "Ymin", "Ymax")]
    press_and_wait(draw)
    press_and_wait(named["Mazání"])
    a.queryEditableText().setTextContents("3")
    now = [text_of(named[name]) for name in ("Zadejte a", "Xmin", "Xmax", "Ymin", "Ymax")]
    if picture.description != SECOND or now != texts:
        fail(f"behind the about window the bus changed the picture to {picture.description!r} "
             f"and the fields from {texts} to {now}")
    if alert(app):
        fail("behind the about window the bus opened a message box")
    log("behind the about window, Kreslení and Mazání pressed and a text set through the bus: "
        "nothing changed")

    press(find(about, pyatspi.ROLE_PUSH_BUTTON, "Konec") or fail("no Konec in the about window"))
    wait_until("the about window to close", lambda: not about_window())
    # Waited for as the presses behind it were: the click over, the graph is there.
    press_and_wait(draw)
    if picture.description != THIRD:
        fail(f"after the about window, a press drew {picture.description!r}")
    log("the about window closed; the same press draws: " + picture.description)


def value_table(app, window):
    """The value table, opened through its menu item, read cell by cell from outside."""
    press(picture_commands(window)[PICTURE_COMMANDS.index("Tabulka hodnot…")])
    # A window of the program's, whatever its role: Qt gives a plain widget window a filler's.
    table_window = wait_until("the window Tabulka hodnot", lambda: next(
        (w for w in children(app) if w.name == "Tabulka hodnot"), None))
    show("the value table", table_window)
    table = find(table_window, pyatspi.ROLE_TABLE, "Hodnoty grafů") or fail("no table")
    cells = table.queryTable()
    headers = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    want = ["a = 1,5, černá", "a = 2, graf 2, červená", "a = 2, graf 3, zelená"]
    if headers != want:
        fail(f"the table's columns are headed {headers}, not {want}")
    # Rows of x from -3 to 3 in steps of 0.5: x = -1 is the fifth.
    if cells.nRows != 13:
        fail(f"the table has {cells.nRows} rows, not 13")
    cell = cells.getAccessibleAt(4, 1)
    if cell.name != "x = minus 1, a = 2, graf 2: 0,5":
        fail(f"the cell of x = -1 for a = 2 reads {cell.name!r}")
    log(f"the value table: columns {headers}, {cells.nRows} rows; a cell reads {cell.name!r}")

    step = find(table_window, pyatspi.ROLE_TEXT, "Krok") or fail("no field named Krok")
    if text_of(step) != "0.5":
        fail(f"the step field reads {text_of(step)!r}, not '0.5'")
    step.queryEditableText().setTextContents("1")
    step.queryComponent().grabFocus()
    wait_until("the focus in Krok", lambda: step.getState().contains(pyatspi.STATE_FOCUSED))
    key(RETURN)
    wait_until("the rows in steps of 1", lambda: cells.nRows == 7)
    cell = cells.getAccessibleAt(2, 0)
    if cell.name != "x = minus 1, a = 1,5: 0,666667":
        fail(f"in steps of 1, the cell of x = -1 for a = 1.5 reads {cell.name!r}")
    log(f"the step field read by its name, set to 1: 7 rows; a cell reads {cell.name!r}")


def main():
    global program
    executable, program_log = sys.argv[1:3]

    announce_screen_reader()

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
    check_commands(window, False, "at start-up")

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
    check_commands(window, True, "after a draw")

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

    about_window_blocks(app, window, named)
    value_table(app, window)

    # Erased, the picture has nothing to take out, to tabulate or to play.
    press_and_wait(named["Mazání"])
    wait_until("the picture to read as empty", lambda: picture.description == EMPTY)
    check_commands(window, False, "after Mazání")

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
