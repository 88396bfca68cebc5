#!/usr/bin/python3
"""The sealed form written and read by PyNaCl from docs/format.md alone.

    sealed_form.py seal PASSPHRASE_FILE [IDENTIFICATION] < text > block
    sealed_form.py open PASSPHRASE_FILE < block > text
    sealed_form.py vector PASSPHRASE_FILE MEMORY_KIB PASSES [IDENTIFICATION] < text

Texts are UTF-8, passphrases Windows-1252 (their file holds them in UTF-8 on
the first line). `vector` seals with fixed values in place of the random ones
and prints every intermediate value in the vectors' format.
"""
import base64
import os
import struct
import sys

from nacl import bindings, pwhash

SALT = b"Marrowvane seal1"
BEGIN = "*** Begin Marrowvane Message ***"
END = "*** End Marrowvane Message"
VERSION = "V 004.000.000"
ALPHABET = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")


def passphrase_key(passphrase, memory_kib, passes):
    return pwhash.argon2id.kdf(32, passphrase, SALT, opslimit=passes, memlimit=memory_kib * 1024)


def seal(key, nonce, plain, header):
    return bindings.crypto_aead_xchacha20poly1305_ietf_encrypt(plain, header, nonce, key)


def sealed_message(text, key, memory_kib, passes, content_key, key_nonce, message_nonce):
    header = struct.pack(">BIIB", 4, memory_kib, passes, 1)
    sealed_key = seal(key, key_nonce, content_key, header)
    sealed_text = seal(content_key, message_nonce, text, header)
    return header, sealed_key, sealed_text, header + key_nonce + sealed_key + message_nonce + sealed_text


def block_lines(armour, identification):
    begin = BEGIN + ("    " + identification[:56] if identification else "")
    lines = [begin, " " * 8 + VERSION]
    lines += [armour[i:i + 70] for i in range(0, len(armour), 70)]
    return lines + [END + " ***"]


def armour_of(data):
    return base64.b64encode(data).decode("ascii").rstrip("=")


def text_lines(data):
    """The text's lines, each followed by CR LF."""
    lines = data.decode("utf-8").replace("\r\n", "\n").replace("\r", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def read_passphrase(path):
    with open(path, encoding="utf-8") as file:
        return file.readline().rstrip("\r\n").encode("cp1252")


def open_block(text, passphrase):
    begin = text.index(BEGIN)
    version_line_end = text.index("\n", text.index(".000", text.index("\n", begin)))
    version_line = text[text.rindex("\n", 0, version_line_end - 1) + 1:version_line_end]
    if VERSION not in version_line:
        raise SystemExit("not a sealed block")
    armour = "".join(c for c in text[version_line_end:text.index(END, version_line_end)] if c in ALPHABET)
    data = base64.b64decode(armour + "=" * (-len(armour) % 4), validate=True)
    form, memory_kib, passes, count = struct.unpack(">BIIB", data[:10])
    if form != 4 or count < 1:
        raise SystemExit("not a sealed message")
    if memory_kib > 1024 * 1024 or passes > 10:
        raise SystemExit("the block asks for too much memory or time")
    header = data[:10]
    key = passphrase_key(passphrase, memory_kib, passes)
    keys_end = 10 + 72 * count
    for place in range(10, keys_end, 72):
        nonce, sealed_key = data[place:place + 24], data[place + 24:place + 72]
        try:
            content_key = bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(sealed_key, header, nonce, key)
        except Exception:
            continue
        message = data[keys_end:]
        return bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(message[24:], header, message[:24], content_key)
    raise SystemExit("no passphrase opens it, or it was changed")


def main(arguments):
    command, passphrase = arguments[0], read_passphrase(arguments[1])
    if command == "open":
        sys.stdout.buffer.write(open_block(sys.stdin.buffer.read().decode("ascii"), passphrase))
        return
    if command == "seal":
        identification = arguments[2] if len(arguments) > 2 else None
        text = text_lines(sys.stdin.buffer.read())
        key = passphrase_key(passphrase, 65536, 3)
        *_, data = sealed_message(text, key, 65536, 3, os.urandom(32), os.urandom(24), os.urandom(24))
        sys.stdout.write("\r\n".join(block_lines(armour_of(data), identification)) + "\r\n")
        return
    if command == "vector":
        memory_kib, passes = int(arguments[2]), int(arguments[3])
        identification = arguments[4] if len(arguments) > 4 else None
        text = text_lines(sys.stdin.buffer.read())
        content_key = bytes(range(0x20, 0x40))
        key_nonce = bytes(range(0x40, 0x58))
        message_nonce = bytes(range(0x60, 0x78))
        key = passphrase_key(passphrase, memory_kib, passes)
        header, sealed_key, sealed_text, data = sealed_message(
            text, key, memory_kib, passes, content_key, key_nonce, message_nonce)
        armour = armour_of(data)
        fields = [("passphrase", passphrase.decode("cp1252")), ("passphrase bytes", passphrase.hex())]
        if identification:
            fields.append(("identification", identification))
        fields += [("text", text.hex()), ("memory", str(memory_kib)), ("passes", str(passes)),
                   ("salt", SALT.hex()), ("key", key.hex()), ("header", header.hex()),
                   ("content key", content_key.hex()), ("key nonce", key_nonce.hex()),
                   ("sealed content key", sealed_key.hex()), ("message nonce", message_nonce.hex()),
                   ("sealed message", sealed_text.hex()), ("sealed", data.hex()), ("armour", armour)]
        fields += [("block", line) for line in block_lines(armour, identification)]
        for name, value in fields:
            sys.stdout.write(f"{name} = {value}\n")
        return
    raise SystemExit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv[1:])
