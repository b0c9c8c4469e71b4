#pragma once

namespace kurvel::test {

// In a child process: a mount namespace of its own (through a user namespace
// when not root), so that the mounts a fault test makes there (a small tmpfs,
// a read-only bind mount) touch nothing outside. False when the system
// allows neither.
bool eigenMountruimte();

} // namespace kurvel::test
