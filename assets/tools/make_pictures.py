#!/usr/bin/env python3
"""Draws every picture of Quill-Stroke and writes it to assets/bitmaps/<Name>.png.

Each picture is composed here as SVG text and rendered with rsvg-convert (package
librsvg2-bin); ImageMagick's `convert` then flattens it onto the page colour, crops
the pressed mode buttons out of a pressed copy of the mode bar and stores compact PNGs.

    python3 assets/tools/make_pictures.py            # all pictures
    python3 assets/tools/make_pictures.py Title      # only the named ones
    python3 assets/tools/make_pictures.py --svg DIR  # also keep the SVG sources in DIR

Fonts used (Debian packages): NanumSquareRound (fonts-nanum) for friendly headings and
DejaVu Sans (fonts-dejavu-core) for small labels.
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
BITMAPS = os.path.normpath(os.path.join(HERE, "..", "bitmaps"))

# ---------------------------------------------------------------- palette
CREAM = "#FEF6E4"  # the main window's client colour, RGB(254, 246, 228)
CREAM_HI = "#FFFBF2"
PAPER = "#FFFDF8"
SAND = "#F3E2C2"
SAND_MID = "#E8D2A8"
SAND_DARK = "#D6B987"
BROWN = "#9C7A4B"
ORANGE = "#F0922E"
ORANGE_DARK = "#C8681A"
ORANGE_LIGHT = "#FFD29B"
ORANGE_PALE = "#FFE9CC"
TEAL = "#1F8A8A"
TEAL_LIGHT = "#8CCFC9"
TEAL_PALE = "#D5EEEA"
NAVY = "#21486A"
NAVY_DARK = "#183652"
INK = "#2A3440"
GREY = "#9B958B"
GREY_LIGHT = "#D9D3C7"
SKIN = "#F6CDA5"
SKIN_LINE = "#C98F62"
SKY_TOP = "#CFE3EE"
SKY_BOTTOM = "#F7EEDC"

FONT_ROUND = "NanumSquareRound"
FONT_SANS = "DejaVu Sans"


# ---------------------------------------------------------------- helpers
def svg_doc(w, h, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}">\n<defs>{COMMON_DEFS}{defs}</defs>\n{body}\n</svg>\n'
    )


COMMON_DEFS = f"""
<filter id="soft" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur stdDeviation="1.6"/>
</filter>
<filter id="softer" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur stdDeviation="3.5"/>
</filter>
<linearGradient id="tileUp" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#FBEFD9"/>
</linearGradient>
<linearGradient id="tileDown" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#FDB766"/><stop offset="0.45" stop-color="#FFD29A"/>
  <stop offset="1" stop-color="#FFE4BF"/>
</linearGradient>
<linearGradient id="feather" x1="0" y1="1" x2="0" y2="0">
  <stop offset="0" stop-color="{ORANGE_DARK}"/><stop offset="0.35" stop-color="{ORANGE}"/>
  <stop offset="1" stop-color="{ORANGE_LIGHT}"/>
</linearGradient>
"""


def text(x, y, s, size, fill=INK, weight="bold", family=FONT_SANS, anchor="middle", extra=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (
        f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
        f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>'
    )


def g(content, tx=0, ty=0, s=1.0, rot=0, extra=""):
    t = f"translate({tx:.2f},{ty:.2f})"
    if rot:
        t += f" rotate({rot})"
    if s != 1.0:
        t += f" scale({s})"
    return f'<g transform="{t}" {extra}>{content}</g>'


# ---------------------------------------------------------------- mode symbols
# Each symbol is drawn in a 24 x 24 box centred on (0, 0), with 1.6 unit outlines.
SW = 1.6


def sym_book():
    return f"""
<path d="M0,-5.5 Q-5.5,-9 -11.5,-7 L-11.5,8 Q-5.5,6 0,9 Z" fill="{PAPER}" stroke="{NAVY}"
 stroke-width="{SW}" stroke-linejoin="round"/>
<path d="M0,-5.5 Q5.5,-9 11.5,-7 L11.5,8 Q5.5,6 0,9 Z" fill="{PAPER}" stroke="{NAVY}"
 stroke-width="{SW}" stroke-linejoin="round"/>
<path d="M-9,-3.2 Q-5.5,-4.6 -2.5,-2.8 M-9,0.4 Q-5.5,-1 -2.5,0.8 M-9,4 Q-5.5,2.6 -2.5,4.4"
 fill="none" stroke="{TEAL}" stroke-width="1.2" stroke-linecap="round"/>
<path d="M2.5,-2.8 Q5.5,-4.6 9,-3.2 M2.5,0.8 Q5.5,-1 9,0.4" fill="none" stroke="{TEAL}"
 stroke-width="1.2" stroke-linecap="round"/>
<path d="M5,-7.6 L5,1 L6.6,-0.6 L8.2,1 L8.2,-8" fill="{ORANGE}" stroke="{ORANGE_DARK}"
 stroke-width="0.8" stroke-linejoin="round"/>
"""


def sym_key(letter="A"):
    return f"""
<rect x="-11" y="-10.5" width="22" height="21.5" rx="4.5" fill="{SAND_MID}" stroke="{NAVY}"
 stroke-width="{SW}"/>
<rect x="-8.2" y="-9" width="16.4" height="14.6" rx="3" fill="{PAPER}"/>
{text(0, 2.6, letter, 12.5, fill=TEAL, family=FONT_SANS)}
"""


def sym_sentence():
    return f"""
<rect x="-12" y="-7.5" width="24" height="15" rx="4" fill="{PAPER}" stroke="{NAVY}"
 stroke-width="{SW}"/>
{text(-9.8, 3.6, "Aa", 10, fill=NAVY, anchor="start")}
<path d="M7.6,-4.4 V4.4" stroke="{ORANGE}" stroke-width="2" stroke-linecap="round"/>
"""


def sym_page():
    return f"""
<path d="M-8.5,-11 H3.5 L9,-5.5 V11 H-8.5 Z" fill="{PAPER}" stroke="{NAVY}" stroke-width="{SW}"
 stroke-linejoin="round"/>
<path d="M3.5,-11 V-5.5 H9" fill="{SAND}" stroke="{NAVY}" stroke-width="1.2"
 stroke-linejoin="round"/>
<path d="M-5.5,-6.5 H0.5" stroke="{ORANGE}" stroke-width="1.8" stroke-linecap="round"/>
<path d="M-5.5,-2.2 H5.8 M-5.5,1.6 H5.8 M-5.5,5.4 H5.8 M-5.5,8.2 H1" stroke="{TEAL}"
 stroke-width="1.3" stroke-linecap="round"/>
"""


def sym_rocket():
    body = f"""
<path d="M-2.8,6 Q0,14 2.8,6 Z" fill="{ORANGE}"/>
<path d="M-1.5,6 Q0,10.5 1.5,6 Z" fill="#FFF1B8"/>
<path d="M-3.6,1.5 L-7.6,7.8 L-3.2,6.4 Z" fill="{ORANGE}" stroke="{NAVY}" stroke-width="1.1"
 stroke-linejoin="round"/>
<path d="M3.6,1.5 L7.6,7.8 L3.2,6.4 Z" fill="{ORANGE}" stroke="{NAVY}" stroke-width="1.1"
 stroke-linejoin="round"/>
<path d="M0,-12 C5.6,-8 5.4,1.5 3.4,6.6 H-3.4 C-5.4,1.5 -5.6,-8 0,-12 Z" fill="{PAPER}"
 stroke="{NAVY}" stroke-width="{SW}" stroke-linejoin="round"/>
