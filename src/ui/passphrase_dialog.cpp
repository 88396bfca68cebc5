/*
 * Connects the passphrase table with its store on one side and the main window's two lists on the
 * other. LoadGrid fills the table, and LoadListBoxs then derives both lists from it, so a reload
 * shows in the main window only after the second call.
 */
#include "ui/passphrase_dialog.h"

#include "store/passphrase_store.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace mv::ui {

TPassphrase::TPassphrase(Program& program) : Form(program.Services().toolkit, "Passphrase"), program_(program) {
    MakeDialogFrame("ID and Passphrase Setup", 305, 200);
}

void TPassphrase::LoadGrid() {
    PassphraseStore store(program_.Services().dataFolder, program_.Services().storeKey);
    store.LoadGrid(table);
}

void TPassphrase::LoadListBoxs() {
    // The mv:: is needed: the member of the same name hides the free function here.
    IdentificationLists lists = mv::LoadListBoxs(table);
    TForm1& main = program_.Form1();
    main.ListBox1.SetItems(std::move(lists.identifications));
    main.ListBox2.SetItems(std::move(lists.passphrases));
}

}  // namespace mv::ui
