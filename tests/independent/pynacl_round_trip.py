#!/usr/bin/python3
"""PyNaCl, from docs/format.md alone, opens the sealed blocks the tool writes,
and the tool opens the sealed blocks PyNaCl writes; a changed block is refused
by both.

    pynacl_round_trip.py MARROWVANE
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sealed_form  # noqa: E402

TEXT = "Dear Anna,\n\nПривет, 世界 🙂 — café\nlast line\n"
PASSPHRASE = "Grüße aus Köln"
ENV = dict(os.environ, LC_ALL="C.UTF-8")


def tool(marrowvane, *arguments, stdin):
    return subprocess.run([marrowvane, *arguments], input=stdin, capture_output=True, env=ENV, check=False)


def expect(condition, what):
    if not condition:
        raise SystemExit("FAILED: " + what)


def changed(block):
    """The block with its first armour character after the header replaced."""
    lines = block.split("\r\n")
    armour = lines[2]
    lines[2] = armour[:20] + ("A" if armour[20] != "A" else "B") + armour[21:]
    return "\r\n".join(lines)


def refuses(block, passphrase):
    try:
        sealed_form.open_block(block, passphrase)
    except (SystemExit, Exception):
        return True
    return False


def main(marrowvane):
    with tempfile.TemporaryDirectory() as folder:
        passphrase_file = os.path.join(folder, "passphrase")
        with open(passphrase_file, "w", encoding="utf-8") as file:
            file.write(PASSPHRASE + "\n")
        passphrase = sealed_form.read_passphrase(passphrase_file)

        written = tool(marrowvane, "encrypt", "--form", "sealed", "--passphrase-file", passphrase_file,
                       "--id", "Anna", stdin=TEXT.encode("utf-8"))
        expect(written.returncode == 0, "the tool encrypts: " + written.stderr.decode())
        block = written.stdout.decode("ascii").replace("\n", "\r\n")
        expect(block.startswith("*** Begin Marrowvane Message ***    Anna\r\n        V 004.000.000\r\n"),
               "the tool's block begins as the document says")
        opened = sealed_form.open_block(block, passphrase)
        expect(opened == TEXT.replace("\n", "\r\n").encode("utf-8"), "PyNaCl opens the tool's block")
        expect(refuses(changed(block), passphrase), "PyNaCl refuses the tool's block changed")

        key = sealed_form.passphrase_key(passphrase, 65536, 3)
        *_, data = sealed_form.sealed_message(sealed_form.text_lines(TEXT.encode("utf-8")), key, 65536, 3,
                                              os.urandom(32), os.urandom(24), os.urandom(24))
        theirs = "\r\n".join(sealed_form.block_lines(sealed_form.armour_of(data), None)) + "\r\n"
        read = tool(marrowvane, "decrypt", "--passphrase-file", passphrase_file, stdin=theirs.encode("ascii"))
        expect(read.returncode == 0, "the tool opens PyNaCl's block: " + read.stderr.decode())
        expect(read.stdout.decode("utf-8") == TEXT, "the tool gives PyNaCl's text back")
        refused = tool(marrowvane, "decrypt", "--passphrase-file", passphrase_file,
                       stdin=changed(theirs).encode("ascii"))
        expect(refused.returncode == 5 and refused.stdout == b"", "the tool refuses PyNaCl's block changed")
    print("PyNaCl and the tool read each other's sealed blocks")


if __name__ == "__main__":
    main(sys.argv[1])