<circle cx="0" cy="-3.2" r="2.3" fill="{TEAL}" stroke="{NAVY}" stroke-width="1"/>
"""
    return g(body, 0, 0.5, rot=35)


def sym_chart():
    return f"""
<rect x="-7.8" y="2.5" width="4.2" height="7" rx="0.8" fill="{TEAL_LIGHT}" stroke="{TEAL}"
 stroke-width="1"/>
<rect x="-1.6" y="-1.5" width="4.2" height="11" rx="0.8" fill="{TEAL_LIGHT}" stroke="{TEAL}"
 stroke-width="1"/>
<rect x="4.6" y="-5.5" width="4.2" height="15" rx="0.8" fill="{TEAL_LIGHT}" stroke="{TEAL}"
 stroke-width="1"/>
<path d="M-11,-11 V10.5 H11.5" fill="none" stroke="{NAVY}" stroke-width="{SW}"
 stroke-linecap="round" stroke-linejoin="round"/>
<path d="M-7.5,-1 L-1.5,-5 L3.5,-4 L9,-10" fill="none" stroke="{ORANGE}" stroke-width="1.8"
 stroke-linecap="round" stroke-linejoin="round"/>
<path d="M10.2,-11.4 L9.6,-7.2 L6.4,-9.8 Z" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="0.8"
 stroke-linejoin="round"/>
"""


def sym_add():
    pencil = f"""
<path d="M-8,-3 H6 V3 H-8 Z" fill="{ORANGE}" stroke="{NAVY}" stroke-width="1.3"
 stroke-linejoin="round"/>
<path d="M-8,-3 L-13,0 L-8,3 Z" fill="{SAND}" stroke="{NAVY}" stroke-width="1.3"
 stroke-linejoin="round"/>
<path d="M-11.2,-1 L-13,0 L-11.2,1 Z" fill="{NAVY}"/>
<path d="M6,-3 H8.5 V3 H6 Z" fill="{GREY_LIGHT}" stroke="{NAVY}" stroke-width="1.3"/>
<path d="M8.5,-3 H10 Q11.4,-3 11.4,-1.6 V1.6 Q11.4,3 10,3 H8.5 Z" fill="#F4A6A0"
 stroke="{NAVY}" stroke-width="1.3"/>
"""
    return f"""
{g(pencil, 1.5, 2.5, rot=-45)}
<circle cx="-5.6" cy="-5.6" r="5.6" fill="{TEAL}" stroke="{NAVY}" stroke-width="1"/>
<path d="M-5.6,-8.8 V-2.4 M-8.8,-5.6 H-2.4" stroke="{PAPER}" stroke-width="1.9"
 stroke-linecap="round"/>
"""


def sym_door():
    return f"""
<rect x="-11" y="-11" width="13" height="22" rx="1" fill="{ORANGE_PALE}" stroke="{NAVY}"
 stroke-width="{SW}"/>
<path d="M-11,-11 L-4.5,-8.2 V13 L-11,11 Z" fill="{TEAL}" stroke="{NAVY}" stroke-width="{SW}"
 stroke-linejoin="round"/>
<circle cx="-6.2" cy="1.5" r="1" fill="{PAPER}"/>
<path d="M0.5,0 H10" stroke="{ORANGE}" stroke-width="2.4" stroke-linecap="round"/>
<path d="M6.2,-4.2 L11,0 L6.2,4.2" fill="none" stroke="{ORANGE}" stroke-width="2.4"
 stroke-linecap="round" stroke-linejoin="round"/>
"""


SYMBOLS = [sym_book, sym_key, sym_sentence, sym_page, sym_rocket, sym_chart, sym_add, sym_door]
MODE_NAMES = ["Ready", "Key", "Sentence", "Paragraph", "Game", "Result", "Add Item", "Exit"]


def tile(cx, cy, w, h, pressed, symbol, s=1.0):
    """A rounded button face with its symbol; pressed faces sink and glow orange."""
    x, y = cx - w / 2, cy - h / 2
    if pressed:
        return f"""
<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="7" fill="url(#tileDown)"
 stroke="{ORANGE_DARK}" stroke-width="1.2"/>
<path d="M{x + 2},{y + 6} Q{x + 2},{y + 1.8} {x + 7},{y + 1.8} H{x + w - 7}
 Q{x + w - 2},{y + 1.8} {x + w - 2},{y + 6}" fill="none" stroke="#B8651C" stroke-opacity="0.55"
 stroke-width="1.8"/>
{g(symbol, cx + 0.8, cy + 1.2, s=s)}
"""
    return f"""
<rect x="{x}" y="{y + 1.5}" width="{w}" height="{h}" rx="7" fill="#B08850" fill-opacity="0.35"
 filter="url(#soft)"/>
<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="7" fill="url(#tileUp)" stroke="{SAND_DARK}"
 stroke-width="1"/>
{g(symbol, cx, cy, s=s)}
"""


# ---------------------------------------------------------------- mode bar
# Mode button click areas in bar pixels: left, top, width, height.
AREAS = [
    (20, 1, 37, 35),
    (71, 0, 34, 35),
    (113, 0, 51, 29),
    (167, 0, 48, 42),
    (221, 0, 37, 35),
    (272, 0, 40, 35),
    (325, 0, 35, 35),
    (377, 0, 35, 35),
]
PRESSED_WIDTHS = [37, 34, 50, 48, 37, 40, 35, 35]
BAR_W, BAR_H = 632, 36


def mode_bar(pressed, height=BAR_H):
    # Everything right of the buttons varies only from top to bottom, so any strip of
    # columns there repeats seamlessly when the window widens the bar.
    body = f"""
<linearGradient id="bar" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#FFFAEF"/><stop offset="1" stop-color="#F8E8C9"/>
</linearGradient>
<rect x="0" y="0" width="{BAR_W}" height="{height}" fill="url(#bar)"/>
<rect x="0" y="0" width="{BAR_W}" height="1" fill="#FFFFFF" fill-opacity="0.8"/>
<rect x="0" y="33.5" width="{BAR_W}" height="1.2" fill="{ORANGE}" fill-opacity="0.75"/>
<rect x="0" y="34.7" width="{BAR_W}" height="1.3" fill="{SAND_DARK}"/>
<path d="M368.5,7 V29" stroke="{SAND_DARK}" stroke-width="1" stroke-dasharray="1.5 2.5"/>
"""
    for i, (left, _top, width, _h) in enumerate(AREAS):
        cx = left + width / 2
        body += tile(cx, 17.5, 30, 30, pressed, SYMBOLS[i](), s=0.93)
    return svg_doc(BAR_W, height, body)


def options_tile():
    w, h = 65, 48
    body = f"""
