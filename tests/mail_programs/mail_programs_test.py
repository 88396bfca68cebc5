#!/usr/bin/env python3
"""Message blocks put through the real mail programs of a Debian system.

Each case is one program with its options, as a mail user meets it: a mail
filter, a MIME encoding read back, an HTML mail rendered to text, a paragraph
filler, an editor's fill, a pager or terminal whose screen is copied, a reply
quoted by a mail reader. Every message's mail goes through it, and the tool
must print the message byte for byte. Every damaged case must be refused with
the status of a damaged message and print nothing, a damaged sealed block as
one that no passphrase opens; no run may print anything but the message with
status 0.

Usage: mail_programs_test.py MARROWVANE
"""

import email
import email.policy
import html
import os
import shutil
import subprocess
import sys
import tempfile
import time
from email.message import EmailMessage

NO_PASSPHRASE_FITS = 5
DAMAGED_MESSAGE = 15
TOOL = os.path.abspath(sys.argv[1]) if len(sys.argv) == 2 else sys.exit(__doc__)
WORK = tempfile.mkdtemp(prefix="mv-mail-programs-")
# Every program runs in our own locale and home, with no configuration of the machine's.
ENVIRONMENT = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": WORK, "LC_ALL": "C.UTF-8",
               "LANG": "C.UTF-8", "TZ": "UTC", "TERM": "xterm-256color", "MARROWVANE_DATA_DIR": WORK}
TMUX = ["tmux", "-L", f"mv-mail-programs-{os.getpid()}", "-f", "/dev/null"]
KEY = os.path.join(WORK, "key")


