#pragma once
// Reading a whole file into memory and replacing a file safely: the two ends
// of every reader and writer of ours, which work on bytes in memory.
#include <cstdint>
#include <string>
#include <vector>

namespace lumvek {

// The whole file as bytes; FileError when it is missing, a folder, larger than
// 2 GiB or unreadable.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

// Writes bytes to a file through a temporary file in the same folder that is
// renamed over the target only when complete, so a failed save never destroys
// the previous file. Throws FileError with the "could not be saved" message.
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

std::string FileNotFoundMessage();                         // "File not found"
std::string CouldNotSaveMessage(const std::string& path);  // The file "…" could not be saved.

}  // namespace lumvek