<linearGradient id="opt" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#FCF1DC"/><stop offset="1" stop-color="#F6E4C3"/>
</linearGradient>
<rect width="{w}" height="{h}" fill="url(#opt)"/>
<rect x="0" y="0" width="1" height="{h}" fill="#FFFFFF" fill-opacity="0.85"/>
<rect x="{w - 1}" y="0" width="1" height="{h}" fill="{SAND_DARK}" fill-opacity="0.6"/>
"""
    return svg_doc(w, h, body)


# ---------------------------------------------------------------- quill and keys
_ids = [0]


def quill(length=150, vane=1.0):
    """A feather with its nib at (0, 0), pointing straight up; rotate to taste."""
    L = length
    k = vane
    _ids[0] += 1
    clip = f"vane{_ids[0]}"
    barbs = ""
    for i in range(9):
        t = 0.22 + i * 0.085
        y = -L * t
        barbs += (
            f'<path d="M{0.5 + i * 0.05:.1f},{y:.1f} q{9 * k:.1f},{-5 - i * 0.6:.1f} '
            f'{14 * k * (1 - abs(t - 0.6)):.1f},{-12 - i:.1f}" fill="none" stroke="#FFF3DA" '
            f'stroke-opacity="0.55" stroke-width="1"/>'
        )
        barbs += (
            f'<path d="M{-0.5:.1f},{y:.1f} q{-8 * k:.1f},{-5 - i * 0.6:.1f} '
            f'{-12 * k * (1 - abs(t - 0.6)):.1f},{-11 - i:.1f}" fill="none" stroke="#FFF3DA" '
            f'stroke-opacity="0.45" stroke-width="1"/>'
        )
    vane_d = (
        f"M0,{-0.15 * L:.1f} C{10 * k:.1f},{-0.3 * L:.1f} {22 * k:.1f},{-0.62 * L:.1f} "
        f"{5 * k:.1f},{-L:.1f} C{-2 * k:.1f},{-0.93 * L:.1f} {-7 * k:.1f},{-0.85 * L:.1f} "
        f"{-9 * k:.1f},{-0.76 * L:.1f} C{-17 * k:.1f},{-0.55 * L:.1f} {-13 * k:.1f},{-0.3 * L:.1f} "
        f"0,{-0.15 * L:.1f} Z"
    )
    return f"""
<clipPath id="{clip}"><path d="{vane_d}"/></clipPath>
<path d="{vane_d}" fill="url(#feather)" stroke="{ORANGE_DARK}" stroke-width="1.2"
 stroke-linejoin="round"/>
<g clip-path="url(#{clip})">{barbs}</g>
<path d="M{14 * k:.1f},{-0.5 * L:.1f} l{-7 * k:.1f},{4:.1f} M{-11 * k:.1f},{-0.62 * L:.1f} l{6 * k:.1f},{4:.1f}"
 stroke="{CREAM}" stroke-width="1.6" stroke-linecap="round"/>
<path d="M0,{-0.08 * L:.1f} C0.6,{-0.4 * L:.1f} 2.2,{-0.75 * L:.1f} {4.5 * k:.1f},{-0.98 * L:.1f}"
 fill="none" stroke="{ORANGE_DARK}" stroke-width="1.6" stroke-linecap="round"/>
<path d="M-2.6,{-0.16 * L:.1f} L2.6,{-0.16 * L:.1f} L1.4,-3 L0,1.5 L-1.4,-3 Z" fill="{NAVY}"
 stroke="{NAVY_DARK}" stroke-width="0.8" stroke-linejoin="round"/>
<path d="M0,-3.5 V{-0.1 * L:.1f}" stroke="#6F90AC" stroke-width="0.7"/>
"""


def keycap(x, y, w, h, letter, face=PAPER, skirt=SAND_MID, ink=NAVY, size=None, bump=False,
           outline=NAVY, rot=0):
    """A key seen from the front-top: a skirt with a lighter dished face and its letter."""
    size = size or h * 0.5
    cx = w / 2
    part = f"""
<rect x="1" y="3" width="{w}" height="{h}" rx="{h * 0.2:.1f}" fill="#A07A45" fill-opacity="0.3"
 filter="url(#soft)"/>
<rect x="0" y="0" width="{w}" height="{h}" rx="{h * 0.2:.1f}" fill="{skirt}" stroke="{outline}"
 stroke-width="1.5"/>
<rect x="{w * 0.12:.1f}" y="{h * 0.06:.1f}" width="{w * 0.76:.1f}" height="{h * 0.7:.1f}"
 rx="{h * 0.14:.1f}" fill="{face}"/>
{text(cx, h * 0.06 + h * 0.35 + size * 0.36, letter, size, fill=ink, family=FONT_ROUND)}
"""
    if bump:
        part += (
            f'<rect x="{cx - w * 0.16:.1f}" y="{h * 0.62:.1f}" width="{w * 0.32:.1f}" '
            f'height="{max(2.0, h * 0.06):.1f}" rx="1.2" fill="{ORANGE}"/>'
        )
    return g(part, x, y, rot=rot)


# ---------------------------------------------------------------- title, icon, help
def title_picture():
    w, h = 397, 275
    defs = f"""
<radialGradient id="glow" cx="0.42" cy="0.38" r="0.75">
  <stop offset="0" stop-color="#FFFDF6"/><stop offset="0.6" stop-color="{CREAM}"/>
  <stop offset="1" stop-color="#F7E3BE"/>
</radialGradient>
<linearGradient id="swoosh" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="{TEAL}" stop-opacity="0"/>
  <stop offset="0.25" stop-color="{TEAL}"/><stop offset="1" stop-color="{NAVY}"/>
</linearGradient>
"""
    nib_x, nib_y = 322, 151
    keys = ""
    for i, (letter, rot) in enumerate([("A", -4), ("S", 2), ("D", -2), ("F", 3)]):
        is_f = letter == "F"
        keys += keycap(
            26 + i * 54,
            200 + (i % 2) * 4,
            44,
            40,
            letter,
            face="#FFF4E2" if is_f else PAPER,
            skirt=ORANGE_LIGHT if is_f else SAND_MID,
            size=20,
            bump=is_f,
            rot=rot,
        )
    body = f"""
<rect width="{w}" height="{h}" fill="url(#glow)"/>
<circle cx="360" cy="236" r="120" fill="{SAND}" fill-opacity="0.35"/>
<circle cx="40" cy="46" r="22" fill="{ORANGE_PALE}" fill-opacity="0.7"/>
<circle cx="72" cy="30" r="6" fill="{TEAL_PALE}"/>
<circle cx="84" cy="44" r="3" fill="{TEAL_PALE}"/>
<path d="M28,160 C90,150 200,146 {nib_x - 6},{nib_y + 2} C{nib_x - 2},{nib_y + 1} {nib_x},{nib_y} {nib_x},{nib_y}
 C{nib_x - 2},{nib_y + 3} {nib_x - 8},{nib_y + 6} {nib_x - 14},{nib_y + 6} C200,154 100,158 28,160 Z"
 fill="url(#swoosh)"/>
<circle cx="{nib_x + 8}" cy="{nib_y + 9}" r="2.2" fill="{NAVY}"/>
<circle cx="{nib_x + 15}" cy="{nib_y + 4}" r="1.4" fill="{NAVY}"/>
<text x="24" y="128" font-family="{FONT_ROUND}" font-size="50" font-weight="bold"
 letter-spacing="-0.5" stroke-width="1.1" stroke-linejoin="round"><tspan fill="{TEAL}"
 stroke="{TEAL}">Quill</tspan><tspan fill="{ORANGE}" stroke="{ORANGE}">-</tspan><tspan
 fill="{NAVY}" stroke="{NAVY}">Stroke</tspan></text>
{text(30, 184, "TYPING  TUTOR", 13, fill=BROWN, family=FONT_ROUND, anchor="start",
      extra='letter-spacing="3"')}
{g(quill(150, 1.1), nib_x, nib_y, rot=24)}
{keys}
"""
    return svg_doc(w, h, body, defs)


def app_icon():
    w = h = 64
    defs = f"""
<linearGradient id="iconBg" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2C9C98"/><stop offset="1" stop-color="{NAVY}"/>
</linearGradient>
"""
    body = f"""
<rect x="2" y="2" width="60" height="60" rx="14" fill="url(#iconBg)"/>
<rect x="2.5" y="2.5" width="59" height="59" rx="13.5" fill="none" stroke="#FFFFFF"
 stroke-opacity="0.25"/>
