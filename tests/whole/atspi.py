#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader meets of the program through the desktop's accessibility bus (AT-SPI):
#   atspi.py windows             "role|name" of each of the program's windows showing
#   atspi.py selected            the name of the main window's selected tab
#   atspi.py controls [window]   "role|name" of each control that takes the focus and shows in
#                                the window (default "Tempik 2.1"), in the order of the tree;
#                                fails when one has no name
#   atspi.py focused             "role|name" of the control with the focus
#   atspi.py description role|name   the description of that object of the main window
#   atspi.py tabs                the names of the main window's tabs, in their order
#   atspi.py texts [window]      "role|name" of everything each showing window (or the one
#                                named) holds, popup menus and their items included
#   atspi.py showing [window]    as texts, but only what shows on the screen (the current
#                                tab's page, no hidden label) of the main window or the one
#                                named, a checked box or button as "role|name|checked"
#   atspi.py menu [seconds]      waits (10 s) for an item of a popup menu to take the focus
#                                and prints "role|name" of every item of that menu; a popup
#                                is no child of the program on the bus, only its items'
#                                focus tells of it
#   atspi.py press role|name     the first action (a button's press) of that control of the
#                                main window
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Inside these the rows, cells and items are the control's content, not controls of their own.
CONTENT = {Atspi.Role.TABLE, Atspi.Role.LIST, Atspi.Role.TREE_TABLE, Atspi.Role.TREE,
           Atspi.Role.MENU_BAR, Atspi.Role.PAGE_TAB_LIST, Atspi.Role.COMBO_BOX,
           Atspi.Role.SPIN_BUTTON}


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if a is not None and a.get_name().startswith("Tempik"):
            return a
    sys.exit("the program is not on the accessibility bus")


def windows():
    a = app()
    for i in range(a.get_child_count()):
        w = a.get_child_at_index(i)
        if w is not None and w.get_state_set().contains(Atspi.StateType.SHOWING):
            yield w


def window(name):
    for w in windows():
        if w.get_name() == name:
            return w
    sys.exit(f"no window named {name!r}")


def walk(node, skip_content=True):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        if not (skip_content and child.get_role() in CONTENT):
            yield from walk(child, skip_content)


def describe(node):
    return f"{node.get_role_name()}|{node.get_name()}"


def popup_menu(seconds):
    items = []
    loop = GLib.MainLoop()

    def focused(event):
        if items or event.detail1 != 1 or event.source.get_role() != Atspi.Role.MENU_ITEM:
            return
        menu = event.source.get_parent()
        if menu is None or menu.get_role() == Atspi.Role.MENU_BAR:
            return
        items.extend(describe(menu.get_child_at_index(i)) for i in range(menu.get_child_count()))
        loop.quit()

    listener = Atspi.EventListener.new(focused)
    listener.register("object:state-changed:focused")
    GLib.timeout_add_seconds(seconds, loop.quit)
    print("listening", flush=True)
    loop.run()
    if not items:
        sys.exit("no menu item took the focus")
    print("\n".join(items), flush=True)


def main():
    Atspi.init()
    what = sys.argv[1]
    if what == "windows":
        for w in windows():
            print(describe(w))
    elif what == "selected":
        # Qt marks the current tab of a tab bar as its focused one.
        for node in walk(window("Tempik 2.1"), skip_content=False):
            states = node.get_state_set()
            if node.get_role() == Atspi.Role.PAGE_TAB and (
                    states.contains(Atspi.StateType.SELECTED) or
                    states.contains(Atspi.StateType.FOCUSED)):
                print(node.get_name())
                return
        sys.exit("no tab selected")
    elif what == "tabs":
        for node in walk(window("Tempik 2.1"), skip_content=False):
            if node.get_role() == Atspi.Role.PAGE_TAB:
                print(node.get_name())
    elif what == "texts":
        shown = [window(sys.argv[2])] if len(sys.argv) > 2 else windows()
        for w in shown:
            print(describe(w))
            for node in walk(w, skip_content=False):
                print(describe(node))
    elif what == "showing":
        for node in walk(window(sys.argv[2] if len(sys.argv) > 2 else "Tempik 2.1"),
                         skip_content=False):
            states = node.get_state_set()
            if states.contains(Atspi.StateType.SHOWING):
                checked = states.contains(Atspi.StateType.CHECKED)
                print(describe(node) + ("|checked" if checked else ""))
    elif what == "menu":
        popup_menu(int(sys.argv[2]) if len(sys.argv) > 2 else 10)
    elif what == "press":
        for node in walk(window("Tempik 2.1")):
            if describe(node) == sys.argv[2]:
                Atspi.Action.do_action(node, 0)
                return
        sys.exit(f"no {sys.argv[2]}")
    elif what == "description":
        for node in walk(window("Tempik 2.1")):
            if describe(node) == sys.argv[2]:
                print(node.get_description())
                return
        sys.exit(f"no {sys.argv[2]}")
    elif what == "controls":
        nameless = False
        for node in walk(window(sys.argv[2] if len(sys.argv) > 2 else "Tempik 2.1")):
            states = node.get_state_set()
            if states.contains(Atspi.StateType.FOCUSABLE) and \
                    states.contains(Atspi.StateType.SHOWING) and \
                    node.get_role() not in (Atspi.Role.MENU_ITEM, Atspi.Role.MENU):
                print(describe(node))
                nameless = nameless or not node.get_name()
        if nameless:
            sys.exit("a control has no name")
    elif what == "focused":
        for w in windows():
            for node in walk(w):
                states = node.get_state_set()
                if states.contains(Atspi.StateType.FOCUSED) and \
                        states.contains(Atspi.StateType.SHOWING):
                    print(describe(node))
                    return
        sys.exit("nothing has the focus")
    else:
        sys.exit(f"unknown request {what}")


main()
