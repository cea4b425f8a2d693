#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind user hears, with Orca as the judge. Orca runs with its Czech texts and the
program is driven by real keys (xdotool), row by row from the table ROWS: each row is one
action, the phrases Orca must say for it and the phrases it must not say. What Orca says is read
from its debug log ("SPEECH OUTPUT: '...'"), which holds every text Orca hands to speech.

A row is done when every phrase it wants has been heard and Orca has then been quiet for a
moment, or when Orca has been quiet for longer without them, or at its deadline. Every row is
run and reported, expected beside heard; the run fails if any row does, except the rows in
EXPECTED_FAILURES, which are reported as such (and fail the run once they pass, so that the
mark is removed).

Run inside a session bus with AT-SPI on an X display with a window manager, in the locale
cs_CZ.UTF-8: orca_speech.sh sets all that up.
Usage: orca_speech.py <the Krivkomer executable> <folder for logs>
"""
import os
import re
import subprocess
import sys
import time

from accessibility_bus import STEP_TIMEOUT, log, wait_until

ROW_TIMEOUT = 12  # seconds a row may take at most
SETTLED = 0.6  # seconds of Orca's silence after the last wanted phrase that end a row
GIVEN_UP = 2.5  # seconds of Orca's silence that end a row whose phrases have not all come


class Phrase:
    """A phrase, found in one of Orca's utterances as whole words: "1." is found in "1. vybráno."
    but not in "1.5 vybráno.", "-" not in "-3". Or a pattern, for what words alone cannot say."""

    def __init__(self, text=None, pattern=None, shown=None):
        if pattern is None:
            pattern = r"(?<!\S)" + re.escape(text) + r"(?!\w)"
        self.regex = re.compile(pattern)
        self.shown = shown or repr(text)

    def found_in(self, utterances):
        return any(self.regex.search(u) for u in utterances)

    def __str__(self):
        return self.shown


def said(*texts):
    return [Phrase(text) for text in texts]


class Repeated(Phrase):
    """A phrase heard more than once over the row's utterances: a text said twice."""

    def found_in(self, utterances):
        return sum(len(self.regex.findall(u)) for u in utterances) > 1


def twice(text):
    return Repeated(text, shown=f"{text!r} twice")


def pattern(regex, shown):
    return Phrase(pattern=regex, shown=shown)


# A word of English said alone, not followed by its Czech: "No" is the colloquial Czech "yes".
def english_alone(word, czech):
    return pattern(rf"(?<!\w){word}(?!, {czech})(?!\w)", f"{word!r} without \", {czech}\"")


class Row:
    def __init__(self, name, keys, hear=(), never=(), note=""):
        self.name, self.keys, self.hear, self.never, self.note = name, keys, hear, never, note


UNSELECTED = "Výběr textu byl zrušen."  # Orca on leaving a field whose text was selected
FIRST_GRAPH = "Osa x od minus 3 do 3, osa y od minus 10 do 10. Graf 1: a = 1,5, černá."


EMPTY = "Obrázek je prázdný."
# Orca's own words for the key binding: GTK's label, "Shift+Ctrl+C" in any order.
SHIFT_CTRL_C = pattern(r"(Shift\+Ctrl|Ctrl\+Shift)\+C\b", "its keys, Ctrl+Shift+C")
KEY_NAMES = {"-": "minus", ".": "period"}


def typed(text):
    """The keys that type the text."""
    return [KEY_NAMES.get(c, c) for c in text]


def draw_anew(number, base, spoken):
    """From Kreslení: Nové zadání, the base typed, Tab, Kreslení."""
    return Row(f"Nové zadání and Kreslení: graph {number}, a = {base}",
               ["Tab", "space", *typed(base), "Tab", "space"],
               said(f"Nakreslen graf {number}: a = {spoken}"),
               said(f"a = {base}") if base != spoken else [])


def tab(to, hear, never=(), key="Tab"):
    """A Tab (or the key given) to a control; nothing is said of the control left behind."""
    return Row("Tab to " + to, [key], hear, [*never, *said(UNSELECTED)])