<rect x="9" y="21" width="36" height="35" rx="8" fill="{SAND_DARK}"/>
<rect x="9" y="19" width="36" height="33" rx="8" fill="{SAND}"/>
<rect x="13" y="21" width="28" height="24" rx="6" fill="{PAPER}"/>
{text(27, 41, "Q", 22, fill=NAVY, family=FONT_ROUND)}
{g(quill(40, 0.6), 40, 44, rot=20)}
"""
    return svg_doc(w, h, body, defs)


def help_button():
    w, h = 40, 34
    body = f"""
<circle cx="20" cy="18.5" r="14.5" fill="#8A5A20" fill-opacity="0.35" filter="url(#soft)"/>
<circle cx="20" cy="16.5" r="14" fill="{ORANGE}" stroke="{ORANGE_DARK}" stroke-width="1.2"/>
<circle cx="20" cy="16.5" r="11.5" fill="none" stroke="#FFFFFF" stroke-opacity="0.35"
 stroke-width="1"/>
{text(20, 23.5, "?", 20, fill="#FFFFFF", family=FONT_ROUND)}
"""
    return svg_doc(w, h, body)


# ---------------------------------------------------------------- page backgrounds
PAGE_W, PAGE_H = 540, 340


def page_base():
    # The page edges are the client area's own colour, so a page centred in a larger
    # window shows no seam around it.
    return f'<rect width="{PAGE_W}" height="{PAGE_H}" fill="{CREAM}"/>'



def card(x, y, w, h, fill=PAPER, stroke=SAND_MID, rx=9, shadow=True):
    s = ""
    if shadow:
        s += (
            f'<rect x="{x}" y="{y + 2}" width="{w}" height="{h}" rx="{rx}" fill="#B08850" '
            f'fill-opacity="0.22" filter="url(#softer)"/>'
        )
    s += (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
        f'stroke="{stroke}" stroke-width="1"/>'
    )
    return s


def ink_pot(x, y, s=1.0):
    pot = f"""
<ellipse cx="0" cy="34" rx="30" ry="5" fill="#B08850" fill-opacity="0.25" filter="url(#soft)"/>
<path d="M-22,8 Q-24,32 -18,33 H18 Q24,32 22,8 Q16,0 10,-1 H-10 Q-16,0 -22,8 Z"
 fill="{NAVY}" stroke="{NAVY_DARK}" stroke-width="1.2"/>
<path d="M-15,10 Q-16,24 -12,28" fill="none" stroke="#FFFFFF" stroke-opacity="0.35"
 stroke-width="3" stroke-linecap="round"/>
<rect x="-11" y="-7" width="22" height="8" rx="2" fill="{TEAL}" stroke="{NAVY_DARK}"
 stroke-width="1.2"/>
{g(quill(110, 0.85), 2, -2, rot=18)}
"""
    return g(pot, x, y, s=s)


def back_ready():
    # Picture card on the left (the tutorial picture sits at 5, 21), text sheet on the right.
    body = page_base() + f"""
{card(1, 17, 136, 318, fill=PAPER)}
{card(157, 12, 376, 294, fill=PAPER)}
<path d="M158,13 H523 Q532,13 532,22 V41 H158 Z" fill="{TEAL_PALE}" fill-opacity="0.55"/>
<rect x="158" y="41" width="374" height="1.2" fill="{ORANGE}" fill-opacity="0.8"/>
"""
    return svg_doc(PAGE_W, PAGE_H, body)


def back_keyboard():
    # The drill draws its keyboard over the case (keys from y 87 to 226) and the hands
    # below it; the target character sits in the small display at the top, and the
    # counts (Right, Wrong, To go) in the panel beside it, above the finger's name (y 62).
    body = page_base() + f"""
{card(0.5, 81, 539, 152, fill="#F5E6CB", stroke=SAND_DARK, rx=10)}
<rect x="4" y="84" width="532" height="146" rx="8" fill="none" stroke="#FFFFFF"
 stroke-opacity="0.6"/>
{card(219, 6, 92, 47, fill=PAPER, stroke=SAND_MID, rx=10)}
{card(370, 4, 108, 57, fill=CREAM_HI, stroke=SAND_MID, rx=8, shadow=False)}
"""
    return svg_doc(PAGE_W, PAGE_H, body)


# Fingertip marks of the key drill, centre (x, y) in page pixels: the left hand from the
# little finger to the thumb, then the right hand from the thumb to the little finger. The
# drill lights the mark of the finger to use; each fingertip lies under its mark.
FINGER_TIPS = [(157, 288.5), (173.5, 267.5), (191.5, 260.5), (216.5, 269.5), (239.5, 304.5),
               (286.5, 304.5), (310, 269.5), (335.5, 261.5), (353, 273), (369, 289.5)]


def hands():
    # The two hands under the drill's keyboard, fingers up, on a transparent page-sized
    # sheet; the page renders this SVG itself at its own scale.
    def stroke_twice(d, width):
        return (f'<path d="{d}" stroke="{SKIN_LINE}" stroke-width="{width + 2.4}" '
                f'stroke-linecap="round" fill="none"/>'
                f'<path d="{d}" stroke="{SKIN}" stroke-width="{width}" stroke-linecap="round" '
                f'fill="none"/>')

    def hand(tips, thumb, cx, inward):
        # tips from the little finger to the index finger; the thumb reaches inward
        # (+1 right, -1 left) towards the space bar.
        s = ""
        palm_top = 309
        widths = [10.5, 11.5, 12, 12]
        bases = [cx - 19 * inward, cx - 7 * inward, cx + 5 * inward, cx + 17 * inward]
        for (tx, ty), bx, w in zip(tips, bases, widths):
            ty += 1.5
            s += stroke_twice(f"M{bx},{palm_top + 14} Q{(bx + tx) / 2:.1f},{(palm_top + ty) / 2:.1f} "
                              f"{tx},{ty}", w)
        tx, ty = thumb
        bx, by = cx + 20 * inward, 336
        s += stroke_twice(f"M{bx},{by} Q{bx + 4 * inward},{ty + 4} {tx},{ty + 1}", 12.5)
        s += (
            f'<path d="M{cx - 28},{palm_top + 14} Q{cx - 29},{palm_top} {cx - 18},{palm_top} '
            f'H{cx + 18} Q{cx + 29},{palm_top} {cx + 28},{palm_top + 14} '
            f'L{cx + 26},{PAGE_H + 4} H{cx - 26} Z" fill="{SKIN}" '
            f'stroke="{SKIN_LINE}" stroke-width="1.2"/>'
        )
        # knuckle creases
        for bx in bases:
            s += (f'<path d="M{bx - 3},{palm_top + 6} Q{bx},{palm_top + 8} {bx + 3},{palm_top + 6}" '
                  f'stroke="{SKIN_LINE}" stroke-width="0.8" fill="none" stroke-opacity="0.6"/>')
        return s

    left = hand(FINGER_TIPS[0:4], FINGER_TIPS[4], 187, 1)
    right = hand(FINGER_TIPS[9:5:-1], FINGER_TIPS[5], 339, -1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{PAGE_W}" height="{PAGE_H}" '
            f'viewBox="0 0 {PAGE_W} {PAGE_H}">\n{left}\n{right}\n</svg>\n')


def back_sentence():
    # Rows: marks at y 37-53, model at y 66-84, input box at y 115-139; level list at the
    # lower right (x 243, y 190). The lower left holds a quiet ink pot.
    body = page_base() + f"""
{card(9, 18, 522, 134, fill=PAPER)}
<path d="M10,19 H522 Q530,19 530,27 V31 H10 Z" fill="{ORANGE_PALE}" fill-opacity="0.5"/>
<path d="M21,88.5 H517" stroke="{SAND_MID}" stroke-width="1" stroke-dasharray="2 3"/>
<path d="M21,58.5 H517" stroke="{SAND}" stroke-width="1"/>
{ink_pot(96, 268, 1.0)}
<path d="M150,300 q20,-14 40,0 t40,0" fill="none" stroke="{TEAL_LIGHT}" stroke-width="2"
 stroke-linecap="round" stroke-opacity="0.7"/>
