# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What every run that reads the program over the accessibility bus (AT-SPI) does: tell the
toolkits to open their trees, as a screen reader does when it starts, walk a tree, and wait for
what a step should bring about; and the program under test, started (again) on demand."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

STEP_TIMEOUT = 20  # seconds any one step may take before the run gives up


def log(message):
    print("--- " + message, flush=True)


def wait_until(what, probe, fail, program=lambda: None, timeout=STEP_TIMEOUT, interval=0.1):
    """Calls probe() until it gives something true, and returns that; an object that goes away
    while probe() looks at it (GLib.Error) counts as not there yet. Gives up through
    fail(message), which does not return, once the time is up, or once the process that
    program() gives (a subprocess.Popen, or None before there is one) has ended."""
    deadline = time.monotonic() + timeout
    while True:
        process = program()
        if process is not None and process.poll() is not None:
            fail(f"the program ended (status {process.returncode}) while waiting for {what}")
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(interval)


def announce_screen_reader(on=True):
    """What a screen reader does as it starts: it tells every toolkit to open its tree."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", on))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


def children(node):
    # A window on its way out may leave an empty place among its application's children.
    return [child for child in map(node.getChildAtIndex, range(node.childCount)) if child]


def find(root, role, name):
    """The first object of the role and name in the tree, depth first; None without one."""
    if root.getRole() == role and root.name == name:
        return root
    for child in children(root):
        found = find(child, role, name)
        if found:
            return found
    return None


def accessibility_bus():
    """The accessibility bus itself, where the program's objects answer: a connection of our
    own, for the questions that pyatspi does not let through as they are asked (any index, any
    interface, each with its own deadline)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address, = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                 None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                 None).unpack()
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None)


def ask(bus, node, interface, method, signature=None, args=None, timeout_ms=3000):
    """One call of an AT-SPI interface ("Table", "Selection", ...) on an object, as a client
    sends it; its answer unpacked. A refusal or a missing answer raises GLib.Error."""
    parameters = GLib.Variant(signature, args) if signature else None
    return bus.call_sync(node.app.bus_name, node.path, "org.a11y.atspi." + interface, method,
                         parameters, None, Gio.DBusCallFlags.NONE, timeout_ms, None).unpack()


class Program:
    """The program under test, started afresh on demand and found on the bus by its process;
    its output is added to one log. A run that cannot go on ends it and fails."""

    def __init__(self, executable, log_path):
        self.executable, self.log_path = executable, log_path
        self.process = None
        self.starts = 0

    def fail(self, message):
        print("FAIL: " + message, flush=True)
        self.stop()
        sys.exit(1)

    def wait_until(self, what, probe):
        return wait_until(what, probe, self.fail, lambda: self.process)

    def launch(self):
        """Starts the program afresh, and returns its application on the bus."""
        self.starts += 1
        with open(self.log_path, "a") as out:
            self.process = subprocess.Popen([self.executable], stdout=out,
                                            stderr=subprocess.STDOUT)
        return self.wait_until("the program on the accessibility bus", self._application)

    def _application(self):
        # Imported here: a run that only waits (Orca's) leaves the bus to its screen reader.
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app.name == "Krivkomer" and
                     app.get_process_id() == self.process.pid), None)

    def stop(self):
        """Kills the program: one that is stuck in a question answers nothing else."""
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
