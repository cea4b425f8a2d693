#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every question of the accessibility bus (AT-SPI) that names a row, a column or a child of a
table, asked of the value table with places outside it, as any assistive tool may ask them:
the Table interface, the table's children, the Selection interface, and a cell's TableCell and
Action interfaces. Rows and columns -1, the count, 10^6, 2^31 - 1 and -2^31, beside a row or a
column inside; child indices -1, the count of children, the count of cells, 10^6, 2^31 - 1 and
-2^31. Asked of a table of two graphs and of the empty table that Mazání leaves, each with a
deadline. Qt 6.4 offers no Selection or TableCell interface: asked anyway, they may be refused.

Each must get an answer or a refusal; a question about a place outside the table is answered as
about nothing (not selected, no extent). A question after which the program is gone is a crash,
one left unanswered at its deadline a hang: the program is started again and the questions go
on from the next one (up to MAX_FAULTS). After the questions the program must answer as before:
its rows and columns, a cell's name and the selection.

Run inside a session bus with AT-SPI on an X display: table_queries.sh sets both up.
Usage: table_queries.py <the Krivkomer executable> <log file for the program>
"""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

import accessibility_bus  # noqa: E402
from accessibility_bus import announce_screen_reader, ask, children, find, log  # noqa: E402

QUERY_TIMEOUT_MS = 3000  # a question's deadline
# Each fault costs a new start; past this many the remaining questions are counted but not
# asked, which keeps a broken program's run short. A sound one answers them all.
MAX_FAULTS = 20
# Past either end, beside -1 and the count, which depends on the table.
LIMITS = (10**6, 2**31 - 1, -2**31)
EMPTY = "Obrázek je prázdný."
GRAPHS = (("2", "Graf 1: a = 2"), ("0.5", "Graf 2: a = 0,5"))
# Asked of the table of two graphs and of the empty one: (name, whether it has graphs).
TABLES = (("two graphs", True), ("empty, after Mazání", False))


class Program(accessibility_bus.Program):
    """The program, started (again) on demand, with its value table open."""

    def __init__(self, executable, log_path, bus):
        super().__init__(executable, log_path)
        self.bus = bus
        self.table = self.cell = None

    def start(self, with_graphs):
        """The program with its value table open: of two graphs, or left empty by Mazání."""
        app = self.launch()
        window = self.wait_until("the main window",
                                 lambda: find(app, pyatspi.ROLE_FRAME, "Krivkomer"))
        a = find(window, pyatspi.ROLE_TEXT, "Zadejte a")
        draw = find(window, pyatspi.ROLE_PUSH_BUTTON, "Kreslení")
        picture = find(window, pyatspi.ROLE_IMAGE, "Graf")
        for base, drawn in GRAPHS:
            a.queryEditableText().setTextContents(base)
            press(draw)
            self.wait_until(f"the graph of a = {base}", lambda: drawn in picture.description)
        press(find(window, pyatspi.ROLE_MENU_ITEM, "Tabulka hodnot…"))
        table_window = self.wait_until("the window Tabulka hodnot", lambda: next(
            (w for w in children(app) if w.name == "Tabulka hodnot"), None))
        self.table = find(table_window, pyatspi.ROLE_TABLE, "Hodnoty grafů")
        self.wait_until("the table's columns", lambda: self.table.queryTable().nColumns == 2)
        self.cell = self.table.queryTable().getAccessibleAt(0, 0)
        if not with_graphs:
            press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Mazání"))
            self.wait_until("the picture to read as empty", lambda: picture.description == EMPTY)
            self.wait_until("the table to empty", lambda: self.table.queryTable().nColumns == 0)
            self.cell = None

    def end_status(self):
        """How the program ended, once the bus has said that it is gone."""
        try:
            return f"status {self.process.wait(5)}"
        except subprocess.TimeoutExpired:
            return "still running, but gone from the bus"

    def state(self):
        """What must not change: the table's size, its first cell's name, the selection."""
        cells = self.table.queryTable()
        rows, columns = cells.nRows, cells.nColumns
        selected = [(r, c) for r in range(rows) for c in range(columns) if cells.isSelected(r, c)]
        first = cells.getAccessibleAt(0, 0).name if rows and columns else None
        return rows, columns, first, selected


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press"))


def queries(rows, columns, child_count, action_count):
    """(what, on the cell, interface, method, signature, arguments, the answer or None for any)
    for every question of a table of that size."""
    bad_rows = [-1, rows] + list(LIMITS)
    bad_columns = [-1, columns] + list(LIMITS)
    places = [(r, 0) for r in bad_rows] + [(0, c) for c in bad_columns] + \
        list(zip(bad_rows, bad_columns))
    for row, column in places:
        for method, answer in (("GetAccessibleAt", None), ("GetIndexAt", None),
                               ("GetRowExtentAt", (0,)), ("GetColumnExtentAt", (0,)),
                               ("IsSelected", (False,))):
            yield (f"Table.{method}({row}, {column})", False, "Table", method, "(ii)",
                   (row, column), answer)
    for line, bad in (("Row", bad_rows), ("Column", bad_columns)):
        for index in bad:
            for method, answer in ((f"Get{line}Description", None), (f"Get{line}Header", None),
                                   (f"Is{line}Selected", (False,)),
                                   (f"Add{line}Selection", (False,)),
                                   (f"Remove{line}Selection", (False,))):
                yield (f"Table.{method}({index})", False, "Table", method, "(i)", (index,),
                       answer)
    for index in [-1, child_count, rows * columns] + list(LIMITS):
        for interface, method in (("Table", "GetRowAtIndex"), ("Table", "GetColumnAtIndex"),
                                  ("Table", "GetRowColumnExtentsAtIndex"),
                                  ("Accessible", "GetChildAtIndex"),
                                  ("Selection", "GetSelectedChild"),
                                  ("Selection", "SelectChild"),
                                  ("Selection", "DeselectSelectedChild"),
                                  ("Selection", "IsChildSelected"),
                                  ("Selection", "DeselectChild")):
            yield (f"{interface}.{method}({index})", False, interface, method, "(i)", (index,),
                   None)
    if action_count is None:
        return
    for method in ("GetRowColumnSpan", "GetRowHeaderCells", "GetColumnHeaderCells"):
        yield f"cell TableCell.{method}()", True, "TableCell", method, None, None, None
    for name in ("ColumnSpan", "Position", "RowSpan", "Table"):
        yield (f"cell TableCell property {name}", True, "org.freedesktop.DBus.Properties", "Get",
               "(ss)", ("org.a11y.atspi.TableCell", name), None)
    for index in [-1, action_count] + list(LIMITS):
        for method in ("GetName", "GetDescription", "GetLocalizedName", "GetKeyBinding",
                       "DoAction"):
            yield (f"cell Action.{method}({index})", True, "Action", method, "(i)", (index,),
                   None)


def is_timeout(error):
    return "timeout" in error.message.lower() or "timed out" in error.message.lower()


def is_gone(error):
    """Whether the program left the bus instead of answering: the bus's own words for that."""
    return any(name in error.message for name in ("Error.NoReply", "Error.ServiceUnknown",
                                                  "Error.NameHasNoOwner", "Error.Disconnected"))