"""
    return svg_doc(PAGE_W, PAGE_H, body)


def back_paragraph():
    # Five model lines at y 21, 43, 66, 89, 112 (18 high) on a sheet ruled in the gaps
    # between them, clear of descenders and of the marks drawn over them; five input
    # boxes from y 165 to 297 lie on a second, quieter sheet; the chooser button at the
    # lower right.
    rules = "".join(
        f'<path d="M17,{y} H515" stroke="{SAND_MID}" stroke-width="1"/>'
        for y in (41.5, 63.5, 86.5, 109.5, 132.5)
    )
    body = page_base() + f"""
{card(7, 10, 526, 138, fill=PAPER)}
<path d="M12.5,12 V146" stroke="#F2B8A0" stroke-width="1"/>
{rules}
{card(11, 158, 520, 143, fill=CREAM_HI, stroke=SAND, rx=8, shadow=False)}
{g(quill(40, 0.5), 22, 330, rot=60)}
<path d="M34,328 q22,-8 44,-2 t44,-2 t44,0" fill="none" stroke="{TEAL_LIGHT}" stroke-width="1.6"
 stroke-linecap="round" stroke-opacity="0.8"/>
"""
    return svg_doc(PAGE_W, PAGE_H, body)


def sky_scene(w, h, ox=0, oy=0):
    """A soft dawn sky with faint stars and clouds, light enough for dark words."""
    import random

    rnd = random.Random(7)
    stars = ""
    for _ in range(34):
        x = ox + rnd.uniform(4, w - 4)
        y = oy + rnd.uniform(4, h * 0.7)
        r = rnd.choice([0.8, 1.0, 1.2, 1.6])
        op = rnd.uniform(0.55, 0.95)
        if r >= 1.6:
            stars += (
                f'<path d="M{x:.1f},{y - 3.2:.1f} L{x + 0.8:.1f},{y - 0.8:.1f} L{x + 3.2:.1f},{y:.1f} '
                f'L{x + 0.8:.1f},{y + 0.8:.1f} L{x:.1f},{y + 3.2:.1f} L{x - 0.8:.1f},{y + 0.8:.1f} '
                f'L{x - 3.2:.1f},{y:.1f} L{x - 0.8:.1f},{y - 0.8:.1f} Z" fill="#FFFFFF" '
                f'fill-opacity="{op:.2f}"/>'
            )
        else:
            stars += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#FFFFFF" fill-opacity="{op:.2f}"/>'

    def cloud(cx, cy, s, op):
        return g(
            '<path d="M-30,8 Q-32,-4 -18,-4 Q-14,-16 0,-12 Q10,-22 22,-10 Q34,-10 32,8 Z" '
            f'fill="#FFFFFF" fill-opacity="{op}"/>',
            cx,
            cy,
            s=s,
        )

    hills_y = oy + h
    return f"""
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{SKY_TOP}"/><stop offset="0.65" stop-color="#E9EEEA"/>
  <stop offset="1" stop-color="{SKY_BOTTOM}"/>
</linearGradient>
<rect x="{ox}" y="{oy}" width="{w}" height="{h}" fill="url(#sky)"/>
{stars}
<circle cx="{ox + w - 52}" cy="{oy + 44}" r="19" fill="#FFF6DF"/>
<circle cx="{ox + w - 44}" cy="{oy + 38}" r="17" fill="{SKY_TOP}" fill-opacity="0.95"/>
{cloud(ox + 80, oy + 70, 1.1, 0.55)}
{cloud(ox + 250, oy + 42, 0.8, 0.45)}
{cloud(ox + 330, oy + 118, 1.3, 0.4)}
<path d="M{ox},{hills_y - 16} Q{ox + 60},{hills_y - 30} {ox + 130},{hills_y - 18}
 T{ox + 270},{hills_y - 20} T{ox + w},{hills_y - 22} V{hills_y} H{ox} Z" fill="{TEAL_PALE}"/>
<path d="M{ox},{hills_y - 7} Q{ox + 90},{hills_y - 18} {ox + 190},{hills_y - 8}
 T{ox + w},{hills_y - 10} V{hills_y} H{ox} Z" fill="#BFE0D9"/>
"""


def back_game():
    # Battle area at (5, 6) 441 x 278; level list, score and buttons in the right column;
    # shield meter, input box and messages along the bottom.
    bx, by, bw, bh = 5, 6, 441, 278
    body = page_base() + f"""
<rect x="{bx - 2}" y="{by - 2}" width="{bw + 4}" height="{bh + 4}" rx="4" fill="{SAND_MID}"/>
<clipPath id="battle"><rect x="{bx}" y="{by}" width="{bw}" height="{bh}"/></clipPath>
<g clip-path="url(#battle)">{sky_scene(bw, bh, bx, by)}</g>
{card(449, 108, 86, 64, fill=CREAM_HI, stroke=SAND, rx=8, shadow=False)}
{g(sym_rocket(), 492, 140, s=1.7)}
{card(449, 224, 86, 58, fill=CREAM_HI, stroke=SAND, rx=8, shadow=False)}
<path d="M492,232 L508,238 Q508,262 492,272 Q476,262 476,238 Z" fill="{TEAL_PALE}"
 stroke="{TEAL}" stroke-width="1.6" stroke-linejoin="round"/>
<path d="M485,252 L490,258 L500,245" fill="none" stroke="{TEAL}" stroke-width="2.2"
 stroke-linecap="round" stroke-linejoin="round"/>
"""
    return svg_doc(PAGE_W, PAGE_H, body)


def battle_area():
    body = sky_scene(441, 278)
    return svg_doc(441, 278, body)


def floppy(cx, cy, size, colour, dark, label_symbol):
    s = size
    h = s / 2
    part = f"""
<rect x="{-h + 2}" y="{-h + 5}" width="{s}" height="{s}" rx="5" fill="#8A6A3A" fill-opacity="0.3"
 filter="url(#softer)"/>
<path d="M{-h + 5},{-h} H{h - 9} L{h},{-h + 9} V{h - 5} Q{h},{h} {h - 5},{h} H{-h + 5}
 Q{-h},{h} {-h},{h - 5} V{-h + 5} Q{-h},{-h} {-h + 5},{-h} Z" fill="{colour}" stroke="{dark}"
 stroke-width="1.6" stroke-linejoin="round"/>
<rect x="{-s * 0.26:.1f}" y="{-h}" width="{s * 0.5:.1f}" height="{s * 0.3:.1f}" rx="2"
 fill="#DCE3E8" stroke="{dark}" stroke-width="1.2"/>
<rect x="{s * 0.08:.1f}" y="{-h + 3}" width="{s * 0.1:.1f}" height="{s * 0.3 - 6:.1f}" rx="1"
 fill="{dark}"/>
<rect x="{-s * 0.36:.1f}" y="{-h + s * 0.4:.1f}" width="{s * 0.72:.1f}" height="{s * 0.52:.1f}"
 rx="3" fill="{PAPER}" stroke="{dark}" stroke-width="1"/>
