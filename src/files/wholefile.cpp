/*
 * Both ends of the file layer: one function reads a file into a byte vector after checking that it
 * exists, is not a folder and is at most 2^31 bytes. The other writes bytes to a hidden temporary
 * file next to the target, flushes it to disk, copies the old file's permission bits onto it and
 * then renames it over the target. Every failure becomes a FileError with a message translated
 * through Tr.
 */
#include "files/wholefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "files/fileerror.h"
#include "model/language.h"

namespace lumvek {

std::string FileNotFoundMessage() { return Tr({"Datei nicht gefunden", "File not found", "Fichier introuvable"}); }

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::error_code error;
  // With the error_code overload, a failed check gives false rather than throwing, so a path that
  // cannot be examined is also reported as not found.
  if (!std::filesystem::exists(path, error)) throw FileError(path, FileNotFoundMessage());
  if (std::filesystem::is_directory(path, error)) throw FileError(path, "this is a folder, not a file");
  // Opening with ios::ate starts at the end, so tellg gives the size without a separate stat call.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw FileError(path, FileNotFoundMessage());
  const std::streamoff size = file.tellg();
  if (size < 0) throw FileError(path, "the file cannot be read");
  if (size > (int64_t(1) << 31)) throw FileError(path, "the file is too large to be a document");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  // An empty file skips the read and gives an empty vector.
  if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size))
    throw FileError(path, "the file cannot be read");
  return bytes;
}

std::string CouldNotSaveMessage(const std::string& path) {
  return Tr({"Die Datei \"", "The file \"", "Le fichier \""}) + path +
         Tr({"\" konnte nicht gespeichert werden.", "\" could not be saved.", "\" n´a pas pu être sauvé."});
}

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device seed;
  // The temporary name is a dot file in the target's own folder with a random number below
  // 1000000, so that the final rename stays within one file system.
  const std::string temp =
      (folder / ("." + target.filename().string() + ".tmp" + std::to_string(seed() % 1000000))).string();
  auto fail = [&](const std::string& why) {
    std::remove(temp.c_str());
    throw FileError(path, CouldNotSaveMessage(path) + " (" + why + ")");
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // If open fails there is no temporary file to remove, so this throws directly instead of calling
  // fail.
  if (fd < 0) throw FileError(path, CouldNotSaveMessage(path) + " (" + std::strerror(errno) + ")");
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = std::strerror(errno);
      ::close(fd);
      fail(why);
    }
    done += static_cast<size_t>(n);
  }
  // The data must be on disk before the rename makes the name point to it, or a crash could leave
  // a complete name over incomplete contents.
  if (::fsync(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    fail(why);
  }
  if (::close(fd) != 0) fail(std::strerror(errno));
  // Keep the permissions of a file that is being replaced.
  struct stat old;
  if (::stat(path.c_str(), &old) == 0) ::chmod(temp.c_str(), old.st_mode & 07777);
  if (std::rename(temp.c_str(), path.c_str()) != 0) fail(std::strerror(errno));
}

}  // namespace lumvek
