#pragma once
// The texts of the help window, one per topic piece: captions of lines
// separated by CR LF, in Windows-1252. They describe what the program does;
// where a number is the program's own (the message limit, the version), it
// is taken from where the program keeps it.

#include <string>
#include <string_view>

namespace mv::ui::help_texts {

// "3.7.0" as the help window shows it: "V003.007.000", each of the three
// numbers in three digits. Throws std::invalid_argument for anything but three
// numbers of one to three digits separated by dots.
std::string VersionMark(std::string_view version);

// The version panel's lines: the program with its version, and its maker.
std::string ProgramVersionLine();
std::string MakerLine();

// Main Window
std::string Decrypting();
std::string Encrypting();
std::string Hotkeys();
std::string ReturnFootnote();
// Control Window
std::string ControlWindow();
// Names/Passphrases Window
std::string Identifications();
std::string EditingTheGrid();
std::string Password();
// Register Window
std::string Registering();
std::string ChangingEntries();
// Disclaimer
std::string Warranty();
std::string Licence();
// About
std::string About();

}  // namespace mv::ui::help_texts
