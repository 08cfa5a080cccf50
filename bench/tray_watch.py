#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells when a program's icon is docked in trayer, to about a millisecond.

Usage: tray_watch.py <icon window name>

Finds trayer's window ("panel") once and prints "ready"; then looks through the panel's
windows for one with that name every millisecond, from this one process over its own X
connection (libX11 through ctypes: starting xwininfo for each look costs tens of
milliseconds on a busy machine), and prints the wall clock in nanoseconds when it is
there. Exits 1 when there is no panel or the icon has not come within 30 s.
"""

import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
Display = ctypes.c_void_p
Window = ctypes.c_ulong
x11.XOpenDisplay.restype = Display
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [Display]
x11.XQueryTree.argtypes = [Display, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [Display, Window, ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [Display, ctypes.c_char_p, ctypes.c_int]
x11.XGetWindowProperty.argtypes = [
    Display, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, Display, ctypes.c_void_p)
# A window that goes away between two requests is no error here.
ignore_errors = ERROR_HANDLER(lambda display, event: 0)
x11.XSetErrorHandler(ignore_errors)


def children(display, window):
    root, parent = Window(), Window()
    kids = ctypes.POINTER(Window)()
    count = ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(kids), ctypes.byref(count)):
        return []
    found = [kids[i] for i in range(count.value)]
    if kids:
        x11.XFree(kids)
    return found


NET_WM_NAME = None


def property_text(display, window, atom):
    kind, fmt = ctypes.c_ulong(), ctypes.c_int()
    count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x11.XGetWindowProperty(display, window, atom, 0, 256, 0, 0, ctypes.byref(kind),
                              ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(left),
                              ctypes.byref(data)) != 0 or not data.value:
        return None
    value = ctypes.string_at(data.value, count.value) if fmt.value == 8 else None
    x11.XFree(data)
    return value


# The name as a window manager shows it: _NET_WM_NAME (UTF-8), else WM_NAME.
def name(display, window):
    utf8 = property_text(display, window, NET_WM_NAME)
    if utf8:
        return utf8
    text = ctypes.c_void_p()
    if not x11.XFetchName(display, window, ctypes.byref(text)) or not text.value:
        return None
    value = ctypes.string_at(text.value)
    x11.XFree(text)
    return value


def find(display, top, wanted):
    stack = [top]
    while stack:
        window = stack.pop()
        if name(display, window) == wanted:
            return window
        stack.extend(children(display, window))
    return None


def main():
    wanted = sys.argv[1].encode()
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    global NET_WM_NAME
    NET_WM_NAME = x11.XInternAtom(display, b"_NET_WM_NAME", 0)
    panel = find(display, x11.XDefaultRootWindow(display), b"panel")
    if panel is None:
        sys.exit("no trayer panel")
    print("ready", flush=True)
    end = time.monotonic() + 30
    while time.monotonic() < end:
        if any(find(display, child, wanted) for child in children(display, panel)):
            print(time.time_ns(), flush=True)
            return
        time.sleep(0.001)
    sys.exit("the icon did not come")


main()
