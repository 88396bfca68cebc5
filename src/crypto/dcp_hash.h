#pragma once
// The base of the message digests. A digest object is started, fed any number
// of bytes and finished; finishing writes the digest and wipes the object.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mv {

// Misuse of a digest object: "Hash not initialized".
class EDCP_hash : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDCP_hash {
public:
    TDCP_hash() = default;
    TDCP_hash(const TDCP_hash&) = delete;
    TDCP_hash& operator=(const TDCP_hash&) = delete;
    // Derived classes wipe their state in their own destructor when started.
    virtual ~TDCP_hash() = default;

    virtual int Id() const { return -1; }
    virtual std::string Algorithm() const { return ""; }
    virtual int HashSize() const { return -1; }  // in bits

    // Wipes, then begins a new digest.
    virtual void Start() = 0;
    // Pads the message, writes HashSize() / 8 bytes of digest and wipes.
    // Throws EDCP_hash when not started.
    virtual void Finish(void* digest) = 0;
    // Clears the state and the started flag.
    virtual void Wipe() { started_ = false; }
    // Absorbs count bytes. Throws EDCP_hash when not started, even for count 0.
    virtual void Add(const void* data, std::uint32_t count) = 0;

    // Add of the text's characters as single bytes, without terminator.
    void AddText(std::string_view text);

    bool Started() const { return started_; }

protected:
    void MarkStarted() { started_ = true; }
    // Throws EDCP_hash "Hash not initialized" unless started.
    void RequireStarted() const;

private:
    bool started_ = false;
};

}  // namespace mv
