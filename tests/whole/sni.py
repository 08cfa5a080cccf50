#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's StatusNotifier item on the session bus, as a tray host sees it.

sni.py count            how many items the watcher knows
sni.py tooltip          the item's tooltip title
sni.py icon             the icon's theme name ("-" for none) and the sizes of its pictures
sni.py menu             the menu's visible entries, one a line ("-" for a separator)
sni.py click <label>    a click on the menu entry with that label
sni.py activate         a left click on the icon

With SNI_PID set, only the item of that process counts.
"""
import os
import sys

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
bus = dbus.SessionBus()


def watcher_items():
    watcher = bus.get_object(WATCHER, "/StatusNotifierWatcher")
    items = [str(i) for i in watcher.Get(WATCHER, "RegisteredStatusNotifierItems",
                                         dbus_interface=dbus.PROPERTIES_IFACE)]
    pid = os.environ.get("SNI_PID")
    if pid:
        daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        items = [i for i in items
                 if str(daemon.GetConnectionUnixProcessID(i.partition("/")[0])) == pid]
    return items


def the_item():
    items = watcher_items()
    if len(items) != 1:
        sys.exit("expected one item, the watcher knows %d" % len(items))
    service, _, path = items[0].partition("/")
    return bus.get_object(service, "/" + path)


def prop(name):
    return the_item().Get(ITEM, name, dbus_interface=dbus.PROPERTIES_IFACE)


def menu_entries():
    item = the_item()
    menu = bus.get_object(item.bus_name, prop("Menu"))
    _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"),
                               dbus_interface="com.canonical.dbusmenu")
    entries = []
    for child in layout[2]:
        entry_id, props = int(child[0]), child[1]
        if not props.get("visible", True):
            continue
        label = "-" if props.get("type") == "separator" else str(props.get("label", ""))
        entries.append((entry_id, label))
    return menu, entries


def main(args):
    command = args[0]
    if command == "count":
        print(len(watcher_items()))
    elif command == "tooltip":
        print(str(prop("ToolTip")[2]))
    elif command == "icon":
        sizes = sorted({"%dx%d" % (int(p[0]), int(p[1])) for p in prop("IconPixmap")},
                       key=lambda s: int(s.split("x")[0]))
        print(str(prop("IconName")) or "-", " ".join(sizes))
    elif command == "menu":
        for _, label in menu_entries()[1]:
            print(label)
    elif command == "click":
        menu, entries = menu_entries()
        ids = [i for i, label in entries if label == args[1]]
        if not ids:
            sys.exit("no menu entry " + args[1])
        menu.Event(dbus.Int32(ids[0]), "clicked", dbus.String("", variant_level=1),
                   dbus.UInt32(0), dbus_interface="com.canonical.dbusmenu")
    elif command == "activate":
        the_item().Activate(dbus.Int32(0), dbus.Int32(0), dbus_interface=ITEM)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
