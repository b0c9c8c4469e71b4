#include "platform/posix/PosixBestandssysteem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvel {

namespace {

// The user's home directory: $HOME, else the password database.
std::string thuismap() {
  if (const char* h = std::getenv("HOME"); h && *h)
    return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
    return pw->pw_dir;
  return "/tmp";
}

// An XDG base directory: the variable when it holds an absolute path (the
// convention ignores relative ones), else the default under the home directory.
std::string xdgMap(const char* variabele, const char* standaard) {
  if (const char* v = std::getenv(variabele); v && v[0] == '/')
    return v;
  return thuismap() + standaard;
}

bool isMap(const std::string& pad) {
  struct stat st;
  return ::stat(pad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: creates every missing directory on the way with the given mode.
bool maakMappen(const std::string& pad, mode_t modus) {
  if (pad.empty())
    return false;
  for (std::size_t i = 1; i <= pad.size(); ++i) {
    if (i < pad.size() && pad[i] != '/')
      continue;
    std::string deel = pad.substr(0, i);
    if (::mkdir(deel.c_str(), modus) != 0 && errno != EEXIST)
      return false;
  }
  return isMap(pad);
}

std::string mapVan(const std::string& pad) {
  std::size_t schuin = pad.find_last_of('/');
  if (schuin == std::string::npos)
    return ".";
  if (schuin == 0)
    return "/";
  return pad.substr(0, schuin);
}

// Why a write failed, in the words the user reads.
std::string reden(int fout) {
  switch (fout) {
  case ENOSPC:
  case EDQUOT:
    return "de schijf is vol.";
  case EFBIG:
    return "het bestand wordt te groot.";
  case EROFS:
  case EACCES:
  case EPERM:
    return "de map is alleen-lezen.";
  case ENOENT:
  case ENOTDIR:
    return "de map bestaat niet.";
  case EISDIR:
  case ENOTEMPTY:
  case EEXIST:
    return "er staat een map met die naam.";
  case EIO:
    return "de schijf meldt een schrijffout.";
  case ENAMETOOLONG:
    return "de naam is te lang.";
  case EMFILE:
  case ENFILE:
    return "er zijn te veel bestanden open.";
  default:
    return "onverwachte fout (foutnummer " + std::to_string(fout) + ").";
  }
}

Schrijfresultaat mislukt(const std::string& pad, int fout) {
  return {false, "Het bestand " + pad + " kan niet geschreven worden: " + reden(fout)};
}

// Writes every byte: at the file position when offset is negative, else at
// offset. Continues after partial writes and retries after interruptions.
// Returns 0, or the errno of the failure.
int schrijfAlles(int fd, const std::uint8_t* data, std::size_t n, off_t offset) {
  while (n > 0) {
    ssize_t r = offset < 0 ? ::write(fd, data, n) : ::pwrite(fd, data, n, offset);
    if (r < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    if (r == 0)
      return ENOSPC; // no progress without an error: treat as a full disk
    data += r;
    n -= static_cast<std::size_t>(r);
    if (offset >= 0)
      offset += r;
  }
  return 0;
}

mode_t huidigeUmask() {
  mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

// Opens without blocking on a fifo or device, then reads normally.
int openZonderBlokkeren(const char* pad, int vlaggen, mode_t modus = 0) {
  int fd = ::open(pad, vlaggen | O_CLOEXEC | O_NONBLOCK, modus);
  if (fd >= 0) {
    int f = ::fcntl(fd, F_GETFL);
    if (f >= 0)
      ::fcntl(fd, F_SETFL, f & ~O_NONBLOCK);
  }
  return fd;
}

class PosixRecordbestand : public Recordbestand {
public:
  PosixRecordbestand(int fd, bool schrijfbaar) : fd_(fd), schrijfbaar_(schrijfbaar) {}
  ~PosixRecordbestand() override { ::close(fd_); }
  PosixRecordbestand(const PosixRecordbestand&) = delete;
  PosixRecordbestand& operator=(const PosixRecordbestand&) = delete;

  std::int32_t lees(int n) override {
    if (n < 1)
      return 0;
    std::uint8_t b[4];
    std::size_t gelezen = 0;
    off_t plaats = static_cast<off_t>(4) * (n - 1);
    while (gelezen < 4) {
      ssize_t r = ::pread(fd_, b + gelezen, 4 - gelezen, plaats + static_cast<off_t>(gelezen));
      if (r < 0 && errno == EINTR)
        continue;
      if (r <= 0)
        return 0; // wholly or partly past the end, or unreadable
      gelezen += static_cast<std::size_t>(r);
    }
    std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(u);
  }

  bool schrijf(int n, std::int32_t waarde) override {
    if (!schrijfbaar_ || n < 1)
      return false;
    std::uint32_t u = static_cast<std::uint32_t>(waarde);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    return schrijfAlles(fd_, b, 4, static_cast<off_t>(4) * (n - 1)) == 0;
  }

  bool schrijfbaar() const override { return schrijfbaar_; }

private:
  int fd_;
  bool schrijfbaar_;
};

class PosixVergrendeling : public Vergrendeling {
public:
  explicit PosixVergrendeling(int fd) : fd_(fd) {}
  ~PosixVergrendeling() override {
    if (fd_ >= 0)
      ::close(fd_); // closing the last descriptor releases the lock
  }
  PosixVergrendeling(const PosixVergrendeling&) = delete;
  PosixVergrendeling& operator=(const PosixVergrendeling&) = delete;

private:
  int fd_;
};

} // namespace

std::string PosixBestandssysteem::instellingenMap() {
  std::string basis = xdgMap("XDG_CONFIG_HOME", "/.config");
  // The base directory is private when we have to create it.
  if (!isMap(basis))
    maakMappen(basis, 0700);
  std::string map = basis + "/kurvel";
  maakMappen(map, 0777);
  return map;
}

std::string PosixBestandssysteem::toestandMap() {
  std::string basis = xdgMap("XDG_STATE_HOME", "/.local/state");
  if (!isMap(basis))
    maakMappen(basis, 0700);
  std::string map = basis + "/kurvel";
  maakMappen(map, 0777);
  return map;
}

bool PosixBestandssysteem::FileExists(const std::string& pad) {
  if (pad.empty())
    return false;
  struct stat st;
  return ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixBestandssysteem::mapBestaat(const std::string& pad) {
  return !pad.empty() && isMap(pad);
}

bool PosixBestandssysteem::maakMap(const std::string& pad) {
  return maakMappen(pad, 0777);
}

bool PosixBestandssysteem::verwijder(const std::string& pad) {
  return !pad.empty() && ::unlink(pad.c_str()) == 0;
}

Leesresultaat PosixBestandssysteem::leesBestand(const std::string& pad, std::size_t maxBytes) {
  using S = Leesresultaat::Status;
  if (pad.empty())
    return {S::Ontbreekt, {}};
  int fd = openZonderBlokkeren(pad.c_str(), O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return {S::Ontbreekt, {}};
    if (errno == EISDIR)
      return {S::IsMap, {}};
    return {S::Onleesbaar, {}};
  }
  struct Sluiter {
    int fd;
    ~Sluiter() { ::close(fd); }
  } sluiter{fd};

  struct stat st;
  if (::fstat(fd, &st) != 0)
    return {S::Onleesbaar, {}};
  if (S_ISDIR(st.st_mode))
    return {S::IsMap, {}};
  if (!S_ISREG(st.st_mode))
    return {S::Onleesbaar, {}};
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return {S::TeGroot, {}};

  // Room for what the file holds now; a file that grows while it is read
  // grows the buffer only by what actually arrives, up to the cap.
  Leesresultaat res{S::Ok, {}};
  res.inhoud.resize(static_cast<std::size_t>(st.st_size));
  std::size_t gelezen = 0;
  for (;;) {
    if (gelezen == res.inhoud.size()) {
      std::uint8_t extra[4096];
      ssize_t r = ::read(fd, extra, sizeof extra);
      if (r < 0 && errno == EINTR)
        continue;
      if (r < 0)
        return {S::Onleesbaar, {}};
      if (r == 0)
        break;
      if (res.inhoud.size() + static_cast<std::size_t>(r) > maxBytes)
        return {S::TeGroot, {}};
      res.inhoud.insert(res.inhoud.end(), extra, extra + r);
      gelezen = res.inhoud.size();
      continue;
    }
    ssize_t r = ::read(fd, res.inhoud.data() + gelezen, res.inhoud.size() - gelezen);
    if (r < 0 && errno == EINTR)
      continue;
    if (r < 0)
      return {S::Onleesbaar, {}};
    if (r == 0) {
      res.inhoud.resize(gelezen); // shrank while being read
      break;
    }
    gelezen += static_cast<std::size_t>(r);
  }
  return res;
}

Schrijfresultaat PosixBestandssysteem::vervangBestand(const std::string& pad, const std::vector<std::uint8_t>& inhoud,
                                                      bool syncMap) {
  if (pad.empty())
    return mislukt(pad, ENOENT);
  if (pad.back() == '/')
    return mislukt(pad, EISDIR);

  // A symbolic link stays a link: the file it points at is replaced.
  std::string doel = pad;
  struct stat lst;
  if (::lstat(pad.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    if (char* echt = ::realpath(pad.c_str(), nullptr)) {
      doel = echt;
      std::free(echt);
    }
  }

  // The new file keeps the permissions of the file it replaces; a new file
  // gets the usual rw-r--r-- less the umask.
  mode_t modus = 0644 & ~huidigeUmask();
  struct stat st;
  if (::stat(doel.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    modus = st.st_mode & 07777;

  std::string map = mapVan(doel);
  std::string tijdelijk = map + "/.kurvel-XXXXXX";
  int fd = ::mkstemp(tijdelijk.data());
  if (fd < 0)
    return mislukt(pad, errno);

  // File systems without Unix permissions (a FAT stick) refuse fchmod; the
  // bytes matter more than the mode, so that is no reason to fail.
  (void)::fchmod(fd, modus);
  int fout = schrijfAlles(fd, inhoud.data(), inhoud.size(), -1);
  if (fout == 0 && ::fsync(fd) != 0)
    fout = errno;
  // After a successful fsync an interrupted close has still released the
  // descriptor with the data on disk; any other close error counts.
  if (::close(fd) != 0 && errno != EINTR && fout == 0)
    fout = errno;
  if (fout == 0 && ::rename(tijdelijk.c_str(), doel.c_str()) != 0)
    fout = errno;
  if (fout != 0) {
    ::unlink(tijdelijk.c_str());
    return mislukt(pad, fout);
  }

  if (syncMap) {
    // Makes the rename itself durable. The new file is already in place, so
    // a file system that cannot sync directories does not turn this into a
    // failed save.
    int mfd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mfd >= 0) {
      ::fsync(mfd);
      ::close(mfd);
    }
  }
  return {};
}

std::unique_ptr<Recordbestand> PosixBestandssysteem::openRecordbestand(const std::string& pad) {
  if (pad.empty())
    return nullptr;
  bool schrijfbaar = true;
  int fd = openZonderBlokkeren(pad.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) {
    // An existing file we may not write (read-only, another owner) is still
    // read, so the editor starts with its settings; writes then report false.
    schrijfbaar = false;
    fd = openZonderBlokkeren(pad.c_str(), O_RDONLY);
    if (fd < 0)
      return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixRecordbestand>(fd, schrijfbaar);
}

std::unique_ptr<Vergrendeling> PosixBestandssysteem::vergrendel(const std::string& pad) {
  int fd = ::open(pad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return std::make_unique<PosixVergrendeling>(-1); // nothing to lock; writing there will say why
  int r;
  do
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    int fout = errno;
    ::close(fd);
    if (fout == EWOULDBLOCK)
      return nullptr;                                // held by another
    return std::make_unique<PosixVergrendeling>(-1); // a file system without locks
  }
  return std::make_unique<PosixVergrendeling>(fd);
}

} // namespace kurvel