# What a blind user should hear, action by action. The keys are X key names for xdotool; the
# program's tab order is: a, Kreslení, Nové zadání, Konec, Xmin, Xmax, Ymin, Ymax, Mazání.
# A field's value must be heard whole: never cut by its last character ("1." for 1.5). What the
# commands did is heard as a notification ("oznámení ..."), whatever has the focus. The picture
# is read in Orca's flat review (KP_7, KP_8, KP_9 on the desktop layout; KP_Add twice reads the
# whole window), where it is a line of its own just above the base's. Where other words would
# do as well (what the about window's Konec does), a pattern takes the likely ones.
ROWS = [
    Row("start: the focus in a", [], said("Krivkomer", "Zadejte a", "1.5"), said("1.")),
    tab("Kreslení", said("Kreslení", "tlačítko")),
    tab("Nové zadání", said("Nové zadání", "tlačítko")),
    tab("Konec", said("Konec", "tlačítko")),
    tab("Xmin", said("Xmin", "text", "-3"), said("-")),
    tab("Xmax", said("Xmax", "text", "3")),
    tab("Ymin", said("Ymin", "text", "-10"), said("-1")),
    tab("Ymax", said("Ymax", "text", "10"), said("1")),
    tab("Mazání", said("Mazání", "tlačítko")),
    tab("a, round the window", said("Zadejte a", "text", "1.5"), said("1.")),
    tab("Kreslení to draw", said("Kreslení")),
    Row("Kreslení: the first graph", ["space"], said("Nakreslen graf 1", "a = 1,5", "černá"),
        said("a = 1.5"), "which graph, in which colour; the number with a decimal comma"),
    Row("flat review, say all: the picture", ["KP_Add", "KP_Add"], said(FIRST_GRAPH),
        note="what the picture shows, read with the rest of the window"),
    Row("Ctrl+E: Zkoumat základ", ["ctrl+e"],
        said("Zkoumat základ", "a = 2 posunovač", "Základ od 0,1 do 10",
             "a = 2: roste, celá v obrázku."),
        said("a = 2.", "2.0"), "the slider's base and range in words, then where the preview is"),
    Row("End: the base at the slider's end", ["End"],
        said("a = 10: roste, opouští obrázek nahoře u x = 1.")),
    Row("Left three times at once: only where the slider stops", ["Left", "Left", "Left"],
        said("a = 9,86279: roste, opouští obrázek nahoře u x = 1."),
        said("a = 9,95405", "a = 9,90832", "9.86279"),
        "not every step of a held key, and the number with a decimal comma"),
    Row("Home: a falling curve", ["Home"],
        said("a = 0,1: klesá, vstupuje do obrázku shora u x = minus 1."), said("-1", "−1")),
    Row("Esc: the window closes, back in the main window", ["Escape"], said("Kreslení")),
    tab("a, back", said("Zadejte a", "1.5"), said("1."), key="shift+Tab"),
    Row("a bad base typed over the selected 1.5", ["x"], said("x")),
    tab("Kreslení with the bad base", said("Kreslení")),
    Row("Kreslení: the input rejected", ["space"],
        said("Krivkomer", "Chybně zadaný údaj a", "OK")),
    Row("OK: back in a", ["Return"], said("Zadejte a", "x")),
    tab("Kreslení from the bad base", said("Kreslení")),
    tab("Nové zadání to press it", said("Nové zadání")),
    Row("Nové zadání", ["space"],
        said("Zadejte a", "Meze os jsou zamčené do dalšího kreslení."),
        note="the focus in the emptied base, and that the limits are locked"),
    tab("Kreslení after Nové zadání", said("Kreslení")),
    tab("Nové zadání after Nové zadání", said("Nové zadání")),
    tab("Konec after Nové zadání", said("Konec")),
    tab("the locked Xmin", said("Xmin", "jen ke čtení", "-3"), said("-")),
    Row("a key typed into the locked Xmin", ["5"], said("5")),
    Row("where am I (KP_Enter): the locked Xmin kept its text", ["KP_Enter"],
        said("Xmin", "jen ke čtení", "-3"), said("-35", "5-3", "-")),
    tab("the locked Xmax", said("Xmax", "jen ke čtení", "3")),
    tab("the locked Ymin", said("Ymin", "jen ke čtení", "-10"), said("-1")),
    tab("the locked Ymax", said("Ymax", "jen ke čtení", "10"), said("1")),
    tab("Mazání to press it", said("Mazání")),
    Row("Mazání", ["space"],
        said("Obrázek je prázdný.", "Všech pět polí je prázdných a meze os jsou odemčené.",
             "Zadejte a"),
        note="that everything was erased, the fields emptied and unlocked; the focus in a"),
    Row("flat review, the line above a: the erased picture", ["KP_Home"],
        said("Obrázek je prázdný."), note="the picture hidden on the screen, and empty"),
    Row("flat review, say all: the erased picture", ["KP_Add", "KP_Add"],
        said("Obrázek je prázdný.")),
    Row("F10: the menu", ["F10"], said("Graf", "Položka hlavní nabídky"),
        note="that the menu bar has the focus: Orca says no menu item's role"),
    Row("Enter: the menu Graf, its commands greyed on an empty picture", ["Return"],
        said("Kopírovat obrázek", "nepřístupné")),
    Row("Down: the next command", ["Down"], said("Uložit obrázek jako", "nepřístupné")),
    Row("Esc: the menu closes, Graf lit in the bar", ["Escape"], said("Graf")),
    Row("Right: O programu", ["Right"], said("O programu")),
    Row("Enter: the about window", ["Return"],
        said("O programu", "Program vykresluje grafy exponenciálních funkcí."),
        [pattern(r"^text\.?$", "an unnamed text box ('text.')")]),
    tab("the about window's Konec",
        [*said("Konec", "tlačítko"), pattern(r"(?i)zavř|zavír", "that it closes the help")]),
    Row("Esc: back in the main window", ["Escape"], said("Zadejte a"), said("O programu"),
        "the control that has the focus again, not the menu item"),
    tab("Kreslení after the about window", said("Kreslení")),
    tab("Nové zadání after the about window", said("Nové zadání")),
    tab("Konec to press it", said("Konec")),
    Row("Konec: the close confirmation", ["space"],
        said("Confirm, potvrzení", "Opravdu chcete skončit?", "Yes, ano"),
        [english_alone("Confirm", "potvrzení"), english_alone("Yes", "ano"),
         english_alone("No", "ne")],
        "the English words with their Czech ones: a Czech voice reads \"No\" as \"yes\""),
    tab("No", said("No, ne"), [english_alone("No", "ne")]),
    Row("No: the program goes on", ["space"], said("Konec")),
    *[Row(f"{keys} on the empty picture", [keys], said(EMPTY), note="that nothing was done")
      for keys in ("ctrl+t", "ctrl+s", "ctrl+h", "ctrl+shift+c")],
    Row("back to a", ["shift+Tab"] * 3, said("Zadejte a")),
    Row("a = 2 and the limits typed", [*typed("2"), *["Tab"] * 4, *typed("-3"), "Tab",
                                       *typed("3"), "Tab", *typed("-10"), "Tab", *typed("10")],
        said("Ymax")),
    Row("round to Kreslení", ["Tab"] * 3, said("Kreslení")),
    Row("Kreslení: graph 1, a = 2", ["space"], said("Nakreslen graf 1: a = 2")),
    draw_anew(2, "1e-4000", "1 krát 10 na minus 4000"),
    *[draw_anew(n, base, spoken) for n, base, spoken in
      [(3, "1.5", "1,5"), (4, "0.5", "0,5"), (5, "3", "3"), (6, "2", "2"), (7, "0", "0")]],
    Row("flat review, say all: the heading in words", ["KP_Add", "KP_Add"],
        said("Graf exponenciální funkce y rovná se a na x"), said("y=a^x"),
        "the formula of the heading as a Czech listener says it"),
    Row("F10 Enter: Graf's first command with its keys", ["F10", "Return"],
        [*said("Kopírovat obrázek"), SHIFT_CTRL_C]),
    Row("Down: the next command with its keys", ["Down"],
        [*said("Uložit obrázek jako"), pattern(r"Ctrl\+S\b", "its keys, Ctrl+S")]),
    Row("Esc Esc: the menu closed", ["Escape", "Escape"], said("Kreslení")),
    Row("Ctrl+Shift+C: the picture copied", ["ctrl+shift+c"],
        said("Obrázek je zkopírovaný do schránky.")),
    Row("Ctrl+S: the save dialog", ["ctrl+s"], said("Uložit obrázek jako")),
    Row("Enter: saved, and where", ["Return"],
        said("Obrázek uložen do graf.png ve složce Pictures.")),
    Row("Ctrl+T: the table, its first cell", ["ctrl+t"],
        [*said("x = minus 3", "a = 2, graf 1", "0,125")],
        [twice("Tabulka hodnot")], "the focus on the first cell, the title said once"),
    Row("Down: the row x = -2.5 heard whole", ["Down"],
        said("x = minus 2,5", "a = 1 krát 10 na minus 4000", "1 krát 10 na 10000",
             "a = 2, graf 6", "0,176777", "a = 0", "bez hodnoty"),
        [*said("–", "1e-4000"), pattern("[·^]", "'·' or '^'")],
        "all seven graphs, though about four show; which of the two a = 2 it is; words"),
    Row("Right: the next graph's column, its base in words", ["Right"],
        said("a = 1 krát 10 na minus 4000", "1 krát 10 na 10000"), said("1e-4000")),
    Row("Ctrl+C: how many values copied", ["ctrl+c"],
        said("Zkopírováno do schránky: 1 hodnota."), note="Down selected the cell it moved to"),
    Row("Tab to Krok", ["Tab"], said("Krok")),
    Row("Krok 0.25: the rows told", ["ctrl+a", *typed("0.25"), "Return"],
        said("Tabulka má 25 řádků.")),
    Row("Krok 5: refused, the range in words", ["ctrl+a", "5", "Return"],
        said("Chybně zadaný údaj Krok, krok od 0,01 do 3"),
        [*said("0.01"), pattern("menší", "'menší'")]),
    Row("OK: back in Krok", ["Return"], said("Krok")),
    Row("Esc: the table closes", ["Escape"], said("Kreslení")),
]