<rect x="{-s * 0.36:.1f}" y="{-h + s * 0.4:.1f}" width="{s * 0.72:.1f}" height="4" rx="2"
 fill="{dark}" fill-opacity="0.25"/>
{g(label_symbol, 0, -h + s * 0.4 + s * 0.27, s=s / 52)}
<rect x="{-h + 4}" y="{h - 8}" width="4" height="4" fill="{dark}" fill-opacity="0.6"/>
"""
    return g(part, cx, cy)


def back_add_sel():
    # Disks sit on the click areas: (104,120,81x83), (232,120,77x83), (357,124,80x75).
    captions = [
        (144.5, ["Add Words &", "Sentences"]),
        (270.5, ["Add", "Paragraphs"]),
        (397.0, ["Add Game", "Words"]),
    ]
    cy = 161.5
    body = page_base() + f"""
{card(72, 82, 396, 194, fill=CREAM_HI, stroke=SAND_MID, rx=14)}
<circle cx="270" cy="46" r="24" fill="{ORANGE_PALE}"/>
{g(sym_add(), 270, 46, s=1.3)}
{floppy(144.5, cy, 74, "#2C9C98", NAVY_DARK, sym_sentence())}
{floppy(270.5, cy, 74, "#3F79A8", NAVY_DARK, sym_page())}
{floppy(397.0, cy, 74, ORANGE, "#8A4A10", sym_rocket())}
"""
    for cx, lines in captions:
        for j, line in enumerate(lines):
            body += text(cx, 226 + j * 15, line, 12, fill=NAVY, family=FONT_SANS)
    return svg_doc(PAGE_W, PAGE_H, body)


# ---------------------------------------------------------------- tutorial pictures
TT_W, TT_H = 128, 310
# The page frames the picture 283 pixels high, so everything that matters stays above
# y = 280; the rest of the picture only continues the paper.


def tt_base():
    return f'<rect width="{TT_W}" height="{TT_H}" fill="{PAPER}"/>'


def tt_posture():
    limb = 'stroke-linecap="round" stroke-linejoin="round" fill="none"'
    body = tt_base() + f"""
<rect x="52" y="12" width="62" height="44" rx="4" fill="{TEAL_PALE}" stroke="{SAND_DARK}"
 stroke-width="1.5"/>
<path d="M83,12 V56 M52,34 H114" stroke="{SAND_DARK}" stroke-width="1.5"/>
<circle cx="68" cy="25" r="6" fill="#FFF1C8"/>
<rect x="0" y="263" width="128" height="47" fill="{SAND}"/>
<path d="M0,263 H128" stroke="{SAND_DARK}" stroke-width="1.5"/>
<!-- desk and monitor -->
<rect x="60" y="148" width="68" height="6" rx="2" fill="{SAND_DARK}" stroke="{BROWN}"
 stroke-width="1"/>
<rect x="117" y="154" width="6" height="109" fill="{SAND_MID}" stroke="{BROWN}"
 stroke-width="1"/>
<rect x="98" y="144" width="22" height="4" rx="1.5" fill="{GREY}"/>
<rect x="107" y="126" width="4" height="19" fill="{GREY}"/>
<rect x="103" y="78" width="9" height="52" rx="2" fill="{NAVY}"/>
<rect x="103" y="79.5" width="2.2" height="49" fill="{TEAL_LIGHT}"/>
<rect x="70" y="144.5" width="22" height="4" rx="1.2" fill="{GREY_LIGHT}" stroke="{GREY}"
 stroke-width="0.8"/>
<!-- chair -->
<rect x="7" y="108" width="8" height="72" rx="3.5" fill="{ORANGE}" stroke="{ORANGE_DARK}"
 stroke-width="1"/>
<rect x="7" y="180" width="54" height="8" rx="3.5" fill="{ORANGE}" stroke="{ORANGE_DARK}"
 stroke-width="1"/>
<rect x="31" y="188" width="5" height="54" fill="{GREY}"/>
<path d="M12,246 H56" stroke="{GREY}" stroke-width="4" stroke-linecap="round"/>
<circle cx="14" cy="254" r="4.5" fill="{INK}"/><circle cx="54" cy="254" r="4.5" fill="{INK}"/>
<!-- person: straight back, thighs level, feet flat, forearms level -->
<path d="M30,174 H68" stroke="{NAVY}" stroke-width="15" {limb}/>
<path d="M68,176 L69,253" stroke="{NAVY}" stroke-width="12" {limb}/>
<path d="M62,254 H84 Q88,254 88,258 V261 H62 Z" fill="{INK}"/>
<path d="M25,172 L26,110" stroke="{TEAL}" stroke-width="18" {limb}/>
<rect x="28" y="88" width="8" height="12" fill="{SKIN}"/>
<circle cx="33" cy="80" r="13" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="1"/>
<path d="M20,80 Q18,64 33,64 Q46,64 46,74 Q38,70 30,76 Q28,84 24,88 Z" fill="{INK}"/>
<circle cx="41" cy="79" r="1.6" fill="{INK}"/>
<path d="M29,108 L32,146 H72" stroke="#0F5857" stroke-width="10.4" {limb}/>
<path d="M29,108 L32,146 H72" stroke="#1B7C7B" stroke-width="8" {limb}/>
<path d="M72,147 H84" stroke="{SKIN}" stroke-width="7" {limb}/>
<!-- guides -->
<path d="M44,79 H103" stroke="{ORANGE}" stroke-width="1.5" stroke-dasharray="3 2.5"/>
<path d="M35,139 H41 V146" fill="none" stroke="{ORANGE}" stroke-width="1.6"/>
<path d="M61,176 V183 H66" fill="none" stroke="{ORANGE}" stroke-width="1.6"/>
{text(40, 134, "90°", 9, fill=ORANGE_DARK, anchor="start")}
<circle cx="104" cy="226" r="13" fill="{TEAL}"/>
<path d="M97,226 L102,231 L111,220" fill="none" stroke="#FFFFFF" stroke-width="2.8"
 stroke-linecap="round" stroke-linejoin="round"/>
