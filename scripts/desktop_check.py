#!/usr/bin/python3
"""Drives the program on an X display with a window manager (started by desktop_check.sh) and
checks what the headless tests cannot: where the drop-down lists of the settings window open, the
cursor while detection waits for a silent device, Qt's own texts in Polish, the end of a long port
path in the closed port field, no scroll bar in the message window, the tick of a check box and
the selected code page of the KORVAN window against their boxes, and that a main window shown
again opens where it opened first. Then, for each device family, the simulator plays a device, the
program detects it and one of the family's dialogs is opened through the main window's menu: a
tick stands out from its box there, and a file dialog's Cancel reads "Anuluj". Last, the register
goods programming dialog opened from the menu (by Return on the item, and by a click): Enter in its
number field sends nothing (the byte trace does not grow), opens nothing and leaves the focus
there. Prints one line per check and ends with "N passed, N failed"; the exit code is 1 when a
check failed."""

import argparse
import contextlib
import ctypes
import shutil
import os
import select
import struct
import subprocess
import sys
import threading
import time
import zlib

from Xlib import X, XK, display
from Xlib.ext import damage
from Xlib.ext import xfixes  # noqa: F401  (registers the extension's requests)

# The settings window's fields (x, y, width, height inside the window), as the program lays them
# out (src/app/settings_window.cpp); the check says so when a click on one opens nothing.
FIELDS = {
    "ComboBox1": (240, 56, 87, 22),
    "ComboBox2": (240, 88, 87, 22),
    "ComboBox4": (240, 120, 87, 22),
    "ComboBox3": (156, 188, 200, 22),
}
CHECKBOX1 = (24, 156, 120, 22)
BITBTN1 = (28, 228, 100, 28)
WIDE_LIST = 350  # ComboBox1 while its list is open
SLACK = 3  # pixels

KORVAN_KIND = "Drukarki (protokół KORVAN)"
KORVAN_TITLE = ": %s " % KORVAN_KIND  # "... Aktywne urządzenie: <kind> " ends the window's title
KORVAN_CLIENT = (784, 488)  # the KORVAN window's client area below its menu
CODE_PAGES = {"RadioButton2": (60, 180), "RadioButton1": (60, 206), "RadioButton3": (60, 232)}  # 400 x 22 each
MEMOS = {"Memo1": (14, 55, 322, 36), "Memo2": (14, 100, 322, 96)}
KIND_EDIT = (156 + 80, 188 + 11)  # inside ComboBox3's edit
SPEED_EDIT = (240 + 30, 88 + 11)  # inside ComboBox2's edit

results = []


def report(ok, what, detail=""):
    results.append(ok)
    print("%s  %s%s" % ("PASS" if ok else "FAIL", what, ("  (" + detail + ")") if detail else ""), flush=True)


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


