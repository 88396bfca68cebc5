// The X11 clipboard on a virtual display of the test's own, against other
// programs' owners and requestors: xclip, and a small owner and requestor
// written here on plain Xlib, independent of the code under test.
#include "platform/linux/x11_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace mv {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class DisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override { display_ = std::make_unique<test::VirtualDisplay>(640, 480); }
    void TearDown() override { display_.reset(); }

private:
    std::unique_ptr<test::VirtualDisplay> display_;
};
[[maybe_unused]] ::testing::Environment* const kDisplay = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

// A target as another program sees it on the wire.
struct Target {
    std::string name;
    std::string type;
    int bits = 8;
    std::string bytes;  // 16- and 32-bit items packed in the machine's order
    bool operator==(const Target&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Target& target) {
    return out << target.name << " (" << target.type << "/" << target.bits << ", " << target.bytes.size() << " bytes)";
}

// One Xlib connection of the test's own, with a window for requests.
class TestClient {
public:
    TestClient() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) throw std::runtime_error("no display");
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    }
    ~TestClient() { XCloseDisplay(display_); }
    Display* display() const { return display_; }
    Window window() const { return window_; }
    Atom Intern(const std::string& name) const { return XInternAtom(display_, name.c_str(), False); }
    std::string Name(Atom atom) const {
        char* name = XGetAtomName(display_, atom);
        std::string result = name != nullptr ? name : "";
        if (name != nullptr) XFree(name);
        return result;
    }

    // Waits for the next event of `type` to our window while `waiting` says so.
    bool NextEvent(int type, XEvent& event, const std::function<bool()>& waiting) {
        while (waiting()) {
            if (XCheckTypedWindowEvent(display_, window_, type, &event)) return true;
            pollfd server{ConnectionNumber(display_), POLLIN, 0};
            poll(&server, 1, 20);
        }
        return false;
    }

    // Tells the requestor that its request is answered in `property`, or
    // refused (None).
    void Notify(const XSelectionRequestEvent& request, Atom property) {
        XEvent notify{};
        notify.xselection = {SelectionNotify, 0,           True,     display_, request.requestor, request.selection,
                             request.target,  property, request.time};
        XSendEvent(display_, request.requestor, False, NoEventMask, &notify);
        XFlush(display_);
    }

    // The window that owns `selection` now; None when nobody does.
    Window Owner(const std::string& selection = "CLIPBOARD") const {
        return XGetSelectionOwner(display_, Intern(selection));
    }

    // `target` of CLIPBOARD as the owner gives it (not by INCR); nullopt
    // when it refuses or does not answer within two seconds.
    std::optional<Target> Request(const std::string& target) {
        const Atom clipboard = Intern("CLIPBOARD");
        const Atom property = Intern("TEST_TRANSFER");
        XConvertSelection(display_, clipboard, Intern(target), property, window_, CurrentTime);
        XFlush(display_);
        const auto deadline = Clock::now() + 2s;
        XEvent event;
        if (NextEvent(SelectionNotify, event, [&] { return Clock::now() < deadline; })) {
            if (event.xselection.property == None) return std::nullopt;
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(display_, window_, property, 0, 0x1fffffff, True, AnyPropertyType, &type, &format,
                               &items, &after, &data);
            Target got{target, Name(type), format, {}};
            for (unsigned long item = 0; item < items; ++item) {
                if (format == 32) {
                    const auto value = static_cast<std::uint32_t>(reinterpret_cast<const long*>(data)[item]);
                    got.bytes.append(reinterpret_cast<const char*>(&value), 4);
                } else {
                    got.bytes.append(reinterpret_cast<const char*>(data) + item * (format / 8), format / 8);
                }
            }
            if (data != nullptr) XFree(data);
            return got;
        }
        return std::nullopt;
    }

    // Several targets in one MULTIPLE request: each one's answer, nullopt
    // for those refused; nullopt for all when MULTIPLE itself is refused.
    std::vector<std::optional<std::string>> RequestMultiple(const std::vector<std::string>& targets) {
        const Atom pairs = Intern("TEST_PAIRS");
        std::vector<long> list;
        for (std::size_t at = 0; at < targets.size(); ++at) {
            const Atom answer = Intern("TEST_ANSWER_" + std::to_string(at));
            list.push_back(static_cast<long>(Intern(targets[at])));
            list.push_back(static_cast<long>(answer));
            // Left there, it is read as an answer unless the owner marks the pair refused.
            XChangeProperty(display_, window_, answer, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>("stale"), 5);
        }
        XChangeProperty(display_, window_, pairs, Intern("ATOM_PAIR"), 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
        XConvertSelection(display_, Intern("CLIPBOARD"), Intern("MULTIPLE"), pairs, window_, CurrentTime);
        XFlush(display_);
        std::vector<std::optional<std::string>> answers(targets.size());
        const auto deadline = Clock::now() + 2s;
        XEvent event;
        if (!NextEvent(SelectionNotify, event, [&] { return Clock::now() < deadline; }) ||
            event.xselection.property == None)
            return answers;
        const std::vector<long> answered = LongsOf(pairs);
        for (std::size_t at = 0; at < targets.size() && 2 * at + 1 < answered.size(); ++at) {
            if (answered[2 * at + 1] == None) continue;
            unsigned char* data = nullptr;
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            XGetWindowProperty(display_, window_, static_cast<Atom>(answered[2 * at + 1]), 0, 0x1fffffff, True,
                               AnyPropertyType, &type, &format, &items, &after, &data);
            if (data != nullptr) answers[at] = std::string(reinterpret_cast<const char*>(data), items);
            if (data != nullptr) XFree(data);
        }
        return answers;
    }

    // The names that TARGETS lists.
    std::vector<std::string> ListedTargets() {
        std::vector<std::string> names;
        const std::optional<Target> listed = Request("TARGETS");
        if (!listed) return names;
        for (std::size_t at = 0; at + 4 <= listed->bytes.size(); at += 4) {
            std::uint32_t atom = 0;
            std::memcpy(&atom, listed->bytes.data() + at, 4);
            names.push_back(Name(atom));
        }
        return names;
    }

private:
    // A 32-bit property of our window, as Xlib gives it.
    std::vector<long> LongsOf(Atom property) {
        unsigned char* data = nullptr;
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        XGetWindowProperty(display_, window_, property, 0, 4096, False, AnyPropertyType, &type, &format, &items,
                           &after, &data);
        std::vector<long> longs;
        if (data != nullptr && format == 32) longs.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
        if (data != nullptr) XFree(data);
        return longs;
    }

    Display* display_;
    Window window_;
};