"""
    return svg_doc(TT_W, TT_H, body)


def tt_home_row():
    keys = ["A", "S", "D", "F", "G", "H", "J", "K", "L", ";"]
    kw, gap, x0, ky = 11.4, 1.2, 2.5, 112
    row = (f'<rect x="0.5" y="{ky - 4}" width="127" height="58" rx="5" fill="{SAND}" '
           f'stroke="{SAND_DARK}"/>')
    centres = {}
    for i, k in enumerate(keys):
        x = x0 + i * (kw + gap)
        centres[k] = x + kw / 2
        hot = k in ("F", "J")
        row += (
            f'<rect x="{x:.1f}" y="{ky}" width="{kw}" height="16" rx="2.5" '
            f'fill="{ORANGE_PALE if hot else PAPER}" stroke="{ORANGE_DARK if hot else SAND_DARK}" '
            f'stroke-width="{1.2 if hot else 0.8}"/>'
        )
        row += text(x + kw / 2, ky + 9, k, 7.5, fill=NAVY)
        if hot:
            row += (f'<rect x="{x + 3.2:.1f}" y="{ky + 11.5}" width="5" height="1.8" rx="0.9" '
                    f'fill="{ORANGE}"/>')
    for i in range(9):
        x = x0 + 6 + i * (kw + gap)
        row += (f'<rect x="{x:.1f}" y="{ky + 19}" width="{kw}" height="14" rx="2.5" fill="{PAPER}" '
                f'stroke="{SAND_DARK}" stroke-width="0.8"/>')
    row += (f'<rect x="30" y="{ky + 36}" width="68" height="13" rx="3" fill="{PAPER}" '
            f'stroke="{SAND_DARK}" stroke-width="0.8"/>')

    base_y, palm_top = 168, 160

    def stroke_twice(d, width):
        return (f'<path d="{d}" stroke="{SKIN_LINE}" stroke-width="{width + 2.4}" '
                f'stroke-linecap="round" fill="none"/>'
                f'<path d="{d}" stroke="{SKIN}" stroke-width="{width}" stroke-linecap="round" '
                f'fill="none"/>')

    def hand(tips, thumb_tip, cx, inward):
        # tips: fingertip (x, y) from the little finger to the index finger; the palm is
        # centred on cx and the thumb reaches inward (+1 right, -1 left) to the space bar.
        s = ""
        bases = [cx - 14 * inward, cx - 5 * inward, cx + 4 * inward, cx + 13 * inward]
        for (tx, ty), bx in zip(tips, bases):
            s += stroke_twice(f"M{bx},{base_y} Q{(bx + tx) / 2},{(base_y + ty) / 2} {tx},{ty}", 8)
        tx, ty = thumb_tip
        bx, by = cx + 14 * inward, 186
        s += stroke_twice(f"M{bx},{by} Q{bx + 2 * inward},{ty + 6} {tx},{ty}", 8.6)
        s += (
            f'<path d="M{cx - 20},{palm_top + 12} Q{cx - 21},{palm_top} {cx - 12},{palm_top} '
            f'H{cx + 12} Q{cx + 21},{palm_top} {cx + 20},{palm_top + 12} '
            f'Q{cx + 19},{palm_top + 34} {cx + 13},{palm_top + 48} H{cx - 13} '
            f'Q{cx - 19},{palm_top + 34} {cx - 20},{palm_top + 12} Z" fill="{SKIN}" '
            f'stroke="{SKIN_LINE}" stroke-width="1.2"/>'
        )
        s += (f'<rect x="{cx - 16}" y="{palm_top + 44}" width="32" height="44" rx="6" fill="{TEAL}" '
              f'stroke="#17706F" stroke-width="1.2"/>'
              f'<path d="M{cx - 15},{palm_top + 52} H{cx + 15}" stroke="#17706F" stroke-width="1.2"/>')
        return s

    tip_y = ky + 8
    left = hand([(centres["A"], tip_y + 3), (centres["S"], tip_y), (centres["D"], tip_y - 1),
                 (centres["F"], tip_y + 1)], (54, ky + 42), 29, 1)
    right = hand([(centres[";"], tip_y + 3), (centres["L"], tip_y), (centres["K"], tip_y - 1),
                  (centres["J"], tip_y + 1)], (74, ky + 42), 99, -1)
    rings = "".join(
        f'<circle cx="{centres[k]:.1f}" cy="{tip_y + 1}" r="7.2" fill="none" stroke="{ORANGE}" '
        f'stroke-width="2"/>'
        for k in ("F", "J")
    )
    big = ""
    for i, k in enumerate(("F", "J")):
        bx = 10 + i * 62
        big += keycap(bx, 20, 46, 44, k, face="#FFF4E2", skirt=ORANGE_LIGHT, size=22, bump=True)
        big += (
            f'<path d="M{bx + 23},{68} L{centres[k]:.1f},{ky - 7}" stroke="{ORANGE}" '
            f'stroke-width="1.5" stroke-dasharray="3 2.5"/>'
        )
    body = tt_base() + f"""
{big}
{row}
{left}
{right}
{rings}
{text(64, 272, "home row", 13, fill=TEAL, family=FONT_ROUND)}
"""
    return svg_doc(TT_W, TT_H, body)


def tt_daily():
    cx, cy, r = 64, 66, 42
    # 45 minutes: from 12 o'clock three quarters of the way round.
    a_end = math.radians(-90 + 270)
    sx, sy = cx, cy - (r - 5)
    ex, ey = cx + (r - 5) * math.cos(a_end), cy + (r - 5) * math.sin(a_end)
    ticks = ""
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r1 = r - 4 if i % 3 else r - 7
        ticks += (
            f'<path d="M{cx + r1 * math.cos(a):.1f},{cy + r1 * math.sin(a):.1f} '
            f'L{cx + (r - 2) * math.cos(a):.1f},{cy + (r - 2) * math.sin(a):.1f}" '
            f'stroke="{NAVY}" stroke-width="{2 if i % 3 == 0 else 1.2}" stroke-linecap="round"/>'
        )
    clock = f"""
<circle cx="{cx}" cy="{cy + 2}" r="{r + 4}" fill="#B08850" fill-opacity="0.25" filter="url(#soft)"/>
<circle cx="{cx}" cy="{cy}" r="{r + 3}" fill="{ORANGE}" stroke="{ORANGE_DARK}" stroke-width="1.2"/>
<circle cx="{cx}" cy="{cy}" r="{r}" fill="{PAPER}"/>
<path d="M{cx},{cy} L{sx},{sy} A{r - 5},{r - 5} 0 1 1 {ex:.1f},{ey:.1f} Z" fill="{ORANGE_PALE}"/>
{ticks}
<path d="M{cx},{cy} L{cx - 30},{cy}" stroke="{NAVY}" stroke-width="3" stroke-linecap="round"/>
<path d="M{cx},{cy - r + 3} V{cy - r + 12}" stroke="{ORANGE}" stroke-width="3" stroke-linecap="round"/>
<circle cx="{cx}" cy="{cy}" r="3" fill="{NAVY}"/>
<rect x="{cx - 5}" y="{cy - r - 11}" width="10" height="7" rx="2" fill="{ORANGE_DARK}"/>
"""
    cal_x, cal_y, cal_w, cal_h = 12, 150, 104, 100
    cells = ""
    cw, ch = 13, 15
    for row in range(4):
        for col in range(7):
            n = row * 7 + col
            x = cal_x + 4 + col * (cw + 0.6)
            y = cal_y + 26 + row * (ch + 2)
            done = n < 19
            today = n == 19
            fill = TEAL_PALE if done else (ORANGE_PALE if today else PAPER)
            stroke = ORANGE if today else SAND_MID
            cells += (
                f'<rect x="{x:.1f}" y="{y}" width="{cw}" height="{ch}" rx="2" fill="{fill}" '
                f'stroke="{stroke}" stroke-width="{1.4 if today else 0.8}"/>'
            )
            if done:
                cells += (
                    f'<path d="M{x + 3.2:.1f},{y + 7.8} L{x + 5.6:.1f},{y + 10.4} L{x + 9.8:.1f},{y + 4.6}" '
                    f'fill="none" stroke="{TEAL}" stroke-width="1.6" stroke-linecap="round" '
                    f'stroke-linejoin="round"/>'
                )
    calendar = f"""
<rect x="{cal_x + 1}" y="{cal_y + 3}" width="{cal_w}" height="{cal_h}" rx="6" fill="#B08850"
 fill-opacity="0.25" filter="url(#soft)"/>
<rect x="{cal_x}" y="{cal_y}" width="{cal_w}" height="{cal_h}" rx="6" fill="{PAPER}"
 stroke="{SAND_DARK}" stroke-width="1.2"/>
<path d="M{cal_x},{cal_y + 20} V{cal_y + 6} Q{cal_x},{cal_y} {cal_x + 6},{cal_y} H{cal_x + cal_w - 6}
 Q{cal_x + cal_w},{cal_y} {cal_x + cal_w},{cal_y + 6} V{cal_y + 20} Z" fill="{TEAL}"/>