def run(command, given=b"", check=True):
    done = subprocess.run(command, input=given, capture_output=True, env=ENVIRONMENT, cwd=WORK, timeout=60)
    if check and done.returncode != 0:
        raise RuntimeError(f"{command[0]} ended with {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done


def write(name, data):
    path = os.path.join(WORK, name)
    with open(path, "wb") as file:
        file.write(data)
    return path


def read(name):
    with open(os.path.join(WORK, name), "rb") as file:
        return file.read()


# --- The messages and their mails ------------------------------------------

def letter():
    words = "the of meeting noon tomorrow Bob Alice letter paper station river + / > | ***".split()
    return "".join(" ".join(words[(line * 7 + i * 3) % len(words)] for i in range(12)) + "\n"
                   for line in range(30))


MESSAGES = {
    "a letter of 30 lines": (letter(), []),
    "one short line": ("meet me at noon\n", []),
    "Western European": ("Grüße aus Köln!\n\nDer Kaffee kostet 5 € – très bien.\n", ["--id", "Bob"]),
    "Unicode": ("Привет, Боб!\n日本語 😀\n", ["--unicode"]),
    "the letter, sealed": (letter() + "Привет, Боб!\n", ["--form", "sealed"]),
}


def mail(block, body_prefix=""):
    """A mail as it arrives, the block in its body between a greeting and a signature."""
    body = "Hi Bob,\n\n" + block + "\n-- \nAlice\n"
    body = "".join(body_prefix + line + "\n" for line in body.split("\n")[:-1])
    return ("From alice@example.org Sat Jan  2 10:00:00 2027\nFrom: Alice <alice@example.org>\n"
            "To: Bob <bob@example.org>\nSubject: our plans\nDate: Sat, 2 Jan 2027 10:00:00 +0000\n"
            "Message-ID: <1@example.org>\nMIME-Version: 1.0\nContent-Type: text/plain; charset=us-ascii\n\n"
            + body).encode()


def body_of(mail_bytes):
    return mail_bytes.split(b"\n\n", 1)[1]


# --- Programs ------------------------------------------------------------

def pipe(*command):
    return lambda text: run(list(command), text).stdout


def quoted(text):
    return b"".join(b"> " + line for line in body_of(text).splitlines(keepends=True))


def mime(encoding, then=None):
    def through(text):
        message = EmailMessage()
        message["From"], message["To"], message["Subject"] = "alice@example.org", "bob@example.org", "plans"
        message.set_content(body_of(text).decode(), charset="utf-8", cte=encoding)
        sent = message.as_bytes(policy=email.policy.SMTP)
        assert encoding.encode() in sent
        read_back = email.message_from_bytes(sent, policy=email.policy.default).get_content().encode()
        return then(read_back) if then else read_back
    return through


def html_mail(*renderer):
    """The body as a mail program writes an HTML mail, each line ended by <br>, rendered back to text."""
    def through(text):
        lines = body_of(text).decode().split("\n")[:-1]
        page = ("<html><body><div>" + "<br>\n".join(html.escape(line).replace("  ", "&nbsp; ") for line in lines)
                + "</div></body></html>\n").encode()
        # A renderer that reads no standard input is given the page as a file.
        path = write("mail.html", page)
        return run([path if argument == "FILE" else argument for argument in renderer], page).stdout
    return through


def vim_format(width, reply=True):
    def through(text):
        path = write("vim.txt", quoted(text) if reply else text)
        run(["vim", "-Es", "-u", "NONE", "-i", "NONE", "-c", f"set tw={width} fo=tcq", "-c", "normal gggqG",
             "-c", "wq", path])
        return read("vim.txt")
    return through


def emacs_fill(width, reply=True):
    def through(text):
        path = write("emacs.txt", quoted(text) if reply else text)
        run(["emacs", "-Q", "--batch", path, "--eval",
             f"(progn (setq fill-column {width}) (fill-region (point-min) (point-max)) (save-buffer))"])
        return read("emacs.txt")
    return through


def fmt_reply(width):
    return lambda text: run(["fmt", "-w", str(width)], quoted(text)).stdout


def par_reply(width):
    return lambda text: run(["par", str(width)], quoted(text)).stdout


def wait_for(condition, what):
    deadline = time.monotonic() + 15
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError(f"gave up waiting for {what}")
        time.sleep(0.1)


def start_session(arguments):
    # The server of the case before may still be ending: a new one then fails to start.
    for attempt in range(10):
        if run(TMUX + ["new-session", "-d"] + arguments, check=False).returncode == 0:
            return
        time.sleep(0.2)
    raise RuntimeError("tmux did not start")


def screen(command, columns, keys=(), rows=250):
    """What a terminal of `columns` shows of `command`, as tmux copies it from the screen."""
    start_session(["-x", str(columns), "-y", str(rows), command])
    try:
        capture = lambda: run(TMUX + ["capture-pane", "-p", "-S", "0", "-E", "-"]).stdout
        wait_for(lambda: b"our plans" in capture(), "the program's screen")
        for key in keys:
            run(TMUX + ["send-keys", key])
        wait_for(lambda: b"End Marrowvane" in capture(), "the block on the screen")
        time.sleep(0.3)  # the rest of the page
        return capture()
    finally:
        run(TMUX + ["kill-server"], check=False)


MUTT_CONFIG = """set pager_index_lines=0
set markers=yes
set pager_stop=yes
set help=no
set mbox_type=mbox
set folder={work}
set include=yes
set fast_reply=yes
set edit_headers=no
set attribution="Alice wrote:"
set editor="cp %s {work}/reply.txt; true"
"""


def mutt_config():
    return write("muttrc", MUTT_CONFIG.format(work=WORK).encode())


def mutt_pager(program, columns, flowed=False):
    def through(text):
        if flowed:
            text = text.replace(b"charset=us-ascii", b"charset=us-ascii; format=flowed")
            # RFC 3676: a line that begins with a space, "From " or ">" is space-stuffed.
            head, body = text.split(b"\n\n", 1)
            body = b"".join(b" " + line if line.startswith((b" ", b"From ", b">")) else line
                            for line in body.splitlines(keepends=True))
            text = head + b"\n\n" + body
        mbox = write("mbox", text + b"\n")
        return screen(f"{program} -n -F {mutt_config()} -f {mbox}", columns, keys=["Enter"])
    return through


def mutt_reply(program):
    def through(text):
        mbox = write("mbox", text + b"\n")
        reply = os.path.join(WORK, "reply.txt")
        if os.path.exists(reply):
            os.remove(reply)
        start_session(["-x", "80", "-y", "50", f"{program} -n -F {mutt_config()} -f {mbox}"])
        try:
            time.sleep(0.5)
            wait_for(lambda: b"our plans" in run(TMUX + ["capture-pane", "-p"]).stdout, "the index")
            run(TMUX + ["send-keys", "r"])
            wait_for(lambda: os.path.exists(reply) and b"End Marrowvane" in read("reply.txt"), "the reply")
        finally:
            run(TMUX + ["kill-server"], check=False)
        return read("reply.txt")
    return through


def alpine_viewer(columns):
    """Alpine's message viewer at `columns`, its screen copied, past its greeting on a first start."""
    def through(text):
        mbox = write("mbox", text + b"\n")
        pinerc = write("pinerc", b"")
        start_session(["-x", str(columns), "-y", "250", f"alpine -p {pinerc} -i -f {mbox}"])
        try:
            capture = lambda: run(TMUX + ["capture-pane", "-p", "-S", "0", "-E", "-"]).stdout
            wait_for(lambda: b"GREETING TEXT" in capture() or b"our plans" in capture(), "alpine's first screen")
            if b"GREETING TEXT" in capture():
                run(TMUX + ["send-keys", "E"])
            wait_for(lambda: b"our plans" in capture(), "alpine's index")
            run(TMUX + ["send-keys", "Enter"])
            wait_for(lambda: b"End Marrowvane" in capture(), "the block in alpine's viewer")
            time.sleep(0.3)
            return capture()
        finally:
            run(TMUX + ["kill-server"], check=False)
    return through


def shown_by(command, columns):
    def through(text):
        path = write("shown.txt", text)
        return screen(f"{command} {path}", columns)
    return through


# --- The table ------------------------------------------------------------

# (what the user did, the programs it needs, how)
CASES = [
    ("formail -rk: a reply's header, the body kept", ["formail"], pipe("formail", "-rk")),
    ("reformail -a: a header added by a filter", ["reformail"], pipe("reformail", "-a", "X-Filtered: yes")),
    ("Python's email: quoted-printable, read back", ["python3"], mime("quoted-printable")),
    ("Python's email: base64, read back", ["python3"], mime("base64")),
    ("quoted-printable read back, quoted \"> \", fmt -w 72", ["fmt"],
     mime("quoted-printable", lambda text: run(["fmt", "-w", "72"], b"".join(
         b"> " + line for line in text.splitlines(keepends=True))).stdout)),
    ("HTML mail rendered by w3m -dump", ["w3m"], html_mail("w3m", "-dump", "-T", "text/html", "-cols", "80")),
    ("HTML mail rendered by lynx -dump", ["lynx"], html_mail("lynx", "-dump", "-stdin", "-width=80", "-nolist")),
    ("HTML mail rendered by html2text", ["html2text"], html_mail("html2text", "-width", "80")),
    ("HTML mail rendered by pandoc -t plain", ["pandoc"], html_mail("pandoc", "-f", "html", "-t", "plain")),
    ("HTML mail rendered by elinks -dump", ["elinks"], html_mail("elinks", "-dump", "-dump-width", "80", "FILE")),
    ("HTML mail rendered by links -dump", ["links"], html_mail("links", "-dump", "-width", "80", "FILE")),
    ("fmt -w 72", ["fmt"], pipe("fmt", "-w", "72")),
    ("fmt -w 40", ["fmt"], pipe("fmt", "-w", "40")),
    ("fmt -w 120", ["fmt"], pipe("fmt", "-w", "120")),
    ("a reply quoted \"> \", fmt -w 72", ["fmt"], fmt_reply(72)),
    ("par 72", ["par"], pipe("par", "72")),
    ("a reply quoted \"> \", par 72", ["par"], par_reply(72)),
    ("a reply quoted \"> \", par 50", ["par"], par_reply(50)),
    ("fold -w 60", ["fold"], pipe("fold", "-w", "60")),
    ("fold -w 30", ["fold"], pipe("fold", "-w", "30")),
    ("fold -s -w 40", ["fold"], pipe("fold", "-s", "-w", "40")),
    ("Vim: gq at textwidth 72 on a quoted reply", ["vim"], vim_format(72)),
    ("Vim: gq at textwidth 50 on the mail", ["vim"], vim_format(50, reply=False)),
    ("Emacs: fill-region at fill-column 72 on a quoted reply", ["emacs"], emacs_fill(72)),
    ("Emacs: fill-region at fill-column 40 on the mail", ["emacs"], emacs_fill(40, reply=False)),
    ("mutt: the pager's screen at 60 columns, copied", ["mutt", "tmux"], mutt_pager("mutt", 60)),
    ("mutt: the pager at 60 columns, a format=flowed mail", ["mutt", "tmux"], mutt_pager("mutt", 60, flowed=True)),
    ("neomutt: the pager's screen at 60 columns, copied", ["neomutt", "tmux"], mutt_pager("neomutt", 60)),
    ("mutt: a reply quoting the mail", ["mutt", "tmux"], mutt_reply("mutt")),
    ("neomutt: a reply quoting the mail", ["neomutt", "tmux"], mutt_reply("neomutt")),
    ("alpine: the viewer's screen at 60 columns, copied", ["alpine", "tmux"], alpine_viewer(60)),
    ("less: the screen at 60 columns, copied", ["less", "tmux"], shown_by("less", 60)),
    ("cat in a terminal of 50 columns, copied", ["tmux"], shown_by("sh -c 'cat \"$0\"; sleep 60'", 50)),
    ("s-nail: print", ["s-nail"],
     lambda text: run(["s-nail", "-n", "-N", "-R", "-f", write("mbox", text + b"\n")], b"print 1\n").stdout),
]


def lose_line(index):
    return lambda lines: lines[:index] + lines[index + 1:]


def armour_lines(text):
    """The indices of the armour lines of a mail's text as written."""
    lines = text.split(b"\n")
    start = next(i for i, line in enumerate(lines) if line.strip().startswith(b"V 00")) + 1
    end = next(i for i, line in enumerate(lines) if line.startswith(b"*** End"))
    return lines, start, end


def damage(how):
    def damaged(text):
        lines, start, end = armour_lines(text)
        return b"\n".join(how(lines, start, end))
    return damaged


def change_first(lines, index):
    line = lines[index]
    return lines[:index] + [(b"B" if line[:1] == b"A" else b"A") + line[1:]] + lines[index + 1:]


DAMAGES = [
    ("an armour line lost", damage(lambda lines, start, end: lose_line(start + 2)(lines))),
    ("the last armour line lost", damage(lambda lines, start, end: lose_line(end - 1)(lines))),
    ("the last two armour lines swapped",
     damage(lambda lines, start, end: lines[:end - 2] + [lines[end - 1], lines[end - 2]] + lines[end:])),
    ("a character of the last armour line changed", damage(lambda lines, start, end: change_first(lines, end - 1))),
    ("an armour character added past the check block",
     damage(lambda lines, start, end: lines[:start + 1] + [b"Q" + lines[start + 1]] + lines[start + 2:])),
    ("a continuation line of mutt's 60-column pager copy lost", None),
]


def main():
    missing = sorted({program for _, programs, _ in CASES for program in programs if not shutil.which(program)})
    if missing:
        print("skipped: these programs are not installed (scripts/install-deps.sh test installs them): "
              + " ".join(missing))
        return 77
    write("key", b"mutual passphrase\n")
    failures = []

    def decrypt(text):
        return run([TOOL, "decrypt", "--passphrase-file", KEY], text, check=False)

    def check_survives(case, text, message):
        done = decrypt(text)
        if done.returncode == 0 and done.stdout != message.encode():
            failures.append(f"{case}: a damaged text printed with status 0")
        elif done.returncode != 0:
            failures.append(f"{case}: status {done.returncode}, {done.stderr.decode(errors='replace').strip()}")
        return done.returncode == 0

    def check_refused(case, text, message):
        done = decrypt(text)
        if done.returncode != DAMAGED_MESSAGE or done.stdout:
            failures.append(f"{case}: status {done.returncode} (not refused as damaged), "
                            f"{len(done.stdout)} bytes printed")

    mails = {}
    for name, (message, options) in MESSAGES.items():
        block = run([TOOL, "encrypt", "--passphrase-file", KEY] + options, message.encode()).stdout.decode()
        mails[name] = (message, mail(block))
    for case, _, through in CASES:
        for name, (message, text) in mails.items():
            check_survives(f"{case} [{name}]", through(text), message)
    letter_message, letter_mail = mails["a letter of 30 lines"]
    for case, how in DAMAGES:
        for name, text in (("as it arrived", letter_mail), ("quoted \"> \" and filled by fmt -w 72", None)):
            if how is None:
                shown = mutt_pager("mutt", 60)(letter_mail).split(b"\n")
                continuation = [i for i, line in enumerate(shown) if line.startswith(b"+")][3]
                damaged = b"\n".join(shown[:continuation] + shown[continuation + 1:])
            elif text is None:
                damaged = run(["fmt", "-w", "72"], quoted(how(letter_mail))).stdout
            else:
                damaged = how(text)
            check_refused(f"{case} [{name}]", damaged, letter_message)
            if how is None:
                break

    sealed_mail = damage(lambda lines, start, end: lose_line(start + 1)(lines))(mails["the letter, sealed"][1])
    for name, damaged in (("as it arrived", sealed_mail),
                          ("quoted \"> \" and filled by fmt -w 72", run(["fmt", "-w", "72"], quoted(sealed_mail)).stdout)):
        done = decrypt(damaged)
        if done.returncode != NO_PASSPHRASE_FITS or done.stdout or b"sealed" not in done.stderr:
            failures.append(f"a sealed block that lost an armour line [{name}]: status {done.returncode}, "
                            f"{len(done.stdout)} bytes printed, {done.stderr.decode(errors='replace').strip()}")

    cases = len(CASES) * len(MESSAGES)
    print(f"{cases} program cases, {len(DAMAGES) * 2 + 1} damaged cases; {len(failures)} failed")
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        status = main()
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
    sys.exit(status)