// Another program's clipboard: owns CLIPBOARD and serves `targets` (small
// ones, in one property each) from a thread until it ends; a silent owner
// takes the selection and never answers.
class TestOwner {
public:
    explicit TestOwner(std::vector<Target> targets, bool answers = true) : targets_(std::move(targets)) {
        XSetSelectionOwner(client_.display(), client_.Intern("CLIPBOARD"), client_.window(), CurrentTime);
        XSync(client_.display(), False);
        if (answers) thread_ = std::thread([this] { Serve(); });
    }
    ~TestOwner() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    Window window() const { return client_.window(); }

private:
    void Serve() {
        XEvent event;
        while (client_.NextEvent(SelectionRequest, event, [this] { return !stop_; })) {
            const XSelectionRequestEvent& request = event.xselectionrequest;
            const std::optional<Target> target = Find(client_.Name(request.target));
            if (target) Put(request.requestor, request.property, *target);
            client_.Notify(request, target ? request.property : None);
        }
    }
    std::optional<Target> Find(const std::string& name) const {
        if (name == "TARGETS") {
            Target list{"TARGETS", "ATOM", 32, {}};
            for (const Target& target : targets_) {
                const auto atom = static_cast<std::uint32_t>(client_.Intern(target.name));
                list.bytes.append(reinterpret_cast<const char*>(&atom), 4);
            }
            return list;
        }
        for (const Target& target : targets_)
            if (target.name == name) return target;
        return std::nullopt;
    }
    void Put(Window requestor, Atom property, const Target& target) {
        const int itemBytes = target.bits / 8;
        const int items = static_cast<int>(target.bytes.size()) / itemBytes;
        std::vector<long> longs;
        const unsigned char* data = reinterpret_cast<const unsigned char*>(target.bytes.data());
        if (target.bits == 32) {
            for (int item = 0; item < items; ++item) {
                std::uint32_t value = 0;
                std::memcpy(&value, target.bytes.data() + item * 4, 4);
                longs.push_back(static_cast<long>(value));
            }
            data = reinterpret_cast<const unsigned char*>(longs.data());
        }
        XChangeProperty(client_.display(), requestor, property, client_.Intern(target.type), target.bits,
                        PropModeReplace, data, items);
    }

