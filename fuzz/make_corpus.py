#!/usr/bin/env python3
"""Rebuilds the seed corpus in fuzz/corpus/ from the shipped practice files.

Run from the repository root: python3 fuzz/make_corpus.py. Each seed is cut to a
couple of KiB so the corpus stays small; libFuzzer grows its own copy while it runs.
Seeds it does not make (inputs that once found a fault) are left in place.
"""
import os
import sqlite3
import tempfile

DATA = "content/data"
OUT = "fuzz/corpus"
CUT = 1024


def shipped(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def put(target, name, data):
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    levels = ["sentence0.QSD", "golden.QSD", "proverb.QSD", "game.QSD"]
    texts = sorted(n for n in os.listdir(DATA) if n.endswith(".QSL"))
    korean = next(n for n in texts if not n.isascii())

    # Practice files: shipped lines, plus the line-end and encoding corners.
    for name in levels:
        put("fuzz_practice_files", name.lower(), shipped(name)[:CUT])
    put("fuzz_practice_files", "korean", shipped(korean)[:CUT])
    put("fuzz_practice_files", "line_ends", b"a\r\nb\rc\nd\r\r\ne\r")
    put("fuzz_practice_files", "bad_bytes", b"\xb0\r\n\xb0\xa1\xff\x00x\x81")

    # Long texts: first byte even = a file for readLongText, odd = raw UTF-16.
    for i, name in enumerate(texts):
        put("fuzz_display_lines", "text%d" % i, b"\x00" + shipped(name)[:CUT])
    hangul = shipped(korean)[:300].decode("cp949", "replace")
    put("fuzz_display_lines", "raw", b"\x01" + hangul.encode("utf-16-le"))

    # Judges: a provider stream; any bytes do, a few seeds of different lengths.
    put("fuzz_judges", "short", bytes(range(0, 64)))
    put("fuzz_judges", "long", shipped("sentence0.QSD")[:512])

    # Hangul composer: words typed on the two-set layout, with Backspace (0x08),
    # flush (0x00) and reset (0x01).
    put("fuzz_hangul_composer", "words", b"dkssudgktpdy rkskekfk\x00")
    put("fuzz_hangul_composer", "backspace", b"rk\x08\x08\x08gks\x08rmf\x01Rkf, 1!")

    # Settings store: a small store as the program writes it, and not-a-store files.
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "QStroke.sqlite3")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=512")
        db.execute("CREATE TABLE IF NOT EXISTS settings("
                   "section TEXT NOT NULL COLLATE NOCASE, "
                   "key TEXT NOT NULL COLLATE NOCASE, "
                   "value TEXT NOT NULL, "
                   "PRIMARY KEY(section, key))")
        db.executemany("INSERT INTO settings VALUES(?, ?, ?)",
                       [("Options", "Sound", "1"), ("user1", "Name", "kim")])
        db.commit()
        db.execute("VACUUM")
        db.close()
        with open(path, "rb") as f:
            store = f.read()
    put("fuzz_settings_store", "store", store)
    put("fuzz_settings_store", "text", shipped("sentence0.QSD")[:200])
    put("fuzz_settings_store", "header_only", store[:100])


if __name__ == "__main__":
    main()
