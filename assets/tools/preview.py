#!/usr/bin/env python3
"""Shows the pictures the way the program uses them, for judging them by eye.

Writes, into the folder given (default /tmp/quill-stroke-preview):
  window.png   the main window with mode bar, options panel, bottom bar and a page
  pages.png    every page background with stand-ins for its controls and sample text
  sheet.png    a contact sheet of every picture at its own size (ImageMagick montage)

    python3 assets/tools/preview.py [OUT_DIR]

The controls are only rough stand-ins at their designed places (twips / 15); fonts
are the metric twins of the program's (Nimbus Sans for Arial, Nimbus Mono for Courier).
Needs rsvg-convert and ImageMagick, like make_pictures.py.
"""
import base64
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BITMAPS = os.path.normpath(os.path.join(HERE, "..", "bitmaps"))
ARIAL = "Nimbus Sans"
COURIER = "Nimbus Mono PS"


def img(name, x, y):
    # Embedded, because the renderer refuses files outside the document's own folder.
    path = os.path.join(BITMAPS, name + ".png")
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    w, h = struct.unpack(">II", open(path, "rb").read()[16:24])
    return (f'<image href="data:image/png;base64,{data}" x="{x}" y="{y}" width="{w}" '
            f'height="{h}"/>')


def label(x, y, s, size=13, fill="#000", weight="normal", family=ARIAL, anchor="start"):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (
        f'<text x="{x}" y="{y + size}" font-family="{family}" font-size="{size}" '
        f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}">{s}</text>'
    )


def button(x, y, w, h, caption, size=13):
    return (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" fill="#EDEDED" stroke="#8A8A8A"/>'
        + label(x + w / 2, y + (h - size) / 2 - 1, caption, size, anchor="middle")
    )


def box(x, y, w, h, fill="#FFFFFF", stroke="#8A8A8A"):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{stroke}"/>'


def listbox(x, y, w, h, items, sel=0):
    s = box(x, y, w, h)
    for i, it in enumerate(items):
        if 3 + i * 16 + 16 > h:
            break
        if i == sel:
            s += f'<rect x="{x + 1}" y="{y + 2 + i * 16}" width="{w - 2}" height="16" fill="#3875D7"/>'
        s += label(x + 4, y + 3 + i * 16, it, 13, fill="#FFF" if i == sel else "#000")
    return s


def page_ready(n=0):
    titles = ["you must right a posture.", "Let't use of all fingers",
              "Keep on exercising of keyboard is good.",
              "Typing exercise of Quill-Stroke Ver 1.01 is being progress."]
    body = [
        "You can feel tired easily because of simple repeat work that keyboard",
        "exercise of use finger_a wrist_an elbow and shoulder. But if you have",
        "right posture then this tiredness minimize.",
        "",
        "Elbow position is good that make horizontality or higher with keyboard.",
        "It is good that have a space between you and keyboard for wrist",
        "convenience.",
    ]
    s = img("BackReady", 0, 0) + img(f"qsTT_{n + 1}", 5, 21)
    s += label(165, 21, titles[n], 15, fill="#008080", weight="bold")
    for i, line in enumerate(body):
        s += label(165, 46 + i * 16, line, 13)
    s += button(356, 310, 83, 19, "Before") + button(443, 310, 83, 19, "Next")
    return s


def page_keyboard():
    s = img("BackKeyboard", 0, 0)
    rows = [(87, 3, 14), (115, 3, 14), (143, 3, 13), (171, 3, 12)]
    for y, x0, n in rows:
        for i in range(n):
            s += f'<rect x="{x0 + 4 + i * 37}" y="{y}" width="33" height="26" rx="3" fill="#FFFFFF" stroke="#7A7A7A"/>'
    s += '<rect x="133" y="199" width="264" height="26" rx="3" fill="#FFFFFF" stroke="#7A7A7A"/>'
    s += label(265, 10, "F", 35, weight="bold", anchor="middle")
    s += box(308, 62, 224, 20, fill="none", stroke="#000")
    s += label(420, 64, "LEFTHAND FIRST FINGER", 16, fill="#008080", weight="bold", anchor="middle")
    s += label(374, 10, "Right", 13) + label(474, 10, "12", 13, anchor="end")
    s += label(374, 26, "Wrong", 13) + label(474, 26, "3", 13, anchor="end")
    s += listbox(395, 236, 139, 98, ["Home row keys", "Upper row keys", "Lower row keys",
                                      "Number keys", "All letters"])
    for cx in (170, 200, 230, 300, 330, 360):
        s += f'<ellipse cx="{cx}" cy="285" rx="11" ry="30" fill="#F2C9A0" stroke="#B07850"/>'
    return s


