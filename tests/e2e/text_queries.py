#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every text query a screen reader may send, asked of the five entry fields over the
accessibility bus (AT-SPI, pyatspi), each with a deadline: the text at, before and after an
offset for every boundary type, the string at an offset for every granularity, at every offset
from -1 to past the end, on an empty, a short and a 100,000-character text (there at a sample
of offsets); and the attribute run at each offset, which must cover the whole text: a field's
text has the same attributes throughout, and a screen reader that is given empty runs pieces
the text together from them and cuts it.

A query left unanswered at its deadline is a hang: the program is killed, started again, and
the queries go on from the next one (up to MAX_HANGS hangs). A query answered with an error is
an answer too; getStringAtOffset, which Qt 6.4 does not offer, is only counted, the others
fail the run.

Run inside a session bus with AT-SPI on an X display: text_queries.sh sets both up.
Usage: text_queries.py <the Krivkomer executable> <log file for the program>
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

import accessibility_bus  # noqa: E402
from accessibility_bus import announce_screen_reader, find, log  # noqa: E402

QUERY_TIMEOUT_MS = 3000  # a query's deadline
# Each hang costs a deadline and a new start; past this many the remaining queries are counted
# but not asked, which keeps a broken program's run short. A sound one asks them all.
MAX_HANGS = 20
FIELDS = ("Zadejte a", "Xmin", "Xmax", "Ymin", "Ymax")
# Words, a sentence's end and letters beyond ASCII, whose offsets count characters, not bytes.
SHORT = "-1.5e3 Kreslení. Nové zadání"
LONG = ("1.5e3 Graf, osa x. " * 6000)[:100_000]
TEXTS = (("empty", ""), ("short", SHORT), ("100,000 characters", LONG))
BOUNDARIES = (
    ("char", pyatspi.TEXT_BOUNDARY_CHAR),
    ("word start", pyatspi.TEXT_BOUNDARY_WORD_START),
    ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
    ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
    ("sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END),
    ("line start", pyatspi.TEXT_BOUNDARY_LINE_START),
    ("line end", pyatspi.TEXT_BOUNDARY_LINE_END),
)
GRANULARITIES = (
    ("char", Atspi.TextGranularity.CHAR),
    ("word", Atspi.TextGranularity.WORD),
    ("sentence", Atspi.TextGranularity.SENTENCE),
    ("line", Atspi.TextGranularity.LINE),
    ("paragraph", Atspi.TextGranularity.PARAGRAPH),
)


class Program(accessibility_bus.Program):
    """The program, started (again) on demand, and its five fields on the bus."""

    def __init__(self, executable, log_path):
        super().__init__(executable, log_path)
        self.fields = {}

    def start(self):
        app = self.launch()
        for name in FIELDS:
            self.fields[name] = self.wait_until(
                f"the field {name!r}", lambda: find(app, pyatspi.ROLE_TEXT, name))

    def restart(self):
        self.stop()
        self.start()


def offsets(length):
    """Every offset from -1 to past the end; for a long text, the edges and the middle."""
    if length < 1000:
        return list(range(-1, length + 2))
    return [-1, 0, 1, length // 2, length - 1, length, length + 1]


def queries(length):
    """(what, call) for every query of a text of that length; call takes the Text interface."""
    for offset in offsets(length):
        for name, boundary in BOUNDARIES:
            for method in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                yield (f"{method}({offset}, {name})",
                       lambda text, m=method, o=offset, b=boundary: getattr(text, m)(o, b))
        for name, granularity in GRANULARITIES:
            yield (f"getStringAtOffset({offset}, {name})",
                   lambda text, o=offset, g=granularity: text.getStringAtOffset(o, g))


def is_timeout(error):
    return "timeout" in error.message.lower() or "timed out" in error.message.lower() or \
        "NoReply" in error.message


def set_text(program, field, text):
    program.fields[field].queryEditableText().setTextContents(text)
    count = program.fields[field].queryText().characterCount
    if count != len(text):
        program.fail(f"{field!r} holds {count} characters after being given {len(text)}")


def check_runs(program, field, text):
    """The attribute run at each offset (a sample of a long text) must cover the whole text.
    Returns how many were asked and the wrong ones."""
    length = len(text)
    sample = range(0, length + 1) if length < 1000 else offsets(length)[1:-1]
    asked, wrong = 0, []
    for offset in sample:
        for what, call in (("getAttributeRun", lambda t, o: t.getAttributeRun(o, True)),
                           ("getAttributes", lambda t, o: t.getAttributes(o))):
            asked += 1
            try:
                _, start, end = call(program.fields[field].queryText(), offset)
            except GLib.Error as error:
                wrong.append(f"{what}({offset}): {error.message}")
                if is_timeout(error):
                    program.restart()
                    set_text(program, field, text)
                continue
            # Past the last character, an empty run there is as good.
            if (start, end) != (0, length) and not (offset == length and start == end):
                wrong.append(f"{what}({offset}) -> ({start}, {end})")
    return asked, wrong


def main():
    executable, program_log = sys.argv[1:3]
    open(program_log, "w").close()

    announce_screen_reader()
    Atspi.set_timeout(QUERY_TIMEOUT_MS, QUERY_TIMEOUT_MS)

    program = Program(executable, program_log)
    program.start()
    hangs, errors = [], []
    asked = not_asked = wrong_runs = 0
    for field in FIELDS:
        for text_name, text in TEXTS:
            set_text(program, field, text)
            where = f"{field}, {text_name} text"
            hangs_before, unoffered = len(hangs), 0
            for what, call in queries(len(text)):
                if len(hangs) >= MAX_HANGS:
                    not_asked += 1
                    continue
                asked += 1
                started = time.monotonic()
                try:
                    call(program.fields[field].queryText())
                except GLib.Error as error:
                    if not is_timeout(error):
                        if what.startswith("getStringAtOffset"):
                            unoffered += 1
                        else:
                            errors.append(f"{where}: {what}: {error.message}")
                        continue
                    seconds = time.monotonic() - started
                    hangs.append(f"{where}: {what}: no answer in {seconds:.1f} s")
                    log("hang: " + hangs[-1] + "; the program is started again")
                    program.restart()
                    set_text(program, field, text)
            runs, wrong = check_runs(program, field, text)
            wrong_runs += len(wrong)
            line = f"{where}: {len(hangs) - hangs_before} hangs; {len(wrong)} of {runs} " \
                   "attribute runs not the whole text"
            if wrong:
                line += " (" + ", ".join(wrong[:4]) + (", ..." if len(wrong) > 4 else "") + ")"
            if unoffered:
                line += f"; getStringAtOffset not offered ({unoffered} asked)"
            log(line)
    program.stop()

    print(f"{asked} text queries asked of {len(FIELDS)} fields, {not_asked} left unasked after "
          f"{MAX_HANGS} hangs; the program was started {program.starts} times")
    for title, found in (("Queries left unanswered (hangs)", hangs),
                         ("Queries answered with an error", errors)):
        print(f"{title}: {len(found)}")
        for line in found:
            print("  " + line)
    if hangs or wrong_runs or errors or not_asked:
        print("FAIL")
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
