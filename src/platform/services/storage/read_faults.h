#pragma once

namespace platform {

/// Lays a layer over the system's file layer, once and before the first connection, that counts the reads of database
/// files that fail or come back shorter than the file is. SQLite takes what a short read left out for zeros, which
/// look like damage; the count tells a fault of the disk from damage in the file.
void CountReadFaults();

/// How many reads made on this thread have failed or come back short so far.
int ReadFaults();

}  // namespace platform