# Rows that cannot be judged yet, by name, with the reason: they are reported as expected
# failures and do not fail the run. One that passes does, so that whoever makes it pass removes
# it from here. Every row can be judged on the program as it stands: none is listed.
EXPECTED_FAILURES = {}


class OrcaLog:
    """Follows Orca's debug log and collects what it says."""

    # "12:00:00.000000 - SPEECH OUTPUT: 'text'" and the voice: "{...}", "[{...}]" (a line of the
    # flat review), "None" or " voice=..."
    SPEECH = re.compile(
        r"^[\d:.]+ - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|\[\{.*\}\]|None)$",
        re.DOTALL)
    CONTINUED = " " * 18  # Orca's indent for the later lines of a text that has several

    def __init__(self, path):
        self.path = path
        self.file = None
        self.partial = ""
        self.record = None
        self.utterances = []
        self.last_line = time.monotonic()

    def _finish_record(self):
        if self.record is not None:
            match = self.SPEECH.match(self.record)
            if match:
                self.utterances.append(match.group(1))
        self.record = None

    def poll(self):
        if self.file is None:
            if not os.path.exists(self.path):
                return
            self.file = open(self.path, encoding="utf-8", errors="replace")
        chunk = self.file.read()
        if not chunk:
            return
        self.last_line = time.monotonic()
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            if self.record is not None and line.startswith(self.CONTINUED):
                self.record += "\n" + line[len(self.CONTINUED):]
                continue
            self._finish_record()
            if "SPEECH OUTPUT: '" in line:
                self.record = line
        # A speech record ends at the next line; Orca writes whole lines, so one that looks
        # complete is taken now rather than at the next line, which may be long in coming.
        if self.record is not None and self.SPEECH.match(self.record):
            self._finish_record()

    def quiet_for(self):
        return time.monotonic() - self.last_line