def page_sentence():
    s = img("BackSentence", 0, 0)
    s += label(21, 37, "o o o x o o o o", 13, fill="#FF0000", family=COURIER)
    s += label(21, 66, "A bird in the hand is worth two in the bush.", 13, family=COURIER)
    s += box(21, 115, 500, 24, fill="#E0E0E0", stroke="none")
    s += label(24, 119, "A bird in the hamd is", 13, family=COURIER)
    s += listbox(243, 190, 278, 130, [
        "Basic short sentence exercise", "Lefthand  upper row short sentence exercise",
        "second finger short sentence exercise", "Righthand upper row short sentence exercise",
        "Lefthand lower row short sentence exercise", "Righthand lower row short sentence exercise",
        "Short sentence exercise with golden saying", "Short sentence exercise with proverb"], 0)
    return s


def page_paragraph():
    s = img("BackParagraph", 0, 0)
    lines = ["It was the best of times, it was the worst of times, it was the age of",
             "wisdom, it was the age of foolishness, it was the epoch of belief, it",
             "was the epoch of incredulity, it was the season of Light, it was the",
             "season of Darkness, it was the spring of hope, it was the winter of",
             "despair, we had everything before us, we had nothing before us."]
    for i, y in enumerate((21, 43, 66, 89, 112)):
        s += label(17, y + 2, lines[i], 13, family=COURIER)
    for i, y in enumerate((165, 191, 217, 243, 269)):
        s += box(23, y, 499, 26, fill="#E0E0E0", stroke="none")
        if i == 0:
            s += label(26, y + 5, "It was the best of times, it was", 13, family=COURIER)
    s += button(405, 302, 117, 29, "Select Sample.")
    return s


def page_game():
    s = img("BackGame", 0, 0)
    words = [(60, 40, "keyboard", "#000080"), (200, 90, "quill", "#000050"),
             (320, 60, "typing", "#00005F"), (120, 170, "magic", "#800080"),
             (260, 210, "shield", "#0000FF"), (380, 150, "grey", "#C0C0C0"),
             (40, 240, "home", "#008000")]
    for x, y, w, c in words:
        s += label(x, y, w, 16, fill=c)
    s += listbox(449, 6, 84, 98, [f"{n}Level" for n in range(10, 0, -1)], 9)
    s += box(448, 177, 85, 20) + label(530, 179, "1250", 16, weight="bold", anchor="end")
    s += button(448, 198, 85, 21, "Score", 15) + button(447, 287, 87, 23, "Start (S)", 15)
    s += label(7, 291, "SHIELD", 13) + label(64, 293, "10", 13)
    s += box(113, 292, 328, 15, fill="#FFFFFF")
    s += '<rect x="114" y="293" width="260" height="13" fill="#06B025"/>'
    s += box(5, 316, 154, 19) + label(9, 318, "typing", 13)
    s += label(167, 317, "Speed up! The invaders come faster.", 13, fill="#008080")
    return s


def page_add_sel():
    return img("BackAddSel", 0, 0) + "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="#FF00FF" '
        f'stroke-dasharray="2 2"/>'
        for x, y, w, h in ((104, 120, 81, 83), (232, 120, 77, 83), (357, 124, 80, 75)))


def title_with_controls():
    s = img("Title", 0, 0)
    s += box(268, 202, 121, 24) + label(272, 207, "Minji", 13)
    s += button(268, 227, 120, 20, "Ok ! (Enter)") + button(268, 249, 120, 18, "New ! (U)")
    return s