    TestClient client_;
    std::vector<Target> targets_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The desktop's clipboard manager: asked to save, it fetches every target
// named in the request's property from CLIPBOARD, keeps them, and answers.
class TestClipboardManager {
public:
    TestClipboardManager() {
        XSetSelectionOwner(client_.display(), client_.Intern("CLIPBOARD_MANAGER"), client_.window(), CurrentTime);
        XSync(client_.display(), False);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TestClipboardManager() { Stop(); }
    // What it kept; it keeps nothing more from now on.
    std::vector<Target> Kept() {
        Stop();
        return kept_;
    }

private:
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    void Serve() {
        Display* display = client_.display();
        XEvent event;
        while (client_.NextEvent(SelectionRequest, event, [this] { return !stop_; })) {
            const XSelectionRequestEvent& request = event.xselectionrequest;
            if (client_.Name(request.target) != "SAVE_TARGETS") continue;
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(display, request.requestor, request.property, 0, 4096, False, XA_ATOM, &type, &format,
                               &items, &after, &data);
            TestClient fetcher;
            for (unsigned long item = 0; item < items; ++item) {
                const std::string name = client_.Name(reinterpret_cast<const Atom*>(data)[item]);
                if (std::optional<Target> target = fetcher.Request(name)) kept_.push_back(*target);
            }
            if (data != nullptr) XFree(data);
            client_.Notify(request, request.property);
            return;
        }
    }

    TestClient client_;
    std::atomic<bool> stop_{false};
    std::vector<Target> kept_;
    std::thread thread_;
};

std::string Packed32(std::initializer_list<std::uint32_t> values) {
    std::string bytes;
    for (const std::uint32_t value : values) bytes.append(reinterpret_cast<const char*>(&value), 4);
    return bytes;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator());
    return bytes;
}

// xclip, started here and ended by its id: it owns a selection with one
// target read from a file, or copies the clipboard's target to a file.
class Xclip {
public:
    // Owns `selection` (CLIPBOARD or PRIMARY) with `bytes` as `target`,
    // once the server says so.
    Xclip(const std::string& selection, const std::string& target, const std::string& bytes, TestClient& client)
        : file_(folder_.path() / "in") {
        std::ofstream(file_, std::ios::binary) << bytes;
        const Window before = client.Owner(selection);
        pid_ = Run({"xclip", "-quiet", "-selection", selection == "CLIPBOARD" ? "clipboard" : "primary", "-t", target,
                    "-i", file_.string()});
        const auto deadline = Clock::now() + 5s;
        // A closed owner's selection may be let go of only now: None is not xclip either.
        const auto taken = [&] {
            const Window owner = client.Owner(selection);
            return owner != before && owner != None;
        };
        while (!taken() && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    }
    ~Xclip() { test::KillChild(pid_); }

    // CLIPBOARD's `target` as xclip reads it (by INCR when the owner sends
    // it so); nullopt when xclip fails.
    static std::optional<std::string> Paste(const std::string& target) {
        test::TempDir folder;
        const std::filesystem::path out = folder.path() / "out";
        const pid_t pid = test::StartChild([&]() -> int {
            const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(file, STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            execlp("xclip", "xclip", "-o", "-selection", "clipboard", "-t", target.c_str(), nullptr);
            return 127;
        });
        if (test::WaitForChild(pid).status != 0) return std::nullopt;
        std::ifstream in(out, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

private:
    static pid_t Run(std::vector<std::string> arguments) {
        return test::StartChild([&]() -> int {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            return 127;
        });
    }

    test::TempDir folder_;
    std::filesystem::path file_;
    pid_t pid_ = -1;
};

// What a program would copy with rich text: a dozen targets of several types
// and item sizes, and those that mean something only to their owner.
const std::vector<Target> kRichCopy = {
    {"UTF8_STRING", "UTF8_STRING", 8, "Grüße\nzweite Zeile 🙂"},
    {"text/plain;charset=utf-8", "text/plain;charset=utf-8", 8, "Grüße\r\nzweite Zeile 🙂"},
    {"STRING", "STRING", 8, "Gr\xFC\xDF" "e\nzweite Zeile ?"},
    {"text/html", "text/html", 8, "<meta charset=\"utf-8\"><b>Grüße</b>"},
    {"text/x-moz-url-priv", "text/x-moz-url-priv", 16, std::string("h\0t\0t\0p\0", 8)},
    {"image/png", "image/png", 8, RandomBytes(3000, 1) + std::string(3, '\0')},
    {"application/x-list-of-numbers", "INTEGER", 32, Packed32({0, 1, 0xFFFFFFFF, 0x80000000})},
    {"chromium/x-source-url", "chromium/x-source-url", 8, ""},
    {"TIMESTAMP", "INTEGER", 32, Packed32({1234})},
    {"MULTIPLE", "ATOM_PAIR", 32, Packed32({1, 2})},
    {"SAVE_TARGETS", "NULL", 32, ""},
    {"DELETE", "NULL", 32, ""},
    {"GTK_TEXT_BUFFER_CONTENTS", "GTK_TEXT_BUFFER_CONTENTS", 8, std::string("\x10\x20\x30\x40\0\0\0\0", 8)},
};
const std::vector<std::string> kOwnersOnly = {"TIMESTAMP", "MULTIPLE", "SAVE_TARGETS", "DELETE",
                                              "GTK_TEXT_BUFFER_CONTENTS"};

bool OwnersOnly(const Target& target) {
    return std::find(kOwnersOnly.begin(), kOwnersOnly.end(), target.name) != kOwnersOnly.end();
}

TEST(X11ClipboardTest, EveryTargetOfTheUsersCopyIsSavedAndServedAgainByteForByteWithItsType) {
    TestClient client;
    X11Clipboard clipboard;
    std::optional<ClipboardContents> saved;
    {
        TestOwner user(kRichCopy);
        saved = clipboard.SaveClipboard();
    }
    ASSERT_TRUE(saved);
    std::vector<Target> kept;
    for (const ClipboardFormat& format : *saved)
        kept.push_back({client.Name(format.format), client.Name(format.type), format.itemBits, format.bytes});
    std::vector<Target> wanted;
    std::copy_if(kRichCopy.begin(), kRichCopy.end(), std::back_inserter(wanted),
                 [](const Target& target) { return !OwnersOnly(target); });
    EXPECT_EQ(kept, wanted) << "every target in the owner's order, and none of those that only the owner can mean";

    // Another program's copy came between; the restore takes the clipboard back.
    {
        Xclip other("CLIPBOARD", "UTF8_STRING", "the capture", client);
        ASSERT_EQ(Xclip::Paste("UTF8_STRING"), "the capture");
        ASSERT_TRUE(clipboard.RestoreClipboard(*saved));
    }
    for (const Target& target : wanted) EXPECT_EQ(client.Request(target.name), target);
    for (const std::string& name : kOwnersOnly) {
        // Answered, but of our own ownership.
        if (name == "TIMESTAMP" || name == "MULTIPLE") continue;
        EXPECT_FALSE(client.Request(name)) << name << " is not served again";
    }
    std::vector<std::string> listed = client.ListedTargets();
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> served = {"TARGETS", "TIMESTAMP", "MULTIPLE"};
    for (const Target& target : wanted) served.push_back(target.name);
    std::sort(served.begin(), served.end());
    EXPECT_EQ(listed, served);
}

TEST(X11ClipboardTest, ALargeCopyIsSavedAndServedAgainByIncr) {
    TestClient client;
    X11Clipboard clipboard;
    const std::string large = RandomBytes(4 * 1024 * 1024, 2);
    std::optional<ClipboardContents> saved;
    Clock::duration saving{};
    {
        // xclip sends a target this large in INCR chunks, and reads it so.
        Xclip user("CLIPBOARD", "application/x-large", large, client);
        const auto start = Clock::now();
        saved = clipboard.SaveClipboard();
        saving = Clock::now() - start;
    }
    ASSERT_TRUE(saved);
    const auto found = std::find_if(saved->begin(), saved->end(), [&](const ClipboardFormat& format) {
        return client.Name(format.format) == "application/x-large";
    });
    ASSERT_NE(found, saved->end());
    EXPECT_TRUE(found->bytes == large) << "saved " << found->bytes.size() << " of " << large.size() << " bytes";
    EXPECT_EQ(client.Name(found->type), "application/x-large");

    ASSERT_TRUE(clipboard.RestoreClipboard(*saved));
    const auto start = Clock::now();
    const std::optional<std::string> pasted = Xclip::Paste("application/x-large");
    const Clock::duration serving = Clock::now() - start;
    ASSERT_TRUE(pasted);
    EXPECT_TRUE(*pasted == large) << "served " << pasted->size() << " of " << large.size() << " bytes";
    // In chunks, for requestors that cannot take a property larger than a request.
    const std::optional<Target> announced = client.Request("application/x-large");
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->type, "INCR");
    // Figures for the record, not a goal: goals are met in benchmarks.
    std::cout << "4 MiB saved in " << std::chrono::duration_cast<std::chrono::milliseconds>(saving).count()
              << " ms, served to xclip in " << std::chrono::duration_cast<std::chrono::milliseconds>(serving).count()
              << " ms\n";
}

TEST(X11ClipboardTest, OurTextIsServedAsEveryTextTargetAndReadFromMemory) {
    TestClient client;
    X11Clipboard clipboard;
    const std::string block = "-----BEGIN-----\nGrüße €\n-----END-----\n";
    ASSERT_TRUE(clipboard.SetClipboardText(block));
    EXPECT_NE(client.Owner(), static_cast<Window>(None));
    EXPECT_EQ(Xclip::Paste("UTF8_STRING"), block);
    EXPECT_EQ(Xclip::Paste("text/plain;charset=utf-8"), block);
    EXPECT_EQ(Xclip::Paste("TEXT"), block);
    EXPECT_EQ(Xclip::Paste("STRING"), "-----BEGIN-----\nGr\xFC\xDF" "e ?\n-----END-----\n") << "Latin-1, with ? for €";
    EXPECT_EQ(clipboard.ClipboardText(), block);
    // Several at once, as clipboard managers ask; a target we do not serve is refused alone.
    EXPECT_EQ(client.RequestMultiple({"UTF8_STRING", "image/png", "STRING"}),
              (std::vector<std::optional<std::string>>{block, std::nullopt,
                                                      "-----BEGIN-----\nGr\xFC\xDF" "e ?\n-----END-----\n"}));

    // Emptied, the clipboard is ours with no text, so that the next copy is new.
    const Window ours = client.Owner();
    ASSERT_TRUE(clipboard.EmptyClipboard());
    EXPECT_EQ(client.Owner(), ours);
    EXPECT_EQ(client.ListedTargets(), (std::vector<std::string>{"TARGETS", "TIMESTAMP", "MULTIPLE"}));
    EXPECT_FALSE(Xclip::Paste("UTF8_STRING"));
    EXPECT_EQ(clipboard.ClipboardText(), std::nullopt);
    Xclip copy("CLIPBOARD", "UTF8_STRING", "copied", client);
    EXPECT_EQ(clipboard.ClipboardText(), "copied");
}

TEST(X11ClipboardTest, TheTextIsTakenByTheBestTargetTheOwnerGives) {
    struct Case {
        const char* what;
        std::vector<Target> targets;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"UTF8_STRING first", {{"STRING", "STRING", 8, "latin"}, {"UTF8_STRING", "UTF8_STRING", 8, "utf8 ü"}},
         "utf8 ü"},
        {"UTF8_STRING before GTK's plain text with CR LF",
         {{"text/plain;charset=utf-8", "text/plain;charset=utf-8", 8, "a\r\nb"}, {"UTF8_STRING", "UTF8_STRING", 8, "a\nb"}},
         "a\nb"},
        {"GTK's plain text with its CR LF as given",
         {{"text/plain;charset=utf-8", "text/plain;charset=utf-8", 8, "a\r\nü"}, {"STRING", "STRING", 8, "x"}},
         "a\r\nü"},
        {"STRING from Latin-1", {{"STRING", "STRING", 8, "caf\xE9"}}, "café"},
        {"no text target", {{"image/png", "image/png", 8, "png"}}, std::nullopt},
    };
    X11Clipboard clipboard;
    for (const Case& c : cases) {
        TestOwner owner(c.targets);
        EXPECT_EQ(clipboard.ClipboardText(), c.text) << c.what;
    }
}

TEST(X11ClipboardTest, TheTextIsNeverReadFromThePrimarySelection) {
    TestClient client;
    X11Clipboard clipboard;
    ASSERT_TRUE(clipboard.EmptyClipboard());
    ASSERT_TRUE(clipboard.RestoreClipboard({}));
    EXPECT_EQ(client.Owner(), static_cast<Window>(None)) << "an empty saving lets the clipboard go";
    Xclip primary("PRIMARY", "UTF8_STRING", "selected text", client);
    EXPECT_EQ(clipboard.ClipboardText(), std::nullopt);
    EXPECT_EQ(clipboard.SaveClipboard(), ClipboardContents{}) << "no owner: an empty clipboard";
    Xclip copied("CLIPBOARD", "UTF8_STRING", "copied text", client);
    EXPECT_EQ(clipboard.ClipboardText(), "copied text");
}

TEST(X11ClipboardTest, AnOwnerThatNeverAnswersGivesNoSavingWithinTheTimeoutAndKeepsTheClipboard) {
    TestClient client;
    X11Clipboard clipboard;
    TestOwner silent({{"UTF8_STRING", "UTF8_STRING", 8, "never sent"}}, false);
    const auto start = Clock::now();
    EXPECT_EQ(clipboard.SaveClipboard(), std::nullopt);
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, kClipboardFormatTimeout);
    EXPECT_LT(waited, kClipboardFormatTimeout + 2s);
    EXPECT_EQ(client.Owner(), silent.window()) << "the clipboard is left to its owner";
}

// The user's clipboard of one text, saved by `clipboard` before its owner goes.
std::optional<ClipboardContents> SavedUserText(X11Clipboard& clipboard, TestClient& client) {
    Xclip user("CLIPBOARD", "UTF8_STRING", "the user's text", client);
    return clipboard.SaveClipboard();
}

// The paste of the target program: it fetches the text late, as a busy
// program does; the user's clipboard must not be back before it has.
TEST(X11ClipboardTest, TheRestoreWaitsUntilThePastedTextHasBeenFetched) {
    TestClient client;
    X11Clipboard clipboard;
    const std::optional<ClipboardContents> saved = SavedUserText(clipboard, client);
    ASSERT_TRUE(saved);
    const auto start = Clock::now();
    ASSERT_TRUE(clipboard.SetClipboardText("the block"));
    std::optional<std::string> pasted;
    std::thread target([&] {
        std::this_thread::sleep_for(1500ms);
        pasted = Xclip::Paste("UTF8_STRING");
    });
    const bool restored = clipboard.RestoreClipboard(*saved);
    const auto waited = Clock::now() - start;
    target.join();
    EXPECT_TRUE(restored);
    EXPECT_EQ(pasted, "the block");
    EXPECT_GE(waited, 1500ms);
    EXPECT_LT(waited, kClipboardFetchTimeout);
    EXPECT_EQ(Xclip::Paste("UTF8_STRING"), "the user's text");
}

// A paste that asks twice, as Chromium's does (its browser, then its page's
// process): the second ask must still be given the block.
TEST(X11ClipboardTest, TheRestoreWaitsUntilThePasteHasStoppedAsking) {
    TestClient client;
    X11Clipboard clipboard;
    const std::optional<ClipboardContents> saved = SavedUserText(clipboard, client);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(clipboard.SetClipboardText("the block"));
    std::vector<std::optional<Target>> asked;
    std::thread target([&] {
        TestClient paste;
        for (const auto pause : {0ms, 100ms, 150ms}) {
            std::this_thread::sleep_for(pause);
            paste.Request("TARGETS");
            asked.push_back(paste.Request("UTF8_STRING"));
        }
    });
    EXPECT_TRUE(clipboard.RestoreClipboard(*saved));
    target.join();
    for (const std::optional<Target>& text : asked) EXPECT_EQ(text ? text->bytes : "", "the block");
    EXPECT_EQ(Xclip::Paste("UTF8_STRING"), "the user's text");
}

TEST(X11ClipboardTest, TheRestoreWaitsForNoFetchLongerThanItsBound) {
    TestClient client;
    X11Clipboard clipboard;
    const auto start = Clock::now();
    ASSERT_TRUE(clipboard.SetClipboardText("nobody pastes this"));
    EXPECT_TRUE(clipboard.RestoreClipboard({{static_cast<std::uint32_t>(client.Intern("UTF8_STRING")), "back",
                                              static_cast<std::uint32_t>(client.Intern("UTF8_STRING")), 8}}));
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, kClipboardFetchTimeout);
    EXPECT_LT(waited, kClipboardFetchTimeout + 1s);
    EXPECT_EQ(Xclip::Paste("UTF8_STRING"), "back");
}

// The program ends after most operations: the user's clipboard, served
// again, must outlive it where the desktop keeps clipboards.
TEST(X11ClipboardTest, WhatWeServeIsHandedToTheClipboardManagerWhenTheProgramEnds) {
    std::vector<Target> wanted;
    std::copy_if(kRichCopy.begin(), kRichCopy.end(), std::back_inserter(wanted),
                 [](const Target& target) { return !OwnersOnly(target); });
    TestClipboardManager manager;
    {
        auto clipboard = std::make_unique<X11Clipboard>();
        std::optional<ClipboardContents> saved;
        {
            TestOwner user(kRichCopy);
            saved = clipboard->SaveClipboard();
        }
        ASSERT_TRUE(saved);
        ASSERT_TRUE(clipboard->RestoreClipboard(*saved));
    }
    EXPECT_EQ(manager.Kept(), wanted);
}

}  // namespace
}  // namespace mv