processes = []  # (process, name), in the order started


def stop_all():
    for process, name in reversed(processes):
        if process.poll() is not None:
            continue
        process.terminate()
        try:
            process.wait(STEP_TIMEOUT / 2)
        except subprocess.TimeoutExpired:
            log(f"{name} did not end on SIGTERM; killed")
            process.kill()
            process.wait()


def fail(message):
    print("FAIL: " + message, flush=True)
    stop_all()
    sys.exit(1)


def check_running(what):
    for process, name in processes:
        if process.poll() is not None:
            fail(f"{name} ended (status {process.returncode}) during {what}")


def wait_for(what, orca, probe):
    """Waits for probe() while Orca's log is read as it grows; neither Orca nor the program
    may end meanwhile."""
    def seen():
        orca.poll()
        check_running("the wait for " + what)
        return probe()
    wait_until(what, seen, fail, interval=0.05)


def run_row(row, orca):
    """Presses the row's keys and collects what Orca says until the row is done."""
    start = len(orca.utterances)
    for key in row.keys:
        subprocess.run(["xdotool", "key", key], check=True)
    orca.last_line = time.monotonic()
    deadline = time.monotonic() + ROW_TIMEOUT
    while time.monotonic() < deadline:
        time.sleep(0.05)
        orca.poll()
        if all(phrase.found_in(orca.utterances[start:]) for phrase in row.hear):
            if orca.quiet_for() >= SETTLED:
                break
        elif orca.quiet_for() >= GIVEN_UP:
            break
    check_running(f"the row {row.name!r}")
    return orca.utterances[start:]