def about_box():
    # 388 x 355, the title picture at (-5, -5) cut to 270 high.
    s = '<rect width="388" height="355" fill="#D4D0C8"/>'
    s += '<svg x="0" y="0" width="392" height="265" viewBox="5 5 392 265">' + img("Title", 0, 0) + "</svg>"
    s += label(26 + 317 / 2, 269, "Typing Tutor software Quill-Stroke 1.01", 13, anchor="middle")
    s += '<rect x="334" y="222" width="44" height="36" fill="#D4D0C8" stroke="#808080"/>'
    s += img("HelpButton", 336, 223)
    return s


def window(page_svg):
    w, h = 704, 470
    s = f'<rect width="{w}" height="{h}" fill="#FEF6E4"/>'
    s += img("ModeBar", 0, 0)
    x = 632
    while x <= w:
        s += f'<svg x="{x}" y="0" width="97" height="36" viewBox="535 0 97 36">{img("ModeBar", 0, 0)}</svg>'
        x += 97
    s += img("Button2P", 113, 0)
    s += label(w - 5 + 2, 16, "Minji", 16, fill="#C0C0C0", weight="bold", anchor="end")
    s += label(w - 5, 14, "Minji", 16, fill="#000", weight="bold", anchor="end")
    panel_x = w - 68
    y = 36
    while y < h - 31:
        s += img("OptionsTile", panel_x + 1, y)
        y += 48
    s += f'<rect x="{panel_x}" y="36" width="68" height="{h - 67}" fill="none" stroke="#808080"/>'
    s += button(panel_x + 2, 40, 65, 21, "Info")
    s += label(panel_x + 4, 83, "Retry", 13) + box(panel_x + 34, 97, 28, 20) + label(
        panel_x + 60, 100, "1", 13, anchor="end")
    s += label(panel_x + 4, 121, "Sound", 13) + box(panel_x + 48, 131, 13, 13)
    s += f'<rect x="0" y="{h - 31}" width="{w}" height="31" fill="#000"/>'
    s += label(4, h - 28, "Be skilled of keyboard through key positon words and proverb.", 12,
               fill="#80FF80")
    s += f'<svg x="{(panel_x - 540) / 2:.0f}" y="{36 + (h - 67 - 340) / 2:.0f}" width="540" height="340">{page_svg}</svg>'
    return w, h, s


def render(w, h, body, out):
    src = out + ".svg"
    with open(src, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{body}</svg>')
    subprocess.run(["rsvg-convert", "-o", out, src], check=True)
    os.remove(src)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/quill-stroke-preview"
    os.makedirs(out, exist_ok=True)
    w, h, s = window(page_sentence())
    render(w, h, s, os.path.join(out, "window.png"))
    pages = [page_ready(0), page_ready(1), page_ready(2), page_ready(3), page_keyboard(),
             page_sentence(), page_paragraph(), page_game(), page_add_sel()]
    body = ""
    for i, p in enumerate(pages):
        body += f'<svg x="{(i % 2) * 548}" y="{(i // 2) * 348}" width="540" height="340">{p}</svg>'
    body += f'<svg x="548" y="{4 * 348}" width="397" height="275">{title_with_controls()}</svg>'
    body += f'<svg x="0" y="{5 * 348}" width="388" height="355">{about_box()}</svg>'
    render(1088, 5 * 348 + 360, body, os.path.join(out, "pages.png"))
    # The 1x copies: the 2x and 3x copies are the same pictures drawn denser.
    names = sorted(f for f in os.listdir(BITMAPS) if f.endswith(".png") and "@" not in f)
    subprocess.run(["montage", "-label", "%t\\n%wx%h", "-pointsize", "10", "-background", "#B8B8B8",
                    "-geometry", "+6+6", "-tile", "6x"]
                   + [os.path.join(BITMAPS, n) for n in names] + [os.path.join(out, "sheet.png")],
                   check=True)
    print("wrote", out)


if __name__ == "__main__":
    main()