def main():
    executable, program_log = sys.argv[1:3]
    open(program_log, "w").close()
    announce_screen_reader()
    program = Program(executable, program_log, accessibility_bus.accessibility_bus())

    faults, wrong = [], []
    asked = not_asked = refused = 0
    for table_name, with_graphs in TABLES:
        program.start(with_graphs)
        before = program.state()
        rows, columns = before[:2]
        actions = program.cell.queryAction().nActions if program.cell else None
        listed = list(queries(rows, columns, program.table.childCount, actions))
        faults_before = len(faults)
        for what, on_cell, interface, method, signature, args, answer in listed:
            if len(faults) >= MAX_FAULTS:
                not_asked += 1
                continue
            asked += 1
            try:
                got = ask(program.bus, program.cell if on_cell else program.table, interface,
                          method, signature, args, QUERY_TIMEOUT_MS)
            except GLib.Error as error:
                if is_timeout(error):
                    faults.append(f"{table_name}: {what}: no answer in "
                                  f"{QUERY_TIMEOUT_MS / 1000:.0f} s")
                elif is_gone(error):
                    faults.append(f"{table_name}: {what}: the program ended "
                                  f"({program.end_status()})")
                else:
                    refused += 1
                    continue
                log("fault: " + faults[-1] + "; the program is started again")
                program.stop()
                program.start(with_graphs)
                continue
            if answer is not None and got != answer:
                wrong.append(f"{table_name}: {what} answered {got}, not {answer}")
        # The program answers as before, and no question changed the selection.
        after = program.state()
        if after != before:
            wrong.append(f"{table_name}: after the questions the table reads {after}, "
                         f"not {before}")
        log(f"{table_name}: {len(listed)} questions, {len(faults) - faults_before} faults; "
            f"afterwards {after[0]} rows, {after[1]} columns, the first cell {after[2]!r}")
        program.stop()

    print(f"{asked} questions asked, {refused} refused, {not_asked} left unasked after "
          f"{MAX_FAULTS} faults; the program was started {program.starts} times")
    for title, found in (("Questions that ended or hung the program", faults),
                         ("Wrong answers", wrong)):
        print(f"{title}: {len(found)}")
        for line in found:
            print("  " + line)
    if faults or wrong or not_asked:
        print("FAIL")
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