<rect x="{cal_x + 22}" y="{cal_y - 5}" width="5" height="11" rx="2.5" fill="{NAVY}"/>
<rect x="{cal_x + cal_w - 27}" y="{cal_y - 5}" width="5" height="11" rx="2.5" fill="{NAVY}"/>
{cells}
"""
    body = tt_base() + f"""
{clock}
{text(64, 135, "45 min", 17, fill=NAVY, family=FONT_ROUND)}
{calendar}
{text(64, 272, "every day", 14, fill=TEAL, family=FONT_ROUND)}
"""
    return svg_doc(TT_W, TT_H, body)


def tt_course():
    steps = [(1, "Key"), (2, "Sentence"), (3, "Paragraph"), (4, "Game"), (5, "Result")]
    xs = [26, 102, 26, 102, 26]
    ys = [30, 82, 134, 186, 238]
    path = f"M{xs[0]},{ys[0]}"
    for i in range(1, len(xs)):
        my = (ys[i - 1] + ys[i]) / 2
        path += f" C{xs[i - 1]},{my} {xs[i]},{my} {xs[i]},{ys[i]}"
    body = tt_base() + f"""
<path d="{path}" fill="none" stroke="{ORANGE}" stroke-width="3" stroke-dasharray="1 6"
 stroke-linecap="round"/>
"""
    for i, (mode, label) in enumerate(steps):
        x, y = xs[i], ys[i]
        body += tile(x, y, 38, 36, False, SYMBOLS[mode](), s=1.15)
        body += (
            f'<circle cx="{x - 17}" cy="{y - 16}" r="7" fill="{ORANGE}" stroke="#FFFFFF" '
            f'stroke-width="1.2"/>' + text(x - 17, y - 12.6, str(i + 1), 9, fill="#FFFFFF")
        )
        lx = x + 23 if x < 64 else x - 23
        anchor = "start" if x < 64 else "end"
        body += text(lx, y + 4, label, 11, fill=NAVY, anchor=anchor,
                     extra='font-stretch="condensed"')
    return svg_doc(TT_W, TT_H, body)


# ---------------------------------------------------------------- rendering
def run(*args):
    subprocess.run(args, check=True)


def render(svg_text, out_png, work, name, keep_svg=None, opaque=True, colours=None, zoom=1):
    src = os.path.join(work, name + ".svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text)
    if keep_svg:
        shutil.copy(src, os.path.join(keep_svg, name + ".svg"))
    raw = os.path.join(work, name + ".raw.png")
    run("rsvg-convert", "-z", str(zoom), "-o", raw, src)
    args = ["convert", raw]
    if opaque:
        args += ["-background", CREAM, "-alpha", "remove", "-alpha", "off"]
    if colours:
        args += ["-dither", "FloydSteinberg", "-colors", str(colours)]
    args += ["-strip", "-define", "png:compression-level=9"]
    if opaque and not colours:
        out = "PNG24:" + out_png
    elif colours:
        out = "PNG8:" + out_png
    else:
        out = "PNG32:" + out_png
    run(*args, out)


PICTURES = {
    "ModeBar": lambda: mode_bar(False),
    "OptionsTile": options_tile,
    "AppIcon": app_icon,
    "Title": title_picture,
    "HelpButton": help_button,
    "BackReady": back_ready,
    "BackKeyboard": back_keyboard,
    "BackSentence": back_sentence,
    "BackParagraph": back_paragraph,
    "BackGame": back_game,
    "BattleArea": battle_area,
    "BackAddSel": back_add_sel,
    "qsTT_1": tt_posture,
    "qsTT_2": tt_home_row,
    "qsTT_3": tt_daily,
    "qsTT_4": tt_course,
}
# Pictures the program renders from SVG at its own scale: written as SVG, not rendered.
SVG_PICTURES = {
    "Hands": hands,
}
TRANSPARENT = {"AppIcon", "HelpButton"}
INDEXED = {"qsTT_1", "qsTT_2", "qsTT_3", "qsTT_4"}
# Every picture is drawn at 1x, 2x and 3x (Name.png, Name@2x.png, Name@3x.png): the
# program paints the copy that matches the screen's device pixel ratio, so the pictures
# stay as sharp as the text on high-density screens.
ZOOMS = (1, 2, 3)


def zoomed(name, zoom):
    return name if zoom == 1 else f"{name}@{zoom}x"


# The desktop's icon files, drawn from the same source as AppIcon: the scalable SVG and
# the 48 and 256 pixel PNGs that are installed under share/icons/hicolor.
DESKTOP_ICONS = os.path.normpath(os.path.join(HERE, "..", "..", "desktop", "icons"))
DESKTOP_ICON_NAME = "io.github.quillstroke.QuillStroke"


def write_desktop_icons(work):
    os.makedirs(DESKTOP_ICONS, exist_ok=True)
    svg = os.path.join(DESKTOP_ICONS, DESKTOP_ICON_NAME + ".svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(app_icon())
    for size in (48, 256):
        render(app_icon(), os.path.join(DESKTOP_ICONS, f"{DESKTOP_ICON_NAME}-{size}.png"),
               work, f"icon{size}", opaque=False, zoom=size / 64)
    print("drew the desktop icons")


def main(argv):
    keep_svg = None
    wanted = []
    i = 0
    while i < len(argv):
        if argv[i] == "--svg":
            keep_svg = argv[i + 1]
            os.makedirs(keep_svg, exist_ok=True)
            i += 2
        else:
            wanted.append(argv[i])
            i += 1
    for tool in ("rsvg-convert", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed: apt-get install librsvg2-bin imagemagick")
    os.makedirs(BITMAPS, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, make in PICTURES.items():
            if wanted and name not in wanted:
                continue
            for zoom in ZOOMS:
                render(make(), os.path.join(BITMAPS, zoomed(name, zoom) + ".png"), work,
                       zoomed(name, zoom), keep_svg if zoom == 1 else None,
                       opaque=name not in TRANSPARENT,
                       colours=256 if name in INDEXED else None, zoom=zoom)
                print("drew", zoomed(name, zoom))
            if name == "AppIcon":
                write_desktop_icons(work)
        for name, make in SVG_PICTURES.items():
            if wanted and name not in wanted:
                continue
            with open(os.path.join(BITMAPS, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(make())
            print("wrote", name)
        if not wanted or any(w.startswith("Button") or w == "ModeBar" for w in wanted):
            # The pressed pictures are cut from a pressed copy of the bar, so that the
            # pixels around each pressed face match the bar exactly. Button 0 sits one
            # pixel lower than the others, so the copy is one row taller.
            for zoom in ZOOMS:
                pressed = os.path.join(work, f"pressed{zoom}.png")
                render(mode_bar(True, BAR_H + 1), pressed, work, zoomed("ModeBarPressed", zoom),
                       keep_svg if zoom == 1 else None, zoom=zoom)
                for n, (left, top, _w, _h) in enumerate(AREAS):
                    out = os.path.join(BITMAPS, zoomed(f"Button{n}P", zoom) + ".png")
                    crop = (f"{PRESSED_WIDTHS[n] * zoom}x{36 * zoom}"
                            f"+{left * zoom}+{top * zoom}")
                    run("convert", pressed, "-crop", crop, "+repage", "-strip", "PNG24:" + out)
                    print("drew", zoomed(f"Button{n}P", zoom))


if __name__ == "__main__":
    main(sys.argv[1:])
