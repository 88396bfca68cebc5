#pragma once
// The tool's exit statuses: one for each kind of failure, so that scripts can
// tell them apart.

namespace mv {

enum class ExitStatus : int {
    Success = 0,
    Usage = 2,                  // bad command line
    TooLong = 3,                // the text exceeds the message limit, or the input the input limits
    NoBlock = 4,                // the input holds no message block
    NoPassphraseFits = 5,       // no passphrase decrypts the block
    UnreadableInput = 6,        // input, passphrase or key file missing, unreadable or not convertible
    IoFailure = 7,              // a working file, a data file or the output could not be written
    UnusablePassphrase = 8,     // the passphrase's check block cannot be carried by the armour
    UnknownIdentification = 9,  // no complete row of the store has this identification
    StoreUnreadable = 10,       // no store, or it does not open with this store key
    StoreLocked = 11,           // the store is password protected and no right password was given
    RefusedByChecks = 12,       // the table's checks refused a change; nothing was saved
    DataFolderBusy = 13,        // another Marrowvane held the data folder's lock; nothing was changed
    OutOfMemory = 14,           // memory ran out
    DamagedMessage = 15,        // a passphrase fits, but the message was damaged on its way; nothing printed
    CostRefused = 16,           // a sealed block asks for more memory or passes than a reader grants
};

}  // namespace mv