def judge(number, row, heard):
    """The row's verdict, and its lines for the transcript: expected beside heard."""
    missing = [str(p) for p in row.hear if not p.found_in(heard)]
    unwanted = [str(p) for p in row.never if p.found_in(heard)]
    passed = not missing and not unwanted
    marked = row.name in EXPECTED_FAILURES
    if marked:
        verdict = "PASSES, BUT IS MARKED AS EXPECTED TO FAIL" if passed else "expected failure"
    else:
        verdict = "ok" if passed else "FAILED"
    lines = [f"{number:2}. {row.name} [{' '.join(row.keys) or 'no key'}]: {verdict}"]
    if row.note:
        lines.append("    about:      " + row.note)
    lines.append("    must hear:  " + ", ".join(map(str, row.hear)))
    if row.never:
        lines.append("    must not:   " + ", ".join(map(str, row.never)))
    lines.append("    Orca said:  " + " | ".join(map(repr, heard)))
    if missing:
        lines.append("    not heard:  " + ", ".join(missing))
    if unwanted:
        lines.append("    wrongly heard: " + ", ".join(unwanted))
    if marked:
        lines.append("    marked because: " + EXPECTED_FAILURES[row.name])
    return passed != marked, lines


def start_orca(out):
    prefs = os.path.join(out, "orca-settings")
    os.makedirs(prefs, exist_ok=True)
    # Orca loads this file of its settings folder as it starts: its debug log is written a
    # line at a time, so that each text is read as soon as it is said, and no speech server is
    # started, since the log is what is judged.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as custom:
        custom.write("import orca.debug\n"
                     "import orca.settings\n"
                     "if orca.debug.debugFile:\n"
                     "    orca.debug.debugFile.reconfigure(line_buffering=True)\n"
                     "orca.settings.speechServerFactory = None\n")
    debug_log = os.path.join(out, "orca-debug.log")
    if os.path.exists(debug_log):
        os.remove(debug_log)
    orca = OrcaLog(debug_log)
    with open(os.path.join(out, "orca.log"), "w") as output:
        processes.append((subprocess.Popen(
            ["orca", "--user-prefs", prefs, "--debug-file", debug_log],
            stdout=output, stderr=subprocess.STDOUT), "Orca"))
    # Orca greets in the language of the locale; in English, the Czech locale did not take.
    wait_for("Orca to start", orca,
             lambda: {"Čtečka obrazovky zapnuta.", "Screen reader on."} & set(orca.utterances))
    if "Screen reader on." in orca.utterances:
        fail("Orca speaks English: the locale cs_CZ.UTF-8 did not take")
    log("Orca is up")
    return orca


def start_program(executable, out, orca):
    with open(os.path.join(out, "krivkomer.log"), "w") as output:
        # In the session's home: nothing it saves lands in the folder the test was run from.
        processes.append((subprocess.Popen([os.path.abspath(executable)], stdout=output,
                                           stderr=subprocess.STDOUT,
                                           cwd=os.environ["HOME"]), "the program"))
    wait_for("the main window", orca, lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Krivkomer$"],
        capture_output=True).returncode == 0)
    log("the program is up")


def main():
    executable, out = sys.argv[1:3]
    orca = start_orca(out)
    start_program(executable, out, orca)

    wrong = []
    with open(os.path.join(out, "transcript.txt"), "w", encoding="utf-8") as transcript:
        for number, row in enumerate(ROWS, 1):
            right, lines = judge(number, row, run_row(row, orca))
            if not right:
                wrong.append(row.name)
            print("\n".join(lines), flush=True)
            transcript.write("\n".join(lines) + "\n")
    stop_all()

    if wrong:
        print(f"FAIL: {len(wrong)} of {len(ROWS)} rows are not heard as they should be "
              "(or pass while marked as expected to fail): " + "; ".join(wrong))
        sys.exit(1)
    print(f"PASS: all {len(ROWS)} rows heard as they should be")


if __name__ == "__main__":
    main()