class Screen:
    def __init__(self):
        self.d = display.Display()
        self.d.xfixes_query_version()
        self.d.damage_query_version()
        self.root = self.d.screen().root
        g = self.root.get_geometry()
        self.width, self.height = g.width, g.height

    def redrawn(self, w, seconds=10):
        """Waits until the program has drawn its window as it is now. A program draws a window
        only after the X server has told it that the window is exposed, some time after the
        window became viewable, and a change (a tick, a closed list) some time after the event
        that caused it: the screen read before then shows what was there before. So the whole
        window is exposed again here (a ClearArea, which leaves the contents of a window without
        a background as they are) and the drawing that answers it is watched through the DAMAGE
        extension. The program answers an exposure after the events the server sent it before,
        and with the whole exposed area at once: drawing of a part (a button pressed on the way)
        does not cover the window. False when the drawing has not covered the window's part on
        the screen in time (the window is hidden, covered or hung)."""
        x, y, ww, wh = self.absolute(w)
        # Only what is on the screen is exposed.
        left, top = max(x, 0) - x, max(y, 0) - y
        right, bottom = min(x + ww, self.width) - x, min(y + wh, self.height) - y
        if right <= left or bottom <= top:
            return False
        drawn = [bytearray(right - left) for _ in range(bottom - top)]
        watch = w.damage_create(damage.DamageReportRawRectangles)
        try:
            # A new watch reports the whole window at once, drawn or not: that report goes.
            self.d.sync()
            while self.d.pending_events():
                self.d.next_event()
            w.clear_area(0, 0, 0, 0, exposures=True)
            self.d.flush()
            end = time.time() + seconds
            while time.time() < end:
                if not self.d.pending_events():
                    select.select([self.d.fileno()], [], [], 0.1)
                    continue
                e = self.d.next_event()
                if e.type != self.d.extension_event.DamageNotify or e.damage != watch:
                    continue
                a = e.area
                x0, x1 = max(a.x, left) - left, min(a.x + a.width, right) - left
                for r in range(max(a.y, top) - top, min(a.y + a.height, bottom) - top):
                    drawn[r][x0:x1] = b"\1" * max(0, x1 - x0)
                if all(0 not in row for row in drawn):
                    return True
            return False
        finally:
            self.d.damage_destroy(watch)
            self.d.flush()

    def absolute(self, w):
        t = w.translate_coords(self.root, 0, 0)
        g = w.get_geometry()
        return (-t.x, -t.y, g.width, g.height)

    def client_windows(self, name, w=None):
        """Viewable windows with that WM_NAME, at any depth (the window manager reparents)."""
        w = w or self.root
        found = []
        for c in w.query_tree().children:
            try:
                if c.get_attributes().map_state != X.IsViewable:
                    continue
                if c.get_wm_name() == name:
                    found.append(c)
                found += self.client_windows(name, c)
            except Exception:
                pass
        return found

    def title(self, w):
        prop = w.get_full_property(self.d.intern_atom("_NET_WM_NAME"), 0)
        return prop.value.decode("utf-8", "replace") if prop else (w.get_wm_name() or "")

    def wait_window_part(self, part, seconds, exact=False):
        """A viewable window whose title holds the text (or is the text), at any depth."""
        end = time.time() + seconds
        while time.time() < end:
            found = []

            def walk(w):
                for c in w.query_tree().children:
                    try:
                        if c.get_attributes().map_state != X.IsViewable:
                            continue
                        t = self.title(c)
                        if t == part if exact else part in t:
                            found.append(c)
                        walk(c)
                    except Exception:
                        pass
            walk(self.root)
            if found:
                return found[0]
            time.sleep(0.1)
        return None

    def wait_window(self, name, seconds):
        end = time.time() + seconds
        while time.time() < end:
            w = self.client_windows(name)
            if w:
                return w[0]
            time.sleep(0.1)
        return None

    def program_windows(self):
        """The program's viewable top-level windows, at any depth (the window manager reparents)."""
        found = {}

        def walk(w):
            for c in w.query_tree().children:
                try:
                    if c.get_attributes().map_state != X.IsViewable:
                        continue
                    cls = c.get_wm_class()
                    if cls and cls[0] == "kalvaro":
                        found[c.id] = c
                    else:
                        walk(c)
                except Exception:
                    pass
        walk(self.root)
        return found

    def wait_new_window(self, before, seconds):
        """A window of the program that was not among those before, or None."""
        end = time.time() + seconds
        while time.time() < end:
            new = [w for k, w in self.program_windows().items() if k not in before]
            if new:
                self.redrawn(new[0])
                return new[0]
            time.sleep(0.1)
        return None

    def popups(self):
        """The viewable override-redirect windows at the top level (menus and lists)."""
        out = {}
        for c in self.root.query_tree().children:
            try:
                a = c.get_attributes()
                if a.map_state == X.IsViewable and a.override_redirect:
                    x, y, w, h = self.absolute(c)
                    if w > 1 and h > 1:
                        out[c.id] = (x, y, w, h)
            except Exception:
                pass
        return out

    def cursor(self):
        img = self.d.xfixes_get_cursor_image(self.root)
        return (img.width, img.height, img.xhot, img.yhot, tuple(img.cursor_image))

    def picture(self, path, box=None):
        x, y, w, h = box or (0, 0, self.width, self.height)
        x, y = max(0, x), max(0, y)
        w, h = min(w, self.width - x), min(h, self.height - y)
        raw = self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
        rows = b"".join(b"\0" + bytes(v for i in range(w) for v in (raw[(r * w + i) * 4 + 2], raw[(r * w + i) * 4 + 1],
                                                                      raw[(r * w + i) * 4]))
                        for r in range(h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def pixels(scr, box):
    """The luminance of each pixel of a screen rectangle, row by row."""
    x, y, w, h = box
    raw = scr.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
    return [[0.299 * raw[(r * w + i) * 4 + 2] + 0.587 * raw[(r * w + i) * 4 + 1] + 0.114 * raw[(r * w + i) * 4]
             for i in range(w)] for r in range(h)]


def ocr(scr, box, work):
    """The text tesseract reads in a screen rectangle, enlarged four times ("" without tesseract)."""
    if not shutil.which("tesseract"):
        return ""
    from PIL import Image
    path = os.path.join(work, "ocr.png")
    scr.picture(path, box)
    with Image.open(path) as im:
        im.resize((im.width * 4, im.height * 4), Image.LANCZOS).convert("L").save(path)
    out = subprocess.run(["tesseract", path, "-", "-l", "pol"], capture_output=True, text=True)
    return out.stdout


def ocr_words(scr, box, work):
    """The words tesseract reads in a screen rectangle, each with its place on the screen."""
    if not shutil.which("tesseract"):
        return []
    from PIL import Image
    path = os.path.join(work, "ocr-words.png")
    scr.picture(path, box)
    with Image.open(path) as im:
        im.resize((im.width * 4, im.height * 4), Image.LANCZOS).convert("L").save(path)
    out = subprocess.run(["tesseract", path, "-", "-l", "pol", "tsv"], capture_output=True, text=True).stdout
    words = []
    for line in out.splitlines()[1:]:
        f = line.split("\t")
        if len(f) == 12 and f[0] == "5" and f[11].strip():
            left, top, width, height = (int(v) // 4 for v in f[6:10])
            words.append((f[11].strip(), box[0] + left, box[1] + top, width, height))
    return words


def click_word(scr, box, word, work, click=True):
    """Clicks (or only points at) the middle of the first word in the rectangle that holds the
    text; False when tesseract reads none."""
    for text, x, y, w, h in ocr_words(scr, box, work):
        if word.lower() in text.lower():
            xdotool("mousemove", x + w // 2, y + h // 2, *(["click", 1] if click else []))
            return True
    return False


def new_popup(scr, before, seconds=3):
    """The largest top-level popup that was not there before, once drawn, or None."""
    end = time.time() + seconds
    while time.time() < end:
        time.sleep(0.1)
        new = {k: v for k, v in scr.popups().items() if k not in before}
        if new:
            k, box = max(new.items(), key=lambda kv: kv[1][2] * kv[1][3])
            scr.redrawn(scr.d.create_resource_object("window", k))
            return box
    return None


def choose_menu(scr, window, path, work, by_key=False):
    """Opens a main window's menu item through its bar and submenus, each found by a word of its
    title; with by_key the last item is only pointed at and chosen with Return, so the dialog
    opens while the key is still down. The reason when one was not found, else ""."""
    x, y, w, h = scr.absolute(window)
    box = (x, y, w, 60)  # the menu bar, which wraps to a second line on a narrow window
    for i, word in enumerate(path):
        before = dict(scr.popups())
        last = i + 1 == len(path)
        if not click_word(scr, box, word, work, click=not (by_key and last)):
            xdotool("key", "Escape", "Escape", "Escape")
            return "no menu item \"%s\" read" % word
        if by_key and last:
            time.sleep(0.3)  # highlighted
            xdotool("key", "Return")
        if i + 1 < len(path):
            box = new_popup(scr, before)
            if box is None:
                return "\"%s\" opened no menu" % word
    return ""


# The Polish letters typed into the device-kind field, by their key names.
POLISH_KEYS = {"ó": "oacute", "ł": "lstroke"}
XK.load_keysym_group("latin2")  # the names of ł and the other Polish letters


def bind_polish_keys(scr):
    """Gives each Polish letter a key of its own in the display's keyboard map (an unused
    keycode), before the program starts. Without one, xdotool maps a spare key to the letter only
    for its press and maps it back at once; the program, reading the press after the map has
    changed back, gets another letter or none, and the device kind typed is not the one meant."""
    first = scr.d.display.info.min_keycode
    keymap = scr.d.get_keyboard_mapping(first, scr.d.display.info.max_keycode - first + 1)
    # The lowest unused keycodes but 8, which keyboard extensions do not use; xdotool takes the
    # highest for its own passing mappings.
    free = [first + i for i, syms in enumerate(keymap) if first + i > 8 and not any(syms)]
    for name in POLISH_KEYS.values():
        sym = XK.string_to_keysym(name)
        if not any(sym in syms for syms in keymap):
            scr.d.change_keyboard_mapping(free.pop(0), [(sym,) * len(keymap[0])])
    scr.d.sync()


def type_kind(kind):
    """Types a device kind into the focused list edit, Polish letters by their keys
    (bind_polish_keys)."""
    xdotool("key", "ctrl+a")
    for ch in kind:
        if ch in POLISH_KEYS:
            xdotool("key", POLISH_KEYS[ch])
        else:
            xdotool("type", ch)


def check_polish_qt_texts(scr, window, work):
    """Qt's own context menu of an edit (the speed field) speaks Polish."""
    wx, wy, _, _ = scr.absolute(window)
    before = scr.popups()
    xdotool("mousemove", wx + SPEED_EDIT[0], wy + SPEED_EDIT[1], "click", 3)
    menu = new_popup(scr, before)
    if menu is None:
        report(False, "Qt's own texts are Polish", "the edit's context menu did not open")
        return
    text = ocr(scr, menu, work)
    xdotool("key", "Escape")
    time.sleep(0.3)
    if not text:
        report(False, "Qt's own texts are Polish", "no tesseract: run scripts/setup.sh --desktop-check")
        return
    words = " ".join(text.split())
    polish = any(w in words for w in ("Wklej", "Zaznacz wszystko", "Wytnij", "Usuń"))
    english = any(w in words for w in ("Paste", "Select All", "Cut"))
    report(polish and not english, "Qt's own texts are Polish (an edit's context menu)", words[:80])


def check_port_field(scr, window, pictures):
    """The closed port field shows the end of a long path: two ports whose paths differ only in
    their last letter look different there."""
    wx, wy, _, _ = scr.absolute(window)
    fx, fy, fw, fh = FIELDS["ComboBox1"]
    box = (wx + fx + 2, wy + fy + 2, fw - 22, fh - 4)  # the text part, without the arrow
    first = pixels(scr, box)
    if pictures:
        scr.picture(os.path.join(pictures, "port-field-A.png"), box)
    before = scr.popups()
    xdotool("mousemove", wx + fx + fw - 7, wy + fy + fh // 2, "click", 1)
    new_popup(scr, before)
    xdotool("key", "Down", "Return")
    scr.redrawn(window)
    second = pixels(scr, box)
    if pictures:
        scr.picture(os.path.join(pictures, "port-field-B.png"), box)
    report(first != second, "the closed port field shows the end of a long port path")
    before = scr.popups()
    xdotool("mousemove", wx + fx + fw - 7, wy + fy + fh // 2, "click", 1)
    new_popup(scr, before)
    xdotool("key", "Up", "Return")
    scr.redrawn(window)


def check_message_memos(scr, message):
    """No scroll bar stands at the right edge of either memo of the message window."""
    mx, my, _, _ = scr.absolute(message)
    for name, (x, y, w, h) in MEMOS.items():
        strip = pixels(scr, (mx + x + w - 14, my + y, 14, h))
        light = sum(1 for row in strip for v in row if v > 150) / float(14 * h)
        report(light < 0.3, "no scroll bar in the message window's %s" % name, "%.0f%% light" % (100 * light))


def check_tick(scr, window, pictures):
    """Ticking OFFLINE: the tick is at least 100 darker than its box."""
    wx, wy, _, _ = scr.absolute(window)
    x, y, _, h = CHECKBOX1
    box = (wx + x + 3, wy + y + h // 2 - 5, 10, 10)  # inside the box
    empty = pixels(scr, box)
    xdotool("mousemove", wx + x + 8, wy + y + h // 2, "click", 1)
    scr.redrawn(window)
    ticked = pixels(scr, box)
    if pictures:
        scr.picture(os.path.join(pictures, "offline-ticked.png"), (wx + x, wy + y, 120, h))
    mean = sum(map(sum, empty)) / 100.0
    tick = min(min(r) for r in ticked)
    report(mean - tick >= 100, "the tick of a check box stands out from its box", "box %.0f, tick %.0f" % (mean, tick))


def indicator_box(scr, box):
    """The white inside of the check box drawn in a control's rectangle: the bounding rectangle
    of its lightest pixels on the screen (a light window around it is a little darker), or None."""
    lum = pixels(scr, box)
    top = max(max(row) for row in lum)
    light = [(i, r) for r, row in enumerate(lum) for i, v in enumerate(row) if v > 200 and v >= top - 6]
    if not light:
        return None
    xs, ys = [i for i, _ in light], [r for _, r in light]
    return (box[0] + min(xs), box[1] + min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def tick_contrast(scr, window, control):
    """Ticks a check box of the window by a click on its box; the mean luminance inside the box
    before and the darkest pixel there after, or None when no box is drawn in the control's
    rectangle."""
    inside = indicator_box(scr, control)
    if inside is None or inside[2] < 4 or inside[3] < 4:
        return None
    x, y, w, h = inside
    core = (x + 1, y + 1, w - 2, h - 2)  # inside the box's edge
    empty = pixels(scr, core)
    xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)
    scr.redrawn(window)
    ticked = pixels(scr, core)
    return (sum(map(sum, empty)) / float(len(empty) * len(empty[0])), min(min(r) for r in ticked))


def check_dialog_tick(scr, dialog, control, what, pictures, picture):
    """Ticks the check box in the control's rectangle (inside the dialog) and checks its tick is
    at least 100 darker than the box."""
    dx, dy, _, _ = scr.absolute(dialog)
    x, y, w, h = control
    box = (dx + x, dy + y, w, h)
    found = tick_contrast(scr, dialog, box)
    if pictures:
        scr.picture(os.path.join(pictures, picture), (dx + x - 60, dy + y - 30, w + 200, h + 60))
    if found is None:
        report(False, what, "no white box drawn at %d,%d" % (x, y))
        return None
    mean, tick = found
    report(mean - tick >= 100, what, "box %.0f, tick %.0f" % (mean, tick))
    return tick


def check_code_page_dot(scr, korvan, pictures):
    """The selected code page's dot is at least 100 darker than the inside of an unselected one."""
    what = "the selected code page's dot stands out"
    kx, ky, kw, kh = scr.absolute(korvan)
    top = ky + kh - KORVAN_CLIENT[1]  # below the menu bar
    panel = (kx, top + 170, 420, 90)
    if not scr.redrawn(korvan):
        report(False, what, "the window did not draw its code pages")
        return
    if pictures:
        scr.picture(os.path.join(pictures, "korvan-code-pages.png"), panel)

    def area(name):
        x, y = CODE_PAGES[name]
        return pixels(scr, (kx + x, top + y, 20, 22))
    plain = area("RadioButton1")
    bright = [(i, r) for r, row in enumerate(plain) for i, v in enumerate(row) if v > 200]
    if not bright:
        report(False, what, "no radio circle found at its place")
        return
    cx = int(round(sum(i for i, _ in bright) / float(len(bright))))
    cy = int(round(sum(r for _, r in bright) / float(len(bright))))
    chosen = area("RadioButton2")
    near = [(cy + dy, cx + dx) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
    box = sum(plain[r][i] for r, i in near) / 9.0
    dot = sum(chosen[r][i] for r, i in near) / 9.0
    report(box - dot >= 100, what, "box %.0f, dot %.0f" % (box, dot))


def check_korvan_window(scr, window, pictures):
    """OFFLINE KORVAN: the code-page dot, then the window shown again opens where it opened."""
    wx, wy, _, _ = scr.absolute(window)
    xdotool("mousemove", wx + KIND_EDIT[0], wy + KIND_EDIT[1], "click", 1)
    time.sleep(0.2)
    type_kind(KORVAN_KIND)
    before = scr.program_windows()
    xdotool("mousemove", wx + BITBTN1[0] + BITBTN1[2] // 2, wy + BITBTN1[1] + BITBTN1[3] // 2, "click", 1)
    # Every main window takes the kind typed into its title; another kind than the one meant
    # (a letter lost on the way) shows the offline editor under a title that may hold "KORVAN".
    korvan = scr.wait_window_part(KORVAN_TITLE, 10)
    shown = scr.wait_new_window(before, 1) if korvan is None else None
    report(korvan is not None, "OFFLINE KORVAN shows the KORVAN window",
           "" if korvan is not None else "shown: \"%s\"" % (scr.title(shown) if shown is not None else "nothing"))
    if korvan is None:
        return
    check_code_page_dot(scr, korvan, pictures)
    first = scr.absolute(korvan)
    kx, ky, kw, kh = first
    xdotool("mousemove", kx + 40, ky + 10, "click", 1)  # "Wybór urządzenia", the bar's first item
    settings = scr.wait_window("Ustawienia", 10)
    if settings is None:
        report(False, "a main window shown again opens where it opened first", "no settings window")
        return
    sx, sy, _, _ = scr.absolute(settings)
    xdotool("mousemove", sx + BITBTN1[0] + BITBTN1[2] // 2, sy + BITBTN1[1] + BITBTN1[3] // 2, "click", 1)
    time.sleep(1.5)
    again = scr.wait_window_part(KORVAN_TITLE, 10)
    second = scr.absolute(again) if again is not None else None
    report(second == first, "a main window shown again opens where it opened first", "%s, then %s" % (first, second))


def check_file_dialog_texts(scr, dialog, what, work, pictures):
    """Opens the dialog's file dialog by its "OTWÓRZ PLIK" button and reads Qt's own texts there:
    the Cancel button reads "Anuluj"."""
    x, y, w, h = scr.absolute(dialog)
    before = scr.program_windows()
    if not click_word(scr, (x, y + h - 60, w, 60), "OTW", work):
        report(False, what, "no OTWÓRZ PLIK button read")
        return
    files = scr.wait_new_window(before, 10)
    if files is None:
        report(False, what, "no file dialog opened")
        return
    box = scr.absolute(files)
    if pictures:
        scr.picture(os.path.join(pictures, "velmira-file-dialog.png"), box)
    words = " ".join(ocr(scr, box, work).split())
    xdotool("key", "Escape")
    time.sleep(0.5)
    if not words:
        report(False, what, "no tesseract: run scripts/setup.sh --desktop-check")
        return
    english = [t for t in ("Cancel", "Look in", "File name", "Files of type") if t in words]
    report("Anuluj" in words and not english, what, ("English: " + ", ".join(english)) if english else "Anuluj")


# One dialog of each device family, reached through its main window's menu: the menu path (a
# word of each title), the dialog's title and a check box in it (x, y, width, height inside).
FAMILIES = [
    ("register", ["kasa", "3", "--niefiskalna", "--rekordy"], ["Operacje", "towar", "Programowanie"], "Kalvaro",
     (210, 182, 22, 21), "the register's goods programming: the SZTYWNA tick stands out from its coloured box"),
    ("velmira", ["velmira"], ["Programowanie", "nag"], "Programowanie nagłówka",
     (22, 64, 22, 21), "the VELMIRA header dialog: a centring tick stands out from its coloured box"),
    ("korvan", ["korvan"], ["Programowanie", "nag"], "Programowanie nagłówka",
     (370, 65, 20, 20), "the KORVAN header dialog: a centring tick stands out from its box"),
]


@contextlib.contextmanager
def on_device(scr, a, env, name, sim_args):
    """Starts the simulator as one device and the program on it, detects the device with the
    settings window's OK and yields the main window (None when it did not show) and the data
    folder; both programs end afterwards."""
    link = os.path.join(a.work, "port-" + name)
    data = os.path.join(a.work, "data-" + name)
    sim = subprocess.Popen([a.sim, "--link", link] + sim_args, stdout=subprocess.DEVNULL,
                           stderr=open(os.path.join(a.work, "sim-%s.log" % name), "w"))
    env = dict(env, KALVARO_PORTS=link, KALVARO_DATA_DIR=data)
    program = None
    try:
        end = time.time() + 10
        while not os.path.exists(link) and time.time() < end:
            time.sleep(0.1)
        program = subprocess.Popen([a.program], env=env, stdout=open(os.path.join(a.work, "kalvaro-%s.log" % name), "w"),
                                   stderr=subprocess.STDOUT)
        settings = scr.wait_window("Ustawienia", 30)
        main = None
        if settings is not None:
            sx, sy, _, _ = scr.absolute(settings)
            xdotool("mousemove", sx + BITBTN1[0] + BITBTN1[2] // 2, sy + BITBTN1[1] + BITBTN1[3] // 2, "click", 1)
            main = scr.wait_window_part("Aktywne urządzenie", 30)
        report(main is not None, "%s: detection on the simulator shows the main window" % name,
               scr.title(main) if main is not None else "")
        if main is not None:
            scr.redrawn(main)
        yield main, data
    finally:
        for p in (program, sim):
            if p is None:
                continue
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()


def check_family(scr, a, env, family, sim_args, menu, title, control, what):
    """Opens one of the family's dialogs through the main window's menu, on the simulator."""
    with on_device(scr, a, env, family, sim_args) as (main, _):
        if main is None:
            return
        missing = choose_menu(scr, main, menu, a.work)
        dialog = scr.wait_window_part(title, 10, exact=True) if not missing else None
        if dialog is None:
            report(False, what, missing or "the dialog did not show")
            return
        scr.redrawn(dialog)
        if a.pictures:
            scr.picture(os.path.join(a.pictures, "%s-dialog.png" % family), scr.absolute(dialog))
        check_dialog_tick(scr, dialog, control, what, a.pictures, "%s-ticked.png" % family)
        if family == "velmira":
            check_file_dialog_texts(scr, dialog, "Qt's own texts are Polish (the file dialog of OTWÓRZ PLIK)",
                                    a.work, a.pictures)


def settled_size(path, seconds=10):
    """The size of a file once it has not grown for a second (0 when there is none)."""
    size, since, end = -1, time.time(), time.time() + seconds
    while time.time() < end:
        now = os.path.getsize(path) if os.path.exists(path) else 0
        if now != size:
            size, since = now, time.time()
        elif time.time() - since >= 1:
            break
        time.sleep(0.1)
    return size


# The register goods programming dialog opened from the menu, by a click and by Return on the
# item: the register's model and how the item is chosen.
GOODS_ENTER = [(5, True), (1, False)]


def check_goods_number_enter(scr, a, env, model, by_key):
    """Opens the goods programming dialog from the register window's menu; the focus is in
    "NUMER REKORDU". A number typed there, then Return and keypad Enter: nothing is sent (the
    byte trace does not grow), no window shows, the dialog stays; the Tab after them leaves the
    field (the focus had stayed there), which reads the typed record."""
    name = "kasa%d" % model
    how = "Return on the menu item" if by_key else "a click on the menu item"
    what = "register model %d, goods programming opened by %s: Enter in NUMER REKORDU" % (model, how)
    with on_device(scr, a, env, name, ["kasa", str(model), "--rekordy"]) as (main, data):
        if main is None:
            return
        missing = choose_menu(scr, main, ["Operacje", "towar", "Programowanie"], a.work, by_key=by_key)
        dialog = scr.wait_window_part("Kalvaro", 10, exact=True) if not missing else None
        if dialog is None:
            report(False, what + " (the dialog)", missing or "the dialog did not show")
            return
        trace = os.path.join(data, "KVQ_TxRx.txt")
        before = settled_size(trace)
        windows = scr.program_windows()
        xdotool("type", "6")
        xdotool("key", "Return")
        time.sleep(0.5)
        xdotool("key", "KP_Enter")
        time.sleep(1.5)
        after = settled_size(trace)
        new = [w for k, w in scr.program_windows().items() if k not in windows]
        still = scr.wait_window_part("Kalvaro", 1, exact=True) is not None
        if a.pictures and still:
            scr.redrawn(dialog)
            scr.picture(os.path.join(a.pictures, "%s-number-enter.png" % name), scr.absolute(dialog))
        report(after == before and not new and still, what + " sends nothing and opens nothing",
               "trace %d -> %d bytes, %d new window(s), dialog %s" % (before, after, len(new),
                                                                      "open" if still else "gone"))
        xdotool("key", "Tab")
        read = settled_size(trace) > after
        report(read, what + ": the focus stayed there (the Tab after it reads the record)")


def theme_wait_cursors():
    """Every frame of the cursor theme's wait cursor ("wait", "watch"), as the X server would show
    it; an empty set when there is no theme (then the core cursor font's watch is used)."""
    try:
        x11 = ctypes.CDLL("libX11.so.6")
        xc = ctypes.CDLL("libXcursor.so.1")
    except OSError:
        return set()

    class Image(ctypes.Structure):
        _fields_ = [("version", ctypes.c_uint), ("size", ctypes.c_uint), ("width", ctypes.c_uint),
                    ("height", ctypes.c_uint), ("xhot", ctypes.c_uint), ("yhot", ctypes.c_uint),
                    ("delay", ctypes.c_uint), ("pixels", ctypes.POINTER(ctypes.c_uint32))]

    class Images(ctypes.Structure):
        _fields_ = [("nimage", ctypes.c_int), ("images", ctypes.POINTER(ctypes.POINTER(Image))),
                    ("name", ctypes.c_char_p)]

    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xc.XcursorGetTheme.restype = ctypes.c_char_p
    xc.XcursorGetTheme.argtypes = [ctypes.c_void_p]
    xc.XcursorGetDefaultSize.argtypes = [ctypes.c_void_p]
    xc.XcursorLibraryLoadImages.restype = ctypes.POINTER(Images)
    xc.XcursorLibraryLoadImages.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        return set()
    theme = xc.XcursorGetTheme(dpy) or b"default"
    size = xc.XcursorGetDefaultSize(dpy)
    frames = set()
    for name in (b"wait", b"watch"):
        images = xc.XcursorLibraryLoadImages(name, theme, size)
        if not images:
            continue
        for i in range(images.contents.nimage):
            im = images.contents.images[i].contents
            pixels = tuple(im.pixels[k] for k in range(im.width * im.height))
            frames.add((im.width, im.height, im.xhot, im.yhot, pixels))
    return frames


def silent_port():
    """A pseudo-terminal nobody answers on: detection waits its full time there."""
    master, slave = os.openpty()
    path = os.ttyname(slave)

    def drain():
        while True:
            try:
                os.read(master, 4096)
            except OSError:
                time.sleep(0.05)
    threading.Thread(target=drain, daemon=True).start()
    return path, slave


def check_lists(scr, window, scenario, pictures):
    wx, wy, _, _ = scr.absolute(window)
    for name, (fx, fy, fw, fh) in FIELDS.items():
        offline = name == "ComboBox3"
        if offline:  # the device-kind list shows only with OFFLINE ticked
            xdotool("mousemove", wx + CHECKBOX1[0] + 8, wy + CHECKBOX1[1] + CHECKBOX1[3] // 2, "click", 1)
            time.sleep(0.3)
        gx, gy = wx + fx, wy + fy
        before = scr.popups()
        xdotool("mousemove", gx + fw - 7, gy + fh // 2, "click", 1)  # the arrow opens every kind of list
        popup = new_popup(scr, before)
        what = "%s: %s opens at its field" % (scenario, name)
        if popup is None:
            report(False, what, "no list opened; is the field still at %d,%d?" % (fx, fy))
        else:
            px, py, pw, ph = popup
            width = WIDE_LIST if name == "ComboBox1" else fw
            at_left = abs(px - gx) <= SLACK
            shifted_in = px + pw <= scr.width and px < gx and pw >= width - SLACK  # moved left to fit
            touches = py <= gy + fh + SLACK and py + ph >= gy - SLACK
            inside = px >= 0 and py >= 0 and px + pw <= scr.width and py + ph <= scr.height
            report((at_left or shifted_in) and touches and inside, what,
                   "field %d,%d %dx%d, list %d,%d %dx%d" % (gx, gy, fw, fh, px, py, pw, ph))
            if pictures:
                scr.picture(os.path.join(pictures, "%s-%s.png" % (scenario, name)),
                            (min(px, gx) - 20, min(py, gy) - 20, max(pw, fw) + 40 + abs(px - gx), ph + fh + 60))
        xdotool("key", "Escape")
        time.sleep(0.3)
        if offline:
            xdotool("mousemove", wx + CHECKBOX1[0] + 8, wy + CHECKBOX1[1] + CHECKBOX1[3] // 2, "click", 1)
            time.sleep(0.3)


def check_hourglass(scr, window, pictures):
    wx, wy, ww, wh = scr.absolute(window)
    xdotool("mousemove", wx + ww // 2, wy + 40)
    time.sleep(0.5)
    arrow = scr.cursor()
    wait_frames = theme_wait_cursors()
    xdotool("mousemove", wx + BITBTN1[0] + BITBTN1[2] // 2, wy + BITBTN1[1] + BITBTN1[3] // 2, "click", 1)
    xdotool("mousemove", wx + ww // 2, wy + 40)
    time.sleep(0.3)
    samples = []
    start = time.time()
    message = None
    # The message window has the program's name as its title, as a dialog may: it is the
    # program's window that was not there before.
    before = scr.program_windows()
    while time.time() - start < 90:
        c = scr.cursor()
        if c == arrow:
            samples.append("arrow")
        elif (c in wait_frames) if wait_frames else (c[0] > 1):
            samples.append("wait")
        else:
            samples.append("other")
        message = [w for k, w in scr.program_windows().items() if k not in before]
        if message:
            break
        time.sleep(0.03)
    # Between the end of the wait and the message window's showing the arrow is right.
    while samples and samples[-1] != "wait":
        samples.pop()
    counts = {k: samples.count(k) for k in ("wait", "arrow", "other")}
    seconds = time.time() - start
    total = sum(counts.values())
    kind = "the theme's wait cursor" if wait_frames else "not the arrow (no cursor theme to compare with)"
    report(bool(message), "detection on a silent port ends with the message window", "%.1f s" % seconds)
    report(total > 0 and counts["arrow"] == 0 and counts["wait"] >= 0.95 * total,
           "the hourglass shows while detection waits",
           "%d samples: %d %s, %d arrow, %d other" % (total, counts["wait"], kind, counts["arrow"], counts["other"]))
    if message:
        mx, my, mw, mh = scr.absolute(message[0])
        xdotool("mousemove", mx + mw // 2, my + 20)
        time.sleep(0.3)
        report(scr.cursor() == arrow, "the message window shows the arrow")
        scr.redrawn(message[0])
        check_message_memos(scr, message[0])
        if pictures:
            scr.picture(os.path.join(pictures, "no-answer-message.png"))
        xdotool("key", "Return")
        time.sleep(0.5)
        xdotool("mousemove", wx + ww // 2, wy + 40)
        time.sleep(0.3)
        report(scr.cursor() == arrow, "the arrow is back after detection")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True)
    p.add_argument("--sim", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--pictures")
    a = p.parse_args()
    if a.pictures:
        os.makedirs(a.pictures, exist_ok=True)

    scr = Screen()
    end = time.time() + 10  # the window manager announces itself on the root window
    check = scr.d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    while scr.root.get_full_property(check, X.AnyPropertyType) is None and time.time() < end:
        time.sleep(0.1)

    bind_polish_keys(scr)
    port, _keep = silent_port()
    # Two long names of the silent port that differ in their last letter only.
    ports = []
    for end in "AB":
        link = os.path.join(a.work, "porty-wirtualne-stanowiska-serwisowego", "drukarka-fiskalna-" + end)
        os.makedirs(os.path.dirname(link), exist_ok=True)
        os.symlink(port, link)
        ports.append(link)
    config = os.path.join(a.work, "config")
    os.makedirs(os.path.join(config, "kalvaro"), exist_ok=True)
    with open(os.path.join(config, "kalvaro", "decimal-separator"), "w") as f:
        f.write(",\n")
    env = dict(os.environ, XDG_CONFIG_HOME=config, KALVARO_DATA_DIR=os.path.join(a.work, "data"),
               KALVARO_PORTS=":".join(ports), QT_QPA_PLATFORM="xcb")
    env.pop("QT_STYLE_OVERRIDE", None)
    log = open(os.path.join(a.work, "kalvaro.log"), "w")
    program = subprocess.Popen([a.program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        window = scr.wait_window("Ustawienia", 30)
        report(window is not None, "the settings window shows")
        if window is None:
            return
        scr.redrawn(window)
        if a.pictures:
            scr.picture(os.path.join(a.pictures, "settings.png"))
        check_polish_qt_texts(scr, window, a.work)
        check_port_field(scr, window, a.pictures)
        check_lists(scr, window, "as-placed", a.pictures)
        xdotool("windowactivate", window.id)  # what a taskbar or Alt+Tab does
        time.sleep(0.5)
        check_lists(scr, window, "after-activation", a.pictures)
        _, _, ww, _ = scr.absolute(window)
        xdotool("windowmove", window.id, scr.width - ww - 10, 120)
        time.sleep(0.5)
        check_lists(scr, window, "right-edge", a.pictures)
        check_hourglass(scr, window, a.pictures)
        check_tick(scr, window, a.pictures)
        check_korvan_window(scr, window, a.pictures)
        program.terminate()
        program.wait(10)
        for family in FAMILIES:
            check_family(scr, a, env, *family)
        for model, by_key in GOODS_ENTER:
            check_goods_number_enter(scr, a, env, model, by_key)
    finally:
        if program.poll() is None:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        passed = sum(1 for r in results if r)
        print("%d passed, %d failed" % (passed, len(results) - passed))
        if len(results) != passed or not results:
            sys.exit(1)


if __name__ == "__main__":
    main()
