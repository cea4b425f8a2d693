# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What every run that reads the program over the accessibility bus (AT-SPI) does: tell the
toolkits to open their trees, as a screen reader does when it starts, and walk a tree."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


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
